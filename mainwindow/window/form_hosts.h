#pragma once

#include <memory>

namespace lexivane {

class OutputHost;
class PreviewHost;
class PuzzleHost;
class TMainForm;
class WordListHost;
struct OutputWindowParts;
struct PreviewWindowParts;
struct PuzzleWindowParts;
struct WordListWindowParts;

// The window's side of each area's host interface: what an area asks of the
// window and of the other areas, answered from the form.

std::unique_ptr<OutputHost> FormOutputHost(TMainForm& form);
OutputWindowParts FormOutputParts(TMainForm& form);
std::unique_ptr<PreviewHost> FormPreviewHost(TMainForm& form);
PreviewWindowParts FormPreviewParts(TMainForm& form);
std::unique_ptr<PuzzleHost> FormPuzzleHost(TMainForm& form);
PuzzleWindowParts FormPuzzleParts(TMainForm& form);
std::unique_ptr<WordListHost> FormWordListHost(TMainForm& form);
WordListWindowParts FormWordListParts(TMainForm& form);

}  // namespace lexivane
