// The editor's current-row fields, keys, navigation, colouring and arrangements.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <vector>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWheelEvent>

#include "editor/editor_window.h"
#include "tests/editor/editor_test_support.h"

namespace lumora::testing {
namespace {

using EditorFields = EditorFixture;

// Builds SubRip text from blocks that already hold their timing line and text. Each block gets a
// counter from 1, CRLF line ends and a blank line after it, so Srt({"A", "B"}) gives
// "1\r\nA\r\n\r\n2\r\nB\r\n\r\n".
QByteArray Srt(std::initializer_list<const char*> blocks) {
  QByteArray out;
  int n = 1;
  for (const char* block : blocks) out += QByteArray::number(n++) + "\r\n" + block + "\r\n\r\n";
  return out;
}

// The CRLF between the two lines reaches the text field as a single newline. The counter counts
// characters, not UTF-8 bytes: "Első sor" is 8 and "Második" is 7, so the label reads "8+7=15
// betű".
TEST_F(EditorFields, row_text_shows_its_lines_and_the_counter) {
  EditorWindow& editor = Open(Srt({"00:00:01,000 --> 00:00:02,000\r\nElső sor\r\nMásodik"}));
  EXPECT_EQ(Control<QTextEdit>(editor, "szoveg")->toPlainText(), "Első sor\nMásodik");
  EXPECT_EQ(Control<QLabel>(editor, "sordarab")->text(), "8+7=15 betű");
}

// The difference is end minus start. Here 3,500 − 5,000 ms gives "-00:00:01,500", and in the frame
// file 90 − 100 gives "-10". A negative value paints the field's base red.
TEST_F(EditorFields, difference_turns_red_when_negative_in_both_modes) {
  EditorWindow& time = Open(Srt({"00:00:05,000 --> 00:00:03,500\r\nx"}));
  EXPECT_EQ(Control<QLineEdit>(time, "kulonbseg")->text(), "-00:00:01,500");
  EXPECT_EQ(Control<QLineEdit>(time, "kulonbseg")->palette().color(QPalette::Base), QColor(Qt::red));

  // The brace-numbered lines of a ".sub" file make the fields show frame numbers instead of times.
  EditorWindow& frame = Open("{100}{90}x\r\n{1}{5}y\r\n", "film.sub");
  EXPECT_EQ(Control<QLineEdit>(frame, "kulonbseg")->text(), "-10");
  EXPECT_EQ(Control<QLineEdit>(frame, "kulonbseg")->palette().color(QPalette::Base), QColor(Qt::red));
  // On row 1 ({1}{5}) the difference is 5 − 1 = 4, and the base returns to white, so the red is
  // reset as well as set.
  ClickGridRow(Control<QTableView>(frame, "racs"), 1);
  EXPECT_EQ(Control<QLineEdit>(frame, "kulonbseg")->text(), "4");
  EXPECT_EQ(Control<QLineEdit>(frame, "kulonbseg")->palette().color(QPalette::Base), QColor(Qt::white));
}

// The answer to the error box is queued before the click that opens it. Each recorded message
// reads "title|kind|first line|second line". The row keeps its start while the field keeps the
// rejected text, and save stays off because nothing was applied.
TEST_F(EditorFields, applying_refuses_a_bad_value_with_its_message) {
  EditorWindow& editor = Open(Srt({"00:00:01,000 --> 00:00:02,000\r\nx"}));
  Control<QLineEdit>(editor, "kezdes")->selectAll();
  QTest::keyClicks(Control<QLineEdit>(editor, "kezdes"), "25:00:00,000");
  modal_.Press("Bok");
  Control<QPushButton>(editor, "Bertek")->click();
  EXPECT_EQ(modal_.Messages(), QStringList{"Hiba!|hiba|Túl nagy időt ütött be!|Az óra kisebb legyen mint 24!"});
  EXPECT_EQ(editor.Table().Current().Kezdes, "00:00:01,000");
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "25:00:00,000");
  EXPECT_FALSE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
}

// Carets 2, 5 and 8 stand just before the two colons and the comma, where Delete would remove
// them. Carets 3, 6 and 9 stand just after them, where Backspace would. None of the six keys
// changes the text, and no change is left waiting to be applied.
TEST_F(EditorFields, value_keys_keep_the_time_separators) {
  EditorWindow& editor = Open(Srt({"00:00:01,000 --> 00:00:02,000\r\nx"}));
  Control<QLineEdit>(editor, "kezdes")->setFocus();
  for (int caret : {2, 5, 8}) {
    Control<QLineEdit>(editor, "kezdes")->setCursorPosition(caret);
    QTest::keyClick(Control<QLineEdit>(editor, "kezdes"), Qt::Key_Delete);
  }
  for (int caret : {3, 6, 9}) {
    Control<QLineEdit>(editor, "kezdes")->setCursorPosition(caret);
    QTest::keyClick(Control<QLineEdit>(editor, "kezdes"), Qt::Key_Backspace);
  }
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "00:00:01,000");
  EXPECT_FALSE(Control<QPushButton>(editor, "Bertek")->isEnabled());
  // Return in the start field passes the focus on to the end field.
  QTest::keyClick(Control<QLineEdit>(editor, "kezdes"), Qt::Key_Return);
  EXPECT_TRUE(Control<QLineEdit>(editor, "befejezes")->hasFocus());
}

