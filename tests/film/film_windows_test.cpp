// The film panel and the AVI chooser as the user reaches them, with a scripted player: opening a
// film, the counter, taking values from the film, the information, closing, and the subtitle
// drawn over the film.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "editor/film_panel.h"
#include "film/avi_chooser_window.h"
#include "tests/editor/editor_test_support.h"
#include "tests/support/avi_writer.h"
#include "tests/support/scripted_player.h"

namespace lumora::testing {
namespace {

class FilmPanel : public EditorFixture {
 protected:
  // The fixture's player pointer is aimed at the scripted player, so every film opened in these
  // tests goes through it, and tests can set its position, duration and playability by hand.
  FilmPanel() { filmPlayer_ = &player_; }

  // Writes an AVI of the rate into the temporary folder.
  QString Avi(const QString& name, std::uint32_t rate = 25, std::uint32_t scale = 1) {
    test_avi::Film film;
    film.rate = rate;
    film.scale = scale;
    test_avi::WriteFile(PathOf(name).toStdString(), test_avi::PlayableAvi(film));
    return PathOf(name);
  }
  // Opens the subtitle, then the film through "Film betöltése" and the chooser.
  EditorWindow& OpenWithFilm(const QByteArray& subtitle, const QString& name, const QString& film = "film.avi") {
    // The file is written only when it is missing, so opening a second subtitle with the same film
    // reuses the one already in the folder.
    if (!QFile::exists(PathOf(film))) Avi(film);
    EditorWindow& editor = Open(subtitle, name);
    ChooseFilm(editor, film);
    // The duration is set after the film is chosen. Later ticks read 60 s from it, which is 1500
    // frames at 25 fps.
    player_.duration = 60'000;
    return editor;
  }
  void ChooseFilm(EditorWindow& editor, const QString& film) {
    // Pointing the last directory at the temporary folder makes the chooser list the files the
    // test has just written.
    State().LastDirectory = dir_.path().toStdString();
    // The handler must be queued before the click, because the chooser is shown modally and runs
    // it while the click is still being handled.
    modal_.Then("TAviKi", [film](Form& form) {
      ClickListItem(Control<QListWidget>(form, "filelistbox2"), film);
      Control<QPushButton>(form, "BopenFilm")->click();
    });
    Control<QPushButton>(editor, "Bfilm")->click();
  }
  // The counter's tick, as its timer gives it.
  static void Tick(EditorWindow& editor) { editor.findChild<lumora::FilmPanel*>()->CounterTick(); }
  QString Counter(EditorWindow& editor) {
    Tick(editor);
    return Control<QLabel>(editor, "IdoFrame")->text();
  }

  ScriptedPlayer player_;
};

TEST_F(FilmPanel, counts_frames_and_time_and_takes_the_position_as_a_value) {
  EditorWindow& editor = OpenWithFilm("{10}{20}a\r\n{30}{40}b\r\n", "film.sub");
  EXPECT_EQ(player_.Source(), PathOf("film.avi"));
  EXPECT_TRUE(player_.playing);
  EXPECT_EQ(Control<QComboBox>(editor, "cbFps")->currentText(), "25");
  player_.position = 10'500;
  // 10'500 ms × 25 / 1000 = 262.5, shown as frame 262; 60'000 ms gives 1500 frames.
  EXPECT_EQ(Counter(editor), "262 / 1500");
  Control<QPushButton>(editor, "SBkezdo")->click();
  // The start button writes the counter's frame into the current row's start and its edit box, and
  // enables saving.
  EXPECT_EQ(editor.Table().At(0).Kezdes, "262");
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "262");
  EXPECT_TRUE(Control<QPushButton>(editor, "Bmentes")->isEnabled());

