#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "mainwindow/settings/filled_values.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace lexivane {

class SettingsHost;

// The preferences page: the general settings. The printer set-up boxes,
// the hints, the JPEG quality and the word list folder act at once; the
// rest are stored by "Save Settings".
class PreferencesPage : public QObject {
 public:
  // Builds the page into `page`; `owner` owns this object.
  PreferencesPage(QObject* owner, QWidget* page, SettingsHost& host);

  // Fills the controls from the settings at the first activation; boxes are
  // only ever ticked here, and a tick runs the box's handler as a click does.
  void FillPreferences();
  // Shows the settings as they are now, each time the page is shown: a
  // control keeps what the teacher changed and has not stored yet.
  void ShowCurrentSettings();

  void SaveSettingsBtnClick();
  void ReviewPrnCBClick();
  void PrnAlwaysCBClick();
  void ShowProgramHintsCBClick();
  void HintDelayChange();
  void JPEGQualitySpinnerChange();
  void WordListFldrEditBtnClick();
  void WordListFldrEditExit();

  QWidget* PreferencesBtnBar = nullptr;
  QPushButton* SaveSettingsBtn = nullptr;
  QPushButton* SettingsHelpBtn = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QRadioButton* WordListRB = nullptr;
  QRadioButton* SchoolRB = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QLineEdit* TeachEdit = nullptr;
  QGroupBox* HeadingGB = nullptr;
  QLineEdit* Line1LSide = nullptr;
  QLineEdit* Line1RSide = nullptr;
  QLineEdit* Line2RSide = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QCheckBox* CapitalizeCB = nullptr;
  QCheckBox* DuplicatesCB = nullptr;
  QCheckBox* IgnoreMissingCluesCB = nullptr;
  QCheckBox* AutoSaveCB = nullptr;
  QCheckBox* ReviewPrnCB = nullptr;
  QCheckBox* PrnAlwaysCB = nullptr;
  QCheckBox* ActivityHeadingCB = nullptr;
  QCheckBox* RedTeacherKeyCB = nullptr;
  QCheckBox* ShowMarginsCB = nullptr;
  QCheckBox* RememberLocationCB = nullptr;
  QCheckBox* ShowTipsCB = nullptr;
  QCheckBox* ShowProgramHintsCB = nullptr;
  QSpinBox* HintDelay = nullptr;
  QSpinBox* JPEGQualitySpinner = nullptr;
  QGroupBox* WLFolderGBox = nullptr;
  QLineEdit* WordListFldrEdit = nullptr;
  QAction* WordListFldrBtn = nullptr;  // the folder button at the box's right end

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct SettingBox {
    QCheckBox* box;
    int* setting;
    bool storedBySave;  // the others act at once
  };
  std::vector<SettingBox> SettingBoxes() const;
  struct TextBox {
    QLineEdit* edit;
    std::string* setting;
    int limit;
    const char* name;  // as the page labels it
  };
  std::vector<TextBox> TextBoxes() const;
  void FillHeadingStyle();
  void FillTextBox(const TextBox& box);
  void FillFolderBox();
  // The message for a text box that cannot be stored, or "".
  static QString Refusal(const TextBox& box);

  void BuildButtonBar(QWidget* page);
  void BuildHeadingBoxes(QWidget* page);
  void BuildActivitySettings(QWidget* page);
  void BuildFolderBox(QWidget* page);
  void Connect();

  SettingsHost& host_;
  FilledValues filled_;
};

}  // namespace lexivane
