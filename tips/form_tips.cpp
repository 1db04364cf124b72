/*
 * Runs the tips dialog. It builds the panel, buttons and check box, and steps through TipList with
 * Next and Previous, either in order with wrap-around or at random. The chosen tip is rendered
 * into the read-only text field, and each button press, check box change and word under the mouse
 * is passed on as a signal of the component when one is set. Layout starts from the constructor's
 * design geometry held by TAnchors, then LayoutButtons and FitTipBox run after each resize.
 * FormActivate picks the tip on show and after the editor closes, and done stores CurrentIndex
 * back as the component's ActiveIndex.
 */
#include "tips/form_tips.h"

#include "data/random.h"
#include "pages/qt_text.h"
#include "platform/cp1252.h"
#include "platform/errors.h"
#include "tips/edit_tips.h"
#include "tips/tips_errors.h"
#include "tips/tips_parse.h"
#include "tips/word_at.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <cmath>

namespace lexivane {

TfrmTips* frmTips = nullptr;

namespace {

// With button_top_ at 8 the slots lie at 8, 40, 72, 104, 136 and 168, the design tops.
constexpr int kSlotSpacing = 32;
// The tip keeps this far from the panel's bottom edge.
constexpr int kTipBottomMargin = 4;

// Every button sits in the right column at x 360, 75 wide.
QPushButton* MakeButton(QWidget* parent, const char* caption, int top, int height) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setGeometry(360, top, 75, height);
  return button;
}

// The character under a point of the field, from 0.
int CharIndexAt(const QTextEdit& edit, QPoint viewport_point) {
  const QTextCursor cursor = edit.cursorForPosition(viewport_point);
  int index = cursor.position();
  // The nearest boundary may lie after the character the point is on.
  if (index > 0 && edit.cursorRect(cursor).left() > viewport_point.x()) --index;
  return index;
}

}  // namespace

