#pragma once

#include <QPrintDialog>
#include <QString>

class QPrinter;
class QWidget;

namespace lexivane {

// Qt's print dialog, offering only what a job honours: it prints every page
// (no range, no odd or even pages), and a print to a file is named by the
// program's own "Print to PDF file" dialog when the job begins: this one's
// output field only suggests the name, and it never asks about replacing a
// file. A printer that writes a file comes up with "Print to File (PDF)"
// chosen. Qt's widgets are found by their names; should one be missing, the
// setup still clears what the printer was given (PrintEveryPage).
class JobPrintDialog : public QPrintDialog {
 public:
  JobPrintDialog(QPrinter* printer, QWidget* parent);

  void setVisible(bool visible) override;
  void accept() override;

  // The output field's name when the dialog was accepted with its file
  // printer chosen; empty otherwise.
  QString SuggestedFile() const { return suggested_; }

 private:
  void ChooseFilePrinter();
  void OfferNoPageChoice();

  QString suggested_;
};

}  // namespace lexivane
