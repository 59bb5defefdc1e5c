#pragma once
// The quality check's settings: every limit, and each Hungarian text rule on or off.
#include <array>

#include "quality/quality_settings.h"
#include "ui/form.h"

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace lumora {

class QualitySettingsStore;

class QualitySettingsWindow : public Form {
  Q_OBJECT

 public:
  /// The object name the window is found by.
  static constexpr const char* kObjectName = "TMinosegBeallitas";

  explicit QualitySettingsWindow(AppContext& context);

  /// The settings it shows and, with "OK", changes.
  void Use(QualitySettingsStore& store) { store_ = &store; }

 protected:
  void FormActivate() override;
  bool FormKeyPreview(QWidget* target, QKeyEvent* event) override;

 private:
  void ShowSettings(const QualitySettings& settings);
  QualitySettings ShownSettings() const;

  QDoubleSpinBox* Eolvasas;
  QSpinBox* Esorhossz;
  QSpinBox* Esorok;
  QDoubleSpinBox* Eminido;
  QDoubleSpinBox* Emaxido;
  QDoubleSpinBox* Eszunet;
  QSpinBox* Eszunetkep;
  QGroupBox* GbSzoveg;
  std::array<QCheckBox*, kTextRules.size()> textRules_{};
  QPushButton* Balap;
  QPushButton* Bok;
  QPushButton* Bmegse;

  QualitySettingsStore* store_ = nullptr;
};

}  // namespace lumora
