#pragma once

#include <QPrintDialog>
#include <QString>

class QPrinter;
class QWidget;

namespace lexivane {

// Qt's print dialog, offering only what a job honours: it prints every page
// (no range, no odd or even pages), and a print to a file is named by the
// program's own "Print to PDF file" dialog when the job begins, so the
// output field here only shows the name last printed to and cannot be
// typed in (Qt would check a name there against one folder, write it under
// another, and ask about replacing it itself). A printer that writes a file
// comes up with "Print to File (PDF)" chosen. Qt's widgets are found by
// their names; should one be missing, the setup still clears what the
// printer was given (PrintEveryPage) and the job still asks for the file.
class JobPrintDialog : public QPrintDialog {
 public:
  // Made on the printer it sets up; Qt turns that to its default queue as
  // it builds the dialog, so it is told what the printer printed to before.
  JobPrintDialog(QPrinter* printer, bool printedToFile, const QString& lastFile, QWidget* parent);

  void setVisible(bool visible) override;

 private:
  void ChooseFilePrinter();
  void OfferOnlyWhatAJobHonours();

  bool printedToFile_;
  QString lastFile_;
};

}  // namespace lexivane
