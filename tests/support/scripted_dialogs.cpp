/*
 * Stands in for the program's dialogs in tests: each dialog the code shows is logged, then
 * answered by the next queued step, which must be of the same kind. A step's yes, path, filter,
 * printerChange or script decides the answer. An empty queue or a kind mismatch adds a test
 * failure and gives the refusing answer: false, an empty string or Rejected. ScriptedDialogsScope
 * installs one set for its lifetime through SetDialogs and checks on leaving that every queued
 * answer was used.
 */
#include "tests/support/scripted_dialogs.h"

#include <QDialog>
#include <gtest/gtest.h>

#include <stdexcept>

namespace lexivane::test {
namespace {

// The trailing return covers a value outside the enumerators, which the switch does not.
const char* KindName(ScriptedDialogs::Kind kind) {
  switch (kind) {
    case ScriptedDialogs::Kind::Error: return "error box";
    case ScriptedDialogs::Kind::Notice: return "notice";
    case ScriptedDialogs::Kind::Question: return "question";
    case ScriptedDialogs::Kind::Open: return "open dialog";
    case ScriptedDialogs::Kind::Save: return "save dialog";
    case ScriptedDialogs::Kind::Folder: return "folder dialog";
    case ScriptedDialogs::Kind::PrinterSetup: return "printer dialog";
    case ScriptedDialogs::Kind::Exec: return "dialog";
  }
  return "?";
}

}  // namespace

// Keeps the order the dialogs were shown in, and includes those that matched no step.
QStringList ScriptedDialogs::Texts(Kind kind) const {
  QStringList texts;
  for (const Shown& shown : log_)
    if (shown.kind == kind) texts << shown.text;
  return texts;
}

// Every dialog is logged, even an unexpected one; a step is moved out only on a match, so a
// mismatch leaves the queue as it was for later dialogs.
bool ScriptedDialogs::Next(Kind kind, const QString& text, Step& step, const QString& filter) {
  log_.push_back({kind, text, filter});
  if (script_.empty() || script_.front().kind != kind) {
    ADD_FAILURE() << "unexpected " << KindName(kind) << ": \"" << text.toStdString() << "\""
                  << (script_.empty() ? std::string(" (nothing queued)")
                                      : std::string(" (queued: ") +
                                            KindName(script_.front().kind) + ")");
    return false;
  }
  step = std::move(script_.front());
  script_.pop_front();
  return true;
}

void ScriptedDialogs::ErrorBox(const QString& text) {
  Step step;
  Next(Kind::Error, text, step);
}

void ScriptedDialogs::Notice(const QString& text) {
  Step step;
  Next(Kind::Notice, text, step);
}

bool ScriptedDialogs::AskYesNo(const QString& text) {
  Step step;
  return Next(Kind::Question, text, step) && step.yes;
}

QString ScriptedDialogs::OpenFileName(const QString& title, const QString&, const QString& filter,
                                      QString*) {
  Step step;
  return Next(Kind::Open, title, step, filter) ? step.path : QString();
}

QString ScriptedDialogs::SaveFileName(const QString& title, const QString& pathSuggested,
                                      const QString& filter, QString* selectedFilter) {
  Step step;
  if (!Next(Kind::Save, title, step, filter)) return {};
  // An empty step filter leaves the caller's selected filter alone.
  if (selectedFilter != nullptr && !step.filter.isEmpty()) *selectedFilter = step.filter;
  // yes answers with the suggested path unchanged; otherwise the step's own path is returned.
  return step.yes ? pathSuggested : step.path;
}

QString ScriptedDialogs::SaveFileNameUnconfirmed(const QString& title,
                                                 const QString& pathSuggested,
                                                 const QString& filter) {
  return SaveFileName(title, pathSuggested, filter, nullptr);
}

QString ScriptedDialogs::FolderName(const QString& title, const QString&) {
  Step step;
  return Next(Kind::Folder, title, step) ? step.path : QString();
}

bool ScriptedDialogs::PrinterSetup(QPrinter& printer) {
  Step step;
  // Logged with the fixed text "Print"; printerChange, when set, alters the printer before yes
  // decides the answer.
  if (!Next(Kind::PrinterSetup, "Print", step)) return false;
  if (step.printerChange) step.printerChange(printer);
  return step.yes;
}

int ScriptedDialogs::Exec(QDialog& dialog) {
  Step step;
  // A mismatch rejects without running any script, since the unmatched step has none to call.
  if (!Next(Kind::Exec, dialog.windowTitle(), step)) return QDialog::Rejected;
  return step.script(dialog);
}

void ScriptedDialogs::ShowTips(TTips&) {
  // A non-empty tipsError makes the call throw; otherwise tipsShown counts the calls.
  if (!tipsError.isEmpty()) throw std::runtime_error(tipsError.toStdString());
  ++tipsShown;
}

bool ScriptedDialogs::OpenUrl(const QUrl& url) {
  openedUrls.push_back(url);
  return urlOpens;
}

ScriptedDialogsScope::ScriptedDialogsScope() {
  auto dialogs = std::make_unique<ScriptedDialogs>();
  // The pointer is taken before ownership moves into SetDialogs, and it stays valid while this set
  // is installed.
  dialogs_ = dialogs.get();
  previous_ = SetDialogs(std::move(dialogs));
}

ScriptedDialogsScope::~ScriptedDialogsScope() {
  EXPECT_TRUE(dialogs_->AllAnswered()) << "a queued dialog answer was never used";
  // The check runs first, because the value SetDialogs returns here, which owns the scripted set,
  // is discarded.
  SetDialogs(std::move(previous_));
}

}  // namespace lexivane::test
