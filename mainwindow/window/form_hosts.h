#pragma once

#include <memory>

namespace lexivane {

class OutputHost;
class PreviewHost;
class PuzzleHost;
class SettingsHost;
class TMainForm;
class WordListHost;
struct OutputWindowParts;
struct PreviewWindowParts;
struct PuzzleWindowParts;
struct SettingsWindowParts;
struct WordListPrintWindowParts;
struct WordListWindowParts;

// The window's side of each area's host interface: what an area asks of the
// window and of the other areas, answered from the form.
std::unique_ptr<OutputHost> FormOutputHost(TMainForm& form);
OutputWindowParts FormOutputParts(TMainForm& form);
std::unique_ptr<PreviewHost> FormPreviewHost(TMainForm& form);
PreviewWindowParts FormPreviewParts(TMainForm& form);
std::unique_ptr<PuzzleHost> FormPuzzleHost(TMainForm& form);
PuzzleWindowParts FormPuzzleParts(TMainForm& form);
std::unique_ptr<SettingsHost> FormSettingsHost(TMainForm& form);
SettingsWindowParts FormSettingsParts(TMainForm& form);
std::unique_ptr<WordListHost> FormWordListHost(TMainForm& form);
WordListWindowParts FormWordListParts(TMainForm& form);
// The word list print page asks the other areas through the shared AreaCalls.
WordListPrintWindowParts FormWordListPrintParts(TMainForm& form);

}  // namespace lexivane
