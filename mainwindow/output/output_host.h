#pragma once

namespace lexivane {

// What printing and export ask of the window and of the puzzle area.
class OutputHost {
 public:
  virtual ~OutputHost() = default;

  // The Settings menu's Save All Settings command.
  virtual void SaveAllSettings1Click() = 0;
  // Whether the layout on the puzzle page has words added from another list.
  virtual bool LayoutExtendedByAddition() const = 0;
  // The puzzle area's showing of the layout for the copy being drawn:
  // trimmed, numbered or given its word bank, with its counts, shrunk to
  // one page when that is asked for.
  virtual void ShowPlacedLayout() = 0;
};

}  // namespace lexivane
