#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lexivane {

// Asks what to do with one word the dictionary does not know. The result
// of the dialog is one of its answers.
class SpellDialog : public QDialog {
 public:
  enum Answer { Cancel = QDialog::Rejected, Change = 2, Ignore, IgnoreAll, Add };

  SpellDialog(const std::string& word, const std::string& context,
              const std::vector<std::string>& suggestions, QWidget* parent = nullptr);

  // The text to put in place of the word (Windows-1252).
  std::string Replacement() const;

  QLabel* NotFoundLabel = nullptr;
  QLineEdit* ChangeToEdit = nullptr;
  QListWidget* SuggestionsList = nullptr;
  QPushButton* ChangeBtn = nullptr;
  QPushButton* IgnoreBtn = nullptr;
  QPushButton* IgnoreAllBtn = nullptr;
  QPushButton* AddBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
};

}  // namespace lexivane
