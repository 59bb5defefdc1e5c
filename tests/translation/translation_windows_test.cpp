// The translation workspace as the user reaches it: the main menu's entry, the project window,
// loading a project or one side, the open dialog's refusals, the simultaneous mode, the scroll
// bars of both arrangements and leaving.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "app/main_menu_window.h"
#include "tests/translation/translation_test_support.h"
#include "translation/translation_project_window.h"
#include "translation/translation_window.h"

namespace lumora::testing {
namespace {

// SRT entries, each with two text lines: head, continuation and separator rows.
QByteArray Entries(int count, const char* word = "sor") {
  // Each entry is five lines: its number, a timing line, "word i", "masodik" and a blank line, so
  // the table gets a head, a continuation and a separator row per entry.
  QByteArray out;
  for (int i = 1; i <= count; ++i) {
    // Entry i starts and ends inside second i, padded to two digits: entry 3 gives "00:00:03,000
    // --> 00:00:03,500".
    const QByteArray second = QByteArray::number(i).rightJustified(2, '0');
    out += QByteArray::number(i) + "\r\n00:00:" + second + ",000 --> 00:00:" + second + ",500\r\n" + word + " " +
           QByteArray::number(i) + "\r\nmasodik\r\n\r\n";
  }
  // The bytes end in the last entry's blank line, which the reader trims: 3 entries give 9 rows,
  // and 8 are loaded.
  return out;
}

using Translation = TranslationFixture;

// Lines past any field's width, tags around them, accents: what a load and a save must keep.
QByteArray LongTexts() {
  QByteArray accents;
  for (int i = 0; i < 90; ++i) accents += "\xf5";  // "ő" in Windows-1250
  // The second entry ends with a single CR LF and no blank line after it, as a save ends a file,
  // so the saved bytes can equal this value byte for byte.
  return "1\r\n00:00:01,000 --> 00:00:02,000\r\n" + QByteArray(160, 'x') + "\r\n<i>" + accents +
         "</i>\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\n<b>" + QByteArray(100, 'y') + " " + accents +
         "</b>\r\n";
}

TEST_F(Translation, a_load_and_save_keeps_every_text_whole) {
  WriteBytes(PathOf("e.srt"), LongTexts());
  WriteBytes(PathOf("f.srt"), LongTexts());
  Enter();
  // Both sides are loaded from files, so both save buttons are enabled for the saves below.
  LoadProject("e.srt", "f.srt");
  // Emptied first: what is compared is what the saves wrote.
  WriteBytes(PathOf("e.srt"), "");
  WriteBytes(PathOf("f.srt"), "");
  // Each side has its own save button. Both must run, because a skipped save would leave its
  // emptied file and fail its comparison.
  Control<QPushButton>(Window(), "Esave")->click();
  Control<QPushButton>(Window(), "Fsave")->click();
  EXPECT_EQ(ReadBytes(PathOf("e.srt")), LongTexts());
  EXPECT_EQ(ReadBytes(PathOf("f.srt")), LongTexts());
}

TEST_F(Translation, a_real_film_s_subtitle_is_saved_back_with_every_text_byte) {
  const QString corpusFile = QString(LUMORA_SHARED_CORPUS) + "/files/srt/apsp_hu_witcher.srt";
  // Without the shared corpus the test is skipped rather than failed, so the suite still runs
  // where the corpus is absent.
  if (!QFile::exists(corpusFile)) GTEST_SKIP() << "no corpus at " << LUMORA_SHARED_CORPUS;
  QByteArray original = ReadBytes(corpusFile);
  WriteBytes(PathOf("e.srt"), original);
  Enter();
  LoadProject("e.srt", "");
  WriteBytes(PathOf("e.srt"), "");
  Control<QPushButton>(Window(), "Esave")->click();
  // The save writes CR LF where the file had LF, and no blank line after the last entry; every
  // other byte stays, the trailing spaces of 62 lines among them.
  QByteArray expected = original.replace("\r\n", "\n").replace("\n", "\r\n");
  while (expected.endsWith("\r\n\r\n")) expected.chop(2);
  EXPECT_EQ(ReadBytes(PathOf("e.srt")), expected);
}

TEST_F(Translation, the_main_menu_opens_it_and_its_back_button_returns) {
  Enter();
  ASSERT_TRUE(Window().isVisible());
  EXPECT_FALSE(Windows().mainMenu->isVisible());
  Control<QPushButton>(Window(), "Bfvissza")->click();
  EXPECT_FALSE(Window().isVisible());
  EXPECT_TRUE(Windows().mainMenu->isVisible());
  // The back button only hides the window; the program goes on.
  EXPECT_FALSE(programEnded_);
  // Entering a second time needs the same preparation that Enter made, or the window would not
  // stay open for the test.
  LeaveOpen("TForditas");
  Control<QPushButton>(*Windows().mainMenu, "BitBtn4")->click();
  Window().close();  // the close box ends the program
  EXPECT_TRUE(programEnded_);
}

TEST_F(Translation, the_project_window_enables_loading_only_with_what_it_needs) {
  WriteBytes(PathOf("a.srt"), Entries(2));
  WriteBytes(PathOf("b.srt"), Entries(2));
  Enter();
  // The script is queued now and runs when the project dialog opens, on the BitBtn3 click at the
  // end of the test.
  modal_.Then("TFordElott", [this](Form& form) {
    QPushButton* load = Control<QPushButton>(form, "BFetovabb");
    EXPECT_FALSE(load->isEnabled());
    // Choose queues the open dialog's script before K1 opens that dialog, so the script is waiting
    // when it appears.
    Choose("a.srt");
    Control<QPushButton>(form, "K1")->click();
    EXPECT_EQ(Control<QLineEdit>(form, "Eef")->text(), PathOf("a.srt"));
    // The paths are shown, not typed: no Tab stop seems to take typing.
    for (const char* path : {"Eef", "Eff"}) {
      EXPECT_EQ(Control<QLineEdit>(form, path)->focusPolicy(), Qt::NoFocus) << path;
      EXPECT_TRUE(Control<QLineEdit>(form, path)->isReadOnly()) << path;
    }
    EXPECT_FALSE(load->isEnabled());  // a translation file is still missing
    // With Ferb2 an empty translation is built, so the original alone enables loading and the
    // translation's path and button are switched off.
    Control<QRadioButton>(form, "Ferb2")->click();
    EXPECT_TRUE(load->isEnabled());
    EXPECT_FALSE(Control<QLineEdit>(form, "Eff")->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(form, "K2")->isEnabled());
    // Going back to Ferb1 clears the translation's path and needs a file again.
    Control<QRadioButton>(form, "Ferb1")->click();
    EXPECT_FALSE(load->isEnabled());
    EXPECT_TRUE(Control<QLineEdit>(form, "Eff")->text().isEmpty());
    // The translation cannot be the subtitle to translate; the dialog stays for another choice.
    ChooseRefusedThen("a.srt", "b.srt");
    Control<QPushButton>(form, "K2")->click();
    EXPECT_TRUE(
        modal_.Messages().contains("Duplikáció|info|Ezt a feliratot már betöltötte az \"Eredeti felirat\"-hoz!|"));
    EXPECT_EQ(Control<QLineEdit>(form, "Eff")->text(), PathOf("b.srt"));
    EXPECT_TRUE(load->isEnabled());
    QTest::keyClicks(Control<QLineEdit>(form, "Eef"), "x");  // typing is swallowed
    EXPECT_EQ(Control<QLineEdit>(form, "Eef")->text(), PathOf("a.srt"));
    // Button1 leaves the dialog, and the original side below has no records, so nothing was
    // loaded.
    Control<QPushButton>(form, "Button1")->click();
  });
  Control<QPushButton>(Window(), "BitBtn3")->click();
  EXPECT_EQ(Window().Table(TranslationWindow::Side::E).RecordCount(), 0u);
}

TEST_F(Translation, a_new_project_shows_the_last_files_with_betoltes_enabled) {
  WriteBytes(PathOf("a.srt"), Entries(2));
  WriteBytes(PathOf("b.srt"), Entries(2));
  Enter();
  // After this load the dialog, opened again, must show both paths of the project just loaded.
  LoadProject("a.srt", "b.srt");
  modal_.Then("TFordElott", [this](Form& form) {
    EXPECT_EQ(Control<QLineEdit>(form, "Eef")->text(), PathOf("a.srt"));
    EXPECT_EQ(Control<QLineEdit>(form, "Eff")->text(), PathOf("b.srt"));
    EXPECT_TRUE(Control<QPushButton>(form, "BFetovabb")->isEnabled());
    // The same file chosen again leaves it enabled.
    Choose("a.srt");
    Control<QPushButton>(form, "K1")->click();
    EXPECT_TRUE(Control<QPushButton>(form, "BFetovabb")->isEnabled());
    // Escape leaves the dialog without loading anything.
    QTest::keyClick(&form, Qt::Key_Escape);
  });
  Control<QAction>(Window(), "jprojectmegnyits1")->trigger();
  // No step is left waiting, so the open dialog's script queued inside this one ran too.
  EXPECT_EQ(modal_.PendingSteps(), 0u);
}

TEST_F(Translation, a_side_never_loaded_in_this_entry_can_be_neither_saved_nor_typed_into) {
  WriteBytes(PathOf("a.srt"), Entries(2));
  Enter();
  LoadProject("a.srt", "");
  // Leaving and entering again starts a new entry, and the earlier load does not count for it.
  Control<QPushButton>(Window(), "Bfvissza")->click();
  ASSERT_FALSE(Window().isVisible());
  LeaveOpen("TForditas");
  Control<QPushButton>(*Windows().mainMenu, "BitBtn4")->click();
  for (const char* name :
       {"Esave", "Fsave", "BEell", "BFell", "Esorbe", "Fsorbe", "EsorDel", "FsorDel", "BkerE", "BkerF"}) {
    EXPECT_FALSE(Control<QPushButton>(Window(), name)->isEnabled()) << name;
  }
  for (const char* name : {"Button1", "Button2", "Button4", "Button5"}) {
    EXPECT_TRUE(Control<QPushButton>(Window(), name)->isHidden()) << name;
  }
  // Key events reach the grid's focus only when its window is the active one.
  QApplication::setActiveWindow(&Window());
  Grid(TranslationWindow::Side::F)->setFocus();
  // The typing and Ctrl+S must change nothing: the side gets no record, no file is written beside
  // a.srt and no message is shown.
  QTest::keyClicks(Grid(TranslationWindow::Side::F), "ford1");
  QTest::keyClick(Grid(TranslationWindow::Side::F), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Window().Table(TranslationWindow::Side::F).RecordCount(), 0u);
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"a.srt"});
  EXPECT_TRUE(modal_.Messages().isEmpty());
}

