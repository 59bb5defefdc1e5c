#pragma once
// The detailed search window: whole words, backwards, case-sensitive. Shown beside the editor
// without blocking it.
#include "ui/form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lumora {

class EditorWindow;

class DetailedSearchWindow : public Form {
  Q_OBJECT

 public:
  /// The object name the window is found by.
  static constexpr const char* kObjectName = "TReszletesK";

  explicit DetailedSearchWindow(AppContext& context);

  /// The editor whose rows it searches.
  void Use(EditorWindow& editor) { editor_ = &editor; }

  void BkeresokClick();

 protected:
  void FormActivate() override;
  bool FormKeyPreview(QWidget* target, QKeyEvent* event) override;

 private:
  QLabel* Label7;
  QLineEdit* ERkereses;
  QPushButton* Bkeresok;
  QCheckBox* cbteljes;
  QCheckBox* cbvissza;
  QCheckBox* cbkisnagy;
  QPushButton* Button1;

  EditorWindow* editor_ = nullptr;
};

}  // namespace lumora
