#pragma once
// The translation window's tests: entering it from the main menu, choosing files in the open
// dialog, loading a project.
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "app/main_menu_window.h"
#include "tests/editor/editor_test_support.h"
#include "translation/translation_project_window.h"
#include "translation/translation_window.h"

namespace lumora::testing {

/// The whole program entered at its translation window, with scripts for its file choices.
class TranslationFixture : public EditorRouteFixture {
 protected:
  TranslationWindow& Window() { return *Windows().translation; }
  TranslationProjectWindow& Project() { return *Windows().translationProject; }
  QTableView* Grid(TranslationWindow::Side side) {
    return Control<QTableView>(Window(), side == TranslationWindow::Side::E ? "Racsef" : "Racsff");
  }
  // The main menu's "Fordítás"; the window stays open for the test.
  void Enter(QSize screen = {1024, 768}) {
    Start(screen);
    LeaveOpen("TForditas");
    Control<QPushButton>(*Windows().mainMenu, "BitBtn4")->click();
  }
  // Script for the open dialog: pick a file of the temporary folder.
  void Choose(const QString& name) {
    modal_.Then("TKereses", [this, name](Form& form) {
      auto& dialog = static_cast<OpenDialog&>(form);
      dialog.browser->SetDirectory(dir_.path());
      ClickListItem(Control<QListWidget>(dialog, "filelistbox"), name);
      Control<QPushButton>(dialog, "megnyitas")->click();
    });
  }
  // Script for the open dialog: a file that is refused, then, the dialog still open, another.
  void ChooseRefusedThen(const QString& refused, const QString& taken) {
    modal_.Then("TKereses", [this, refused, taken](Form& form) {
      auto& dialog = static_cast<OpenDialog&>(form);
      dialog.browser->SetDirectory(dir_.path());
      ClickListItem(Control<QListWidget>(dialog, "filelistbox"), refused);
      Control<QPushButton>(dialog, "megnyitas")->click();
      ASSERT_TRUE(dialog.isVisible());
      ClickListItem(Control<QListWidget>(dialog, "filelistbox"), taken);
      Control<QPushButton>(dialog, "megnyitas")->click();
      EXPECT_FALSE(dialog.isVisible());
    });
  }
  // "Project megnyitása", both files chosen (or an empty translation), then "Betöltés".
  void LoadProject(const QString& original, const QString& translated) {
    modal_.Then("TFordElott", [this, original, translated](Form& form) {
      Choose(original);
      Control<QPushButton>(form, "K1")->click();
      if (translated.isEmpty()) {
        Control<QRadioButton>(form, "Ferb2")->click();
      } else {
        Control<QRadioButton>(form, "Ferb1")->click();
        Choose(translated);
        Control<QPushButton>(form, "K2")->click();
      }
      ASSERT_TRUE(Control<QPushButton>(form, "BFetovabb")->isEnabled());
      Control<QPushButton>(form, "BFetovabb")->click();
    });
    Control<QPushButton>(Window(), "BitBtn3")->click();
  }
};

}  // namespace lumora::testing
