// Row operations, formatting, the row clipboard and search, as the user reaches them.
#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>

#include "app/new_subtitle_window.h"
#include "editor/detailed_search_window.h"
#include "tests/editor/editor_test_support.h"

namespace lumora::testing {
namespace {

using EditorRows = EditorFixture;

// Three rows of {start}{end}text with CRLF endings; the last text holds the word the quick search
// below finds in upper case, and its end of 120 is where an appended row starts.
const QByteArray kSub = "{25}{60}egy\r\n{70}{90}kettő\r\n{100}{120}három felirat\r\n";

std::vector<int> Numbers(const EditorWindow& editor) {
  std::vector<int> numbers;
  for (const TableRow& row : editor.Table().Rows()) numbers.push_back(row.Sorszam.value_or(-1));
  return numbers;
}

// A freshly opened file leaves Bmentes disabled. Bbeszuras appends a fourth row from 120 to 130
// numbered 4, moves the cursor and the grid to it, enables Bmentes and focuses szoveg; with
// cburessor checked the next append leaves both value edits empty.
TEST_F(EditorRows, append_takes_the_last_rows_end_and_marks_the_subtitle_changed) {
  EditorWindow& editor = Open(kSub, "film.sub");
  EXPECT_FALSE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
  Control<QPushButton>(editor, "Bbeszuras")->click();
  EXPECT_EQ(editor.Table().RecordCount(), 4u);
  EXPECT_EQ(editor.Table().RecNo(), 4u);
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "120");
  EXPECT_EQ(Control<QLineEdit>(editor, "befejezes")->text(), "130");
  EXPECT_EQ(editor.Table().Current().Sorszam, 4);
  EXPECT_TRUE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
  EXPECT_EQ(Control<QTableView>(editor, "racs")->model()->rowCount(), 4);
  EXPECT_EQ(editor.focusWidget(), Control<QTextEdit>(editor, "szoveg"));  // typing goes into the new row

  Control<QCheckBox>(editor, "cburessor")->setChecked(true);
  Control<QPushButton>(editor, "Bbeszuras")->click();
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "");
  EXPECT_EQ(Control<QLineEdit>(editor, "befejezes")->text(), "");
}

// ClickGridRow takes a zero-based row, so row 1 is the second row (70 to 90): inserting before
// fills the gap 60 to 70 with the first row's number 1. Row 2 is then that same 70 to 90 row, and
// inserting after it fills 90 to 100 with the next row's number 3. After saving, Bujra numbers the
// rows 1 to 5, keeps the cursor on row 4 and leaves Bmentes disabled, and the grid's column 0
// shows the new number.
TEST_F(EditorRows, insert_before_and_after_number_and_fill_the_new_row) {
  EditorWindow& editor = Open(kSub, "film.sub");
  ClickGridRow(Control<QTableView>(editor, "racs"), 1);
  Control<QAction>(editor, "pmsorele")->trigger();
  EXPECT_EQ(editor.Table().RecNo(), 2u);
  EXPECT_EQ(editor.focusWidget(), Control<QTextEdit>(editor, "szoveg"));  // as after "+"
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "60");
  EXPECT_EQ(Control<QLineEdit>(editor, "befejezes")->text(), "70");
  EXPECT_EQ(Numbers(editor), (std::vector<int>{1, 1, 2, 3}));

  ClickGridRow(Control<QTableView>(editor, "racs"), 2);
  Control<QTableView>(editor, "racs")->setFocus();
  Control<QAction>(editor, "sormogeRacs")->trigger();
  EXPECT_EQ(editor.Table().RecNo(), 4u);
  EXPECT_EQ(editor.focusWidget(), Control<QTextEdit>(editor, "szoveg"));
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "90");
  EXPECT_EQ(Control<QLineEdit>(editor, "befejezes")->text(), "100");
  EXPECT_EQ(Numbers(editor), (std::vector<int>{1, 1, 2, 3, 3}));
  EXPECT_TRUE(Control<QPushButton>(editor, "Bmentes")->isEnabled());

  Control<QPushButton>(editor, "Bmentes")->click();
  ASSERT_FALSE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
  Control<QPushButton>(editor, "Bujra")->click();
  EXPECT_EQ(Numbers(editor), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(editor.Table().RecNo(), 4u);
  EXPECT_FALSE(Control<QPushButton>(editor, "Bmentes")->isEnabled());  // renumbering alone is no change to save
  EXPECT_EQ(Control<QTableView>(editor, "racs")->model()->index(4, 0).data().toInt(), 5);
}

