/*
 * Builds the preferences page and keeps its controls in step with the settings globals. The page
 * has a button bar on top, a two-column grid of group boxes below it and the folder box across the
 * bottom. FillPreferences fills the controls at the first activation, ShowCurrentSettings refills
 * them each time the page is shown, and filled_ is told after each step which controls were filled
 * or stored. The printer boxes, the hints box, the two spins and the folder box write their
 * globals from their own handlers. SaveSettingsBtnClick writes back only the controls that changed
 * and then asks the host to save everything.
 */
#include "mainwindow/settings/preferences_page.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "data/globals.h"
#include "data/settings.h"
#include "mainwindow/common/command_runner.h"
#include "mainwindow/common/dialog_facade.h"
#include "mainwindow/common/help.h"
#include "mainwindow/common/hint_handler.h"
#include "mainwindow/settings/settings_host.h"
#include "mainwindow/widgets/grid_cell_delegate.h"
#include "pages/qt_path.h"
#include "pages/qt_text.h"
#include "platform/errors.h"

namespace lexivane {
namespace {

// The minimum width of each of the grid's two columns, in pixels.
constexpr int kColumnWidth = 217;
// These limits stop typing in the boxes; TextBoxes also hands them to ShowWhole when a box is
// filled.
constexpr int kTeacherNameLength = 40;
constexpr int kHeadingTextLength = 30;
// Design values the spins show until FillPreferences sets them from HintPause and JPegQuality.
constexpr int kHintDelayDesign = 5;
constexpr int kJpegQualityDesign = 70;

// Typing and pasting stop at what the settings can hold: one line of
// Windows-1252 text.
QLineEdit* ArialEdit(QWidget* parent, int maxLength) {
  auto* edit = new QLineEdit(parent);
  RefuseWhatCellsCannotHold(edit, ErrorBoxLater(edit));
  edit->setMaxLength(maxLength);
  // A longer value loaded into the box shrinks back to the limit as the
  // user shortens it.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, maxLength](const QString& text) {
    // Worked case with a limit of 30: ShowWhole widened a box holding 45 characters to 45;
    // deleting one character makes the limit 44, and once the text is below 30 the limit stays at
    // 30, so the limit never cuts the text the box already shows.
    edit->setMaxLength(std::max(maxLength, static_cast<int>(text.size())));
  });
  // Only the family changes; size and style stay those of the edit's own font.
  QFont font = edit->font();
  font.setFamily("Arial");
  edit->setFont(font);
  return edit;
}

// The limit stops typing only: a longer value from the settings file shows
// whole, from its start.
void ShowWhole(QLineEdit* edit, const QString& text, int limit) {
  // QLineEdit cuts set text to its maximum length, so the limit is first raised to the text's
  // length: 45 characters against a limit of 30 give a maximum of 45.
  edit->setMaxLength(std::max(limit, static_cast<int>(text.size())));
  edit->setText(text);
  // The cursor at 0 keeps the start of a long value in view.
  edit->setCursorPosition(0);
}

QGroupBox* Box(QWidget* parent, const QString& caption, int minimumHeight) {
  auto* box = new QGroupBox(caption, parent);
  box->setMinimumHeight(minimumHeight);
  return box;
}

// A spin edit with its label beside it.
QSpinBox* LabelledSpin(QWidget* parent, QVBoxLayout* column, const QString& label, int low,
                       int high, int design) {
  // The range is set before the value, so the value is held to this spin's bounds and not to
  // QSpinBox's default range.
  auto* row = new QHBoxLayout;
  auto* spin = new QSpinBox(parent);
  spin->setRange(low, high);
  spin->setValue(design);
  row->addWidget(spin);
  // The label takes the stretch, so the spin keeps its own width.
  row->addWidget(new QLabel(label, parent), 1);
  column->addLayout(row);
  return spin;
}

}  // namespace

