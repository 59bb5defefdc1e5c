#pragma once
// The about window.
#include "ui/form.h"

class QLabel;
class QPushButton;

namespace lumora {

class AboutWindow : public Form {
  Q_OBJECT

 public:
  /// The object name the window is found by.
  static constexpr const char* kObjectName = "TInfo";

  explicit AboutWindow(AppContext& context);

 protected:
  bool FormKeyPreview(QWidget* target, QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* PInfo;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QPushButton* Button1;
};

}  // namespace lumora