// The end field holds "5" and the caret is after it. Of ":a,0" only the digit is kept, giving
// "50", and the field takes at most six characters.
TEST_F(EditorFields, frame_fields_take_digits_only) {
  EditorWindow& editor = Open("{1}{5}x\r\n", "film.sub");
  Control<QLineEdit>(editor, "befejezes")->setFocus();
  Control<QLineEdit>(editor, "befejezes")->setCursorPosition(1);
  QTest::keyClicks(Control<QLineEdit>(editor, "befejezes"), ":a,0");
  EXPECT_EQ(Control<QLineEdit>(editor, "befejezes")->text(), "50");
  EXPECT_EQ(Control<QLineEdit>(editor, "befejezes")->maxLength(), 6);
}

// Row 0 has one 40-character line, row 1 has three short lines and row 2 has both. Each checkbox
// turns on one rule: Cbtobb colours the long row red and CB3sor colours the three-line rows green.
TEST_F(EditorFields, colouring_marks_long_and_many_lined_rows) {
  const std::string forty(40, 'a');
  EditorWindow& editor =
      Open(Srt({("00:00:01,000 --> 00:00:02,000\r\n" + forty).c_str(), "00:00:03,000 --> 00:00:04,000\r\na\r\nb\r\nc",
                ("00:00:05,000 --> 00:00:06,000\r\n" + forty + "\r\nb\r\nc").c_str()}));
  // A single-line row shows just its count, without the sum form.
  EXPECT_EQ(Control<QLabel>(editor, "sordarab")->text(), "40 betű");
  QAbstractItemModel* grid = Control<QTableView>(editor, "racs")->model();
  // Reads the background of column 3. An invalid QVariant means the model gives no colour for that
  // cell.
  const auto colour = [grid](int row) { return grid->index(row, 3).data(Qt::BackgroundRole); };
  EXPECT_FALSE(colour(0).isValid());
  Control<QCheckBox>(editor, "Cbtobb")->setChecked(true);
  EXPECT_EQ(colour(0).value<QColor>(), QColor(Qt::red));
  EXPECT_FALSE(colour(1).isValid());
  Control<QCheckBox>(editor, "CB3sor")->setChecked(true);
  EXPECT_EQ(colour(1).value<QColor>(), QColor(Qt::green));
  EXPECT_EQ(colour(2).value<QColor>(), QColor(Qt::green));  // green wins
  // Column 0 of row 2 is coloured too, so the colour is not limited to column 3.
  EXPECT_EQ(grid->index(2, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::green));
}

TEST_F(EditorFields, jump_goes_by_position_and_renumbers) {
  EditorWindow& editor = Open("{1}{2}a\r\n{3}{4}b\r\n{5}{6}c\r\n", "film.sub");
  ClickGridRow(Control<QTableView>(editor, "racs"), 1);
  // After the insert, rows 0 and 1 both hold number 1. This lets the jump show whether it goes by
  // number or by position.
  Control<QAction>(editor, "soreleRacs")->trigger();  // the grid menu inserts without renumbering
  ASSERT_EQ(editor.Table().At(1).Sorszam, 1);
  // A target past the last row lands on the last of the four rows, whose start frame is 5.
  Control<QLineEdit>(editor, "Eugras")->setText("9999");
  Control<QPushButton>(editor, "Bugras")->click();
  EXPECT_EQ(editor.Table().RecNo(), 4u);
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "5");
  // Return in the jump field jumps like the button does. Landing on position 2 renumbers the rows,
  // so the current row and grid column 0 read 2 again.
  Control<QLineEdit>(editor, "Eugras")->setText("2");
  QTest::keyClick(Control<QLineEdit>(editor, "Eugras"), Qt::Key_Return);
  EXPECT_EQ(editor.Table().RecNo(), 2u);
  EXPECT_EQ(editor.Table().Current().Sorszam, 2);
  EXPECT_EQ(Control<QTableView>(editor, "racs")->model()->index(1, 0).data().toInt(), 2);
  // Letters are refused, so the field keeps "2".
  QTest::keyClicks(Control<QLineEdit>(editor, "Eugras"), "x");
  EXPECT_EQ(Control<QLineEdit>(editor, "Eugras")->text(), "2");
}