PreferencesPage::PreferencesPage(QObject* owner, QWidget* page, SettingsHost& host)
    : QObject(owner), host_(host) {
  auto* outer = new QVBoxLayout(page);
  outer->setContentsMargins(0, 0, 0, 0);
  BuildButtonBar(page);
  outer->addWidget(PreferencesBtnBar);
  auto* boxes = new QGridLayout;
  boxes->setContentsMargins(8, 0, 8, 8);
  boxes->setHorizontalSpacing(7);
  BuildHeadingBoxes(page);
  BuildActivitySettings(page);
  BuildFolderBox(page);
  // The stretch keeps the three left boxes at the top when the activity box on the right is
  // taller.
  auto* left = new QVBoxLayout;
  left->addWidget(GroupBox1);
  left->addWidget(GroupBox2);
  left->addWidget(HeadingGB);
  left->addStretch(1);
  boxes->addLayout(left, 0, 0);
  boxes->addWidget(GroupBox3, 0, 1);
  // The folder box takes row 1 and spans both columns.
  boxes->addWidget(WLFolderGBox, 1, 0, 1, 2);
  boxes->setColumnMinimumWidth(0, kColumnWidth);
  boxes->setColumnMinimumWidth(1, kColumnWidth);
  // The trailing stretch keeps the grid at its minimum width against the left edge instead of
  // spreading across the page.
  auto* row = new QHBoxLayout;
  row->addLayout(boxes);
  row->addStretch(1);
  outer->addLayout(row);
  outer->addStretch(1);
  // Connect comes last, so the design values and the set-up above fire no handler and write no
  // global.
  Connect();
}

void PreferencesPage::BuildButtonBar(QWidget* page) {
  PreferencesBtnBar = new QWidget(page);
  // The bar has no layout; its two buttons sit at fixed positions inside its 36-pixel height.
  PreferencesBtnBar->setFixedHeight(36);
  SaveSettingsBtn = new QPushButton("Save Settings", PreferencesBtnBar);
  SettingsHelpBtn = new QPushButton("Help", PreferencesBtnBar);
  SaveSettingsBtn->setGeometry(4, 5, 105, 26);
  SettingsHelpBtn->setGeometry(124, 5, 105, 26);
}

void PreferencesPage::BuildHeadingBoxes(QWidget* page) {
  GroupBox1 = Box(page, "Activity Heading", 79);
  auto* radios = new QVBoxLayout(GroupBox1);
  WordListRB = new QRadioButton("General", GroupBox1);
  SchoolRB = new QRadioButton("School", GroupBox1);
  radios->addWidget(WordListRB);
  radios->addWidget(SchoolRB);

  GroupBox2 = Box(page, "Teacher's Name", 48);
  auto* name = new QVBoxLayout(GroupBox2);
  TeachEdit = ArialEdit(GroupBox2, kTeacherNameLength);
  name->addWidget(TeachEdit);

  HeadingGB = Box(page, "Heading Text", 145);
  auto* lines = new QVBoxLayout(HeadingGB);
  lines->setSpacing(2);
  Line1LSide = ArialEdit(HeadingGB, kHeadingTextLength);
  Line1RSide = ArialEdit(HeadingGB, kHeadingTextLength);
  Line2RSide = ArialEdit(HeadingGB, kHeadingTextLength);
  // Each caption becomes a label placed above its edit.
  const std::pair<const char*, QLineEdit*> rows[] = {{"Line 1 - Left Side", Line1LSide},
                                                     {"Line 1 - Right Side", Line1RSide},
                                                     {"Line 2 - Right Side", Line2RSide}};
  for (const auto& [caption, edit] : rows) {
    lines->addWidget(new QLabel(caption, HeadingGB));
    lines->addWidget(edit);
  }
}

void PreferencesPage::BuildActivitySettings(QWidget* page) {
  GroupBox3 = Box(page, "Activity Settings", 287);
  auto* column = new QVBoxLayout(GroupBox3);
  column->setSpacing(1);
  // Each entry holds the address of a member field, so the loop creates each box straight into its
  // field, top to bottom in this order.
  const std::pair<QCheckBox**, const char*> boxes[] = {
      {&CapitalizeCB, "Capitalize Entered Words"},
      {&DuplicatesCB, "Allow Duplicate Words"},
      {&IgnoreMissingCluesCB, "Ignore Missing Clues"},
      {&AutoSaveCB, "Save Settings on Exit"},
      {&ReviewPrnCB, "Review Printer SetUp Once"},
      {&PrnAlwaysCB, "Always Check Printer SetUp"},
      {&ActivityHeadingCB, "Use Activity Type with Heading"},
      {&RedTeacherKeyCB, "Print Teacher Key with Red"},
      {&ShowMarginsCB, "Display Printer Margins as Guide"},
      {&RememberLocationCB, "Remember Last Screen Location"},
      {&ShowTipsCB, "Show Tips at Program Start"},
      {&ShowProgramHintsCB, "Display All Program Pop-Up Hints"}};
  for (const auto& [box, caption] : boxes) {
    *box = new QCheckBox(caption, GroupBox3);
    column->addWidget(*box);
  }
  column->addSpacing(4);
  // The delay runs from 0 to 100 tenths, which is 0 to 10 seconds.
  HintDelay =
      LabelledSpin(GroupBox3, column, "Hint Delay (tenths of a second)", 0, 100, kHintDelayDesign);
  JPEGQualitySpinner =
      LabelledSpin(GroupBox3, column, "JPG Graphic Quality (30-100%)", 30, 100, kJpegQualityDesign);
}

