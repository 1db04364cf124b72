#pragma once

#include <QDialog>

#include <optional>

#include "mainwindow/wordlist/grid_search.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QUndoStack;

namespace lexivane {

// The Find and the Replace dialog of a grid. Searching goes row by row
// from the current cell; replacements are undoable steps of `undo`.
class GridSearchDialog : public QDialog {
 public:
  enum class Mode { Find, Replace };

  GridSearchDialog(Mode mode, QTableWidget* grid, QUndoStack* undo, int firstCol,
                   QWidget* parent = nullptr);

  void FindNext();
  void ReplaceOne();
  void ReplaceAll();

  QLineEdit* FindEdit = nullptr;
  QLineEdit* ReplaceEdit = nullptr;  // Replace only
  QCheckBox* MatchCaseCBox = nullptr;
  QCheckBox* PromptCBox = nullptr;   // Replace only
  QPushButton* FindNextBtn = nullptr;
  QPushButton* ReplaceBtn = nullptr;     // Replace only
  QPushButton* ReplaceAllBtn = nullptr;  // Replace only
  QPushButton* CancelBtn = nullptr;

 private:
  Qt::CaseSensitivity Case() const;
  GridSpot GridStart() const;
  bool LastMatchStillThere() const;
  void ReplaceAt(const GridSpot& spot);

  QTableWidget* grid_;
  QUndoStack* undo_;
  int first_col_;
  GridSpot from_;
  std::optional<GridSpot> last_;
  bool found_any_ = false;
};

}  // namespace lexivane
