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

// What reading the other list changes before its words are accepted. A
// refused list, or a read that fails, puts all of it back: the page drawn
// from it, its outputs and the next build stay as they were.
class WordsToAddReading {
 public:
  WordsToAddReading()
      : words_(ActWordList),
        clues_(ActClueList),
        error_(ActError),
        dir_(AddListDir),
        name_(AddListName),
        topic_(SavedWLTopic),
        topicInfo_(SavedWLTopicInfo),
        name1_(SavedWLName1) {}
  ~WordsToAddReading() {
    if (accepted_) return;
    ActWordList = std::move(words_);
    ActClueList = std::move(clues_);
    ActError = error_;
    AddListDir = std::move(dir_);
    AddListName = std::move(name_);
    SavedWLTopic = std::move(topic_);
    SavedWLTopicInfo = std::move(topicInfo_);
    SavedWLName1 = std::move(name1_);
  }
  WordsToAddReading(const WordsToAddReading&) = delete;
  WordsToAddReading& operator=(const WordsToAddReading&) = delete;

  void Accept() { accepted_ = true; }

 private:
  StringList words_;
  StringList clues_;
  int error_;
  std::string dir_;
  std::string name_;
  std::string topic_;
  std::string topicInfo_;
  std::string name1_;
  bool accepted_ = false;
};

// Reads the words of `file` into the activity lists; false when a word
// lacks its clue. Nothing is changed unless it returns true.
bool ReadWordsToAdd(const QFileInfo& file, const std::string& extension) {
  WordsToAddReading reading;
  KeepLoadedListNames keep;
  WordListExt = extension;  // the readers take the other list's extension from here
  AddListDir = AddTrailingBackslash(PathFromQString(file.absolutePath()));
  AddListName = PathFromQString(file.completeBaseName());
  ActError = 1;
  if (extension == ".wlc")
    AddWordListToPuzzleWLC();
  else
    AddWordListToPuzzleWL();
  if (ActError == 5) return false;
  reading.Accept();
  return true;
}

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
  // A refused list changes nothing on the page or in its controls.
  if (!ReadWordsToAdd(file, extension)) {
    Dialogs().Notice(PathToQString(PathFromQString(file.completeBaseName()) + extension) +
                     " is missing clues.");
    return;
  }
  ui_->CwpPrevBtn->setEnabled(false);
  ui_->CwpNextBtn->setEnabled(false);
  Page().ProgPrnMultiBtn->setEnabled(false);
  ui_->PuzNumSpinner->setEnabled(false);
  ui_->PuzFormCntLbl->clear();
  host_->ClearWordsAvailable();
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
