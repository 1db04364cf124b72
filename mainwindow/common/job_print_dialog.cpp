#include "mainwindow/common/job_print_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace lexivane {
namespace {

// The print range, which the print server would honour on its side, and
// the output file's name and its browse button.
constexpr const char* kNotOffered[] = {
    "printRange",       "pagesRadioButton", "pagesLineEdit", "from",     "to", "printSelection",
    "printCurrentPage", "pageSetCombo",     "filename",      "fileBrowser"};

}  // namespace

JobPrintDialog::JobPrintDialog(QPrinter* printer, bool printedToFile, const QString& lastFile,
                               QWidget* parent)
    : QPrintDialog(printer, parent), printedToFile_(printedToFile), lastFile_(lastFile) {
  setOptions(PrintToFile | PrintShowPageSize | PrintCollateCopies);
  if (auto* printers = findChild<QComboBox*>("printers")) {
    // Qt offers them again for each printer chosen; queued, so this comes
    // after it.
    connect(
        printers, &QComboBox::currentIndexChanged, this, [this] { OfferOnlyWhatAJobHonours(); },
        Qt::QueuedConnection);
  }
}

void JobPrintDialog::setVisible(bool visible) {
  QPrintDialog::setVisible(visible);
  if (!visible) return;
  if (printedToFile_) ChooseFilePrinter();
  OfferOnlyWhatAJobHonours();
}

void JobPrintDialog::ChooseFilePrinter() {
  auto* printers = findChild<QComboBox*>("printers");
  if (printers == nullptr) return;
  const int file = printers->findText(QPrintDialog::tr("Print to File (PDF)"));
  if (file >= 0) printers->setCurrentIndex(file);
  auto* field = findChild<QLineEdit*>("filename");
  if (field != nullptr && !lastFile_.isEmpty()) field->setText(lastFile_);
}

void JobPrintDialog::OfferOnlyWhatAJobHonours() {
  if (auto* all = findChild<QAbstractButton*>("printAll")) all->setChecked(true);
  if (auto* set = findChild<QComboBox*>("pageSetCombo")) set->setCurrentIndex(0);
  for (const char* name : kNotOffered) {
    if (auto* widget = findChild<QWidget*>(name)) widget->setEnabled(false);
  }
}

}  // namespace lexivane
