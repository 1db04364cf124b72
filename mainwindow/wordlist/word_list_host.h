#pragma once

class QString;

namespace lexivane {

// What the word list area asks of the window and of the other areas.
class WordListHost {
 public:
  virtual ~WordListHost() = default;

  virtual void SetCaption(const QString& caption) = 0;
  virtual void UpdateStatusBar() = 0;
  // The list's name alone in the status bar, the activity's panes empty.
  virtual void ShowListNameInStatusBar(const QString& name) = 0;

  // The word list page with its grid sheet.
  virtual void ShowGridPage() = 0;
  virtual bool GridPageShown() const = 0;
  // The word list page, whichever of its sheets is in front.
  virtual bool WordListPageShown() const = 0;

  // The puzzle page for a sudoku just read from a file, its page not
  // built yet.
  virtual void ShowOpenedSudoku(const QString& caption) = 0;
  // The puzzle page for the current list, no activity chosen yet.
  virtual void ShowWithoutActivity() = 0;
  virtual void LoadActivityOptions() = 0;
  virtual void RefreshActivityPreview() = 0;

  // The window has finished starting: the spell checker may be asked.
  virtual bool StartUpDone() const = 0;
};

}  // namespace lexivane
