#pragma once
// The main menu: the program's first window; closing it ends the program.
#include "subtitle/recovery_file.h"
#include "ui/app_state.h"
#include "ui/form.h"

class QLabel;
class QPushButton;

namespace lumora {

class EditorWindow;
class TranslationWindow;
class NewSubtitleWindow;

class MainMenuWindow : public Form {
  Q_OBJECT

 public:
  /// The object name the window is found by.
  static constexpr const char* kObjectName = "TFoForm";

  /// Runs the set-up with the first two command-line arguments (either may be empty).
  MainMenuWindow(AppContext& context, const QString& firstArgument, const QString& secondArgument);

  /// The windows the main menu opens.
  void Use(EditorWindow& editor, NewSubtitleWindow& newSubtitle, TranslationWindow& translation);

  void BMegnyitasClick();
  void BitBtn2Click();
  void BitBtn1Click();
  void BitBtn4Click();

 signals:
  /// The main window has closed: the program ends.
  void ProgramEnded();

 protected:
  void FormActivate() override;
  void FormClose() override;
  bool FormKeyPreview(QWidget* target, QKeyEvent* event) override;

 private:
  QLabel* Hatter;
  QPushButton* BitBtn3;  // "Megnyitás"
  QPushButton* BitBtn2;  // "Új felirat készítése"
  QPushButton* BitBtn4;  // "Fordítás"
  QPushButton* BitBtn1;  // exit (picture only)

  void FormCreate(const QString& firstArgument, const QString& secondArgument);
  void ApplyLayoutMenuItems();
  /// A work window has closed: the menu shows again, or the program ends.
  void WorkWindowLeft(Leaving how, RouteState back);
  /// At the first start of the menu: offers the work crashed sessions left, then opens what the
  /// user took back, one window after another.
  void OfferRecovery();
  void OpenRecovered(const QString& path, const RecoveredWork& work);

  bool recoveryOffered_ = false;
  // The set-up found what the program needs (the film player of the full program).
  bool startupOk_ = false;

  EditorWindow* editor_ = nullptr;
  NewSubtitleWindow* newSubtitle_ = nullptr;
  TranslationWindow* translation_ = nullptr;
};

}  // namespace lumora