void PreferencesPage::BuildFolderBox(QWidget* page) {
  WLFolderGBox = Box(page, "Word List Folder Location", 65);
  auto* row = new QVBoxLayout(WLFolderGBox);
  WordListFldrEdit = new QLineEdit(WLFolderGBox);
  // The action is drawn as a folder icon inside the edit's right end; Connect ties its triggered
  // signal to the folder dialog.
  WordListFldrBtn = WordListFldrEdit->addAction(page->style()->standardIcon(QStyle::SP_DirOpenIcon),
                                                QLineEdit::TrailingPosition);
  WordListFldrBtn->setToolTip("Select Default Folder");
  // A folder's name may hold any character but a line break, which the
  // settings file could not keep.
  RefuseLineBreaks(WordListFldrEdit, ErrorBoxLater(WordListFldrEdit));
  // The filter catches the edit's focus-out and F1 key.
  WordListFldrEdit->installEventFilter(this);
  row->addWidget(WordListFldrEdit);
}

void PreferencesPage::Connect() {
  ConnectCommand(SaveSettingsBtn, &QPushButton::clicked, this, [this] { SaveSettingsBtnClick(); });
  ConnectCommand(SettingsHelpBtn, &QPushButton::clicked, this,
                 [] { OpenHelpContext(kHelpPreferences); });
  // QCheckBox::toggled also fires on setChecked from code, so these handlers run when
  // FillPreferences or another handler ticks or clears a box.
  ConnectCommand(ReviewPrnCB, &QCheckBox::toggled, this, [this] { ReviewPrnCBClick(); });
  ConnectCommand(PrnAlwaysCB, &QCheckBox::toggled, this, [this] { PrnAlwaysCBClick(); });
  ConnectCommand(ShowProgramHintsCB, &QCheckBox::toggled, this,
                 [this] { ShowProgramHintsCBClick(); });
  // valueChanged fires only when the value actually changes, including changes made by setValue
  // from code.
  ConnectCommand(HintDelay, &QSpinBox::valueChanged, this, [this] { HintDelayChange(); });
  ConnectCommand(JPEGQualitySpinner, &QSpinBox::valueChanged, this,
                 [this] { JPEGQualitySpinnerChange(); });
  ConnectCommand(WordListFldrBtn, &QAction::triggered, this,
                 [this] { WordListFldrEditBtnClick(); });
}

