#pragma once

namespace lexivane {

class TPrintObject;

// What the page preview asks of the window and of the puzzle area.
class PreviewHost {
 public:
  virtual ~PreviewHost() = default;

  // Whether the puzzle page has an activity ready to draw.
  virtual bool ActivityPageReady() const = 0;
  // Whether the word list page is the one shown.
  virtual bool WordListPageShown() const = 0;
  // The printer's measures, as the last job or setup left them.
  virtual TPrintObject& PrintObject() = 0;
};

}  // namespace lexivane
