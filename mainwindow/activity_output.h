#pragma once

namespace lexivane {

class TMainForm;

// Printing, saving and copying the puzzle on the puzzle page.
class ActivityOutput {
 public:
  explicit ActivityOutput(TMainForm& form);
  ~ActivityOutput();

 private:
  TMainForm& form_;
};

}  // namespace lexivane
