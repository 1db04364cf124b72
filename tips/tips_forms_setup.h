#pragma once

namespace lexivane {

class TTips;
class TfrmTips;
class TfrmEditor;
class TfrmAddTip;

// Gives the three tips forms the component's captions, lists, colours,
// options, border style and fonts, ready for the dialog to be shown.
void PrepareTipsForms(TTips& tips, TfrmTips& dialog, TfrmEditor& editor, TfrmAddTip& entry);

}  // namespace lexivane