// This geometry is the design layout; the anchors set at the end record it, so later resizes are
// measured from 442 by 217.
TfrmTips::TfrmTips(QWidget* parent) : QDialog(parent) {
  resize(442, 217);
  Bevel1 = new QFrame(this);
  Bevel1->setGeometry(8, 8, 341, 179);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  MainPanel = new QFrame(this);
  MainPanel->setGeometry(16, 16, 326, 161);
  MainPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  ImageTips = new QLabel(MainPanel);
  ImageTips->setGeometry(16, 13, 32, 32);
  ImageTips->setAlignment(Qt::AlignCenter);
  TitleLabel = new QLabel(MainPanel);
  TitleLabel->setGeometry(70, 15, 233, 26);
  TitleLabel->setWordWrap(true);
  TitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  RichTip = new QTextEdit(MainPanel);
  RichTip->setGeometry(72, 56, 235, 89);  // FitTipBox gives it the panel's room below
  RichTip->setReadOnly(true);
  RichTip->setFrameStyle(QFrame::NoFrame);
  RichTip->setFocusPolicy(Qt::NoFocus);
  RichTip->viewport()->setCursor(Qt::ArrowCursor);
  cbShowAtStart = new QCheckBox(QStringLiteral("&Show this dialog box next time"), this);
  cbShowAtStart->setGeometry(16, 192, 332, 17);
  cbShowAtStart->setChecked(true);
  btnNext = MakeButton(this, "&Next tip", 8, 25);
  btnNext->setDefault(true);
  btnPrevious = MakeButton(this, "&Previous tip", 40, 25);
  btnEdit = MakeButton(this, "&Edit", 72, 25);
  btnHelp = MakeButton(this, "&Help", 104, 25);
  btnPrint = MakeButton(this, "&Print", 136, 25);
  btnClose = MakeButton(this, "&Close", 168, 26);
  MainPanel->setFocusPolicy(Qt::NoFocus);
  setTabOrder(btnNext, btnPrevious);
  setTabOrder(btnPrevious, btnEdit);
  setTabOrder(btnEdit, btnHelp);
  setTabOrder(btnHelp, btnPrint);
  setTabOrder(btnPrint, btnClose);
  setTabOrder(btnClose, cbShowAtStart);

  // Mouse tracking lets moves without a pressed button reach the filter. The viewport is watched
  // because the text field's mouse events arrive there.
  for (QWidget* mouse_area : {static_cast<QWidget*>(MainPanel), RichTip->viewport()}) {
    mouse_area->setMouseTracking(true);
    mouse_area->installEventFilter(this);
  }
  connect(btnNext, &QPushButton::clicked, this, &TfrmTips::btnNextClick);
  connect(btnPrevious, &QPushButton::clicked, this, &TfrmTips::btnPreviousClick);
  connect(btnEdit, &QPushButton::clicked, this, &TfrmTips::btnEditClick);
  connect(btnHelp, &QPushButton::clicked, this, &TfrmTips::btnHelpClick);
  connect(btnPrint, &QPushButton::clicked, this, &TfrmTips::btnPrintClick);
  connect(btnClose, &QPushButton::clicked, this, &TfrmTips::btnCloseClick);
  // Changes from code report too, as a click would; Execute ticks the box
  // with the handler held off.
  connect(cbShowAtStart, &QCheckBox::toggled, this, &TfrmTips::cbShowAtStartClick);

  // Anchored on all four sides, these stretch with the dialog in both directions.
  for (QWidget* control : {static_cast<QWidget*>(MainPanel), static_cast<QWidget*>(RichTip), static_cast<QWidget*>(Bevel1)}) {
    anchors_.Set(control, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
  }
  anchors_.Set(TitleLabel, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
  anchors_.Set(ImageTips, Qt::LeftEdge | Qt::TopEdge);
  // Buttons keep their distance from the right and top edges; LayoutButtons then sets their
  // vertical slot.
  for (QPushButton* button : {btnNext, btnPrevious, btnEdit, btnHelp, btnPrint, btnClose}) {
    anchors_.Set(button, Qt::TopEdge | Qt::RightEdge);
  }
  anchors_.Set(cbShowAtStart, Qt::LeftEdge | Qt::BottomEdge);
}

bool TfrmTips::Has(TTipsOption option) const { return TipsComponent && TipsComponent->Options.testFlag(option); }

void TfrmTips::DropFrame() {
  Bevel1->hide();
  // Slots start 8 pixels lower, at 16, 48 and so on.
  button_top_ += 8;
  // Without a component, the dialog style decides whether the size is fixed.
  SetClientSize(*this, TipsComponent ? TipsComponent->BorderStyle : TFormBorderStyle::bsDialog,
                size() + QSize(4, 0));
  LayoutButtons();
}

void TfrmTips::LayoutButtons() {
  int slot = 0;
  for (QPushButton* button : {btnNext, btnPrevious, btnEdit, btnHelp, btnPrint, btnClose}) {
    // Hidden buttons give up their slot so the rest close up, but Close always takes one. With
    // Previous and Edit hidden, Help goes to 40, Print to 72 and Close to 104.
    if (button->isHidden() && button != btnClose) continue;
    button->move(button->x(), button_top_ + slot * kSlotSpacing);
    ++slot;
  }
}

void TfrmTips::FormActivate() {
  LayoutButtons();
  (btnNext->isHidden() ? btnClose : btnNext)->setFocus();
  if (TipList.empty()) return;
  const int count = static_cast<int>(TipList.size());
  int index = 0;
  // A random first tip wins over ActiveIndex. An ActiveIndex out of range, such as 7 with 5 tips,
  // falls back to tip 0.
  if (Has(ofRandomFirstTip)) {
    index = RandomTip();
  } else if (TipsComponent && TipsComponent->ActiveIndex >= 0 && TipsComponent->ActiveIndex < count) {
    index = TipsComponent->ActiveIndex;
  }
  ShowTip(index);
}

void TfrmTips::ShowTip(int index) {
  CurrentIndex = index;
  // Rendering problems raised as AppError are shown in a message; the box is fitted afterwards
  // either way.
  try {
    RenderTip(TipList.at(static_cast<std::size_t>(index)), *RichTip);
  } catch (const AppError& error) {
    ShowTipsError(this, error.what());
  }
  FitTipBox();
}

// A long tip, or a large font, may need more lines than the box shows: the
// box then ends below the last line it shows whole and scrolls to the rest,
// so no line is ever shown cut in half.
void TfrmTips::FitTipBox() {
  // The room runs from the field's top to the panel's inner bottom, less the margin. The rect's
  // bottom is inclusive, hence the + 1.
  const int room = MainPanel->contentsRect().bottom() + 1 - kTipBottomMargin - RichTip->y();
  RichTip->resize(RichTip->width(), room);
  QTextDocument* document = RichTip->document();
  // When the whole document fits, the box keeps the full room.
  if (document->size().height() <= room) return;
  int shown = 0;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      // Line bottoms are rounded up so a partly covered pixel counts. The break ends only the
      // current block, but later blocks lie lower and stop too. Example: room 89 with 16 pixel
      // lines gives bottoms 16 to 80 shown; 96 does not fit, so the box becomes 80 high.
      const int bottom = static_cast<int>(std::ceil(layout->position().y() + line.y() + line.height()));
      if (bottom > room) break;
      shown = bottom;
    }
  }
  // If not even the first line fits, the box keeps the full room and scrolls.
  if (shown > 0) RichTip->resize(RichTip->width(), shown);
}

