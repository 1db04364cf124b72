#pragma once

namespace lexivane {

// The teacher's choices that a print or export job changes as it goes:
// the copy (WhichForm) and the start cell of the layout (CWPStartCol,
// CWPStartRow), each set to the copy and the form being drawn. Kept as they
// were when the first of the objects alive began.
class KeptChoices {
 public:
  KeptChoices();
  ~KeptChoices();
  KeptChoices(const KeptChoices&) = delete;
  KeptChoices& operator=(const KeptChoices&) = delete;
};

// Writes every setting; while a job runs, with the choices as the teacher
// made them, not the copy and the form the job is at.
void SaveSettingsAsChosen();

}  // namespace lexivane
