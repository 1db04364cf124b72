/*
 * Builds the word-puzzle and sudoku option pages inside the puzzle page's stack and stores each
 * control in PuzzleOptionsUi, where the area's loaders and handlers reach it. BuildPuzzleOptions
 * is the entry point: it sets the range and hints of the shared font controls, then fills
 * page.PuzPg and page.SudokuPg, each through a frameless scroll area. Every control gets a Qt
 * parent in its page, which owns it. The candidate arrows and the add-words button start disabled
 * and are enabled by a word-puzzle build.
 */
#include "mainwindow/puzzle/puzzle_options_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "mainwindow/common/hints.h"
#include "mainwindow/widgets/puzzle_page_ui.h"

namespace lexivane {
namespace {

// QSpinBox::setValue clamps to this range, so a stored setting outside it shows as the nearest
// limit.
QSpinBox* SpinEdit(QWidget* parent, int minimum, int maximum) {
  auto* edit = new QSpinBox(parent);
  edit->setRange(minimum, maximum);
  return edit;
}

// A control with its label at `cell` of `grid`, two of them to a row.
template <typename Edit>
Edit* AddLabelled(QGridLayout* grid, int cell, const QString& label, Edit* edit) {
  // Cell 5 gives row 2, column 2, with the label at column 2 and the edit at column 3; cell 4
  // gives row 2, column 0.
  const int row = cell / 2, column = cell % 2 * 2;
  // The label takes the edit's parent, so both live on the same page.
  grid->addWidget(new QLabel(label, edit->parentWidget()), row, column);
  grid->addWidget(edit, row, column + 1);
  return edit;
}

// Three copy buttons "Student", "Teacher", "Both Copies" in a group box.
QGroupBox* CopyButtons(QWidget* parent, QRadioButton*& student, QRadioButton*& teacher,
                       QRadioButton*& both) {
  // The box has no title; as the three buttons share this parent, Qt's auto-exclusive radio
  // buttons make them one choice, separate from any other group.
  auto* box = new QGroupBox(parent);
  auto* column = new QVBoxLayout(box);
  student = new QRadioButton("Student", box);
  teacher = new QRadioButton("Teacher", box);
  both = new QRadioButton("Both Copies", box);
  for (QRadioButton* button : {student, teacher, both}) column->addWidget(button);
  return box;
}

QToolButton* CandidateButton(QWidget* parent, Qt::ArrowType arrow, const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  SetHint(button, hint);
  // BuildWordPuzzleActivity enables both arrows once a search has run.
  button->setEnabled(false);
  return button;
}

QWidget* CandidateRow(QWidget* page, PuzzleOptionsUi& ui) {
  auto* row = new QWidget(page);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  ui.CwpPrevBtn = CandidateButton(row, Qt::LeftArrow, "Previous Puzzle");
  // Sits between the arrows and shows the candidate as "index of count"; the stretch pushes the
  // word count to the right edge.
  ui.PuzFormCntLbl = new QLabel(row);
  ui.CwpNextBtn = CandidateButton(row, Qt::RightArrow, "Next Puzzle");
  ui.PuzWdCntLbl = new QLabel(row);
  layout->addWidget(ui.CwpPrevBtn);
  layout->addWidget(ui.PuzFormCntLbl);
  layout->addWidget(ui.CwpNextBtn);
  layout->addStretch(1);
  layout->addWidget(ui.PuzWdCntLbl);
  return row;
}

QWidget* CopyAndFormsRow(QWidget* page, PuzzleOptionsUi& ui) {
  auto* row = new QWidget(page);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(CopyButtons(row, ui.PuzStudentRB, ui.PuzTeacherRB, ui.PuzBothRB));
  auto* checks = new QVBoxLayout;
  // These checks stack in one column beside the copy buttons.
  ui.PuzOptimizeCBox = new QCheckBox("Shrink to 1 Page", row);
  ui.PuzFullHeadCBox = new QCheckBox("Full Head Spacing", row);
  ui.PuzBodySpaceCBox = new QCheckBox("Full Body Spacing", row);
  // Only one of the two is visible at a time, at the same place.
  ui.PuzRemDirCBox = new QCheckBox("Remove Directions", row);
  ui.PuzRectangleCBox = new QCheckBox("Use Rectagular Grid", row);
  for (QCheckBox* box : {ui.PuzOptimizeCBox, ui.PuzFullHeadCBox, ui.PuzBodySpaceCBox,
                         ui.PuzRemDirCBox, ui.PuzRectangleCBox})
    checks->addWidget(box);
  layout->addLayout(checks);
  return row;
}

// The option page's controls go on a frameless scroll area, so a large
// desktop font never makes the window taller than its design size.
QWidget* ScrolledContents(QWidget* page) {
  // The scroll area fills the page with no margins; setWidgetResizable stretches the contents to
  // the area's width, and with the horizontal bar off only vertical scrolling remains.
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(page);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* contents = new QWidget;
  // setWidget gives the scroll area ownership of the parentless contents widget.
  scroll->setWidget(contents);
  layout->addWidget(scroll);
  return contents;
}

void BuildPuzPage(QWidget* options, PuzzleOptionsUi& ui) {
  QWidget* page = ScrolledContents(options);
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(CandidateRow(page, ui));
  column->addWidget(CopyAndFormsRow(page, ui));

  auto* grid = new QGridLayout;
  // Forms may be 1 to 40 here; BuildWordPuzzleActivity narrows the maximum to the number of
  // candidates found.
  ui.PuzNumSpinner = AddLabelled(grid, 0, "Forms:", SpinEdit(page, 1, 40));
  ui.CWPClueSpinner = AddLabelled(grid, 1, "Clue Columns", SpinEdit(page, 1, 4));
  ui.PuzGridFontSize = AddLabelled(grid, 2, "Grid Font Size", SpinEdit(page, 8, 24));
  ui.PuzLineWidthSpinner = AddLabelled(grid, 3, "Line Width", SpinEdit(page, 1, 4));
  ui.PuzTotalColumns = AddLabelled(grid, 4, "Tot.Columns", SpinEdit(page, 3, 36));
  // Columns may be 3 to 36 and rows 3 to 20.
  ui.PuzTotalRows = AddLabelled(grid, 5, "Total Rows", SpinEdit(page, 3, 20));
  // Each size rebuilds the puzzle: typed digits count once the number is
  // finished, not "3" on the way to "30".
  for (QSpinBox* size : {ui.PuzTotalColumns, ui.PuzTotalRows}) size->setKeyboardTracking(false);
  // From 0.1 to 2.0 in steps of 0.1, with one decimal shown.
  ui.PuzColGutter = AddLabelled(grid, 6, "Gutter Width", new QDoubleSpinBox(page));
  ui.PuzColGutter->setDecimals(1);
  ui.PuzColGutter->setSingleStep(0.1);
  ui.PuzColGutter->setRange(0.1, 2.0);
  ui.HelpLetterEdit = AddLabelled(grid, 7, "Help Letter", new QLineEdit(page));
  // The handler stores the text as CWPLetter, so at most one character reaches it.
  ui.HelpLetterEdit->setMaxLength(1);
  column->addLayout(grid);
  auto* shading = new QHBoxLayout;
  ui.PuzBGStyleCMB = new QComboBox(page);
  // The item index is stored directly as CWPShading and compared with kShadeSolid, so the order of
  // kShadingNames must follow the shading numbers.
  for (const char* name : kShadingNames) ui.PuzBGStyleCMB->addItem(name);
  shading->addWidget(new QLabel("Unused Squares", page));
  shading->addWidget(ui.PuzBGStyleCMB, 1);
  column->addLayout(shading);

  ui.AddWLtoCWPBtn = new QPushButton("Add More Puzzle Words", page);
  SetHint(ui.AddWLtoCWPBtn, "Add words from another word list");
  // PresentPuzzleCandidate enables it, and LoadActivityOptions disables it again.
  ui.AddWLtoCWPBtn->setEnabled(false);
  column->addWidget(ui.AddWLtoCWPBtn);
  column->addStretch(1);
}

QGroupBox* LevelButtons(QWidget* page, PuzzleOptionsUi& ui) {
  // The buttons' order gives the level numbers 1 to 4 used both by the choice handler and by
  // CheckChoice.
  auto* box = new QGroupBox("Difficulty", page);
  auto* column = new QVBoxLayout(box);
  ui.SudEasyRB = new QRadioButton("Easy", box);
  ui.SudMediumRB = new QRadioButton("Medium", box);
  ui.SudHardRB = new QRadioButton("Hard", box);
  ui.SudVeryHardRB = new QRadioButton("Very Hard", box);
  for (QRadioButton* button : {ui.SudEasyRB, ui.SudMediumRB, ui.SudHardRB, ui.SudVeryHardRB})
    column->addWidget(button);
  return box;
}

void BuildSudokuPage(QWidget* options, PuzzleOptionsUi& ui) {
  QWidget* page = ScrolledContents(options);
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout;
  row->addWidget(CopyButtons(page, ui.SudStudentRB, ui.SudTeacherRB, ui.SudBothRB));
  row->addWidget(LevelButtons(page, ui));
  column->addLayout(row);

  auto* grid = new QGridLayout;
  // Cells 0, 2 and 4 put the three controls in rows 0, 1 and 2 of the left column pair.
  ui.SudNumSpinner = AddLabelled(grid, 0, "Forms:", SpinEdit(page, 1, 40));
  ui.SudGridFontSize = AddLabelled(grid, 2, "Grid Font Size", SpinEdit(page, 8, 24));
  // The sudoku allows line widths 1 to 3, one less than the word puzzles' 1 to 4.
  ui.SudLineWidthSpinner = AddLabelled(grid, 4, "Line Width", SpinEdit(page, 1, 3));
  column->addLayout(grid);
  ui.SudRemDirCBox = new QCheckBox("Remove Directions", page);
  ui.SudHelpGridCBox = new QCheckBox("Include Help Grid", page);
  column->addWidget(ui.SudRemDirCBox);
  column->addWidget(ui.SudHelpGridCBox);
  column->addStretch(1);
}

}  // namespace

void BuildPuzzleOptions(PuzzlePageUi& page, PuzzleOptionsUi& ui) {
  // The size control is shared by both pages and allows 8 to 24.
  page.ProgFontSize->setRange(8, 24);
  SetHint(page.ProgFontSize, "Font Size|Activity font size");
  SetHint(page.ProgFontName, "Font Name|Activity font name - for clues");
  SetHint(page.PActBoldCBox, "Bold Font|Bold activity font");
  BuildPuzPage(page.PuzPg, ui);
  BuildSudokuPage(page.SudokuPg, ui);
}

}  // namespace lexivane
