/*
 * Drives the main menu through the shared app fixture, which builds the windows and the
 * application state from a screen size and command-line arguments and records in modal_ each
 * message that would be shown. As the film player test shows, Build can show messages on its own
 * and leaves startup to a later app_->Start(). The tests check the window's fixed size and title,
 * the layout chosen for the screen, the startup file made from the arguments, the texts of the
 * buttons, and the ways startup and the menu end the program.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/main_menu_window.h"
#include "tests/support/app_fixture.h"
#include "tests/support/window_helpers.h"

namespace lumora::testing {
namespace {

class MainMenu : public AppFixture {};

TEST_F(MainMenu, set_up_fixes_size_route_and_startup_file) {
  // The two arguments are expected to be joined with nothing between them, giving "/film/a b.srt";
  // a 1280x1024 screen still gets the 1024x768 layout.
  Build({1280, 1024}, {"/film/a b", ".srt"});
  MainMenuWindow& menu = *Windows().mainMenu;
  EXPECT_EQ(menu.size(), QSize(273, 355));
  EXPECT_EQ(menu.windowTitle(), "Lumora v3.20");
  EXPECT_EQ(State().LayoutMode, LayoutMode::Layout1024x768);
  EXPECT_EQ(State().StartupFile, "/film/a b.srt");
  EXPECT_EQ(State().RouteState, RouteState::InMainMenu);
  EXPECT_EQ(Control<QPushButton>(menu, "BitBtn3")->text(), "Megnyitás");
  EXPECT_EQ(Control<QPushButton>(menu, "BitBtn2")->text(), "Új felirat készítése");
  EXPECT_EQ(Control<QPushButton>(menu, "BitBtn4")->text(), "Fordítás");
  // BitBtn1 has no text, yet clicking it ends the program, as the last test shows.
  EXPECT_EQ(Control<QPushButton>(menu, "BitBtn1")->text(), "");
}

TEST_F(MainMenu, too_small_screen_says_so_and_ends) {
  // 640x480 is below the 800x600 minimum that the message names.
  Start({640, 480});
  EXPECT_EQ(modal_.Messages(),
            QStringList{"Probléma!|hiba|A képernyő felbontása túl kicsi!|Minimum felbontás:800x600"});
  EXPECT_TRUE(programEnded_);
  EXPECT_FALSE(Windows().mainMenu->isVisible());
}

TEST_F(MainMenu, missing_film_player_shows_the_plain_message_and_ends_at_activation) {
  // With the film player not working, the plain message is already shown during Build, but the
  // program ends only once Start runs.
  Build({1024, 768}, {}, /*filmPlayerWorks=*/false);
  ASSERT_EQ(modal_.Shown().size(), 1u);
  EXPECT_EQ(modal_.Shown()[0].name, "PlainMessage");
  EXPECT_TRUE(modal_.Shown()[0].texts[0].startsWith("A program hibával leáll!\r\n"));
  EXPECT_TRUE(modal_.Shown()[0].texts[0].endsWith("\r\nFo"));
  app_->Start();
  EXPECT_TRUE(programEnded_);
}

TEST_F(MainMenu, escape_on_a_button_and_the_exit_button_end_the_program) {
  Start();
  EXPECT_TRUE(Windows().mainMenu->isVisible());
  QTest::keyClick(Control<QPushButton>(*Windows().mainMenu, "BitBtn2"), Qt::Key_Escape);
  EXPECT_TRUE(programEnded_);

  // The flag is reset so that the second Start shows the exit button ends the program on its own.
  programEnded_ = false;
  Start();
  Control<QPushButton>(*Windows().mainMenu, "BitBtn1")->click();
  EXPECT_TRUE(programEnded_);
}

}  // namespace
}  // namespace lumora::testing
