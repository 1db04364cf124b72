#pragma once

#include <QObject>
#include <vector>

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

  // Fills the controls from the settings; boxes are only ever ticked here.
  void FillPreferences();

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

  void BuildButtonBar(QWidget* page);
  void BuildHeadingBoxes(QWidget* page);
  void BuildActivitySettings(QWidget* page);
  void BuildFolderBox(QWidget* page);
  void Connect();

  SettingsHost& host_;
};

}  // namespace lexivane
