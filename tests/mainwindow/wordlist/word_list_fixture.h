#pragma once

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "data/globals.h"
#include "mainwindow/widgets/grid_cell_delegate.h"
#include "mainwindow/window/main_form.h"
#include "mainwindow/wordlist/word_list_area.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_home.h"

namespace lexivane::test {

using Entries = std::vector<std::pair<std::string, std::string>>;
using Kind = ScriptedDialogs::Kind;

// The word lists of tests/fixtures.
inline const std::filesystem::path kFixtures = LEXIVANE_FIXTURES "/wordlists";

// A path as a dialog hands it over.
inline QString Q(const std::filesystem::path& path) { return QString::fromUtf8(path.string()); }

// The window with a word list page and scripted dialogs.
class WordListPageTest : public ::testing::Test {
 protected:
  // Makes `entries` the loaded list, shown in the grid, as a read does.
  void Load(const Entries& entries, const std::string& topic = "Topic",
            const std::string& info = "") {
    WLWordList = {""};
    WLClueList = {""};
    for (const auto& [word, clue] : entries) {
      WLWordList.push_back(word);
      WLClueList.push_back(clue);
    }
    WLTopic = topic;
    WLTopicInfo = info;
    WLWordCount = static_cast<int>(entries.size());
    WLModified = 0;
    wl.WordListToGrid();
  }

  // A list of `n` entries "word1".."wordN" with clues "clue1"..
  void LoadNumbered(int n) {
    Entries entries;
    for (int i = 1; i <= n; ++i)
      entries.push_back({"word" + std::to_string(i), "clue" + std::to_string(i)});
    Load(entries);
  }

  std::string Word(int row) const { return wl.Cell(row, 1).toStdString(); }
  std::string Clue(int row) const { return wl.Cell(row, 2).toStdString(); }

  // Shows the window, so cells can be edited with the keyboard.
  void Show() {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  // Opens the cell editor of (row, col) in list rows.
  QWidget* EditCell(int row, int col) {
    QTableWidget* grid = wl.WLTable;
    grid->setCurrentCell(row - 1, col);
    if (grid->item(row - 1, col) == nullptr) grid->setItem(row - 1, col, new QTableWidgetItem);
    grid->editItem(grid->item(row - 1, col));
    return wl.WLTableEditor->OpenEditor();
  }

  ScriptedDialogsScope dialogs;
  TMainForm form;
  WordListArea& wl = *form.WordList;
};

// Types `text` into `widget` one character at a time, as a keyboard would
// (also characters beyond ASCII).
inline void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
  }
}

inline std::filesystem::path Documents() { return std::filesystem::path(DocumentsDir); }

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace lexivane::test
