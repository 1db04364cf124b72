#pragma once

#include <QObject>
#include <QString>

#include "mainwindow/widgets/text_grid.h"

class QToolButton;
class QWidget;

namespace lexivane {

class GridCellDelegate;
class SettingsHost;

// The instructions page: the nine instruction and heading texts the puzzle
// pages print, edited in a grid and stored into InstList by Save.
class InstructionsPage : public QObject {
 public:
  // Builds the page into `page`; `owner` owns this object.
  InstructionsPage(QObject* owner, QWidget* page, SettingsHost& host);

  void InstructionsToGrid();
  // The widths the grid takes at the window's first activation.
  void SetColumnWidths();
  void SaveInstBtnClick();
  void SpellInstBtnClick();
  void ForeignInstBtnClick();
  // Rows and columns as the grid numbers them with its title row as row 0.
  void InstTableClickCell(int ARow, int ACol);
  void InstTableExit();
  void InstructionsPgExit();

  QWidget* AltIntBtnPnl = nullptr;
  QToolButton* SaveInstBtn = nullptr;
  QToolButton* SpellInstBtn = nullptr;
  QToolButton* ForeignInstBtn = nullptr;
  QToolButton* InstructionsHelpBtn = nullptr;
  TextGrid* InstTable = nullptr;
  GridCellDelegate* InstTableEditor = nullptr;

  int InstRowCount = 9;
  // The remembered cell, where the special-character palette inserts.
  int InstCellRow = 0;
  int InstCellCol = 0;
  bool InstCellPicked = false;

 private:
  void BuildToolBar();
  void BuildTable();
  void SetRow(int r, const QString& text);
  void FitRowToText(int row);
  void FitRowsToTexts();
  void Connect();

  QWidget* page_;
  SettingsHost& host_;
};

}  // namespace lexivane