TEST_F(EditorFields, first_last_and_carry_end_to_next_row) {
  EditorWindow& editor = Open("{1}{2}a\r\n{3}{4}b\r\n", "film.sub");
  EXPECT_TRUE(Control<QPushButton>(editor, "Belso")->isVisibleTo(&editor));
  // Butolso moves to the last row, whose start is 3, and Belso then goes back to the first row.
  Control<QPushButton>(editor, "Butolso")->click();
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "3");
  Control<QPushButton>(editor, "Belso")->click();
  // Bvegelso copies the current row's end (2) into the next row's start and moves the cursor
  // there. This changes the data, so save turns on.
  Control<QPushButton>(editor, "Bvegelso")->click();
  EXPECT_EQ(editor.Table().RecNo(), 2u);
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "2");
  EXPECT_TRUE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
  Control<QPushButton>(editor, "Bvegelso")->click();  // on the last row there is no next row
  EXPECT_EQ(editor.Table().RecNo(), 2u);
  EXPECT_EQ(editor.Table().Current().Kezdes, "2");
}

// A wheel delta of −120 is one notch towards the user. It moves the current row one step down,
// from RecNo 1 to 2, and the fields follow to start 3. The grid must hold the focus first, which
// the ASSERT checks.
TEST_F(EditorFields, mouse_wheel_moves_the_grid_row_by_row) {
  EditorWindow& editor = Open("{1}{2}a\r\n{3}{4}b\r\n{5}{6}c\r\n", "film.sub");
  Control<QTableView>(editor, "racs")->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), Control<QTableView>(editor, "racs"));
  QWheelEvent towardsUser({10, 10}, {10, 10}, {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Control<QTableView>(editor, "racs")->viewport(), &towardsUser);
  EXPECT_EQ(editor.Table().RecNo(), 2u);
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "3");
}

// Typed letters leave the file name as it was read, and the first key hands the focus to the
// browse button instead.
TEST_F(EditorFields, file_name_field_sends_the_focus_to_browse) {
  EditorWindow& editor = Open("{1}{2}a\r\n", "film.sub");
  Control<QLineEdit>(editor, "Efilenev")->setFocus();
  QTest::keyClicks(Control<QLineEdit>(editor, "Efilenev"), "abc");
  EXPECT_EQ(Control<QLineEdit>(editor, "Efilenev")->text(), "film.sub");
  EXPECT_TRUE(Control<QPushButton>(editor, "Btallozas")->hasFocus());
}

// The first Escape only drops the typed "5": it restores the row's "1" and disables Bertek. The
// second Escape, with nothing typed, must neither close the window, change the row nor put
// RouteState into Ending.
TEST_F(EditorFields, escape_drops_the_values_typed_and_nothing_more) {
  EditorWindow& editor = Open("{1}{2}a\r\n", "film.sub");
  QLineEdit* start = Control<QLineEdit>(editor, "kezdes");
  start->setFocus();
  start->end(false);
  QTest::keyClicks(start, "5");
  EXPECT_EQ(start->text(), "15");
  EXPECT_TRUE(Control<QPushButton>(editor, "Bertek")->isEnabled());
  QTest::keyClick(start, Qt::Key_Escape);
  EXPECT_EQ(start->text(), "1");
  EXPECT_FALSE(Control<QPushButton>(editor, "Bertek")->isEnabled());
  QTest::keyClick(start, Qt::Key_Escape);
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.Table().At(0).Kezdes, "1");
  EXPECT_NE(State().RouteState, RouteState::Ending);
}