// The picture's total opacity: a disabled button must look it.
qint64 Opacity(const QPixmap& pixmap) {
  // Converting to ARGB32 lets qAlpha read a real alpha value for every pixel, whatever format the
  // icon's pixmap had.
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  qint64 sum = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) sum += qAlpha(image.pixel(x, y));
  }
  return sum;
}

TEST_F(Translation, before_any_load_the_search_buttons_look_disabled) {
  Enter();
  for (const char* name : {"BkerE", "BkerF"}) {
    QPushButton* search = Control<QPushButton>(Window(), name);
    EXPECT_FALSE(search->isEnabled()) << name;
    const QIcon icon = search->icon();
    // The disabled picture must carry less than half the opacity of the normal one: a normal sum
    // of 100000 needs a disabled sum below 50000.
    EXPECT_LT(Opacity(icon.pixmap(24, QIcon::Disabled)) * 2, Opacity(icon.pixmap(24, QIcon::Normal))) << name;
  }
}

TEST_F(Translation, a_project_loads_both_sides_or_builds_an_empty_translation) {
  WriteBytes(PathOf("a.srt"), Entries(3));
  WriteBytes(PathOf("b.srt"), Entries(2, "fordítás"));
  Enter();
  LoadProject("a.srt", "b.srt");
  EXPECT_EQ(Window().Table(TranslationWindow::Side::E).RecordCount(),
            8u);  // 3 entries of 3 rows, the last blank trimmed
  // The two entries of b.srt give 6 rows, and 5 remain once the last blank one is trimmed.
  EXPECT_EQ(Window().Table(TranslationWindow::Side::F).RecordCount(), 5u);
  EXPECT_EQ(Control<QLineEdit>(Window(), "Efe")->text(), PathOf("a.srt"));
  EXPECT_EQ(Control<QLineEdit>(Window(), "Eff")->text(), PathOf("b.srt"));
  EXPECT_EQ(Grid(TranslationWindow::Side::E)->model()->rowCount(), 8);
  // These fields show the texts of each side's first row.
  EXPECT_EQ(Control<QLineEdit>(Window(), "Edit2")->text(), "sor 1");
  EXPECT_EQ(Control<QLineEdit>(Window(), "Edit6")->text(), "fordítás 1");
  for (const char* enabled : {"Esave", "Fsave", "Esorbe", "FsorDel", "BEell", "BkerF"}) {
    EXPECT_TRUE(Control<QPushButton>(Window(), enabled)->isEnabled()) << enabled;
  }
  for (const char* item : {"Pem", "Pfm", "Pmm", "Kef", "kff", "DoltE", "MogeF"}) {
    EXPECT_TRUE(Control<QAction>(Window(), item)->isEnabled()) << item;
  }

  // A second load without a translation replaces the translation side with twins of the original's
  // rows: the same starts and empty texts.
  LoadProject("a.srt", "");
  const SubtitleTable& original = Window().Table(TranslationWindow::Side::E);
  const SubtitleTable& empty = Window().Table(TranslationWindow::Side::F);
  ASSERT_EQ(empty.RecordCount(), original.RecordCount());
  for (std::size_t i = 0; i < original.RecordCount(); ++i) {
    EXPECT_EQ(empty.At(i).Kezdes, original.At(i).Kezdes);
    EXPECT_EQ(empty.At(i).Szoveg, "");
  }
  EXPECT_EQ(Control<QLineEdit>(Window(), "Eff")->text(), "");
  EXPECT_EQ(Grid(TranslationWindow::Side::F)->model()->rowCount(), 8);
  // An SRT side shows the "Time" mode; the SUB side below shows "Frame".
  EXPECT_EQ(Control<QLineEdit>(Window(), "EFfm")->text(), "Time");
}

