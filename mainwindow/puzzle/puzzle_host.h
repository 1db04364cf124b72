#pragma once

#include <QString>

namespace lexivane {

class TPrintObject;

// What the puzzle area asks of the window and of the other areas.
class PuzzleHost {
 public:
  virtual ~PuzzleHost() = default;

  // False when there is no committed word list to build from.
  virtual bool EnsureWordList() = 0;
  virtual void RefreshActivityPreview() = 0;
  virtual void ApplyPageGeometry() = 0;

  // Brings the puzzle page to the front, nothing else.
  virtual void ShowPuzzlePage() = 0;
  virtual void SetCaption(const QString& caption) = 0;
  virtual void UpdateStatusBar() = 0;
  // The status bar's panes of the words available and of the words used.
  virtual void ClearWordsAvailable() = 0;
  virtual void ShowWordsUsed(const QString& text) = 0;
  virtual void RepaintWindow() = 0;
  // The preview's pages are drawn for the window's height.
  virtual int WindowHeight() const = 0;

  // The printer the pages are laid out for: its unprintable edges.
  virtual const TPrintObject& Printer() const = 0;
  // The notice on resizing the grid is given once a run.
  virtual bool ResizeNoticeShown() const = 0;
  virtual void SetResizeNoticeShown() = 0;
};

}  // namespace lexivane