// The Info menu is found by its shown text. For it and for the grid's pop-up menu, Escape must
// close only the menu, and the same holds for the fps list. No message box may appear on the way.
TEST_F(EditorFields, escape_in_an_open_menu_or_list_closes_only_that) {
  EditorWindow& editor = Open("{1}{2}a\r\n", "film.sub");
  QMenu* infoMenu = nullptr;
  for (QAction* top : Control<QMenuBar>(editor, "menu")->actions()) {
    if (ShownText(top) == "Info") infoMenu = top->menu();
  }
  ASSERT_NE(infoMenu, nullptr);
  for (QMenu* open : {infoMenu, Control<QMenu>(editor, "RacsPM")}) {
    open->popup(editor.mapToGlobal(QPoint(300, 300)));
    ASSERT_TRUE(open->isVisible());
    QTest::keyClick(open, Qt::Key_Escape);
    EXPECT_FALSE(open->isVisible()) << open->objectName().toStdString();
    EXPECT_TRUE(editor.isVisible()) << open->objectName().toStdString();
  }
  Control<QComboBox>(editor, "cbFps")->showPopup();
  QTest::keyClick(Control<QComboBox>(editor, "cbFps")->view(), Qt::Key_Escape);
  EXPECT_FALSE(Control<QComboBox>(editor, "cbFps")->view()->isVisible());
  EXPECT_TRUE(editor.isVisible());
  EXPECT_TRUE(modal_.Messages().isEmpty());
}

// Return moves from start to end, and with the caret after "20", typing "5" gives "205". A second
// Return moves to Bertek, and Return there applies the value, so Bertek turns off and save turns
// on.
TEST_F(EditorFields, enter_chain_from_start_to_end_ends_in_applying) {
  EditorWindow& editor = Open("{10}{20}a\r\n", "film.sub");
  Control<QLineEdit>(editor, "kezdes")->setFocus();
  QTest::keyClick(Control<QLineEdit>(editor, "kezdes"), Qt::Key_Return);
  EXPECT_TRUE(Control<QLineEdit>(editor, "befejezes")->hasFocus());
  Control<QLineEdit>(editor, "befejezes")->setCursorPosition(2);
  QTest::keyClicks(Control<QLineEdit>(editor, "befejezes"), "5");
  QTest::keyClick(Control<QLineEdit>(editor, "befejezes"), Qt::Key_Return);
  ASSERT_TRUE(Control<QPushButton>(editor, "Bertek")->hasFocus());
  QTest::keyClick(Control<QPushButton>(editor, "Bertek"), Qt::Key_Return);
  EXPECT_EQ(editor.Table().Current().Befejezes, "205");
  EXPECT_FALSE(Control<QPushButton>(editor, "Bertek")->isEnabled());
  EXPECT_TRUE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
}

// The larger arrangement keeps the grid 745 wide and lets its height follow the screen: 513 on
// 1024x768, 515 on 1280x1024 and 487 on 1100x700.
TEST_F(EditorFields, arrangements_follow_the_screen) {
  EXPECT_EQ(Control<QTableView>(Open("{1}{2}a\r\n", "a.sub", {1024, 768}), "racs")->geometry().size(), QSize(745, 513));
  EXPECT_EQ(Control<QTableView>(Open("{1}{2}a\r\n", "a.sub", {1280, 1024}), "racs")->geometry().size(),
            QSize(745, 515));
  EXPECT_EQ(Control<QTableView>(Open("{1}{2}a\r\n", "a.sub", {1100, 700}), "racs")->geometry().size(), QSize(745, 487));
  // An 800x600 screen gets the small arrangement, with a grid only 273 high.
  EditorWindow& small = Open("{1}{2}a\r\n", "a.sub", {800, 600});
  // It fills the screen as a maximised window, so the grid gives up what the frame takes.
  EXPECT_EQ(small.frameGeometry(), QRect(0, 0, 800, 600));
  EXPECT_EQ(Control<QTableView>(small, "racs")->height(), 273);
  EXPECT_EQ(Control<QTableView>(small, "racs")->geometry().right(),
            small.width() - 8);  // the designed margin on the right
  // The menu item of the active arrangement is disabled and the other one is enabled.
  EXPECT_FALSE(Control<QAction>(small, "Felbonts1")->isEnabled());
  EXPECT_TRUE(Control<QAction>(small, "Felbonts2")->isEnabled());
}

// For each arrangement, the places of the main layout and those beside the film are checked
// together. Every place name must match exactly one widget, and its designed right edge must fit
// inside its parent.
TEST_F(EditorFields, every_place_of_both_arrangements_names_one_control_that_stays_inside_the_window) {
  EditorWindow& editor = Open("{1}{2}a\r\n", "a.sub", {1280, 1024});
  for (const LayoutMode mode : {LayoutMode::Layout1024x768, LayoutMode::Layout800x600}) {
    std::vector<EditorPlace> places(EditorLayout(mode).begin(), EditorLayout(mode).end());
    places.insert(places.end(), EditorPlacesBesideFilm(mode).begin(), EditorPlacesBesideFilm(mode).end());
    for (const EditorPlace& place : places) {
      // The name is built from its data pointer and size, so no terminating zero is needed.
      const QString name = QString::fromUtf8(place.name.data(), static_cast<qsizetype>(place.name.size()));
      const QList<QWidget*> found = editor.findChildren<QWidget*>(name);
      ASSERT_EQ(found.size(), 1) << name.toStdString();
      // The designed places themselves: the narrowing and the extra height only shrink or grow them.
      const QWidget* parent = found[0]->parentWidget();
      // Places directly on the window are measured against the designed window width, 808 or 1012,
      // not its current width. Places inside a child widget are measured against that child's
      // width.
      const int width = parent == &editor ? (mode == LayoutMode::Layout800x600 ? 808 : 1012) : parent->width();
      EXPECT_LE(place.x + place.width, width) << name.toStdString();
    }
  }
}