TEST_F(Translation, one_side_reopened_keeps_the_other_and_refuses_the_other_s_file) {
  WriteBytes(PathOf("a.srt"), Entries(3));
  WriteBytes(PathOf("b.srt"), Entries(3, "fordítás"));
  WriteBytes(PathOf("c.sub"), "{1}{2}egy|kettő\r\n{3}{4}három\r\n");
  Enter();
  LoadProject("a.srt", "b.srt");
  // Selecting translation row 4 marks a state that reopening the other side must not touch.
  ClickGridRow(Grid(TranslationWindow::Side::F), 4);
  ASSERT_EQ(Window().Table(TranslationWindow::Side::F).CurrentIndex(), 4u);
  // The translation's own file is refused for the original; another is taken.
  ChooseRefusedThen("b.srt", "c.sub");
  Control<QPushButton>(Window(), "BitBtn2")->click();
  EXPECT_TRUE(
      modal_.Messages().contains("Duplikáció|info|Ezt a feliratot már betöltötte a \"Fordított felirat\"-hoz!|"));
  // Each of the two SUB lines becomes one row, and the bar stays inside the text.
  EXPECT_EQ(Window().Table(TranslationWindow::Side::E).RecordCount(), 2u);
  EXPECT_EQ(Window().Table(TranslationWindow::Side::E).At(0).Szoveg, "egy|kettő");
  EXPECT_EQ(Control<QLineEdit>(Window(), "EEfm")->text(), "Frame");
  EXPECT_TRUE(Control<QPushButton>(Window(), "Button8")->isVisible());  // the line break of a SUB side
  // The translation keeps its 8 rows and its current row 4.
  EXPECT_EQ(Window().Table(TranslationWindow::Side::F).RecordCount(), 8u);
  EXPECT_EQ(Window().Table(TranslationWindow::Side::F).CurrentIndex(), 4u);
}