// Deleting the only row empties the table; processEvents lets the click's handler run to its end
// before the checks. Btorles, Belemoge, Bmentes and Mentes1 all go off and the value edits clear.
// Calling BtorlesClick on the empty table records the refusal, fields joined by '|', and appending
// brings back one row at 0, with delete and saving on again.
TEST_F(EditorRows, deleting_the_last_row_disables_delete_and_an_empty_table_says_so) {
  EditorWindow& editor = Open("{1}{2}csak egy\r\n", "film.sub");
  EXPECT_TRUE(Control<QPushButton>(editor, "Btorles")->isEnabled());
  QTest::mouseClick(Control<QPushButton>(editor, "Btorles"), Qt::LeftButton);
  QCoreApplication::processEvents();  // the command ends
  EXPECT_TRUE(editor.Table().IsEmpty());
  EXPECT_FALSE(Control<QPushButton>(editor, "Btorles")->isEnabled());
  EXPECT_FALSE(Control<QPushButton>(editor, "Belemoge")->isEnabled());
  // An empty table is nothing a file could keep: "Mentés" is off, and leaving asks nothing.
  EXPECT_FALSE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
  EXPECT_FALSE(Control<QAction>(editor, "Mentes1")->isEnabled());
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "");

  editor.BtorlesClick();
  EXPECT_EQ(modal_.Messages(), QStringList{"Sor törlése|info|Nincs több sor a file-ban, ezért nem tud törölni!|"});

  QTest::mouseClick(Control<QPushButton>(editor, "Bbeszuras"), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(editor.Table().RecordCount(), 1u);
  EXPECT_TRUE(Control<QPushButton>(editor, "Btorles")->isEnabled());
  EXPECT_TRUE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "0");
}

// The editor is shown so that the space key reaches a focused, visible button; PopupMenuEM must
// then be visible with its top at or below the button's bottom edge in global coordinates.
TEST_F(EditorRows, the_insert_menu_opens_from_the_keyboard_too) {
  EditorWindow& editor = Open("{1}{2}a\r\n{3}{4}b\r\n", "film.sub");
  editor.show();
  auto* button = Control<QPushButton>(editor, "Belemoge");
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Space);
  auto* menu = Control<QMenu>(editor, "PopupMenuEM");
  ASSERT_TRUE(menu->isVisible());
  EXPECT_GE(menu->y(), button->mapToGlobal(QPoint(0, button->height())).y());
  menu->hide();
}

// Deleting the third of five rows moves to "d", the row after it, which now sits at grid row 2,
// where the deleted row was.
TEST_F(EditorRows, deleting_a_row_in_the_middle_moves_to_the_row_after_it) {
  EditorWindow& editor = Open("{1}{2}a\r\n{3}{4}b\r\n{5}{6}c\r\n{7}{8}d\r\n{9}{10}e\r\n", "film.sub");
  ClickGridRow(Control<QTableView>(editor, "racs"), 2);
  QTest::mouseClick(Control<QPushButton>(editor, "Btorles"), Qt::LeftButton);
  EXPECT_EQ(editor.Table().Current().Szoveg, "d");
  EXPECT_EQ(Control<QTableView>(editor, "racs")->currentIndex().row(), 2);
}

