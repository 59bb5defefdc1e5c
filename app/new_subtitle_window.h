#pragma once
// The new-subtitle window: a new subtitle counts time in seconds (SRT) or in frames (SUB).
#include "subtitle/timing_mode.h"
#include "ui/form.h"

class QLabel;
class QPushButton;

namespace lumora {

class EditorWindow;
class MainMenuWindow;

class NewSubtitleWindow : public Form {
  Q_OBJECT

 public:
  /// The object name the window is found by.
  static constexpr const char* kObjectName = "TUjFelirat";

  explicit NewSubtitleWindow(AppContext& context);

  /// The editor it starts and the main menu it returns to.
  void Use(EditorWindow& editor, MainMenuWindow& mainMenu);

  void Button1Click();
  void Button2Click();
  void Button3Click();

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
  EditorWindow* editor_ = nullptr;
  MainMenuWindow* mainMenu_ = nullptr;
};

}  // namespace lumora
