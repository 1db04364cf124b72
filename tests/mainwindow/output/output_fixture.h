#pragma once

// A window with a puzzle built on its puzzle page, a printer that writes
// PDF files, and ways to read back the pages that were printed.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/globals.h"
#include "data/settings.h"
#include "engine/layout.h"
#include "engine/puzzle_grid.h"
#include "mainwindow/window/main_form.h"
#include "mainwindow/wordlist/word_list_area.h"
#include "mainwindow/preview/page_preview.h"
#include "mainwindow/puzzle/puzzle_area.h"
#include "mainwindow/widgets/puzzle_page_ui.h"
#include "pages/page_model.h"
#include "pages/printer.h"
#include "tests/mainwindow/output/pdf_printer.h"
#include "tests/pages/built_layout_fixture.h"
#include "tests/pages/puzzle_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace lexivane::test {

inline QString RunTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline int PdfPageCount(const QString& path) {
  const QString info = RunTool("pdfinfo", {path});
  for (const QString& line : info.split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return 0;
}

inline QString PdfPageSize(const QString& path) {
  const QString info = RunTool("pdfinfo", {path});
  for (const QString& line : info.split('\n'))
    if (line.startsWith("Page size:")) return line.mid(10).trimmed();
  return {};
}

// The document's title, which a printed job gets from its name at the spooler.
inline QString PdfTitle(const QString& path) {
  const QString info = RunTool("pdfinfo", {path});
  for (const QString& line : info.split('\n'))
    if (line.startsWith("Title:")) return line.mid(6).trimmed();
  return {};
}

// The text of each page, in order.
inline QStringList PdfPageTexts(const QString& path) {
  QStringList pages;
  const int count = PdfPageCount(path);
  for (int p = 1; p <= count; ++p) {
    const QString n = QString::number(p);
    pages << RunTool("pdftotext", {"-f", n, "-l", n, path, "-"});
  }
  return pages;
}

// Whether `parts` appear in `text` one after the other.
inline bool InOrder(const QString& text, const QStringList& parts) {
  qsizetype from = 0;
  for (const QString& part : parts) {
    const qsizetype at = text.indexOf(part, from);
    if (at < 0) {
      ADD_FAILURE() << "not found in order: " << part.toStdString();
      return false;
    }
    from = at + part.size();
  }
  return true;
}

// Runs `action` at the n-th point (from 1) where a running command lets
// pending window messages run, as a user's click would come in there.
inline void RunAtPoint(int n, std::function<void()> action) {
  QMetaObject::invokeMethod(
      qApp,
      [n, action = std::move(action)] {
        if (n <= 1) {
          action();
        } else {
          RunAtPoint(n - 1, action);
        }
      },
      Qt::QueuedConnection);
}

inline void ClickAtPoint(QAbstractButton* button, int n) {
  RunAtPoint(n, [button] { button->click(); });
}

// The animal words with clues long enough to wrap.
inline WordClues LongClueAnimals() {
  WordClues words = kAnimalWords;
  for (auto& entry : words)
    entry.second += " and this clue goes on for a while, so that it wraps in its column";
  return words;
}

class OutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseTestPrinter();
    form_.Puz->PActCanvasPnl->setFixedWidth(546);
    form_.WLCanvas->WLCanvasPnl->setFixedWidth(546);
    PrnCheck = 1;
    PrnAlways = 0;
    CWPOptimize = 0;
    Margins = 0;
    WhichForm = 1;
    CWPForms = 1;
    SudForms = 1;
    ActFileName = 1;
    WLTopic = "Animals";
    ASSERT_TRUE(dir_.isValid());
  }

  // The printer the tests print on: a PDF printer on Letter.
  virtual void UseTestPrinter() { UsePdfPrinter(QPageSize::Letter); }

  QString Path(const QString& name) const { return dir_.filePath(name); }
  // The files in the test's folder, by name.
  QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files, QDir::Name); }

  // `count` words, each with a clue of about two lines, loaded and in the grid.
  void LoadWords(int count) {
    WLWordList = {""};
    WLClueList = {""};
    for (int i = 1; i <= count; ++i) {
      WLWordList.push_back("WORD" + std::to_string(i));
      WLClueList.push_back("Clue " + std::to_string(i) +
                           " of the list, long enough to wrap onto a second line of the "
                           "clue column on every paper");
    }
    WLWordCount = count;
    WLTopic = "Animals";
    form_.WordList->WordListToGrid();
    WLModified = 0;
  }

  // A crossword or kriss-kross of `words` built and shown as the puzzle
  // page shows it, candidate 1.
  void ShowWordPuzzle(int activity, const WordClues& words) {
    ResetLayout(CWPTotalCols, CWPTotalRows);
    CurActivity = activity;
    PrevActivity = activity;
    SetWordsWithClues(words);
    ActError = 1;
    ActPageReady = 1;
    PuzSearchLayouts();
    PuzCandIndex = 1;
    CWPStartCol = PuzCandCol[1];
    CWPStartRow = PuzCandRow[1];
    form_.Puzzle->PresentPuzzleCandidate();
  }

  // The hand-made layout with `extra` more across clues: a long list whose
  // grid the engine never rebuilds, for one-copy printing.
  void ShowLongClueList(int extra) {
    // A candidate left by an earlier build would let a print or export trim
    // and number this grid again, dropping the added entries.
    PuzCandScore.fill(0);
    UseSmallLayout(kActCrossword);
    AddAcrossEntries(extra);
    PrevActivity = kActCrossword;
    ActPageReady = 1;
    form_.Preview->RefreshActivityPreview();
  }

  void ShowSudoku() {
    UseSudokuPage();
    PrevActivity = kActSudoku;
    ActPageReady = 1;
    form_.Preview->RefreshActivityPreview();
  }

  // Prints with the given button into `file`, the PDF file the printer asks for.
  void PrintTo(QAbstractButton* button, const QString& file) {
    dialogs_->ChooseSave(file);
    button->click();
  }

  TMainForm form_;
  ScriptedDialogsScope dialogs_;
  QTemporaryDir dir_;
};

}  // namespace lexivane::test
