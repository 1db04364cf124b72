/*
 * Runs the tips editor. Two lists hold the tips to show and to hide, tool buttons move the
 * selected entry or all entries between them, the entry form adds or edits an entry, and dragging
 * within a list reorders it. Add, edit and delete act on whichever list has the focus, so the tool
 * buttons never take the focus. Moving, adding, editing, deleting and dropping all end in
 * UpdateButtons, and all but dropping also refresh the scroll widths. OK copies both lists into
 * TipsComponent, while Cancel and Escape reload the lists from it.
 */
#include "tips/edit_tips.h"

#include "pages/qt_text.h"
#include "tips/add_tips.h"
#include "tips/editor_glyphs.h"
#include "tips/tip_list_box.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

#include <vector>

namespace lexivane {

TfrmEditor* frmEditor = nullptr;

namespace {

// NoFocus keeps the focus on the list while a button is clicked, which AddItemClick and
// FocusedListWithSelection rely on.
QToolButton* MakeSpeedButton(QWidget* panel, TEditorGlyph glyph, const char* hint, QRect box) {
  auto* button = new QToolButton(panel);
  button->setGeometry(box);
  button->setIcon(EditorGlyph(glyph));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolTip(QString::fromLatin1(hint));
  return button;
}

QPushButton* MakeButton(QWidget* panel, const char* caption, QRect box) {
  auto* button = new QPushButton(QString::fromLatin1(caption), panel);
  button->setGeometry(box);
  return button;
}

// Clearing first makes a reload replace the entries rather than add to them.
void Fill(TipListBox& list, const TipStrings& tips) {
  list.clear();
  for (const std::string& tip : tips) list.addItem(ToQString(tip));
}

TipStrings Entries(const TipListBox& list) {
  TipStrings entries;
  for (int i = 0; i < list.count(); ++i) entries.push_back(FromQString(list.item(i)->text()));
  return entries;
}

}  // namespace

// A CR becomes a blank and an LF is dropped, so a CR LF pair yields one blank: "a\r\nb" gives "a
// b".
std::string RemoveLineBreaks(const std::string& text) {
  std::string result;
  for (char c : text) {
    if (c == '\r') {
      result += ' ';
    } else if (c != '\n') {
      result += c;
    }
  }
  return result;
}

TfrmEditor::TfrmEditor(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Tips Editor"));
  resize(449, 341);
  SrcLabel = new QLabel(QStringLiteral("Tips to &show"), this);
  SrcLabel->setGeometry(8, 8, 145, 16);
  SrcList = MakeList(24);
  SrcLabel->setBuddy(SrcList);
  PanelButton = new QFrame(this);
  PanelButton->setGeometry(8, 152, 433, 33);
  PanelButton->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  IncludeBtn = MakeSpeedButton(PanelButton, TEditorGlyph::Include, "Hide selected tip", {5, 5, 24, 24});
  IncAllBtn = MakeSpeedButton(PanelButton, TEditorGlyph::IncludeAll, "Hide all tips", {29, 5, 24, 24});
  ExAllBtn = MakeSpeedButton(PanelButton, TEditorGlyph::ExcludeAll, "Show all tips", {53, 5, 24, 24});
  ExcludeBtn = MakeSpeedButton(PanelButton, TEditorGlyph::Exclude, "Show selected tip", {77, 5, 24, 24});
  AddItem = MakeSpeedButton(PanelButton, TEditorGlyph::Add, "Add tip", {115, 5, 25, 24});
  EditItem = MakeSpeedButton(PanelButton, TEditorGlyph::Edit, "Edit selected tip", {140, 5, 25, 24});
  DelItem = MakeSpeedButton(PanelButton, TEditorGlyph::Delete, "Delete selected tip", {165, 5, 25, 24});
  // Nothing is selected yet; UpdateButtons in showEvent sets the real states.
  IncludeBtn->setEnabled(false);
  ExAllBtn->setEnabled(false);
  ExcludeBtn->setEnabled(false);
  OkBtn = MakeButton(PanelButton, "&OK", {272, 5, 75, 25});
  OkBtn->setDefault(true);
  CancelBtn = MakeButton(PanelButton, "&Cancel", {350, 5, 75, 25});
  DstLabel = new QLabel(QStringLiteral("Tips to &hide"), this);
  DstLabel->setGeometry(8, 192, 145, 16);
  DstList = MakeList(208);
  DstLabel->setBuddy(DstList);
  setTabOrder(SrcList, DstList);
  setTabOrder(DstList, OkBtn);
  setTabOrder(OkBtn, CancelBtn);

  connect(IncludeBtn, &QToolButton::clicked, this, &TfrmEditor::IncludeBtnClick);
  connect(ExcludeBtn, &QToolButton::clicked, this, &TfrmEditor::ExcludeBtnClick);
  connect(IncAllBtn, &QToolButton::clicked, this, &TfrmEditor::IncAllBtnClick);
  connect(ExAllBtn, &QToolButton::clicked, this, &TfrmEditor::ExcAllBtnClick);
  connect(AddItem, &QToolButton::clicked, this, &TfrmEditor::AddItemClick);
  connect(EditItem, &QToolButton::clicked, this, &TfrmEditor::EditItemClick);
  connect(DelItem, &QToolButton::clicked, this, &TfrmEditor::DelItemClick);
  connect(OkBtn, &QPushButton::clicked, this, &TfrmEditor::OkBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &TfrmEditor::CancelBtnClick);

  // The labels and the button panel stay put. The upper list only widens, while the lower one
  // widens and takes any added height.
  for (QWidget* control : {static_cast<QWidget*>(SrcLabel), static_cast<QWidget*>(DstLabel), static_cast<QWidget*>(PanelButton)}) {
    anchors_.Set(control, Qt::LeftEdge | Qt::TopEdge);
  }
  anchors_.Set(SrcList, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
  anchors_.Set(DstList, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
  SrcList->setFocus();
}

TipListBox* TfrmEditor::MakeList(int top) {
  auto* list = new TipListBox(this);
  list->setGeometry(8, top, 433, 116);
  // Each callback carries its own list, so the shared handlers know which list fired.
  list->OnDragOver = [this, list](QObject* source) { return ListDragOver(list, source); };
  list->OnDragDrop = [this, list](QPoint point) { ListDragDrop(list, point); };
  list->OnStateChange = [this] { UpdateButtons(); };
  return list;
}

void TfrmEditor::LoadLists() {
  // With no component there is nothing to load, and the lists keep what they already hold.
  if (!TipsComponent) return;
  Fill(*SrcList, TipsComponent->TipsToShow);
  Fill(*DstList, TipsComponent->TipsToHide);
  SrcList->SetGlyph(TipsComponent->GlyphOn);
  DstList->SetGlyph(TipsComponent->GlyphOff);
}

TipStrings TfrmEditor::SrcEntries() const { return Entries(*SrcList); }
TipStrings TfrmEditor::DstEntries() const { return Entries(*DstList); }

void TfrmEditor::UpdateButtons() {
  // Moving one entry needs a selection and moving all needs entries. Edit and delete need the
  // focused list to have a selection, while add is always on.
  IncludeBtn->setEnabled(SrcList->SelectedIndex() >= 0);
  IncAllBtn->setEnabled(SrcList->count() > 0);
  ExcludeBtn->setEnabled(DstList->SelectedIndex() >= 0);
  ExAllBtn->setEnabled(DstList->count() > 0);
  const bool focused_selection = FocusedListWithSelection() != nullptr;
  DelItem->setEnabled(focused_selection);
  EditItem->setEnabled(focused_selection);
  AddItem->setEnabled(true);
}

void TfrmEditor::UpdateScrollWidths() {
  // Room for a scroll bar on each side is added to the text width.
  const int bars = 2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (TipListBox* list : {SrcList, DstList}) {
    QString longest;
    for (int i = 0; i < list->count(); ++i) {
      // The longest entry is picked by character count, with the first one winning a tie.
      if (list->item(i)->text().size() > longest.size()) longest = list->item(i)->text();
    }
    list->SetScrollExtent(list->fontMetrics().horizontalAdvance(longest) + bars);
  }
}

TipListBox* TfrmEditor::FocusedListWithSelection() const {
  for (TipListBox* list : {SrcList, DstList}) {
    if (focusWidget() == list && list->SelectedIndex() >= 0) return list;
  }
  return nullptr;
}

void TfrmEditor::MoveSelected(TipListBox* list, TipListBox* destination) {
  // Rows first: taking an entry out moves the selection to its neighbour.
  std::vector<int> selected;
  // Rows are collected from the bottom up so that each removal leaves the rows still to be taken
  // in place. As a result, several selected entries arrive in the destination in reverse order.
  for (int i = list->count() - 1; i >= 0; --i) {
    if (list->item(i)->isSelected()) selected.push_back(i);
  }
  for (int row : selected) {
    destination->addItem(list->item(row)->text());
    delete list->takeItem(row);
  }
}

void TfrmEditor::SetItem(TipListBox* list, int index) {
  list->setFocus();
  // Clamps to the last row: index 2 with four entries left selects row 2, and an emptied list
  // gives -1, which clears the selection.
  list->SelectIndex(std::min(index, list->count() - 1));
  UpdateButtons();
}

void TfrmEditor::MoveOne(TipListBox* from, TipListBox* to) {
  // The row is read before the move, so the entry that slides into it becomes the new selection.
  const int index = from->SelectedIndex();
  MoveSelected(from, to);
  SetItem(from, index);
  UpdateScrollWidths();
}

void TfrmEditor::MoveAll(TipListBox* from, TipListBox* to) {
  // Entries are appended in order after whatever the destination already holds.
  for (int i = 0; i < from->count(); ++i) to->addItem(from->item(i)->text());
  from->clear();
  SetItem(from, 0);
  UpdateScrollWidths();
}

void TfrmEditor::IncludeBtnClick() { MoveOne(SrcList, DstList); }
void TfrmEditor::ExcludeBtnClick() { MoveOne(DstList, SrcList); }
void TfrmEditor::IncAllBtnClick() { MoveAll(SrcList, DstList); }
void TfrmEditor::ExcAllBtnClick() { MoveAll(DstList, SrcList); }

void TfrmEditor::AddItemClick() {
  // Read before the entry form takes the focus.
  TipListBox* target = nullptr;
  for (TipListBox* list : {SrcList, DstList}) {
    if (focusWidget() == list) target = list;
  }
  // When there is a form, it is cleared and run even without a target list, but in that case the
  // answer is dropped.
  if (EntryForm) {
    EntryForm->MemoTip->clear();
    if (EntryForm->exec() == QDialog::Accepted && target) {
      target->addItem(ToQString(RemoveLineBreaks(EntryForm->TipText())));
    }
  }
  UpdateButtons();
  UpdateScrollWidths();
}

void TfrmEditor::EditItemClick() {
  TipListBox* list = FocusedListWithSelection();
  if (list && EntryForm) {
    const int index = list->SelectedIndex();
    // The form opens with the current text, and once that text is replaced the same row is
    // selected again.
    EntryForm->SetTipText(FromQString(list->item(index)->text()));
    if (EntryForm->exec() == QDialog::Accepted) {
      list->item(index)->setText(ToQString(RemoveLineBreaks(EntryForm->TipText())));
      list->SelectIndex(index);
    }
  }
  UpdateButtons();
  UpdateScrollWidths();
}

void TfrmEditor::DelItemClick() {
  if (TipListBox* list = FocusedListWithSelection()) {
    // The selection is cleared instead of moved, so delete and edit stay off until a new entry is
    // chosen.
    delete list->takeItem(list->SelectedIndex());
    list->SelectIndex(-1);
  }
  UpdateButtons();
  UpdateScrollWidths();
}

void TfrmEditor::OkBtnClick() {
  // Both lists are copied in their shown order before the dialog closes as accepted.
  if (TipsComponent) {
    TipsComponent->TipsToShow = SrcEntries();
    TipsComponent->TipsToHide = DstEntries();
  }
  accept();
}

void TfrmEditor::CancelBtnClick() {
  // Reloading first means the next showing starts from the stored lists rather than the discarded
  // edits.
  LoadLists();
  reject();
}

// Drops are accepted only from the list itself, so entries move between the lists only by the
// buttons.
bool TfrmEditor::ListDragOver(TipListBox* list, QObject* source) const { return source == list; }

void TfrmEditor::ListDragDrop(TipListBox* list, QPoint point) {
  const int selected = list->SelectedIndex();
  if (selected >= 0) {
    const int under = list->indexAt(point).row();
    // With no row under the point, the target is count minus one taken before the removal, so
    // inserting there afterwards puts the entry last. For example, with five entries the target is
    // 4, and after the removal four remain, so row 4 is the end.
    const int target = under >= 0 ? under : list->count() - 1;
    list->insertItem(target, list->takeItem(selected));
    list->SelectIndex(target);
  }
  UpdateButtons();
}

void TfrmEditor::keyPressEvent(QKeyEvent* event) {
  // Escape is the Cancel button, which reloads the lists.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    CancelBtn->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TfrmEditor::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  anchors_.Apply();
}

void TfrmEditor::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Each showing refreshes the buttons and scroll widths, since the reload done by Cancel does
  // not.
  UpdateButtons();
  UpdateScrollWidths();
}

}  // namespace lexivane
