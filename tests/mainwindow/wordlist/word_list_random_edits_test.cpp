// Random editing of a word list in the real page, each step checked against
// the test's own plain model of the list; every save is read back by opening
// the file again. The seed comes from LEXIVANE_EDIT_SEED ("random" draws
// one), else a fixed one keeps CI repeatable; it is printed with any failure. The cell editors take typing also in a
// window that is not shown, which keeps the run short.
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string_view>

#include <QRegularExpression>

#include "mainwindow/widgets/char_palette.h"
#include "tests/support/palette_choice.h"
#include "mainwindow/wordlist/find_replace_dialog.h"
#include "mainwindow/wordlist/manipulate_dialog.h"
#include "pages/qt_text.h"
#include "platform/cp1252.h"
#include "platform/text.h"
#include "tests/mainwindow/wordlist/word_list_fixture.h"
#include "tests/support/window_parts.h"

namespace lexivane::test {
namespace {

namespace fs = std::filesystem;

constexpr int kSequences = 300;  // LEXIVANE_EDIT_SEQUENCES asks for more
constexpr std::size_t kWordLimit = 30;  // typing stops here; a commit reports longer words
constexpr std::size_t kClueTyped = 150;
constexpr std::size_t kClueReported = 120;
constexpr std::size_t kRowsUsed = 12;  // rows the steps touch below the loaded entries
constexpr std::size_t kMaxRandomized = 200;

using Row = std::array<std::string, 2>;  // word and clue, Windows-1252
using Rows = std::vector<Row>;
using Cells = std::vector<std::tuple<std::size_t, std::size_t, std::string>>;  // row, col, text

// Windows-1252 letters in the other case; others stay.
unsigned char OtherCase(unsigned char c, bool upper) {
  static const std::pair<unsigned char, unsigned char> kPairs[] = {
      {0x9a, 0x8a}, {0x9c, 0x8c}, {0x9e, 0x8e}, {0xff, 0x9f}};
  const bool smallLetter = (c >= 'a' && c <= 'z') || (c >= 0xe0 && c <= 0xfe && c != 0xf7);
  const bool capital = (c >= 'A' && c <= 'Z') || (c >= 0xc0 && c <= 0xde && c != 0xd7);
  if (upper && smallLetter) return c - 0x20;
  if (!upper && capital) return c + 0x20;
  for (const auto& [small, big] : kPairs) {
    if (upper && c == small) return big;
    if (!upper && c == big) return small;
  }
  return c;
}

std::string InCase(std::string text, bool upper) {
  for (char& c : text) c = static_cast<char>(OtherCase(static_cast<unsigned char>(c), upper));
  return text;
}

bool ByteBefore(char x, char y) {
  return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
}

// The list after manipulation `choice` 1 to 6: the case of the clues (1, 2)
// or the words (3, 4), longest word first (5), by character code (6); equal
// ones keep their order.
Rows Manipulated(Rows list, int choice) {
  if (choice <= 4) {
    const std::size_t col = choice <= 2 ? 1 : 0;
    for (Row& entry : list) entry[col] = InCase(entry[col], choice % 2 == 0);
  } else if (choice == 5) {
    std::stable_sort(list.begin(), list.end(),
                     [](const Row& a, const Row& b) { return a[0].size() > b[0].size(); });
  } else {
    std::stable_sort(list.begin(), list.end(), [](const Row& a, const Row& b) {
      return std::lexicographical_compare(a[0].begin(), a[0].end(), b[0].begin(), b[0].end(),
                                          ByteBefore);
    });
  }
  return list;
}

// What the page should show and hold, stated plainly: the rows of the grid,
// the list the last commit took (the grid may run ahead of it), the number
// of entries the page counts, and the history of edits, each a set of cells
// with their texts before and after.
struct Model {
  struct Cell {
    std::size_t row, col;  // row from 0, col 0 word, 1 clue
    std::string before, after;
  };
  using Step = std::vector<Cell>;

  Rows rows;
  Rows list;
  bool loaded = true;  // false while nothing was read or committed yet
  int count = 0;
  std::vector<Step> undo, redo;

