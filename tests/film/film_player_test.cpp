// The film panel with the real player (Qt Multimedia over GStreamer), offscreen: a tiny AVI that
// the test writes itself is opened, plays, and gives its position to a row.
#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "film/avi_chooser_window.h"
#include "film/qt_film_player.h"
#include "tests/editor/editor_test_support.h"
#include "tests/support/avi_writer.h"

namespace lumora::testing {
namespace {

class RealPlayer : public EditorFixture {
 protected:
  RealPlayer() { filmPlayer_ = &player_; }

  QtFilmPlayer player_;
};

TEST_F(RealPlayer, plays_a_written_avi_and_takes_its_position_as_the_start) {
  test_avi::Film film;
  film.frames = 75;  // three seconds at 25 fps
  test_avi::WriteFile(PathOf("proba.avi").toStdString(), test_avi::PlayableAvi(film));
  EditorWindow& editor = Open("{10}{20}a\r\n{30}{40}b\r\n", "film.sub");
  State().LastDirectory = dir_.path().toStdString();
  modal_.Then("TAviKi", [](Form& form) {
    ClickListItem(Control<QListWidget>(form, "filelistbox2"), "proba.avi");
    Control<QPushButton>(form, "BopenFilm")->click();
  });
  Control<QPushButton>(editor, "Bfilm")->click();
  ASSERT_TRUE(Control<QAction>(editor, "Filminfo")->isEnabled()) << modal_.Shown().back().texts.join("|").toStdString();
  EXPECT_EQ(Control<QComboBox>(editor, "cbFps")->currentText(), "25");

  ASSERT_TRUE(QTest::qWaitFor([&] { return player_.Duration() > 0; }, 10'000));
  EXPECT_NEAR(player_.Duration(), 3'000, 50);
  ASSERT_TRUE(QTest::qWaitFor([&] { return player_.Position() >= 400; }, 10'000)) << "the film does not play";

  Control<QPushButton>(editor, "SBpause")->click();
  QTest::qWait(100);
  const qint64 position = player_.Position();
  Control<QPushButton>(editor, "SBkezdo")->click();
  EXPECT_EQ(editor.Table().At(0).Kezdes, std::to_string(position * 25 / 1000));

  Control<QAction>(editor, "Filminfo")->trigger();
  EXPECT_TRUE(modal_.Shown().back().texts.front().contains("Felbontás: 16x16\r\n"))
      << modal_.Shown().back().texts.front().toStdString();
}

}  // namespace
}  // namespace lumora::testing
