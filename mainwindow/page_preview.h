#pragma once

namespace lexivane {

class TMainForm;

// The page geometry shared by both previews, the puzzle preview's refresh
// and page count, the paint handlers and the margin controls.
class PagePreview {
 public:
  explicit PagePreview(TMainForm& form);
  ~PagePreview();

  void ApplyPageGeometry();
  void RefreshActivityPreview();
  void CountActivityPages();

 private:
  TMainForm& form_;
};

}  // namespace lexivane