// Bmegse answers the question with cancel, so the 1024x768 arrangement and its 745-wide grid stay.
TEST_F(EditorFields, layout_menu_asks_and_switches) {
  EditorWindow& editor = Open("{1}{2}a\r\n", "a.sub", {1280, 1024});
  modal_.Press("Bmegse");
  Control<QAction>(editor, "Felbonts1")->trigger();
  EXPECT_EQ(State().LayoutMode, LayoutMode::Layout1024x768);
  EXPECT_EQ(Control<QTableView>(editor, "racs")->width(), 745);

  // Bigen confirms. The small arrangement takes over with a 609x273 grid, the menu items swap and
  // the window stays open. The recorded question has an empty second line.
  modal_.Press("Bigen");
  Control<QAction>(editor, "Felbonts1")->trigger();
  EXPECT_EQ(State().LayoutMode, LayoutMode::Layout800x600);
  EXPECT_EQ(Control<QTableView>(editor, "racs")->geometry().size(), QSize(609, 273));
  EXPECT_FALSE(Control<QAction>(editor, "Felbonts1")->isEnabled());
  EXPECT_TRUE(Control<QAction>(editor, "Felbonts2")->isEnabled());
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(modal_.Messages()[0],
            "Felbontás átállítása!|kerdes|Biztos át akar térni a 800x600-as programbéli felbontásra?|");
}

// On an 800x600 screen the larger arrangement is refused with an info box, and the mode does not
// change.
TEST_F(EditorFields, layout_menu_refuses_1024_on_a_small_screen) {
  EditorWindow& editor = Open("{1}{2}a\r\n", "a.sub", {800, 600});
  Control<QAction>(editor, "Felbonts2")->trigger();
  EXPECT_EQ(modal_.Messages(), QStringList{"Felbontás átállítása!|info|Túl kicsi a képernyő felbontása ahhoz,|hogy "
                                           "átállítsam a program felbontását!"});
  EXPECT_EQ(State().LayoutMode, LayoutMode::Layout800x600);
}

}  // namespace
}  // namespace lumora::testing

namespace lumora::testing {
namespace {

// Ctrl+S from the text field saves at once. The "!" typed at End reaches the file without Bertek,
// and the CRLF line ends are kept.
TEST_F(EditorFields, the_usual_keys_save_open_and_search) {
  EditorWindow& editor = Open("{10}{20}egy\r\n{30}{40}ketto\r\n{50}{60}egy ujra\r\n", "film.sub");
  QTextEdit* text = Control<QTextEdit>(editor, "szoveg");
  text->setFocus();
  QTest::keyClick(text, Qt::Key_End);
  QTest::keyClicks(text, "!");
  QTest::keyClick(text, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(ReadBytes(PathOf("film.sub")), "{10}{20}egy!\r\n{30}{40}ketto\r\n{50}{60}egy ujra\r\n");

  // Ctrl+F on the grid moves the focus to the search field. F3 there searches onward from row 0,
  // skips row 1 ("ketto") and lands on index 2.
  QTest::keyClick(Control<QTableView>(editor, "racs"), Qt::Key_F, Qt::ControlModifier);
  ASSERT_EQ(editor.focusWidget(), Control<QLineEdit>(editor, "Ekereses"));
  QTest::keyClicks(Control<QLineEdit>(editor, "Ekereses"), "egy");
  QTest::keyClick(Control<QLineEdit>(editor, "Ekereses"), Qt::Key_F3);
  EXPECT_EQ(editor.Table().CurrentIndex(), 2u);  // the next row holding "egy" after the first

  // Ctrl+O opens the open dialog, and the test closes it again.
  QTest::keyClick(Control<QTableView>(editor, "racs"), Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(Windows().openDialog->isVisible());  // "Tallózás": the open dialog beside the editor
  Windows().openDialog->close();
}

}  // namespace
}  // namespace lumora::testing
