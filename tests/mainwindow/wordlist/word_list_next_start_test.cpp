// The list the next start opens is one really written or read: an HTML
// copy, a save in the older format or a save that failed never leaves it
// naming a file that is not there.
#include <QLabel>

#include "tests/mainwindow/window/startup_fixture.h"
#include "tests/mainwindow/wordlist/word_list_fixture.h"
#include "tests/support/window_parts.h"

namespace lexivane::test {
namespace {

namespace fs = std::filesystem;


struct NextStart {
  QString listShown;  // by the status bar
  int words;
};

// Starts with farm.wlc, saves it as `typed` with the teacher's answers,
// closes (the settings are saved on exit) and starts again.
NextStart NextStartAfterSaveAs(const fs::path& typed, bool fails) {
  WriteSettings("ShowTips=0\r\n");
  const fs::path farm = CopyFixture("farm.wlc", ListsFolder() / "farm.wlc");
  {
    ScriptedDialogsScope dialogs;
    TMainForm form;
    form.CommandLineList = farm.string();
    form.FormActivate();
    dialogs->ChooseSave(Q(typed));
    if (fails) dialogs->ExpectError();
    test::MenuEntry(form, "SaveAs1")->trigger();
    form.close();
    EXPECT_TRUE(dialogs->AllAnswered());
  }
  ClearWordLists();
  ScriptedDialogsScope dialogs;
  TMainForm next;
  next.FormActivate();
  return {test::Pane(next, "StatusWL")->text(), WLWordCount};
}

struct SaveAsCase {
  const char* name;
  fs::path typed;
  const char* written;  // nothing when the save fails
  const char* nextStartShows;
};

TEST(NextStartListTest, OnlyAWrittenListFileIsOpenedAtTheNextStart) {
  const SaveAsCase cases[] = {
      {"HTML table", ListsFolder() / "farm table.htm", "farm table.htm", "farm.wlc"},
      {"older format", ListsFolder() / "old farm.wl", "old farm.WL", "old farm.wl"},
      {"current format", ListsFolder() / "new farm", "new farm.wlc", "new farm.wlc"},
      {"a folder that is gone", ListsFolder() / "gone/farm.wlc", nullptr, "farm.wlc"},
  };
  for (const SaveAsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const NextStart next = NextStartAfterSaveAs(c.typed, c.written == nullptr);
    if (c.written != nullptr) {
      EXPECT_TRUE(fs::exists(ListsFolder() / c.written));
    }
    EXPECT_EQ(next.listShown, c.nextStartShows);
    EXPECT_EQ(next.words, 8);
  }
}

}  // namespace
}  // namespace lexivane::test
