#pragma once

#include <memory>

namespace lexivane {

class PuzzleHost;
class TMainForm;

// The window's side of each area's host interface: what an area asks of the
// window and of the other areas, answered from the form.

std::unique_ptr<PuzzleHost> FormPuzzleHost(TMainForm& form);

}  // namespace lexivane