TEST_F(Translation, the_simultaneous_mode_follows_by_row_number_only_when_on) {
  QByteArray frames;
  for (int i = 1; i <= 14; ++i)
    frames += "{" + QByteArray::number(i * 10) + "}{" + QByteArray::number(i * 10 + 5) + "}e\r\n";
  QByteArray fewer;
  for (int i = 1; i <= 10; ++i)
    fewer += "{" + QByteArray::number(i * 10) + "}{" + QByteArray::number(i * 10 + 5) + "}f\r\n";
  WriteBytes(PathOf("e.sub"), frames);
  WriteBytes(PathOf("f.sub"), fewer);
  Enter();
  LoadProject("e.sub", "f.sub");
  const SubtitleTable& f = Window().Table(TranslationWindow::Side::F);
  // With simultaneous mode on, clicking original row 7 moves the translation to its row 7, matched
  // by number, not by time.
  ClickGridRow(Grid(TranslationWindow::Side::E), 7);
  EXPECT_EQ(f.CurrentIndex(), 7u);
  ClickGridRow(Grid(TranslationWindow::Side::E), 11);  // row 12: the translation has only 10
  // The translation stays where it was when it has no row of that number.
  EXPECT_EQ(f.CurrentIndex(), 7u);
  // The following works both ways: a click on the translation moves the original.
  ClickGridRow(Grid(TranslationWindow::Side::F), 2);
  EXPECT_EQ(Window().Table(TranslationWindow::Side::E).CurrentIndex(), 2u);
  Control<QCheckBox>(Window(), "cb1")->click();  // off
  ClickGridRow(Grid(TranslationWindow::Side::E), 5);
  // Once the mode is off, moving in the original from row 5 to 6 leaves the translation at row 2.
  QTest::keyClick(Grid(TranslationWindow::Side::E), Qt::Key_Down);
  EXPECT_EQ(Window().Table(TranslationWindow::Side::E).CurrentIndex(), 6u);
  EXPECT_EQ(f.CurrentIndex(), 2u);
}

