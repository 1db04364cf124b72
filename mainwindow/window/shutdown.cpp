#include <QCloseEvent>

#include "data/globals.h"
#include "data/settings.h"
#include "mainwindow/common/command_runner.h"
#include "mainwindow/window/main_form.h"
#include "mainwindow/wordlist/word_list_area.h"

namespace lexivane {

void TMainForm::Exit1Click() {
  WordList->GridToWordList();
  if (!WordList->AskSaveChanges()) return;
  ListQuestionAsked = true;
  close();
  ListQuestionAsked = false;
}

void TMainForm::FormCloseQuery() {
  // "Save Settings on Exit" saves too; one save when both ask for it.
  if (FormLocation == 1 || AutoSave == 1) SaveAllSettings1Click();
}

bool TMainForm::FormClose() {
  if (ListQuestionAsked) return true;
  WordList->GridToWordList();
  return WordList->AskSaveChanges();
}

// The close box closes as Exit does: a list that could not be committed or
// saved, or whose save was cancelled, keeps the window open with the
// teacher's edits. Settings that cannot be written are reported only, or
// the window could never close.
void TMainForm::closeEvent(QCloseEvent* event) {
  RunCommand([this] { FormCloseQuery(); });
  bool closes = false;
  RunCommand([this, &closes] { closes = FormClose(); });
  if (closes)
    event->accept();
  else
    event->ignore();
}

}  // namespace lexivane
