#pragma once

#include <memory>

namespace lexivane {

class OutputHost;
class PreviewHost;
class TMainForm;

// The window's side of each area's host interface: what an area asks of the
// window and of the other areas, answered from the form.

std::unique_ptr<OutputHost> FormOutputHost(TMainForm& form);
std::unique_ptr<PreviewHost> FormPreviewHost(TMainForm& form);

}  // namespace lexivane
