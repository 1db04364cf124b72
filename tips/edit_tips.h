#pragma once

#include "tips/form_layout.h"
#include "tips/tips.h"

#include <QDialog>

#include <string>

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace lexivane {

class TfrmAddTip;
class TipListBox;

// Every carriage return becomes a blank, every line feed goes.
std::string RemoveLineBreaks(const std::string& text);

// The tips editor: tips move between the lists to show and to hide, are
// reordered by dragging, added, edited and deleted; OK hands both lists to
// the component, Cancel reloads them from it.
class TfrmEditor : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmEditor(QWidget* parent = nullptr);

  void IncludeBtnClick();
  void ExcludeBtnClick();
  void IncAllBtnClick();
  void ExcAllBtnClick();
  void AddItemClick();
  void EditItemClick();
  void DelItemClick();
  void OkBtnClick();
  void CancelBtnClick();
  void UpdateButtons();
  void UpdateScrollWidths();

  void MoveSelected(TipListBox* list, TipListBox* destination);
  void SetItem(TipListBox* list, int index);
  bool ListDragOver(TipListBox* list, QObject* source) const;
  void ListDragDrop(TipListBox* list, QPoint point);

  // Fills both lists from the component.
  void LoadLists();
  TipStrings SrcEntries() const;
  TipStrings DstEntries() const;

  QLabel* SrcLabel = nullptr;
  TipListBox* SrcList = nullptr;
  QFrame* PanelButton = nullptr;
  QToolButton* IncludeBtn = nullptr;
  QToolButton* IncAllBtn = nullptr;
  QToolButton* ExAllBtn = nullptr;
  QToolButton* ExcludeBtn = nullptr;
  QToolButton* AddItem = nullptr;
  QToolButton* EditItem = nullptr;
  QToolButton* DelItem = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QLabel* DstLabel = nullptr;
  TipListBox* DstList = nullptr;

  TTips* TipsComponent = nullptr;
  TfrmAddTip* EntryForm = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  TipListBox* MakeList(int top);
  // The list holding the focus with a selected entry, else null.
  TipListBox* FocusedListWithSelection() const;
  void MoveAll(TipListBox* from, TipListBox* to);
  void MoveOne(TipListBox* from, TipListBox* to);

  TAnchors anchors_;
};

extern TfrmEditor* frmEditor;

}  // namespace lexivane
