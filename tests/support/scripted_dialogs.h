#pragma once

#include <QString>
#include <QUrl>

#include <deque>
#include <functional>
#include <vector>

#include "mainwindow/common/dialog_facade.h"

namespace lexivane::test {

// A dialog facade answering from a script. Each test queues the dialogs it
// expects, in order, with their answers; a dialog that was not queued, or
// of another kind than the next queued one, fails the test and is answered
// with No / Cancel. Every dialog shown is logged.
class ScriptedDialogs : public DialogFacade {
 public:
  enum class Kind { Error, Notice, Question, Open, Save, Folder, PrinterSetup, Exec };

  struct Shown {
    Kind kind;
    QString text;    // the message, or the dialog's title
    QString filter;  // the file types a file dialog offered
  };

  // Queue the next answer.
  void ExpectError() { Queue(Kind::Error); }
  void ExpectNotice() { Queue(Kind::Notice); }
  void AnswerYes() { Queue(Kind::Question, QString(), true); }
  void AnswerNo() { Queue(Kind::Question, QString(), false); }
  void ChooseOpen(const QString& path) { Queue(Kind::Open, path); }
  void ChooseSave(const QString& path, const QString& filter = {}) {
    Queue(Kind::Save, path, false, filter);
  }
  // The save dialog is accepted with the path it suggested, as Enter does.
  void AcceptSuggestedSave() { Queue(Kind::Save, QString(), true); }
  void ChooseFolder(const QString& path) { Queue(Kind::Folder, path); }
  // `change`, when given, acts on the printer as the user would in the
  // dialog before it answers.
  void AnswerPrinterSetup(bool accept, std::function<void(QPrinter&)> change = {}) {
    Queue(Kind::PrinterSetup, QString(), accept);
    script_.back().printerChange = std::move(change);
  }
  // `script` acts on the dialog as a user would and returns its result.
  void RunDialog(std::function<int(QDialog&)> script) {
    Queue(Kind::Exec, QString(), false, QString(), std::move(script));
  }

  // Every dialog shown so far, and the texts of those of one kind.
  const std::vector<Shown>& Log() const { return log_; }
  QStringList Texts(Kind kind) const;
  bool AllAnswered() const { return script_.empty(); }

  int beeps = 0;
  int tipsShown = 0;
  QString tipsError;  // when set, the tips dialog fails with this message
  std::vector<QUrl> openedUrls;
  bool urlOpens = true;

  void ErrorBox(const QString& text) override;
  void Notice(const QString& text) override;
  bool AskYesNo(const QString& text) override;
  QString OpenFileName(const QString& title, const QString& folder, const QString& filter,
                       QString* selectedFilter) override;
  QString SaveFileName(const QString& title, const QString& pathSuggested, const QString& filter,
                       QString* selectedFilter) override;
  // Answered from the same queue as SaveFileName: a test scripts what the
  // teacher types, whichever dialog asks.
  QString SaveFileNameUnconfirmed(const QString& title, const QString& pathSuggested,
                                  const QString& filter) override;
  QString FolderName(const QString& title, const QString& folder) override;
  bool PrinterSetup(QPrinter& printer) override;
  int Exec(QDialog& dialog) override;
  void ShowTips(TTips&) override;
  void Beep() override { ++beeps; }
  bool OpenUrl(const QUrl& url) override;

 private:
  struct Step {
    Kind kind;
    QString path;
    bool yes = false;
    QString filter;
    std::function<int(QDialog&)> script;
    std::function<void(QPrinter&)> printerChange;
  };

  void Queue(Kind kind, const QString& path = {}, bool yes = false, const QString& filter = {},
             std::function<int(QDialog&)> script = {}) {
    script_.push_back(Step{kind, path, yes, filter, std::move(script), {}});
  }
  // The next step when it is of `kind`; otherwise a failure and nothing.
  bool Next(Kind kind, const QString& text, Step& step, const QString& filter = {});

  std::deque<Step> script_;
  std::vector<Shown> log_;
};

// Installs a fresh ScriptedDialogs for the life of the scope and checks at
// its end that every queued answer was used.
class ScriptedDialogsScope {
 public:
  ScriptedDialogsScope();
  ~ScriptedDialogsScope();
  ScriptedDialogs& operator*() { return *dialogs_; }
  ScriptedDialogs* operator->() { return dialogs_; }

 private:
  ScriptedDialogs* dialogs_;
  std::unique_ptr<DialogFacade> previous_;
};

}  // namespace lexivane::test