  std::string At(std::size_t row, std::size_t col) const {
    return row < rows.size() ? rows[row][col] : std::string();
  }
  void Put(std::size_t row, std::size_t col, const std::string& text) {
    if (row >= rows.size()) rows.resize(row + 1);
    rows[row][col] = text;
  }
  // Cells set in one undoable edit; an edit that changes nothing is none.
  void Edit(const Cells& cells) {
    Step step;
    for (const auto& [row, col, text] : cells) {
      if (At(row, col) == text) continue;
      step.push_back({row, col, At(row, col), text});
      Put(row, col, text);
    }
    if (step.empty()) return;
    undo.push_back(step);
    redo.clear();
  }
  void Undo() {
    if (count == 0 || undo.empty()) return;
    Step step = undo.back();
    undo.pop_back();
    for (auto it = step.rbegin(); it != step.rend(); ++it) Put(it->row, it->col, it->before);
    redo.push_back(step);
  }
  void Redo() {
    if (count == 0 || redo.empty()) return;
    Step step = redo.back();
    redo.pop_back();
    for (const Cell& cell : step) Put(cell.row, cell.col, cell.after);
    undo.push_back(step);
  }
  // The rows with a word cell that is not empty, trimmed: what a commit keeps.
  Rows Entries(std::size_t skipped = SIZE_MAX) const {
    Rows entries;
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (i != skipped && !rows[i][0].empty())
        entries.push_back({Trim(rows[i][0]), Trim(rows[i][1])});
    return entries;
  }
  // The grid rewritten to show `shown`: an edit remembered for a row still
  // fits when every row keeps its texts, at most trimmed; else the history goes.
  void Show(const Rows& shown) {
    bool fits = true;
    for (std::size_t i = 0; i < std::max(rows.size(), shown.size()); ++i)
      for (std::size_t col = 0; col < 2; ++col)
        fits = fits && Trim(At(i, col)) == (i < shown.size() ? shown[i][col] : "");
    rows = shown;
    if (!fits) Forget();
  }
  void Forget() {
    undo.clear();
    redo.clear();
  }
  bool Holds(const std::string& what) const {
    return !what.empty() && std::any_of(rows.begin(), rows.end(), [&](const Row& row) {
             return row[0].find(what) != std::string::npos ||
                    row[1].find(what) != std::string::npos;
           });
  }
  // Every occurrence of `what` in every cell, left to right, as one edit.
  void ReplaceAll(const std::string& what, const std::string& by) {
    Cells cells;
    for (std::size_t row = 0; row < rows.size() && !what.empty(); ++row) {
      for (std::size_t col = 0; col < 2; ++col) {
        std::string text = rows[row][col];
        for (std::size_t at = text.find(what); at != std::string::npos;
             at = text.find(what, at + by.size()))
          text.replace(at, what.size(), by);
        cells.emplace_back(row, col, text);
      }
    }
    Edit(cells);
  }
  // Nothing loaded and no word but blanks typed: a commit takes nothing.
  bool CommitsNothing() const {
    const Rows entries = Entries();
    return entries.empty() || (!loaded && std::all_of(entries.begin(), entries.end(),
                                                      [](const Row& e) { return e[0].empty(); }));
  }
  // The texts a commit reports as too long.
  int Reports() const {
    if (CommitsNothing()) return 0;
    int reports = 0;
    for (const Row& entry : Entries())
      reports += (entry[0].size() > kWordLimit) + (entry[1].size() > kClueReported);
    return reports;
  }
  void Commit() {
    if (CommitsNothing()) return;
    const Rows entries = Entries();
    loaded = true;
    list = entries;
    count = static_cast<int>(entries.size());
    Show(entries);
  }
};

class RandomEditsTest : public WordListPageTest {
 protected:
  void SetUp() override {
    CurActivity = kActNone;
    test::Pages(form, "MainPageControl")->setCurrentWidget(test::Page(form, "WLGridPage"));
  }