int TfrmTips::RandomTip() const {
  Randomize();
  return Random(static_cast<int>(TipList.size()));
}

void TfrmTips::btnNextClick() {
  if (TipsComponent) emit TipsComponent->OnBtnNextClick(this);
  if (TipList.empty()) return;
  const int count = static_cast<int>(TipList.size());
  // Next wraps around: from the last of 5 tips, (4 + 1) % 5 gives 0.
  ShowTip(Has(ofRandomEachTip) ? RandomTip() : (CurrentIndex + 1) % count);
}

void TfrmTips::btnPreviousClick() {
  if (TipsComponent) emit TipsComponent->OnBtnPreviousClick(this);
  if (TipList.empty()) return;
  const int count = static_cast<int>(TipList.size());
  // Adding count first keeps the remainder from going negative: from tip 0 of 5, (0 + 5 - 1) % 5
  // gives 4.
  ShowTip(Has(ofRandomEachTip) ? RandomTip() : (CurrentIndex + count - 1) % count);
}

void TfrmTips::btnEditClick() {
  if (TipsComponent) emit TipsComponent->OnBtnEditClick(this);
  if (!Editor) return;
  // The editor runs modally. FormActivate then runs again as on reactivation and picks the first
  // tip anew.
  const bool accepted = Editor->exec() == QDialog::Accepted;
  FormActivate();
  // The edited list is taken over only when the editor is accepted and the edit button option is
  // set; display then restarts at tip 0.
  if (!accepted || !Has(ofShowBtnEdit)) return;
  TipList = Editor->SrcEntries();
  CurrentIndex = 0;
  if (!TipList.empty()) ShowTip(0);
}

void TfrmTips::btnHelpClick() {
  if (TipsComponent) emit TipsComponent->OnBtnHelpClick(this);
}

void TfrmTips::btnPrintClick() {
  if (TipsComponent) emit TipsComponent->OnBtnPrintClick(this);
}

void TfrmTips::btnCloseClick() {
  if (TipsComponent) emit TipsComponent->OnBtnCloseClick(this);
  // Close ends the dialog as accepted, through done.
  accept();
}

void TfrmTips::cbShowAtStartClick(bool checked) {
  if (TipsComponent) emit TipsComponent->OnShowAgainCheckBoxClick(this, checked);
}

void TfrmTips::FormClose() {
  if (TipsComponent) TipsComponent->ActiveIndex = CurrentIndex;
}

// Both accept and reject end here, so the current index is stored as ActiveIndex before the dialog
// closes.
void TfrmTips::done(int result) {
  FormClose();
  QDialog::done(result);
}

void TfrmTips::WordUnderMouse(QPoint global, bool click) {
  // Points outside the text field are ignored, including the panel margins that the filter also
  // watches.
  if (!QRect(RichTip->mapToGlobal(QPoint(0, 0)), RichTip->size()).contains(global)) return;
  const int index = CharIndexAt(*RichTip, RichTip->viewport()->mapFromGlobal(global));
  std::string text;
  // The field's text is converted to the single-byte code page that WordAt works on, and the
  // character index from the field is used on it unchanged.
  TryUtf16ToCp1252(RichTip->toPlainText().toStdU16String(), text);
  const std::string word = WordAt(text, index);
  // The word is looked up even without a component; only the reporting needs one.
  if (!TipsComponent) return;
  if (click) {
    emit TipsComponent->OnMouseClickWord(this, word, index);
  } else {
    emit TipsComponent->OnMouseMoveWord(this, word, index);
  }
}

bool TfrmTips::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // A press is reported as a click and a move as a move. The event then goes on to its normal
    // handling, since the filter does not consume it.
    WordUnderMouse(mouse->globalPosition().toPoint(), event->type() == QEvent::MouseButtonPress);
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmTips::keyPressEvent(QKeyEvent* event) {
  // Escape is Close, which closes with OK, not a cancel.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    btnClose->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TfrmTips::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The anchors resize the panel first, then the buttons take their slots, and then FitTipBox
  // reads the panel's new height.
  anchors_.Apply();
  LayoutButtons();
  FitTipBox();
}

void TfrmTips::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, such as a restore from minimized; only
  // shows made by the program pick a tip again.
  if (!event->spontaneous()) FormActivate();
}

}  // namespace lexivane
