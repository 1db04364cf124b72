#include "mainwindow/common/job_print_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>

namespace lexivane {
namespace {

// The widgets of the print range, which the print server would honour on
// its side: every page is printed, so they are shown but not offered.
constexpr const char* kPageChoices[] = {"printRange",       "pagesRadioButton", "pagesLineEdit",
                                        "from",             "to",               "printSelection",
                                        "printCurrentPage", "pageSetCombo"};

}  // namespace

JobPrintDialog::JobPrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {
  setOptions(PrintToFile | PrintShowPageSize | PrintCollateCopies);
  if (auto* printers = findChild<QComboBox*>("printers")) {
    // Qt offers the page choices again for each printer chosen; queued, so
    // this comes after it.
    connect(printers, &QComboBox::currentIndexChanged, this, [this] { OfferNoPageChoice(); },
            Qt::QueuedConnection);
  }
}

void JobPrintDialog::setVisible(bool visible) {
  QPrintDialog::setVisible(visible);
  if (!visible) return;
  // Qt comes up on the default queue whatever the printer prints to.
  if (printer()->outputFormat() == QPrinter::PdfFormat) ChooseFilePrinter();
  OfferNoPageChoice();
}

void JobPrintDialog::ChooseFilePrinter() {
  auto* printers = findChild<QComboBox*>("printers");
  if (printers == nullptr) return;
  const int file = printers->findText(QPrintDialog::tr("Print to File (PDF)"));
  if (file >= 0) printers->setCurrentIndex(file);
  if (auto* field = findChild<QLineEdit*>("filename"))
    field->setText(printer()->outputFileName());
}

void JobPrintDialog::OfferNoPageChoice() {
  if (auto* all = findChild<QAbstractButton*>("printAll")) all->setChecked(true);
  if (auto* set = findChild<QComboBox*>("pageSetCombo")) set->setCurrentIndex(0);
  for (const char* name : kPageChoices) {
    if (auto* widget = findChild<QWidget*>(name)) widget->setEnabled(false);
  }
}

void JobPrintDialog::accept() {
  suggested_.clear();
  auto* field = findChild<QLineEdit*>("filename");
  if (field == nullptr || !field->isEnabled()) {
    QPrintDialog::accept();
    return;
  }
  // Qt checks the field's name itself, against another folder than the one
  // it writes to, and asks about replacing it: it gets a name that is free,
  // and the name typed goes to the program's own dialog.
  const QString typed = field->text();
  const QTemporaryDir scratch;
  field->setText(scratch.filePath("unused.pdf"));
  QPrintDialog::accept();
  field->setText(typed);
  if (result() == Accepted && !typed.trimmed().isEmpty())
    suggested_ = QFileInfo(typed.trimmed()).absoluteFilePath();
}

}  // namespace lexivane