  // Texts made to find faults: blanks, quotes, commas, accented letters,
  // characters Windows-1252 lacks, and now and then one over the limits.
  QString Text(bool withUnmappable) {
    static const QString kChars = QString::fromUtf8(
        "aabbxyz AZ,\"\xc3\xa9\xc3\x89\xc3\x9f\xc3\xbf\xc5\x93\xe2\x82\xac");  // é É ß ÿ œ €
    // ł ☃ Ω
    static const QString kUnmappable = QString::fromUtf8("\xc5\x82\xe2\x98\x83\xce\xa9");
    std::size_t length = Pick(0, 7);
    if (Pick(0, 12) == 0) length = Pick(0, 1) == 0 ? Pick(25, 40) : Pick(110, 165);
    QString text;
    for (std::size_t i = 0; i < length; ++i) {
      const bool bad = withUnmappable && Pick(0, 40) == 0;
      const QString& pool = bad ? kUnmappable : kChars;
      text += pool[static_cast<qsizetype>(Pick(0, static_cast<std::size_t>(pool.size()) - 1))];
    }
    return text;
  }
  // A row among the loaded entries and some below them, one the grid has.
  std::size_t PickRow() {
    const std::size_t rows = std::min(rows_used, static_cast<std::size_t>(wl.RowCount() - 1));
    return Pick(0, rows - 1);
  }
  std::size_t Pick(std::size_t low, std::size_t high) {
    return std::uniform_int_distribution<std::size_t>(low, high)(rng);
  }

  static bool Mappable(QChar c) {
    std::string bytes;
    return !TryUtf16ToCp1252(std::u16string(1, c.unicode()), bytes);
  }
  // The characters of `text` that a cell takes, and how many it refuses.
  static std::pair<std::string, int> Accepted(const QString& text) {
    std::string kept;
    int refused = 0;
    for (const QChar c : text) {
      if (Mappable(c))
        kept += FromQString(QString(c));
      else
        ++refused;
    }
    return {kept, refused};
  }

  void Note(const std::string& step) { log << step << "\n"; }

  void Select(std::size_t row, int col, int right) {
    wl.WLTable->clearSelection();
    wl.WLTable->setCurrentCell(static_cast<int>(row), col);
    wl.WLTable->setRangeSelected(
        QTableWidgetSelectionRange(static_cast<int>(row), col, static_cast<int>(row), right), true);
  }

