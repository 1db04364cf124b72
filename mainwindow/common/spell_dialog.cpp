/*
 * Builds a dialog that shows one unknown word, the text around it and the dictionary's
 * suggestions. Each button ends the dialog with its own Answer code, which the caller reads from
 * exec(). Replacement then reads whatever the Change-to box holds.
 */
#include "mainwindow/common/spell_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/qt_text.h"

namespace lexivane {

SpellDialog::SpellDialog(const std::string& word, const std::string& context,
                         const std::vector<std::string>& suggestions, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle("Spelling");
  auto* fields = new QFormLayout;
  auto* contextLabel = new QLabel(ToQString(context));
  contextLabel->setWordWrap(true);
  fields->addRow("In:", contextLabel);
  NotFoundLabel = new QLabel(ToQString(word));
  QFont bold = NotFoundLabel->font();
  bold.setBold(true);
  NotFoundLabel->setFont(bold);
  fields->addRow("Not in dictionary:", NotFoundLabel);
  // With no suggestions the box starts on the word itself, so answering Change with no edit puts
  // back the same word.
  ChangeToEdit = new QLineEdit(ToQString(suggestions.empty() ? word : suggestions.front()));
  fields->addRow("Change to:", ChangeToEdit);
  SuggestionsList = new QListWidget;
  for (const std::string& suggestion : suggestions) SuggestionsList->addItem(ToQString(suggestion));
  // Selecting row 0 matches the list to the box, which already holds the first suggestion.
  if (!suggestions.empty()) SuggestionsList->setCurrentRow(0);
  fields->addRow("Suggestions:", SuggestionsList);
  // Picking another suggestion copies its text into the Change-to box, so Replacement follows the
  // list unless the user types over it.
  connect(SuggestionsList, &QListWidget::currentTextChanged, ChangeToEdit, &QLineEdit::setText);

  auto* buttons = new QVBoxLayout;
  auto answer = [this, buttons](const QString& caption, int code) {
    auto* button = new QPushButton(caption);
    // Only Change is the default button, so Enter answers Change whichever button has the focus.
    button->setAutoDefault(false);
    buttons->addWidget(button);
    // done(code) makes exec() return this Answer; Cancel equals QDialog::Rejected, so closing with
    // Escape also reads as Cancel.
    connect(button, &QPushButton::clicked, this, [this, code] { done(code); });
    return button;
  };
  ChangeBtn = answer("&Change", Change);
  ChangeBtn->setDefault(true);
  IgnoreBtn = answer("&Ignore", Ignore);
  IgnoreAllBtn = answer("Ignore &All", IgnoreAll);
  AddBtn = answer("A&dd", Add);
  CancelBtn = answer("Cancel", Cancel);
  buttons->addStretch(1);
  auto* row = new QHBoxLayout(this);
  row->addLayout(fields, 1);
  row->addLayout(buttons);
  // A double click on a suggestion answers Change, using the text now in the box.
  connect(SuggestionsList, &QListWidget::itemDoubleClicked, this, [this] { done(Change); });
}

// Converts the box's text back to the program's byte form with FromQString.
std::string SpellDialog::Replacement() const { return FromQString(ChangeToEdit->text()); }

}  // namespace lexivane
