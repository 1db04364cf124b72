/*
 * Copies a TTips' settings onto its three forms before they are shown: captions, tip lists,
 * colours, border style, options and fonts. PrepareTipsForms runs these steps in a fixed order.
 * The editor is given the component and the entry form, and loads its lists, before the dialog is
 * pointed at it through Editor. Fonts are applied last.
 */
#include "tips/tips_forms_setup.h"

#include "pages/qt_text.h"
#include "tips/add_tips.h"
#include "tips/edit_tips.h"
#include "tips/form_tips.h"
#include "tips/tip_list_box.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QToolButton>

#include <functional>

namespace lexivane {
namespace {

using CaptionSetter = std::function<void(const QString&)>;

void ApplyCaptions(const TipStrings& captions, TfrmTips& dialog, TfrmEditor& editor, TfrmAddTip& entry) {
  // The first thirteen captions become button or label texts, and the last seven become tooltips
  // on the editor's buttons.
  auto text_of = [](QAbstractButton* button) -> CaptionSetter { return [button](const QString& t) { button->setText(t); }; };
  auto hint_of = [](QWidget* widget) -> CaptionSetter { return [widget](const QString& t) { widget->setToolTip(t); }; };
  // Caption i goes to setters[i], so this order must match the order of DefaultTipsCaptions.
  const CaptionSetter setters[] = {
      text_of(dialog.cbShowAtStart), text_of(dialog.btnNext), text_of(dialog.btnPrevious), text_of(dialog.btnEdit),
      text_of(dialog.btnHelp), text_of(dialog.btnPrint), text_of(dialog.btnClose),
      [&editor](const QString& t) { editor.SrcLabel->setText(t); },
      [&editor](const QString& t) { editor.DstLabel->setText(t); },
      text_of(editor.OkBtn), text_of(editor.CancelBtn), text_of(entry.OKBtn), text_of(entry.CancelBtn),
      hint_of(editor.ExcludeBtn), hint_of(editor.ExAllBtn), hint_of(editor.IncAllBtn), hint_of(editor.IncludeBtn),
      hint_of(editor.AddItem), hint_of(editor.EditItem), hint_of(editor.DelItem),
  };
  // A shorter caption list leaves the remaining widgets as they are; entries past the twentieth
  // are ignored.
  for (std::size_t i = 0; i < std::size(setters) && i < captions.size(); ++i) setters[i](ToQString(captions[i]));
}

void PrepareEditor(TTips& tips, TfrmEditor& editor, TfrmAddTip& entry) {
  editor.TipsComponent = &tips;
  editor.EntryForm = &entry;
  editor.LoadLists();
  for (QWidget* field : {static_cast<QWidget*>(editor.SrcList), static_cast<QWidget*>(editor.DstList),
                         static_cast<QWidget*>(entry.MemoTip)}) {
    // Both editor lists and the entry form's memo take the panel colour, as the dialog's panel and
    // tip text do.
    ApplyPanelColor(*field, tips.PanelsColor);
  }
  ApplyBorderStyle(editor, tips.BorderStyle);
  ApplyBorderStyle(entry, tips.BorderStyle);
}

void PrepareDialog(TTips& tips, TfrmTips& dialog) {
  dialog.setWindowTitle(ToQString(tips.Title));
  ApplyBorderStyle(dialog, tips.BorderStyle);
  dialog.TipsComponent = &tips;
  dialog.TipList = tips.TipsToShow;
  dialog.ImageTips->setScaledContents(true);
  dialog.ImageTips->setPixmap(tips.TipsPicture);
  dialog.TitleLabel->setText(ToQString(tips.TipsHelp));
  ApplyPanelColor(*dialog.MainPanel, tips.PanelsColor);
  ApplyPanelColor(*dialog.RichTip, tips.PanelsColor);
  // Blocks the check box's signals until the function returns, so setting the stored state is not
  // reported as a user click.
  const QSignalBlocker quiet(dialog.cbShowAtStart);
  dialog.cbShowAtStart->setChecked(tips.Options.testFlag(ofShowAtStart));
}

void ApplyOptions(const TTipsOptions options, TfrmTips& dialog, TfrmEditor& editor, TfrmAddTip& entry) {
  // Frames are only removed here, never put back; each Execute builds new forms, so a removed
  // frame never carries over to the next run.
  if (!options.testFlag(ofShow3DBorders)) {
    dialog.MainPanel->setFrameStyle(QFrame::NoFrame);
    entry.MemoTip->setFrameStyle(QFrame::NoFrame);
    editor.SrcList->setFrameStyle(QFrame::NoFrame);
    editor.DstList->setFrameStyle(QFrame::NoFrame);
  }
  dialog.btnEdit->setVisible(options.testFlag(ofShowBtnEdit));
  dialog.btnHelp->setVisible(options.testFlag(ofShowBtnHelp));
  dialog.btnNext->setVisible(options.testFlag(ofShowBtnNext));
  dialog.btnPrevious->setVisible(options.testFlag(ofShowBtnPrevious));
  dialog.btnPrint->setVisible(options.testFlag(ofShowBtnPrint));
  // The check box is hidden by ofShowCBNextTime; ofShowAtStart only decides whether it is checked.
  dialog.cbShowAtStart->setVisible(options.testFlag(ofShowCBNextTime));
  if (!options.testFlag(ofShowFrame)) {
    entry.Bevel1->hide();
    dialog.DropFrame();
  }
}

void ApplyFonts(const TTips& tips, TfrmTips& dialog, TfrmEditor& editor, TfrmAddTip& entry) {
  // Each whole form gets the main font, so its child widgets take it unless they set their own.
  for (QWidget* form : {static_cast<QWidget*>(&dialog), static_cast<QWidget*>(&editor), static_cast<QWidget*>(&entry)}) {
    ApplyTipsFont(*form, tips.Font);
  }
  // Applied after the form fonts, so the heading keeps its own font and colour.
  ApplyTipsFont(*dialog.TitleLabel, tips.TipsHelpFont);
}

}  // namespace

void PrepareTipsForms(TTips& tips, TfrmTips& dialog, TfrmEditor& editor, TfrmAddTip& entry) {
  ApplyCaptions(tips.Captions, dialog, editor, entry);
  PrepareEditor(tips, editor, entry);
  PrepareDialog(tips, dialog);
  dialog.Editor = &editor;
  ApplyOptions(tips.Options, dialog, editor, entry);
  ApplyFonts(tips, dialog, editor, entry);
}

}  // namespace lexivane
