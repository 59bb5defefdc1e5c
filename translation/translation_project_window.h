#pragma once
// The project input window: the subtitle to translate and its translation (or an empty one),
// chosen through the open dialog, then loaded with "Betöltés".
#include <functional>

#include "ui/app_state.h"
#include "ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lumora {

class TranslationProjectWindow : public Form {
  Q_OBJECT

 public:
  /// The object name the window is found by.
  static constexpr const char* kObjectName = "TFordElott";

  explicit TranslationProjectWindow(AppContext& context);

  /// How it chooses a file (through the open dialog, for a target) and loads the project.
  void Use(std::function<void(OpenTarget target)> chooseFile,
           std::function<void(const QString& original, const QString& translated)> load);
  /// "Project megnyitása": the subtitle to translate is chosen afresh, with a translation file.
  void ShowForNewProject();
  QString OriginalPath() const;
  QString TranslatedPath() const;
  /// A file accepted by the open dialog for the subtitle to translate or for its translation.
  void SetOriginalPath(const QString& path);
  void SetTranslatedPath(const QString& path);

 protected:
  void FormActivate() override;
  bool FormKeyPreview(QWidget* target, QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Ferb1Click();
  void Ferb2Click();
  /// "Betöltés" is enabled whenever the fields hold what a load needs, however they got there.
  void EefChange();
  bool LoadAllowed() const;
  void BFetovabbClick();

  QLabel* Label1;
  QLineEdit* Eef;
  QPushButton* K1;
  QRadioButton* Ferb1;
  QRadioButton* Ferb2;
  QLineEdit* Eff;
  QPushButton* K2;
  QPushButton* BFetovabb;
  QPushButton* Button1;

  std::function<void(OpenTarget)> chooseFile_;
  std::function<void(const QString&, const QString&)> load_;
};

}  // namespace lumora