// Each tag action rewrites the current row's Szoveg and the szoveg editor, and each check mark
// follows its closing tag in the new text; osszesel removes one pair of each kind and clears the
// bold mark, and the edits enable Bmentes.
TEST_F(EditorRows, tag_toggles_wrap_and_unwrap_with_their_check_marks) {
  EditorWindow& editor = Open(kSub, "film.sub");
  Control<QAction>(editor, "dolt")->trigger();
  EXPECT_EQ(editor.Table().Current().Szoveg, "<i>egy</i>");
  EXPECT_TRUE(Control<QAction>(editor, "dolt")->isChecked());
  EXPECT_EQ(Control<QTextEdit>(editor, "szoveg")->toPlainText(), "<i>egy</i>");
  Control<QAction>(editor, "Vastagitott")->trigger();
  EXPECT_EQ(editor.Table().Current().Szoveg, "<b><i>egy</i></b>");
  Control<QAction>(editor, "dolt")->trigger();
  EXPECT_EQ(editor.Table().Current().Szoveg, "<b>egy</b>");
  EXPECT_FALSE(Control<QAction>(editor, "dolt")->isChecked());
  EXPECT_TRUE(Control<QAction>(editor, "Vastagitott")->isChecked());
  Control<QAction>(editor, "osszesel")->trigger();
  EXPECT_EQ(editor.Table().Current().Szoveg, "egy");
  EXPECT_FALSE(Control<QAction>(editor, "Vastagitott")->isChecked());
  EXPECT_TRUE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
}

// A 200-character text is wrapped whole, nothing is reported through modal_, and the underline
// mark is set.
TEST_F(EditorRows, a_tag_wraps_a_long_text_whole) {
  const QByteArray longText(200, 'x');
  EditorWindow& editor = Open("{1}{2}" + longText + "\r\n", "film.sub");
  Control<QAction>(editor, "Alahuzott")->trigger();
  EXPECT_EQ(editor.Table().Current().Szoveg, "<u>" + longText.toStdString() + "</u>");
  EXPECT_TRUE(modal_.Messages().isEmpty());
  EXPECT_TRUE(Control<QAction>(editor, "Alahuzott")->isChecked());
}

// Beillesztes starts disabled because the clipboard is empty. Kivagas empties the first row, shows
// the "0=0 betű" refresh label and enables paste; the text lives in State().RowClipboard, which
// still holds "egy" after pasting into grid row 2, whose column 3 then shows it.
TEST_F(EditorRows, cut_then_paste_moves_a_row_text) {
  EditorWindow& editor = Open(kSub, "film.sub");
  EXPECT_FALSE(Control<QAction>(editor, "Beillesztes")->isEnabled());
  Control<QAction>(editor, "Kivagas")->trigger();
  EXPECT_EQ(editor.Table().Current().Szoveg, "");
  EXPECT_EQ(Control<QLabel>(editor, "sordarab")->text(), "0=0 betű");
  EXPECT_TRUE(Control<QAction>(editor, "Beillesztes")->isEnabled());
  ClickGridRow(Control<QTableView>(editor, "racs"), 2);
  Control<QAction>(editor, "Beillesztes")->trigger();
  EXPECT_EQ(editor.Table().Current().Szoveg, "egy");
  EXPECT_EQ(Control<QTextEdit>(editor, "szoveg")->toPlainText(), "egy");
  EXPECT_EQ(State().RowClipboard, "egy");
  EXPECT_EQ(Control<QTableView>(editor, "racs")->model()->index(2, 3).data().toString(), "egy");
}

// Return in Ekereses searches forward with a to z folded, so "FELIRAT" finds row 3. Searching
// again from the last row does not wrap: the cursor stays and the not-found message carries the
// search text as its last field.
TEST_F(EditorRows, quick_search_folds_a_to_z_and_reports_nothing_found) {
  EditorWindow& editor = Open(kSub, "film.sub");
  EXPECT_TRUE(Control<QLineEdit>(editor, "Ekereses")->isEnabled());
  Control<QLineEdit>(editor, "Ekereses")->setText("FELIRAT");
  QTest::keyClick(Control<QLineEdit>(editor, "Ekereses"), Qt::Key_Return);
  EXPECT_EQ(editor.Table().RecNo(), 3u);
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "100");
  Control<QPushButton>(editor, "Bkeresok")->click();  // from the last row: nothing further
  EXPECT_EQ(editor.Table().RecNo(), 3u);
  EXPECT_EQ(modal_.Messages(), QStringList{"Információ|info|Nincs (több) ilyen: |FELIRAT"});
}