// Each parameter pairs a screen size with the number of rows a grid shows at that size.
class TranslationScrollBars : public Translation, public ::testing::WithParamInterface<std::pair<QSize, int>> {};

TEST_P(TranslationScrollBars, a_grid_offers_its_bar_only_past_the_rows_it_shows) {
  const auto [screen, rowsShown] = GetParam();
  QByteArray lines;
  // One SUB line per row: at 1024×768, fits.sub gets exactly 9 rows and more.sub gets 10.
  for (int i = 1; i <= rowsShown; ++i) lines += "{" + QByteArray::number(i) + "}{" + QByteArray::number(i) + "}x\r\n";
  WriteBytes(PathOf("fits.sub"), lines);
  WriteBytes(PathOf("more.sub"), lines + "{99}{99}y\r\n");
  Enter(screen);
  Choose("fits.sub");
  // BitBtn2 loads the original side alone, and BitBtn4 below loads the translation side alone.
  Control<QPushButton>(Window(), "BitBtn2")->click();
  // Exactly as many rows as the grid shows keep its bar off; one more row makes it appear as
  // needed.
  EXPECT_EQ(Grid(TranslationWindow::Side::E)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  Choose("more.sub");
  Control<QPushButton>(Window(), "BitBtn4")->click();
  EXPECT_EQ(Grid(TranslationWindow::Side::F)->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

// Both screen sizes are checked, each with its own number of rows shown.
INSTANTIATE_TEST_SUITE_P(Arrangements, TranslationScrollBars,
                         ::testing::Values(std::pair{QSize(1024, 768), 9}, std::pair{QSize(800, 600), 7}));

}  // namespace
}  // namespace lumora::testing
