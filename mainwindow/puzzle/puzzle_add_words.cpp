// Extending the layout on screen with the words of another word list.
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "data/globals.h"
#include "data/wordlist_wl.h"
#include "data/wordlist_wlc.h"
#include "engine/layout.h"
#include "engine/puzzle_grid.h"
#include "mainwindow/common/dialog_facade.h"
#include "mainwindow/common/file_filters.h"
#include "mainwindow/puzzle/puzzle_area.h"
#include "mainwindow/puzzle/puzzle_host.h"
#include "mainwindow/puzzle/puzzle_options_ui.h"
#include "mainwindow/widgets/puzzle_page_ui.h"
#include "pages/qt_path.h"
#include "pages/qt_text.h"
#include "platform/text.h"

namespace lexivane {
namespace {

// The loaded list's topic, name and extension, which reading the other
// list overwrites, put back also when reading ends by an error: the next
// start reopens the loaded list by them.
class KeepLoadedListNames {
 public:
  KeepLoadedListNames() : ext_(WordListExt) {
    SavedWLTopic = WLTopic;
    SavedWLTopicInfo = WLTopicInfo;
    SavedWLName1 = WLName1;
  }
  ~KeepLoadedListNames() {
    WLTopic = SavedWLTopic;
    WLTopicInfo = SavedWLTopicInfo;
    WLName1 = SavedWLName1;
    WordListExt = ext_;
  }
  KeepLoadedListNames(const KeepLoadedListNames&) = delete;
  KeepLoadedListNames& operator=(const KeepLoadedListNames&) = delete;

 private:
  std::string ext_;
};

}  // namespace

void PuzzleArea::AddWLtoCWPBtnClick() {
  const std::string folder = StripTrailingBackslash(WLDrive.empty() ? DocumentsDir : WLDrive);
  const QString path = Dialogs().OpenFileName("Open Word List", PathToQString(folder),
                                              OpenFilter());
  if (path.isEmpty()) return;
  const QFileInfo file(path);
  const std::string extension = AsciiLowerCase(PathFromQString("." + file.suffix()));
  if (extension != ".wlc" && extension != ".wl") {
    // No reader would run, and the words last added would be added again.
    Dialogs().ErrorBox(file.fileName() +
                       " is not a word list: words can only be added from a \".wlc\" or "
                       "\".wl\" file.");
    return;
  }
  ui_->CwpPrevBtn->setEnabled(false);
  ui_->CwpNextBtn->setEnabled(false);
  Page().ProgPrnMultiBtn->setEnabled(false);
  ui_->PuzNumSpinner->setEnabled(false);
  ui_->PuzFormCntLbl->clear();
  host_->ClearWordsAvailable();
  {
    KeepLoadedListNames keep;
    WordListExt = extension;  // the readers take the other list's extension from here
    AddListDir = AddTrailingBackslash(PathFromQString(file.absolutePath()));
    AddListName = PathFromQString(file.completeBaseName());
    ActError = 1;
    if (extension == ".wlc")
      AddWordListToPuzzleWLC();
    else
      AddWordListToPuzzleWL();
  }
  if (ActError == 5) {
    Dialogs().Notice(PathToQString(AddListName + extension) + " is missing clues.");
    return;
  }
  SayLeftOutWords();
  PuzAddWords();
  ShowPlacedLayout();
  // The layout's word tables take kMaxWords words to add; say what they left out.
  const int toAdd = static_cast<int>(ActWordList.size()) - 1;
  if (toAdd > kMaxWords) {
    const int leftOut = toAdd - kMaxWords;
    Dialogs().Notice(QString("%1 holds %2 words that are not in the puzzle yet. Only the first %3 "
                             "of them were tried; ")
                         .arg(file.fileName())
                         .arg(toAdd)
                         .arg(kMaxWords) +
                     (leftOut == 1 ? QString("the last word was left out.")
                                   : QString("the last %1 were left out.").arg(leftOut)));
  }
}

}  // namespace lexivane