// BKreszletes opens the detailed search as a child of the editor, filled from Ekereses. With
// cbteljes checked "hat" passes over "hatalom" and finds "Hat, hét"; with cbkisnagy also checked
// the next search from row 2 lands on "hat ember". With cbvissza checked and cbkisnagy cleared the
// search runs back to row 2, and from there finds nothing before it, so the cursor stays.
TEST_F(EditorRows, detailed_search_runs_beside_the_editor_with_its_options) {
  EditorWindow& editor = Open("{1}{2}hatalom\r\n{3}{4}Hat, hét\r\n{5}{6}hat ember\r\n", "film.sub");
  Control<QLineEdit>(editor, "Ekereses")->setText("hat");
  Control<QPushButton>(editor, "BKreszletes")->click();
  DetailedSearchWindow& search = *Windows().detailedSearch;
  ASSERT_TRUE(search.isVisible());
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(search.parentWidget(), &editor);  // usable while the editor is modal
  EXPECT_EQ(Control<QLineEdit>(search, "ERkereses")->text(), "hat");

  Control<QCheckBox>(search, "cbteljes")->setChecked(true);
  Control<QPushButton>(search, "Bkeresok")->click();
  EXPECT_EQ(editor.Table().RecNo(), 2u);  // "Hat," is a whole word; case folds
  Control<QCheckBox>(search, "cbkisnagy")->setChecked(true);
  QTest::keyClick(Control<QLineEdit>(search, "ERkereses"), Qt::Key_Return);
  EXPECT_EQ(editor.Table().RecNo(), 3u);
  EXPECT_EQ(Control<QTextEdit>(editor, "szoveg")->toPlainText(), "hat ember");

  Control<QCheckBox>(search, "cbvissza")->setChecked(true);
  Control<QCheckBox>(search, "cbkisnagy")->setChecked(false);
  Control<QPushButton>(search, "Bkeresok")->click();
  EXPECT_EQ(editor.Table().RecNo(), 2u);
  Control<QPushButton>(search, "Bkeresok")->click();  // "hatalom" holds "hat" only inside a word
  EXPECT_EQ(editor.Table().RecNo(), 2u);
  EXPECT_EQ(modal_.Messages(), QStringList{"Információ|info|Nincs (több) ilyen: |hat"});

  // Placed clear of the grid, so that the found row stays in sight.
  EXPECT_FALSE(search.frameGeometry().intersects(editor.GridOnScreen()));
  // The search window must also fit fully inside the 1024 by 768 rectangle at the origin.
  EXPECT_TRUE(QRect(QPoint(0, 0), QSize(1024, 768)).contains(search.frameGeometry()));

  editor.Show();  // the editor's activation closes the search window
  EXPECT_FALSE(search.isVisible());
}

// Start() goes through the new-subtitle window, and the step queued with modal_.Then runs when the
// form named TFelirat comes up, so its checks see the editor of a one-row new subtitle. There the
// grid's pop-up items are off while Bkeresok and Belemoge stay on; inserting after the only row
// starts it at 00:00:01,000 and repeats number 1, since there is no next row. PendingSteps of 0
// shows the step ran.
TEST_F(EditorRows, a_new_subtitle_leaves_the_grid_pop_up_disabled) {
  Start();
  EditorWindow& editor = *Windows().editor;
  modal_.Then("TFelirat", [&editor](Form&) {
    for (QAction* item : {Control<QAction>(editor, "dolt"), Control<QAction>(editor, "soreleRacs"),
                          Control<QAction>(editor, "Kivagas"), Control<QAction>(editor, "Beillesztes")}) {
      EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    }
    EXPECT_TRUE(Control<QPushButton>(editor, "Bkeresok")->isEnabled());
    EXPECT_TRUE(Control<QPushButton>(editor, "Belemoge")->isEnabled());
    Control<QAction>(editor, "pmsormoge")->trigger();
    EXPECT_EQ(editor.Table().RecordCount(), 2u);
    EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "00:00:01,000");
    EXPECT_EQ(editor.Table().Current().Sorszam, 1);  // behind the last row the number repeats
  });
  Control<QPushButton>(*Windows().newSubtitle, "Button1")->click();
  EXPECT_EQ(modal_.PendingSteps(), 0u);
}

}  // namespace
}  // namespace lumora::testing