  EditorWindow& times = OpenWithFilm("1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n\r\n", "times.srt", "other.avi");
  player_.position = 3'723'500;
  player_.duration = 4'000'000;
  // In time mode the position prints as hours:minutes:seconds,ms; 4'000'000 ms gives the length
  // 1:06:40,000.
  EXPECT_EQ(Counter(times), "01:02:03,500 / 1:06:40,000");
  Control<QAction>(times, "BeBefejezoEr")->trigger();
  EXPECT_EQ(times.Table().At(0).Befejezes, "01:02:03,500");
}

TEST_F(FilmPanel, end_and_next_start_appends_a_row_after_the_last) {
  EditorWindow& editor = OpenWithFilm("{10}{20}a\r\n{30}{40}b\r\n", "film.sub");
  ClickGridRow(Control<QTableView>(editor, "racs"), 0);
  player_.position = 2'000;
  // At 2'000 ms, frame 50 ends the selected row and starts the next. The current row moves to that
  // next row, so a second press at 4'000 ms (frame 100) ends row 1 and appends a third row with
  // only a start.
  Control<QPushButton>(editor, "SBkezdbefejez")->click();
  EXPECT_EQ(editor.Table().At(0).Befejezes, "50");
  EXPECT_EQ(editor.Table().At(1).Kezdes, "50");
  EXPECT_EQ(editor.Table().CurrentIndex(), 1u);
  player_.position = 4'000;
  Control<QPushButton>(editor, "SBkezdbefejez")->click();
  ASSERT_EQ(editor.Table().RecordCount(), 3u);
  EXPECT_EQ(editor.Table().At(1).Befejezes, "100");
  EXPECT_EQ(editor.Table().At(2).Kezdes, "100");
  EXPECT_EQ(editor.Table().At(2).Befejezes, "");
  EXPECT_EQ(editor.Table().At(2).Sorszam, 3);
  EXPECT_EQ(editor.Table().CurrentIndex(), 2u);
  // A double click on a row takes the film to its start.
  QTableView* grid = Control<QTableView>(editor, "racs");
  const QPoint row0 = grid->visualRect(grid->model()->index(0, 1)).center();
  // A single click selects the row first; the double click then seeks the player to that row's
  // start.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row0);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, row0);
  EXPECT_EQ(player_.position, 400);  // frame 10 at 25 fps
}

TEST_F(FilmPanel, the_same_film_twice_and_information_before_the_first_tick) {
  EditorWindow& editor = OpenWithFilm("{10}{20}a\r\n", "film.sub");
  Control<QAction>(editor, "Filminfo")->trigger();
  // Before the first tick the film's details are not yet known, so the information asks the user
  // to wait.
  EXPECT_EQ(modal_.Shown().back().texts, (QStringList{"Még nem elérhető ez a lekérdezés!", "info"}));
  player_.position = 1'000;
  Tick(editor);
  Control<QAction>(editor, "Filminfo")->trigger();
  EXPECT_TRUE(modal_.Shown().back().texts.front().startsWith("Név: " + PathOf("film.avi") +
                                                             "\r\nFelbontás: 16x16\r\nMéret: 0 MB\r\nFPS: 25\r\n"
                                                             "Teljes hossz: 01:00,000\r\nTeljes Frame: 1500\r\n"));
  EXPECT_EQ(modal_.Shown().back().texts.last(), "info");  // plain information, not an error
  // Choosing the film that is already loaded leaves it open and only shows a notice.
  ChooseFilm(editor, "film.avi");
  EXPECT_TRUE(modal_.Messages().contains("Film megnyitása|info|Ez a film be van töltve|Válasszon másikat!"));
}

TEST_F(FilmPanel, closing_the_film_switches_its_commands_off) {
  EditorWindow& editor = OpenWithFilm("{10}{20}a\r\n", "film.sub");
  player_.position = 5'000;
  // A tick at 5'000 ms fills the counter first, so the "0 / 0" checked below shows that closing
  // resets it.
  Counter(editor);
  Control<QAction>(editor, "Fbezar")->trigger();
  EXPECT_EQ(player_.Source(), "");
  EXPECT_FALSE(player_.playing);
  for (const char* item : {"Fbezar", "Filminfo", "Feliratshow"}) {
    EXPECT_FALSE(Control<QAction>(editor, item)->isEnabled()) << item;
  }
  EXPECT_FALSE(Control<QPushButton>(editor, "SBkezdo")->isVisible());
  EXPECT_EQ(Control<QLabel>(editor, "IdoFrame")->text(), "0 / 0");
}

// Leaving the editor stops the counter; coming back with the film still open brings it back.
TEST_F(FilmPanel, the_counter_follows_the_film_after_every_way_back_into_the_editor) {
  EditorWindow& editor = OpenWithFilm("{10}{20}a\r\n", "film.sub");
  auto* counterTimer = editor.findChild<QTimer*>("Timer2");
  ASSERT_TRUE(counterTimer);
  EXPECT_TRUE(counterTimer->isActive());
  // Going back hides the editor and stops the counter's timer.
  Control<QPushButton>(editor, "Bvissza")->click();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_FALSE(counterTimer->isActive());

  // An empty handler answers the subtitle form that starting anew shows, so the start is not held
  // up by it.
  modal_.Then("TFelirat", [](Form&) {});
  // Starting a new subtitle in time mode with the film still open restarts the counter timer.
  editor.StartNew(TimingMode::Time);
  EXPECT_TRUE(counterTimer->isActive());
  player_.position = 23'639;
  Control<QAction>(editor, "Lejtszs2")->trigger();
  // The position is printed in time mode: 23'639 ms is 00:00:23,639, and the 60 s length is
  // 01:00,000.
  EXPECT_EQ(Counter(editor), "00:00:23,639 / 01:00,000");
}

TEST_F(FilmPanel, a_film_that_cannot_be_played_says_so_and_stays_closed) {
  // A player marked unplayable makes opening fail. The error is shown, the film's commands stay
  // off and the chooser closes.
  player_.playable = false;
  Avi("film.avi");
  EditorWindow& editor = Open("{10}{20}a\r\n", "film.sub");
  ChooseFilm(editor, "film.avi");
  EXPECT_EQ(modal_.Shown().back().texts,
            (QStringList{"A filmet nem tudom lejátszani!\r\nLehet, hogy nincs fent a hozzá való kodek!", "hiba"}));
  EXPECT_FALSE(Control<QAction>(editor, "Filminfo")->isEnabled());
  EXPECT_FALSE(Control<QPushButton>(editor, "SBplay")->isVisible());
  EXPECT_FALSE(Windows().aviChooser->isVisible());
}

TEST_F(FilmPanel, the_subtitle_of_the_playing_position_is_drawn_over_the_film) {
  // The rows use "|" as a line break and include a lone "<" and two overlapping rows, so the cases
  // below cover each of these.
  EditorWindow& editor = OpenWithFilm(
      "{25}{50}<i>egy</i>|ketto\r\n{100}{125}a < b\r\n{200}{300}hosszu\r\n{250}{260}benne\r\n", "film.sub");
  Control<QPushButton>(editor, "SBSub")->click();
  EXPECT_TRUE(Control<QAction>(editor, "Feliratshow")->isChecked());
  EXPECT_TRUE(Control<QPushButton>(editor, "SBNonSub")->isVisible());
  const struct {
    qint64 position;
    QString html;
  } cases[] = {
      {900, ""},                       // frame 22: before any row
      {1'000, "<i>egy</i><br>ketto"},  // frame 25: the start counts
      {2'000, "<i>egy</i><br>ketto"},  // frame 50: the end counts too
      {2'040, ""},                     // frame 51
      {4'000, "a &lt; b"},             // a lone "<" is text
      {10'000, "benne"},               // frame 250: the later start of two overlapping rows
      {11'000, "hosszu"},              // frame 275
  };
  // Each position is a millisecond value; at 25 fps, 900 ms is frame 22.5, counted as 22.
  for (const auto& c : cases) {
    player_.position = c.position;
    Tick(editor);
    EXPECT_EQ(player_.subtitle, c.html) << c.position;
  }
  // Switching the subtitle off clears what is drawn over the film and unchecks the menu item.
  Control<QPushButton>(editor, "SBNonSub")->click();
  EXPECT_EQ(player_.subtitle, "");
  EXPECT_FALSE(Control<QAction>(editor, "Feliratshow")->isChecked());
}

TEST_F(FilmPanel, hiding_the_panel_gives_the_grid_the_player_s_place) {
  EditorWindow& editor = Open("{10}{20}a\r\n", "film.sub");
  EXPECT_TRUE(Control<QWidget>(editor, "wmp1")->isVisible());
  // With the player shown the grid is 257 high. Hiding the panel makes it 513, and showing it
  // again restores 257.
  EXPECT_EQ(Control<QTableView>(editor, "racs")->geometry().size(), QSize(745, 257));
  Control<QAction>(editor, "Fshow")->trigger();
  EXPECT_FALSE(Control<QWidget>(editor, "wmp1")->isVisible());
  EXPECT_FALSE(Control<QAction>(editor, "Fshow")->isChecked());
  EXPECT_EQ(Control<QTableView>(editor, "racs")->geometry().size(), QSize(745, 513));
  Control<QAction>(editor, "Fshow")->trigger();
  EXPECT_TRUE(Control<QWidget>(editor, "wmp1")->isVisible());
  EXPECT_EQ(Control<QTableView>(editor, "racs")->geometry().size(), QSize(745, 257));
}

// The player, its counter and its strip's buttons stand where each arrangement puts them in the
// window, wholly visible: in the 800 arrangement the counter reaches below the player, and the
// player is narrow, so that the grid's text column beside it keeps room to be read.
TEST_F(FilmPanel, the_player_s_controls_stand_where_each_arrangement_puts_them) {
  const struct {
    QSize screen;
    QRect player, counter, firstButton, loadButton;
    int buttonStep;
  } cases[] = {
      {{1024, 768}, {224, 32, 745, 230}, {494, 230, 240, 26}, {228, 234, 26, 24}, {802, 2, 110, 22}, 28},
      {{800, 600}, {194, 32, 206, 286}, {197, 310, 200, 26}, {198, 290, 20, 24}, {692, 2, 100, 22}, 22},
  };
  for (const auto& c : cases) {
    const QString film = QString("%1.avi").arg(c.screen.width());
    Avi(film);
    EditorWindow& editor = Open("{10}{20}a\r\n", "film.sub", c.screen);
    ChooseFilm(editor, film);
    // The menu bar's height is subtracted, so positions are measured from the top of the area
    // below the menu.
    const int top = Control<QMenuBar>(editor, "menu")->sizeHint().height();
    const auto inWindow = [&](const char* name) {
      const QWidget* control = Control<QWidget>(editor, name);
      // The control's origin is mapped into the editor's coordinates and paired with its size.
      return QRect(control->mapTo(&editor, QPoint(0, -top)), control->size());
    };
    SCOPED_TRACE(c.screen.width());
    EXPECT_EQ(inWindow("wmp1"), c.player);
    EXPECT_EQ(inWindow("GBAdatok"), c.counter);
    // The counter's visible region equals its whole rectangle, so nothing covers or clips it.
    EXPECT_EQ(Control<QWidget>(editor, "GBAdatok")->visibleRegion().boundingRect(), QRect({0, 0}, c.counter.size()));
    EXPECT_EQ(inWindow("SBvissza1mp"), c.firstButton);
    // The strip's buttons are spaced by one step. The combined end/start button sits seven steps
    // right of the first, and the subtitle-off button eight.
    EXPECT_EQ(inWindow("SBkezdbefejez"), c.firstButton.translated(7 * c.buttonStep, 0));
    EXPECT_EQ(inWindow("SBNonSub"), c.firstButton.translated(8 * c.buttonStep, 0));
    EXPECT_EQ(inWindow("Bfilm"), c.loadButton);
    // The grid stands clear of the player, its text column at least 150 pixels wide.
    auto* grid = Control<QTableView>(editor, "racs");
    EXPECT_FALSE(inWindow("racs").intersects(c.player));
    EXPECT_GE(grid->columnWidth(3), 150);
  }
}

// The chooser tests reuse the film fixture's helpers and scripted player without adding anything.
class AviChooser : public FilmPanel {};

TEST_F(AviChooser, takes_the_frame_rate_of_an_avi_into_the_list) {
  EditorWindow& editor = Open("{10}{20}a\r\n", "film.sub");
  State().LastDirectory = dir_.path().toStdString();
  const struct {
    std::uint32_t rate, scale;
    QString selected;
  } cases[] = {{25, 1, "25"}, {24'000, 1'001, "23,976"}, {30'000, 1'001, "29,97"}, {50, 1, "29,97"}, {25, 2, "12,5"}};
  for (const auto& c : cases) {
    const QString name = QString("r%1_%2.avi").arg(c.rate).arg(c.scale);
    Avi(name, c.rate, c.scale);
    modal_.Then("TAviKi", [name](Form& form) {
      // Opened from the rate button, the chooser shows its plain open button instead of the
      // film-loading one.
      EXPECT_TRUE(Control<QPushButton>(form, "Bmegnyitas")->isVisible());
      EXPECT_FALSE(Control<QPushButton>(form, "BopenFilm")->isVisible());
      // A double click on the file reads its rate and closes the chooser.
      DoubleClickListItem(Control<QListWidget>(form, "filelistbox2"), name);
    });
    Control<QPushButton>(editor, "BFPS")->click();
    EXPECT_EQ(Control<QComboBox>(editor, "cbFps")->currentText(), c.selected) << name.toStdString();
    EXPECT_FALSE(Windows().aviChooser->isVisible());
  }
  EXPECT_EQ(Control<QComboBox>(editor, "cbFps")->count(), 9);  // 29,97 and 12,5 were added once each

  // The file begins as a RIFF file, but its form type is WAVE rather than AVI, so reading its rate
  // fails.
  WriteBytes(PathOf("nem.avi"), "RIFF....WAVEfmt ");
  modal_.Then("TAviKi", [](Form& form) {
    DoubleClickListItem(Control<QListWidget>(form, "filelistbox2"), "nem.avi");
    // After the failed read the chooser stays open until Escape closes it.
    EXPECT_TRUE(form.isVisible());
    QTest::keyClick(Control<QListWidget>(form, "filelistbox2"), Qt::Key_Escape);
  });
  Control<QPushButton>(editor, "BFPS")->click();
  EXPECT_TRUE(modal_.Messages().contains(
      "Sikertlen kísérlet!|hiba|Hiba a file megnyitásakor!|Valami nincs rendben a file-lal!"));

  // Shown again, it starts with no name and nothing to open, though its list has the focus.
  modal_.Then("TAviKi", [](Form& form) {
    // The form is made active and events are processed so that focus reaches the list before the
    // checks run.
    QApplication::setActiveWindow(&form);
    QCoreApplication::processEvents();
    EXPECT_EQ(Control<QLineEdit>(form, "e11")->text(), "");
    EXPECT_FALSE(Control<QPushButton>(form, "Bmegnyitas")->isEnabled());
    QTest::keyClick(Control<QListWidget>(form, "filelistbox2"), Qt::Key_Return);  // a stray Enter
    // With no file named, Enter opens nothing and the chooser stays open.
    EXPECT_TRUE(form.isVisible());
    QTest::keyClick(Control<QListWidget>(form, "filelistbox2"), Qt::Key_Escape);
  });
  const QString rateBefore = Control<QComboBox>(editor, "cbFps")->currentText();
  Control<QPushButton>(editor, "BFPS")->click();
  // Escaping the chooser leaves the rate box as it was.
  EXPECT_EQ(Control<QComboBox>(editor, "cbFps")->currentText(), rateBefore);
}

// With a film open, the sync window's first point is the current row at the film's position:
// where the user hears the row's line.
TEST_F(FilmPanel, the_sync_window_starts_from_the_film_position) {
  EditorWindow& editor = OpenWithFilm("{10}{20}a\r\n{30}{40}b\r\n", "film.sub");
  // Row index 1 is the second row, which is why the point reads "2. sor".
  ClickGridRow(Control<QTableView>(editor, "racs"), 1);
  player_.position = 10'500;
  modal_.Then("TSzinkron", [](Form& form) {
    // The first sync point pairs the selected row with the film's position: 10'500 ms at 25 fps is
    // frame 262.
    EXPECT_EQ(Control<QListWidget>(form, "Pontok")->item(0)->text(), "2. sor → 262");
    // Going back from the sync window applies nothing, so row 1's start stays 30.
    Control<QPushButton>(form, "Bvissza")->click();
  });
  Control<QPushButton>(editor, "Bszinkron")->click();
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.Table().At(1).Kezdes, "30");
}

}  // namespace
}  // namespace lumora::testing