bool PreferencesPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == WordListFldrEdit) {
    if (event->type() == QEvent::FocusOut) {
      // Leaving for another window or a pop-up menu is not leaving the box.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // A focus-out for any other reason, tab or a click elsewhere, stores the folder through
      // WordListFldrEditExit.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        RunCommand([this] { WordListFldrEditExit(); });
    } else if (event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
      RunCommand([] { OpenHelpContext(kHelpWordListFolder); });
      // Returning true keeps F1 from the edit; every other event goes on to the base filter.
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

// Every check box with its setting, in the order they are filled.
std::vector<PreferencesPage::SettingBox> PreferencesPage::SettingBoxes() const {
  // storedBySave is false for the printer review, printer always and hints boxes, because their
  // handlers store their settings at once; Save skips them and ShowCurrentSettings always refills
  // them.
  return {{CapitalizeCB, &WLCapitalize, true},
          {DuplicatesCB, &WLDuplicates, true},
          {IgnoreMissingCluesCB, &MissingClues, true},
          {AutoSaveCB, &AutoSave, true},
          {ReviewPrnCB, &PrnReview, false},
          {PrnAlwaysCB, &PrnAlways, false},
          {ActivityHeadingCB, &HeadActName, true},
          {RedTeacherKeyCB, &TeachUseRed, true},
          {ShowMarginsCB, &Margins, true},
          {RememberLocationCB, &FormLocation, true},
          {ShowTipsCB, &ShowTips, true},
          {ShowProgramHintsCB, &ShowHints, false}};
}

// The heading texts and the teacher's name, in the order they are stored.
std::vector<PreferencesPage::TextBox> PreferencesPage::TextBoxes() const {
  // The limit goes to ShowWhole and the name into Refusal's message.
  return {{Line1LSide, &TopLeft, kHeadingTextLength, "Line 1 - Left Side"},
          {Line1RSide, &TopRight, kHeadingTextLength, "Line 1 - Right Side"},
          {Line2RSide, &BottomRight, kHeadingTextLength, "Line 2 - Right Side"},
          {TeachEdit, &TeacherNameText, kTeacherNameLength, "Teacher's Name"}};
}

void PreferencesPage::FillHeadingStyle() {
  (WhichHeading == 0 ? SchoolRB : WordListRB)->setChecked(true);
}

void PreferencesPage::FillTextBox(const TextBox& box) {
  ShowWhole(box.edit, ToQString(*box.setting), box.limit);
}

// The folder the word list dialogs open in: without a folder of its own,
// the documents folder's.
void PreferencesPage::FillFolderBox() {
  // An empty WLDrive shows the documents folder without changing WLDrive; it changes only when the
  // teacher edits the box and leaves it.
  WordListFldrEdit->setText(PathToQString(WLDrive.empty() ? DocumentsDir : WLDrive));
  WordListFldrEdit->setCursorPosition(0);
}

void PreferencesPage::FillPreferences() {
  filled_.Fill(SchoolRB, [this] { FillHeadingStyle(); });
  for (const TextBox& box : TextBoxes()) filled_.Fill(box.edit, [&] { FillTextBox(box); });
  // Read one by one: ticking "Review Printer SetUp Once" clears PrnAlways.
  for (const SettingBox& b : SettingBoxes())
    if (*b.setting == 1) b.box->setChecked(true);
  // The boxes are remembered in a second pass, after every tick and the handlers it set off, so
  // filled_ records each box's final state.
  for (const SettingBox& b : SettingBoxes()) filled_.Remember(b.box);
  // HintsOn is set here as well because a box whose setting is 0 is never ticked, so its handler
  // does not run.
  HintsOn = ShowHints == 1;
  // If HintPause lies outside 0 to 100, the spin clamps it, and HintDelayChange then stores the
  // clamped value; a value of 150 becomes 100.
  HintDelay->setValue(HintPause);
  JPEGQualitySpinner->setValue(JPegQuality);
  filled_.Fill(WordListFldrEdit, [this] { FillFolderBox(); });
}

// Settings change elsewhere too (the tips dialog, opening a list in another
// folder); a box filled once would store its stale value back.
void PreferencesPage::ShowCurrentSettings() {
  // Controls that Save stores are refilled only when the teacher has not changed them. The others
  // already hold their settings and are always refilled.
  filled_.FillUnlessChanged(SchoolRB, [this] { FillHeadingStyle(); });
  for (const TextBox& box : TextBoxes())
    filled_.FillUnlessChanged(box.edit, [&] { FillTextBox(box); });
  for (const SettingBox& b : SettingBoxes()) {
    const auto fill = [&] { b.box->setChecked(*b.setting == 1); };
    if (b.storedBySave)
      filled_.FillUnlessChanged(b.box, fill);
    else
      filled_.Fill(b.box, fill);
  }
  filled_.Fill(HintDelay, [this] { HintDelay->setValue(HintPause); });
  filled_.Fill(JPEGQualitySpinner, [this] { JPEGQualitySpinner->setValue(JPegQuality); });
  filled_.FillUnlessChanged(WordListFldrEdit, [this] { FillFolderBox(); });
}

QString PreferencesPage::Refusal(const TextBox& box) {
  // An empty reason means the text can be stored; otherwise the message is, for example,
  // "Teacher's Name" was not saved. followed by the reason.
  const QString why = CellTextRefusal(box.edit->text());
  return why.isEmpty() ? why : "\"" + QString(box.name) + "\" was not saved. " + why;
}

// Only what the teacher changed is stored. A box that cannot be stored is
// named and keeps its text; the rest is stored and saved all the same.
void PreferencesPage::SaveSettingsBtnClick() {
  // The order is the heading, then the texts, then the boxes, then the host's save. Refusals are
  // thrown only after the save, so every text that could be stored reaches the file.
  if (filled_.Changed(SchoolRB)) {
    WhichHeading = SchoolRB->isChecked() ? 0 : 1;
    filled_.Remember(SchoolRB);
  }
  QStringList refused;
  for (const TextBox& box : TextBoxes()) {
    // An unchanged box is skipped, so a value from the settings file that is longer than the limit
    // is written back untouched.
    if (!filled_.Changed(box.edit)) continue;
    if (const QString why = Refusal(box); !why.isEmpty()) {
      refused << why;
      // A refused box is not remembered, so it still counts as changed and ShowCurrentSettings
      // leaves the teacher's text in place.
      continue;
    }
    *box.setting = FromQString(box.edit->text());
    filled_.Remember(box.edit);
  }
  for (const SettingBox& b : SettingBoxes()) {
    // Boxes whose handlers already stored their settings are skipped here.
    if (!b.storedBySave || !filled_.Changed(b.box)) continue;
    *b.setting = b.box->isChecked() ? 1 : 0;
    filled_.Remember(b.box);
  }
  host_.SaveAllSettings1Click();
  if (!refused.isEmpty())
    throw AppError((refused.join('\n') + "\nThe other settings were saved.").toStdString());
}

// Each printer box keeps its setting as it acts, and so does the box it
// clears: what the page shows is what the next start shows.
void PreferencesPage::ReviewPrnCBClick() {
  PrnReview = ReviewPrnCB->isChecked() ? 1 : 0;
  if (PrnReview == 0) return;
  // Ticking review clears PrnCheck and clears the always box. That fires PrnAlwaysCBClick, which
  // also sets PrnAlways to 0, so the two boxes are never both ticked.
  PrnCheck = 0;
  PrnAlwaysCB->setChecked(false);
  PrnAlways = 0;
}

void PreferencesPage::PrnAlwaysCBClick() {
  if (PrnAlwaysCB->isChecked()) {
    PrnAlways = 1;
    // Clearing the review box fires ReviewPrnCBClick, which sets PrnReview to 0 and returns early.
    ReviewPrnCB->setChecked(false);
  } else {
    PrnAlways = 0;
  }
}

void PreferencesPage::ShowProgramHintsCBClick() {
  ShowHints = ShowProgramHintsCB->isChecked() ? 1 : 0;
  HintsOn = ShowHints == 1;
}

void PreferencesPage::HintDelayChange() {
  HintPause = HintDelay->value();
  // The new pause takes effect at once through SetHintPause as well as being kept in the setting.
  SetHintPause(HintPause);
}

void PreferencesPage::JPEGQualitySpinnerChange() { JPegQuality = JPEGQualitySpinner->value(); }

void PreferencesPage::WordListFldrEditBtnClick() {
  // An empty box opens the dialog in the documents folder.
  const QString start =
      WordListFldrEdit->text().isEmpty() ? PathToQString(DocumentsDir) : WordListFldrEdit->text();
  const QString folder = Dialogs().FolderName("Select Default Folder", start);
  // An empty answer means the dialog was cancelled, and the box stays as it was.
  if (folder.isEmpty()) return;
  if (const QString why = LineBreakRefusal(folder); !why.isEmpty()) throw AppError(why.toStdString());
  // Only the box changes here; WLDrive follows when the box is left and WordListFldrEditExit finds
  // it changed.
  WordListFldrEdit->setText(QDir::toNativeSeparators(folder));
}

// Leaving the box moves the folder only when the teacher changed the box.
void PreferencesPage::WordListFldrEditExit() {
  if (!filled_.Changed(WordListFldrEdit)) return;
  // Clearing the box and leaving it sets the documents folder.
  if (WordListFldrEdit->text().isEmpty()) WordListFldrEdit->setText(PathToQString(DocumentsDir));
  // The folder passes through AddTrailingBackslash and is shown back in that form, so the box and
  // WLDrive hold the same text.
  const std::string folder = AddTrailingBackslash(PathFromQString(WordListFldrEdit->text()));
  WordListFldrEdit->setText(PathToQString(folder));
  WLDrive = folder;
  // Once remembered, leaving the box again without an edit stores nothing.
  filled_.Remember(WordListFldrEdit);
}

}  // namespace lexivane
