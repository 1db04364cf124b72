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
#include "mainwindow/dialog_facade.h"
#include "mainwindow/file_filters.h"
#include "mainwindow/main_form.h"
#include "mainwindow/puzzle_area.h"
#include "mainwindow/puzzle_options_ui.h"
#include "mainwindow/puzzle_page_ui.h"
#include "pages/qt_path.h"
#include "pages/qt_text.h"
#include "platform/text.h"

namespace lexivane {
namespace {

// The loaded list's topic and name, which the readers overwrite, put back
// also when reading ends by an error.
class KeepLoadedListNames {
 public:
  KeepLoadedListNames() {
    SavedWLTopic = WLTopic;
    SavedWLTopicInfo = WLTopicInfo;
    SavedWLName1 = WLName1;
  }
  ~KeepLoadedListNames() {
    WLTopic = SavedWLTopic;
    WLTopicInfo = SavedWLTopicInfo;
    WLName1 = SavedWLName1;
  }
  KeepLoadedListNames(const KeepLoadedListNames&) = delete;
  KeepLoadedListNames& operator=(const KeepLoadedListNames&) = delete;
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
  WordListExt = extension;
  ui_->CwpPrevBtn->setEnabled(false);
  ui_->CwpNextBtn->setEnabled(false);
  Page().ProgPrnMultiBtn->setEnabled(false);
  ui_->PuzNumSpinner->setEnabled(false);
  ui_->PuzFormCntLbl->clear();
  form_.StatusJ->clear();
  {
    KeepLoadedListNames keep;
    AddListDir = AddTrailingBackslash(PathFromQString(file.absolutePath()));
    AddListName = PathFromQString(file.completeBaseName());
    ActError = 1;
    if (extension == ".wlc")
      AddWordListToPuzzleWLC();
    else
      AddWordListToPuzzleWL();
  }
  if (ActError == 5) {
    Dialogs().Notice(PathToQString(AddListName + WordListExt) + " is missing clues.");
    return;
  }
  PuzAddWords();
  ShowPlacedLayout();
}

}  // namespace lexivane
