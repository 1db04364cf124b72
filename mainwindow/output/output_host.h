#pragma once

class QString;

namespace lexivane {

// What printing and export ask of the window and of the puzzle area.
class OutputHost {
 public:
  virtual ~OutputHost() = default;

  // The Settings menu's Save All Settings command.
  virtual void SaveAllSettings1Click() = 0;
  // Whether the layout on the puzzle page has words added from another list.
  virtual bool LayoutExtendedByAddition() const = 0;
  // The word count among the puzzle options.
  virtual void ShowPuzzleWordCount(const QString& text) = 0;
};

}  // namespace lexivane
