#pragma once
// The frame-rate conversion window: rescales every value from one frame rate to another.
#include "timing/timing_target.h"
#include "ui/form.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace lumora {

class FrameRateWindow : public Form {
  Q_OBJECT

 public:
  /// The object name the window is found by.
  static constexpr const char* kObjectName = "TFpsValtas";

  explicit FrameRateWindow(AppContext& context);

  /// The window whose frame rate it changes.
  void Use(TimingTarget& target) { target_ = &target; }

  void cb1Change();
  void Button1Click();

 protected:
  void FormActivate() override;
  bool FormKeyPreview(QWidget* target, QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* Label1;
  QComboBox* cb1;
  QComboBox* cb2;
  QProgressBar* FPSszazalek;
  QPushButton* Button1;  // "Végrehajt"
  QPushButton* Button2;  // "<<< Vissza"

  TimingTarget* target_ = nullptr;
};

}  // namespace lumora
