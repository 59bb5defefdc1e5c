#pragma once
// The new-subtitle window: a new subtitle counts time in seconds (SRT) or in frames (SUB).
#include "subtitle/timing_mode.h"
#include "ui/app_state.h"
#include "ui/form.h"

class QLabel;
class QPushButton;

namespace lumora {

class EditorWindow;

class NewSubtitleWindow : public Form {
  Q_OBJECT

 public:
  /// The object name the window is found by.
  static constexpr const char* kObjectName = "TUjFelirat";

  explicit NewSubtitleWindow(AppContext& context);

  /// The editor it starts.
  void Use(EditorWindow& editor) { editor_ = &editor; }

  void Button1Click();
  void Button2Click();
  void Button3Click();

 signals:
  /// The window has closed without starting the editor: back to the main menu, or the program ends.
  void Left(Leaving how);

 protected:
  void FormClose() override;
  bool FormKeyPreview(QWidget* target, QKeyEvent* event) override;

 private:
  QLabel* Label1;
  QPushButton* Button1;  // "Másodperc alapú (.srt)"
  QPushButton* Button2;  // "Képkocka alapján (.sub)"
  QPushButton* Button3;  // "Vissza"

  void StartEditor(TimingMode mode);

  bool startingEditor_ = false;
  Leaving leaving_ = Leaving::Quit;
  EditorWindow* editor_ = nullptr;
};

}  // namespace lumora