  // Typing over a cell's text: the first character taken replaces it, then
  // typing stops at the column's limit.
  void TypeStep() {
    const std::size_t row = PickRow();
    const int col = static_cast<int>(Pick(1, 2));
    const QString typed = Text(true);
    Note("type r" + std::to_string(row) + " c" + std::to_string(col) + " [" +
         typed.toStdString() + "]");
    auto [kept, refused] = Accepted(typed);
    for (int i = 0; i < refused; ++i) dialogs->ExpectError();
    QWidget* editor = EditCell(static_cast<int>(row) + 1, col);
    Type(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    if (kept.empty()) return;
    kept.resize(std::min(kept.size(), col == 1 ? kWordLimit : kClueTyped));
    model.Edit({{row, col - 1, kept}});
  }

  void PasteStep() {
    QString text;
    const std::size_t lines = Pick(1, 3);
    for (std::size_t i = 0; i < lines; ++i) {
      const std::size_t cells = Pick(1, 3);
      for (std::size_t j = 0; j < cells; ++j) text += (j > 0 ? "\t" : "") + Text(true);
      if (i + 1 < lines || Pick(0, 1) == 0) text += Pick(0, 1) == 0 ? "\n" : "\r\n";
    }
    const std::size_t row = PickRow();
    const int col = static_cast<int>(Pick(1, 2));
    Note("paste r" + std::to_string(row) + " c" + std::to_string(col) + " [" +
         text.toStdString() + "]");
    QApplication::clipboard()->setText(text);
    Select(row, col, col);
    QString cellsOnly = text;
    cellsOnly.remove(u'\t').remove(u'\n').remove(u'\r');
    if (Accepted(cellsOnly).second > 0) {
      dialogs->ExpectError();  // refused whole
      wl.PasteBtnClick();
      return;
    }
    wl.PasteBtnClick();
    if (text.isEmpty()) return;  // an empty clipboard pastes nothing
    QStringList pasted = text.split(QRegularExpression("\r\n|\n|\r"));
    if (pasted.size() > 1 && pasted.back().isEmpty()) pasted.removeLast();
    Cells cells;
    for (qsizetype i = 0; i < pasted.size(); ++i) {
      const QStringList parts = pasted[i].split(u'\t');
      for (qsizetype j = 0; j < parts.size() && col + j <= 2; ++j)
        cells.emplace_back(row + static_cast<std::size_t>(i), static_cast<std::size_t>(col + j - 1),
                           FromQString(parts[j]));
    }
    model.Edit(cells);
  }

  void MoveRowStep() {
    const std::size_t from = PickRow();
    const std::size_t to = PickRow();
    Note("move row " + std::to_string(from) + " to " + std::to_string(to));
    const Row moved = {model.At(from, 0), model.At(from, 1)};
    Select(from, 1, 2);
    wl.CutBtnClick();
    model.Edit({{from, 0, ""}, {from, 1, ""}});
    Select(to, 1, 1);
    wl.PasteBtnClick();
    model.Edit({{to, 0, moved[0]}, {to, 1, moved[1]}});
  }

  // A click somewhere, then the arrow keys to the cell a command acts on.
  void MoveByKeyboard(std::size_t row, int col) {
    std::size_t at = PickRow();
    int atCol = static_cast<int>(Pick(1, 2));
    Note("click r" + std::to_string(at) + " c" + std::to_string(atCol) + ", keys to r" +
         std::to_string(row) + " c" + std::to_string(col));
    wl.WLTable->setCurrentCell(static_cast<int>(at), atCol);
    for (; at < row; ++at) QTest::keyClick(wl.WLTable, Qt::Key_Down);
    for (; at > row; --at) QTest::keyClick(wl.WLTable, Qt::Key_Up);
    for (; atCol < col; ++atCol) QTest::keyClick(wl.WLTable, Qt::Key_Right);
    for (; atCol > col; --atCol) QTest::keyClick(wl.WLTable, Qt::Key_Left);
  }

  void DeleteStep() {
    const std::size_t row = PickRow();
    Note("delete r" + std::to_string(row));
    MoveByKeyboard(row, static_cast<int>(Pick(1, 2)));
    if (model.count == 0) {
      wl.DeleteWLBtnClick();
      return;
    }
    if (model.At(row, 0).empty()) {  // no entry in that row
      const int beeps = dialogs->beeps;
      wl.DeleteWLBtnClick();
      EXPECT_EQ(dialogs->beeps, beeps + 1);
      return;
    }
    dialogs->AnswerYes();
    wl.DeleteWLBtnClick();
    const Rows kept = model.Entries(row);
    model.count = static_cast<int>(kept.size());
    model.Show(kept);
  }

  // A character of the palette, appended to the current cell.
  void PaletteStep() {
    static const int kCodes[] = {233, 241, 128, 223};  // é ñ € ß
    const int code = kCodes[Pick(0, std::size(kCodes) - 1)];
    const std::size_t row = PickRow();
    const int col = static_cast<int>(Pick(1, 2));
    Note("palette " + std::to_string(code));
    MoveByKeyboard(row, col);
    dialogs->RunDialog([code](QDialog& d) { return ChooseCharacter(d, code); });
    wl.ForeignWLBtnClick();
    model.Edit({{row, static_cast<std::size_t>(col) - 1,
                 model.At(row, static_cast<std::size_t>(col) - 1) + static_cast<char>(code)}});
  }

  void ManipulateStep() {
    const int choice = static_cast<int>(Pick(1, 7));
    Note("manipulate " + std::to_string(choice));
    dialogs->RunDialog([choice](QDialog& d) {
      auto& dialog = static_cast<TManipulateDlg&>(d);
      dialog.RGManipulate->button(choice)->setChecked(true);
      dialog.OKBtnClick();
      return dialog.result();
    });
    const bool acts = model.count >= (choice >= 5 ? 2 : 1);
    if (acts) {
      for (int i = 0; i < model.Reports(); ++i) dialogs->ExpectError();
      if (choice == 7 && EntriesAfterCommit() > kMaxRandomized) dialogs->ExpectNotice();
    }
    wl.ManipulateWLBtnClick();
    if (!acts) return;
    model.Commit();
    if (choice == 7 && model.count > static_cast<int>(kMaxRandomized)) return;  // a notice
    Rows list = choice == 7 ? Shuffled(model.list) : Manipulated(model.list, choice);
    model.list = list;
    model.count = static_cast<int>(list.size());
    Cells cells;
    for (std::size_t i = 0; i < std::max(model.rows.size(), list.size()); ++i)
      for (std::size_t col = 0; col < 2; ++col)
        cells.emplace_back(i, col, i < list.size() ? list[i][col] : "");
    model.Edit(cells);
  }

  // The count of entries after a commit now; a grid without entries
  // commits nothing and leaves the count.
  std::size_t EntriesAfterCommit() const {
    const std::size_t entries = model.Entries().size();
    return entries > 0 ? entries : static_cast<std::size_t>(model.count);
  }

  // The order the page chose, once it is checked to hold the same entries.
  Rows Shuffled(const Rows& list) {
    Rows shuffled;
    for (std::size_t i = 1; i < WLWordList.size(); ++i)
      shuffled.push_back({WLWordList[i], WLClueList.at(i)});
    Rows mine = list, theirs = shuffled;
    std::sort(mine.begin(), mine.end());
    std::sort(theirs.begin(), theirs.end());
    EXPECT_EQ(theirs, mine) << "the shuffle lost or made entries";
    return shuffled;
  }

  void UndoRedoStep() {
    const bool undo = Pick(0, 2) > 0;
    Note(undo ? "undo" : "redo");
    if (undo) {
      wl.UnDoWLBtnClick();
      model.Undo();
    } else {
      wl.ReDoWLBtnClick();
      model.Redo();
    }
  }

  // Replace All, case-sensitive and without asking, of a text that is
  // often in the list.
  void ReplaceAllStep() {
    QString find = Text(true).left(3);
    if (Pick(0, 1) == 0) {
      const QString cell = wl.Cell(static_cast<int>(PickRow()) + 1, static_cast<int>(Pick(1, 2)));
      find = cell.mid(static_cast<qsizetype>(Pick(0, 3)), static_cast<qsizetype>(Pick(1, 3)));
    }
    const QString replacement = Text(true);
    Note("replace all [" + find.toStdString() + "] by [" + replacement.toStdString() + "]");
    if (model.count == 0) {
      wl.ReplaceWLBtnClick();  // nothing happens
      return;
    }
    const auto [what, badFind] = Accepted(find);
    const auto [by, badReplacement] = Accepted(replacement);
    dialogs->RunDialog([&](QDialog& d) {
      auto& dialog = static_cast<GridSearchDialog&>(d);
      Type(dialog.FindEdit, find);
      Type(dialog.ReplaceEdit, replacement);
      QApplication::processEvents();  // the refusals
      dialog.MatchCaseCBox->setChecked(true);
      dialog.PromptCBox->setChecked(false);
      dialog.ReplaceAllBtn->click();
      return QDialog::Rejected;
    });
    for (int i = 0; i < badFind + badReplacement; ++i) dialogs->ExpectError();
    const bool found = model.Holds(what);
    if (!found) dialogs->ExpectNotice();
    wl.ReplaceWLBtnClick();
    model.ReplaceAll(what, by);
  }

  // Save, then open the file again: what is read back is the model's list.
  void SaveStep() {
    Note("save and reopen");
    const QString path = QString::fromStdString(file.string());
    fs::remove(file);
    dialogs->ChooseSave(path);
    for (int i = 0; i < model.Reports(); ++i) dialogs->ExpectError();
    // A grid without a word saves nothing, also when a list was loaded.
    const bool noWords = model.CommitsNothing();
    model.Commit();
    if (noWords) {
      dialogs->ExpectError();  // no words
      test::MenuEntry(form, "Save1")->trigger();
      return;
    }
    test::MenuEntry(form, "Save1")->trigger();
    model.count = static_cast<int>(model.list.size());
    model.Show(model.list);
    model.Forget();
    dialogs->ChooseOpen(path);
    for (int i = 0; i < model.Reports(); ++i) dialogs->ExpectError();
    // An entry without a word shows an empty word cell, which the commit
    // before the open drops: the list has changed.
    const bool dropsEntries = std::any_of(model.list.begin(), model.list.end(),
                                          [](const Row& entry) { return entry[0].empty(); });
    if (dropsEntries) dialogs->AnswerNo();
    test::MenuEntry(form, "Open1")->trigger();
    model.Show(model.list);
    model.Forget();
    Rows read;
    for (std::size_t i = 1; i < WLWordList.size(); ++i)
      read.push_back({WLWordList[i], WLClueList.at(i)});
    EXPECT_EQ(read, model.list) << "the file read back differs";
  }

  // The grid shows the model's rows.
  void CheckGrid() {
    Rows shown;
    for (int row = 1; row < wl.RowCount(); ++row)
      shown.push_back({FromQString(wl.Cell(row, 1)), FromQString(wl.Cell(row, 2))});
    Rows expected = model.rows;
    expected.resize(std::max(expected.size(), shown.size()));
    shown.resize(expected.size());
    ASSERT_EQ(shown, expected);
  }

  // No list loaded, as at start or after New, and words typed from a row
  // below the first.
  void TypeIntoAnEmptyGrid() {
    // What the last sequence left is given up without a question.
    for (int row = 1; row < wl.RowCount(); ++row) {
      wl.SetCell(row, 1, "");
      wl.SetCell(row, 2, "");
    }
    ClearWordLists();
    WLModified = 0;
    test::MenuEntry(form, "NewWordList1")->trigger();
    WLName1 = "random";
    rows_used = kRowsUsed;
    model = Model{};
    model.loaded = false;
    const std::size_t first = Pick(1, 5);
    const std::size_t end = first + Pick(1, 3);
    Note("new, typed from r" + std::to_string(first));
    for (std::size_t row = first; row < end; ++row) {
      const std::string word = "w" + std::to_string(row);
      QWidget* editor = EditCell(static_cast<int>(row) + 1, 1);
      Type(editor, QString::fromStdString(word));
      QTest::keyClick(editor, Qt::Key_Return);
      QApplication::processEvents();
      model.Edit({{row, 0, word}});
    }
    wl.WLTableUndoRedo->clear();
    model.Forget();
  }

  void LoadRandomList() {
    if (Pick(0, 5) == 0) {
      TypeIntoAnEmptyGrid();
      return;
    }
    Entries entries;
    // Now and then a list near 200 entries, where the grid's rows and the
    // shuffle's limit change.
    const std::size_t n = Pick(0, 30) == 0 ? Pick(195, 205) : Pick(0, 5);
    rows_used = n + kRowsUsed;
    for (std::size_t i = 0; i < n; ++i) {
      std::string word = Trim(FromQString(Text(false)));
      if (word.empty()) word = "w" + std::to_string(i);
      entries.push_back({word, Trim(FromQString(Text(false)))});
    }
    Load(entries);
    WLName1 = "random";
    WordListExt = ".wlc";
    wl.WLTableUndoRedo->clear();
    model = Model{};
    for (const auto& [word, clue] : entries) model.list.push_back({word, clue});
    model.rows = model.list;
    model.count = static_cast<int>(entries.size());
    Note("load " + std::to_string(n) + " entries");
  }

  std::mt19937 rng;
  std::size_t rows_used = kRowsUsed;
  Model model;
  std::ostringstream log;
  const fs::path file = Documents() / "random.wlc";
};

unsigned Seed() {
  const char* given = std::getenv("LEXIVANE_EDIT_SEED");
  if (given == nullptr) return 20261217;
  if (std::string_view(given) == "random") return std::random_device{}();
  return static_cast<unsigned>(std::strtoul(given, nullptr, 10));
}

int Sequences() {
  const char* given = std::getenv("LEXIVANE_EDIT_SEQUENCES");
  return given != nullptr ? std::atoi(given) : kSequences;
}

TEST_F(RandomEditsTest, EverySaveReadsBackAsTheModel) {
  const unsigned seed = Seed();
  rng.seed(seed);
  const std::function<void()> steps[] = {
      [this] { TypeStep(); },        [this] { TypeStep(); },      [this] { PasteStep(); },
      [this] { MoveRowStep(); },     [this] { DeleteStep(); },    [this] { ManipulateStep(); },
      [this] { UndoRedoStep(); },    [this] { UndoRedoStep(); },  [this] { ReplaceAllStep(); },
      [this] { PaletteStep(); },     [this] { SaveStep(); }};
  for (int sequence = 0; sequence < Sequences(); ++sequence) {
    log.str("");
    LoadRandomList();
    const std::size_t length = Pick(3, 8);
    for (std::size_t i = 0; i < length; ++i) {
      steps[Pick(0, std::size(steps) - 1)]();
      CheckGrid();
      if (HasFailure()) break;
    }
    if (!HasFailure()) SaveStep();
    if (HasFailure() || !dialogs->AllAnswered()) {
      ADD_FAILURE() << "seed " << seed << " (LEXIVANE_EDIT_SEED), sequence " << sequence
                    << ":\n" << log.str();
      return;
    }
  }
}

}  // namespace
}  // namespace lexivane::test
