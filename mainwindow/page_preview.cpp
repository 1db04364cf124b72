/*
 * Keeps a reference to the main form; each of the three page methods only passes NotBuilt the text
 * "The page preview".
 */
#include "mainwindow/page_preview.h"

#include "mainwindow/not_built.h"

namespace lexivane {

PagePreview::PagePreview(TMainForm& form) : form_(form) {}
PagePreview::~PagePreview() = default;

void PagePreview::ApplyPageGeometry() { NotBuilt("The page preview"); }
void PagePreview::RefreshActivityPreview() { NotBuilt("The page preview"); }
void PagePreview::CountActivityPages() { NotBuilt("The page preview"); }

}  // namespace lexivane
