#pragma once

#include "tips/tip_colors.h"
#include "tips/tips_fonts.h"

#include <QFlags>
#include <QObject>
#include <QPixmap>

#include <string>
#include <vector>

class QWidget;

// The tips of the day: the tips, the look of the tips dialog, its options and
// its events. Execute shows the dialog; the forms exist only while it runs.
namespace lexivane {

using TipStrings = std::vector<std::string>;  // Windows-1252 texts

enum TTipsOption {
  ofShowAtStart = 1 << 0,
  ofShowBtnEdit = 1 << 1,
  ofShowBtnHelp = 1 << 2,
  ofShowBtnNext = 1 << 3,
  ofShowBtnPrevious = 1 << 4,
  ofShowBtnPrint = 1 << 5,
  ofShowCBNextTime = 1 << 6,
  ofShowFrame = 1 << 7,
  ofShow3DBorders = 1 << 8,
  ofRandomFirstTip = 1 << 9,
  ofRandomEachTip = 1 << 10,
};
Q_DECLARE_FLAGS(TTipsOptions, TTipsOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TTipsOptions)

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

// Holds nothing at run time.
struct TTipsAboutBox {};

// The twenty default captions, by index.
const TipStrings& DefaultTipsCaptions();

class TTips : public QObject {
  Q_OBJECT

 public:
  // The owner is the form whose first showing AutoLoad waits for.
  explicit TTips(QObject* owner = nullptr);
  ~TTips() override;

  // Shows the dialog; true when it was closed with Close (or Escape), or when
  // a dialog was already open, which then comes to the front.
  bool Execute();

  // The owner calls this once it has been built; with AutoLoad set then, the
  // dialog shows by itself after the owner form is first shown.
  void Loaded();

  TTipsAboutBox About;
  bool AutoLoad = false;
  TFormBorderStyle BorderStyle = TFormBorderStyle::bsDialog;
  TipStrings Captions;
  QPixmap GlyphOn;
  QPixmap GlyphOff;
  bool Modal = true;
  TTipsOptions Options;
  TTipsFont Font;
  TColor PanelsColor = 0x00DEFFFF;
  int ActiveIndex = 0;
  std::string Title;
  TTipsFont TipsHelpFont;
  std::string TipsHelp;
  TipStrings TipsToShow;
  TipStrings TipsToHide;
  QPixmap TipsPicture;
  bool Ctl3D = true;     // no effect on the tips forms
  int HelpContext = 0;   // no effect on the tips forms

 signals:
  // Sender is the dialog form.
  void OnBtnNextClick(QObject* Sender);
  void OnBtnPreviousClick(QObject* Sender);
  void OnBtnEditClick(QObject* Sender);
  void OnBtnHelpClick(QObject* Sender);
  void OnBtnPrintClick(QObject* Sender);
  void OnBtnCloseClick(QObject* Sender);
  void OnShowAgainCheckBoxClick(QObject* Sender, bool AChecked);
  // S is the word under the mouse, P the index of the character under it.
  void OnMouseMoveWord(QObject* Sender, const std::string& S, int P);
  void OnMouseClickWord(QObject* Sender, const std::string& S, int P);
  // Sender is the component.
  void OnShow(QObject* Sender);
  void OnClose(QObject* Sender);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OwnerShow();

  QWidget* auto_owner_ = nullptr;
  bool auto_shown_ = false;
};

}  // namespace lexivane
