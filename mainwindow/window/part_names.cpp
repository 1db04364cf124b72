#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>

#include <utility>

#include "mainwindow/window/main_form.h"

namespace lexivane {

// The window's own pages, panes and menus carry their names, so tests and
// accessibility tools find them without reaching into the form.
void TMainForm::NameParts() {
  const std::pair<QObject*, const char*> parts[] = {
      {MainPageControl, "MainPageControl"}, {AboutPg, "AboutPg"},
      {WLGridPage, "WLGridPage"}, {WLEditControl, "WLEditControl"},
      {WLGridPg, "WLGridPg"}, {WLPrintPg, "WLPrintPg"},
      {PreferencesPg, "PreferencesPg"}, {InstructionsPg, "InstructionsPg"},
      {PrintActPg, "PrintActPg"}, {TabSheet1, "TabSheet1"},
      {ClipboardMemo, "ClipboardMemo"}, {ProgramIcon, "ProgramIcon"},
      {ProductName, "ProductName"}, {Version, "Version"},
      {StatusWL, "StatusWL"}, {StatusJ, "StatusJ"},
      {StatusWC, "StatusWC"}, {StatusReg, "StatusReg"},
      {File1, "File1"}, {Edit1, "Edit1"}, {Puzzles1, "Puzzles1"},
      {Settings1, "Settings1"}, {Help1, "Help1"}};
  for (const auto& [part, name] : parts) part->setObjectName(name);
}

}  // namespace lexivane
