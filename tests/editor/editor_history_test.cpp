// The editor's history as the user uses it: Visszavonás and Újra after an edit, a delete, a
// shift of all rows and the Frame/Time switch, with the fields and "Mentés" right afterwards.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>

#include "tests/editor/editor_test_support.h"
#include "timing/detailed_shift_window.h"

namespace lumora::testing {
namespace {

using EditorHistory = EditorFixture;

// The editor closes a step once the event that made it has been handled.
void LetCommandEnd() { QCoreApplication::processEvents(); }

// "Módosítás": the amount typed over the field's, and Enter.
void ShiftAllBy(EditorWindow& editor, const QString& amount) {
  // Selecting all first makes the typed amount replace the field's value instead of joining it.
  QLineEdit* shift = Control<QLineEdit>(editor, "Emodositas");
  shift->setFocus();
  shift->selectAll();
  QTest::keyClicks(shift, amount);
  QTest::keyClick(shift, Qt::Key_Return);
  LetCommandEnd();
}

// Two commands are recorded: row 1's start is edited from 30 to 35, and then row 1 is deleted.
TEST_F(EditorHistory, undo_and_redo_an_edit_and_a_delete) {
  EditorWindow& editor = Open("{10}{20}a\r\n{30}{40}b\r\n{50}{60}c\r\n", "film.sub");
  QAction* undo = Control<QAction>(editor, "Visszavonas");
  QAction* redo = Control<QAction>(editor, "Ujra");
  EXPECT_FALSE(undo->isEnabled());
  ClickGridRow(Control<QTableView>(editor, "racs"), 1);
  QLineEdit* start = Control<QLineEdit>(editor, "kezdes");
  start->setFocus();
  start->selectAll();
  QTest::keyClicks(start, "35");
  QTest::mouseClick(Control<QPushButton>(editor, "Bertek"), Qt::LeftButton);
  LetCommandEnd();
  ASSERT_EQ(editor.Table().At(1).Kezdes, "35");
  QTest::mouseClick(Control<QPushButton>(editor, "Btorles"), Qt::LeftButton);
  LetCommandEnd();
  ASSERT_EQ(editor.Table().RecordCount(), 2u);
  EXPECT_TRUE(undo->isEnabled());

  // The first undo brings the deleted row back with the cursor on it, still holding 35. Save stays
  // on because the edit is still in.
  undo->trigger();
  ASSERT_EQ(editor.Table().RecordCount(), 3u);
  EXPECT_EQ(editor.Table().CurrentIndex(), 1u);
  EXPECT_EQ(start->text(), "35");
  EXPECT_TRUE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
  // The second undo reaches the file as read, so both save and undo turn off.
  undo->trigger();
  EXPECT_EQ(editor.Table().At(1).Kezdes, "30");
  EXPECT_EQ(start->text(), "30");
  EXPECT_FALSE(Control<QPushButton>(editor, "Bmentes")->isEnabled());  // back to the file as read
  EXPECT_FALSE(undo->isEnabled());
  // Redo replays the steps in order, the edit first and then the delete, after which nothing is
  // left to redo.
  redo->trigger();
  EXPECT_EQ(editor.Table().At(1).Kezdes, "35");
  EXPECT_TRUE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
  redo->trigger();
  EXPECT_EQ(editor.Table().RecordCount(), 2u);
  EXPECT_FALSE(redo->isEnabled());
}

// At 25 fps, the shift of all rows adds 10 frames (100 becomes 110). The switch to Time then turns
// row 0's 35 frames into 35/25 = 1.4 s.
TEST_F(EditorHistory, undo_a_shift_of_all_rows_and_the_frame_time_switch) {
  EditorWindow& editor = Open("{25}{50}a\r\n{100}{125}b\r\n", "film.sub");
  Control<QComboBox>(editor, "cbFps")->setCurrentText("25");
  ShiftAllBy(editor, "10");
  ASSERT_EQ(editor.Table().At(1).Kezdes, "110");
  QComboBox* mode = Control<QComboBox>(editor, "beosztas");
  mode->setCurrentText("Time");
  // Qt emits textActivated on a user's choice, not on setCurrentText, so the test emits it to run
  // the switch.
  emit mode->textActivated("Time");
  LetCommandEnd();
  ASSERT_EQ(editor.Table().At(0).Kezdes, "00:00:01,400");

  // Each undo takes back one command. The first restores the frames and "Frame"; the second takes
  // back the shift, which reaches the file as read and turns save off.
  Control<QAction>(editor, "Visszavonas")->trigger();
  EXPECT_EQ(editor.Table().At(0).Kezdes, "35");
  EXPECT_EQ(mode->currentText(), "Frame");
  Control<QAction>(editor, "Visszavonas")->trigger();
  EXPECT_EQ(editor.Table().At(1).Kezdes, "100");
  EXPECT_FALSE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
  // Two redos replay both commands, so row 1's 110 frames at 25 fps become 4.4 s.
  Control<QAction>(editor, "Ujra")->trigger();
  Control<QAction>(editor, "Ujra")->trigger();
  EXPECT_EQ(editor.Table().At(1).Kezdes, "00:00:04,400");
  EXPECT_EQ(mode->currentText(), "Time");
}

// Row 1 is current when the detailed shift runs. With 5 and RBApont chosen, row 0's start and row
// 1's end grow by 5, while row 2 is left as it was.
TEST_F(EditorHistory, a_detailed_shift_is_one_step_apart_from_the_next_command) {
  EditorWindow& editor = Open("{10}{20}a\r\n{30}{40}b\r\n{50}{60}c\r\n", "film.sub");
  ClickGridRow(Control<QTableView>(editor, "racs"), 1);
  LetCommandEnd();
  // The window is taken before the click because its modal loop runs inside the click, where the
  // callback uses it.
  DetailedShiftWindow& window = *Windows().detailedShift;
  // The callback given to modal_ for TReszletes fills in the amount and the option, then presses
  // OK.
  modal_.Then("TReszletes", [&](Form&) {
    QCoreApplication::processEvents();  // a modal window's own loop runs first
    Control<QLineEdit>(window, "Emodositas2")->setText("5");
    Control<QRadioButton>(window, "RBApont")->click();
    Control<QPushButton>(window, "Bmodok")->click();
  });
  QTest::mouseClick(Control<QPushButton>(editor, "Breszletes"), Qt::LeftButton);
  LetCommandEnd();
  ASSERT_EQ(editor.Table().At(0).Kezdes, "15");
  ASSERT_EQ(editor.Table().At(1).Befejezes, "45");
  ASSERT_EQ(editor.Table().At(2).Kezdes, "50");
  // Btorles deletes the current row, which is the second one.
  QTest::mouseClick(Control<QPushButton>(editor, "Btorles"), Qt::LeftButton);  // deletes row 2
  LetCommandEnd();
  ASSERT_EQ(editor.Table().RecordCount(), 2u);

  QAction* undo = Control<QAction>(editor, "Visszavonas");
  // The first undo restores only the deleted row. Its shifted start of 35 shows that the shift was
  // recorded as a step of its own.
  undo->trigger();
  EXPECT_EQ(editor.Table().RecordCount(), 3u);
  EXPECT_EQ(editor.Table().At(1).Kezdes, "35");  // the shift stays
  // The second undo takes back the shift and reaches the file as read, while the cursor stays on
  // the second row.
  undo->trigger();
  EXPECT_EQ(editor.Table().At(0).Kezdes, "10");
  EXPECT_EQ(editor.Table().At(1).Befejezes, "40");
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "30");  // the cursor stays on row 2
  EXPECT_FALSE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
  Control<QAction>(editor, "Ujra")->trigger();
  EXPECT_EQ(editor.Table().At(1).Befejezes, "45");
  EXPECT_TRUE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
}

// Builds n frame rows, where row i runs from i*10 to i*10+5 with the text "s<i>". For example,
// FrameRows(2) is "{10}{15}s1\r\n{20}{25}s2\r\n".
QByteArray FrameRows(int count) {
  QByteArray out;
  for (int i = 1; i <= count; ++i) {
    out += "{" + QByteArray::number(i * 10) + "}{" + QByteArray::number(i * 10 + 5) + "}s" + QByteArray::number(i) +
           "\r\n";
  }
  return out;
}

// After an undo or a redo the cursor stands where the command itself left it.
TEST_F(EditorHistory, undo_and_redo_put_the_cursor_where_the_command_left_it) {
  struct Case {
    const char* name;
    int currentRow;  // from 0
    bool downwards;
    const char* rows;
  };
  // Each case opens a fresh 20-row file and runs a detailed shift from the current row, downwards
  // or upwards over the given number of rows. It then moves the cursor to row 0, so undo and redo
  // must bring it back to the command's row.
  for (const Case& c :
       {Case{"from row 12 down over 3 rows", 11, true, "3"}, Case{"from row 14 up over 2 rows", 13, false, "2"}}) {
    EditorWindow& editor = Open(FrameRows(20), "film.sub");
    ClickGridRow(Control<QTableView>(editor, "racs"), c.currentRow);
    LetCommandEnd();
    DetailedShiftWindow& window = *Windows().detailedShift;
    modal_.Then("TReszletes", [&](Form&) {
      QCoreApplication::processEvents();
      Control<QLineEdit>(window, "Emodositas2")->setText("5");
      Control<QRadioButton>(window, "RBApont")->click();
      Control<QRadioButton>(window, c.downwards ? "Lefele" : "Felfele")->click();
      Control<QRadioButton>(window, c.downwards ? "RB4" : "RB2")->click();
      Control<QLineEdit>(window, c.downwards ? "Edit2" : "Edit1")->setText(c.rows);
      Control<QPushButton>(window, "Bmodok")->click();
    });
    QTest::mouseClick(Control<QPushButton>(editor, "Breszletes"), Qt::LeftButton);
    LetCommandEnd();
    ASSERT_EQ(editor.Table().CurrentIndex(), static_cast<std::size_t>(c.currentRow)) << c.name;
    ClickGridRow(Control<QTableView>(editor, "racs"), 0);  // the user moves away
    LetCommandEnd();
    Control<QAction>(editor, "Visszavonas")->trigger();
    EXPECT_EQ(editor.Table().CurrentIndex(), static_cast<std::size_t>(c.currentRow)) << c.name;
    Control<QAction>(editor, "Ujra")->trigger();
    EXPECT_EQ(editor.Table().CurrentIndex(), static_cast<std::size_t>(c.currentRow)) << c.name;
    // After redo, the current row's start is its frame plus 5: row index 11 starts at 120 and
    // reads 125.
    EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), QString::number((c.currentRow + 1) * 10 + 5)) << c.name;
  }

  // The same holds for the Bujra button on row 1 of a three-row file.
  EditorWindow& editor = Open("{10}{20}a\r\n{30}{40}b\r\n{50}{60}c\r\n", "film.sub");
  ClickGridRow(Control<QTableView>(editor, "racs"), 1);
  LetCommandEnd();
  QTest::mouseClick(Control<QPushButton>(editor, "Bujra"), Qt::LeftButton);
  LetCommandEnd();
  ASSERT_EQ(editor.Table().CurrentIndex(), 1u);
  Control<QAction>(editor, "Visszavonas")->trigger();
  EXPECT_EQ(editor.Table().CurrentIndex(), 1u);
  Control<QAction>(editor, "Ujra")->trigger();
  EXPECT_EQ(editor.Table().CurrentIndex(), 1u);
}

TEST_F(EditorHistory, ctrl_z_and_ctrl_y_in_the_text_field_act_on_the_menus_history) {
  EditorWindow& editor = Open("{10}{20}egy\r\n{30}{40}kettő\r\n", "film.sub");
  ClickGridRow(Control<QTableView>(editor, "racs"), 1);
  LetCommandEnd();
  QTextEdit* text = Control<QTextEdit>(editor, "szoveg");
  text->setFocus();
  text->moveCursor(QTextCursor::End);
  // The editor is made the active window so that its shortcuts reach it while the text field holds
  // the focus.
  QApplication::setActiveWindow(&editor);
  // Capitals come with Shift pressed and released around them, as on a real keyboard.
  QTest::keyClick(text, Qt::Key_Space);
  LetCommandEnd();
  // Each key is handled to the end before the next one is sent.
  for (const Qt::Key key : {Qt::Key_X, Qt::Key_Y, Qt::Key_Z}) {
    QTest::keyClick(text, key, Qt::ShiftModifier);
    LetCommandEnd();
  }
  ASSERT_EQ(editor.Table().At(1).Szoveg, "kettő xyz");
  QPushButton* save = Control<QPushButton>(editor, "Bmentes");
  ASSERT_TRUE(save->isEnabled());

  // The typing in one row is one step: one undo takes all of it back, to the file as read.
  QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
  LetCommandEnd();
  EXPECT_EQ(editor.Table().At(1).Szoveg, "kettő");
  EXPECT_EQ(text->toPlainText(), "kettő");
  EXPECT_FALSE(save->isEnabled());
  EXPECT_TRUE(Control<QAction>(editor, "Ujra")->isEnabled());
  EXPECT_FALSE(Control<QAction>(editor, "Visszavonas")->isEnabled());
  // Ctrl+Y redoes all of the typing in one step, both in the row and in the field.
  QTest::keyClick(text, Qt::Key_Y, Qt::ControlModifier);
  LetCommandEnd();
  EXPECT_EQ(editor.Table().At(1).Szoveg, "kettő xyz");
  EXPECT_EQ(text->toPlainText(), "kettő xyz");
  EXPECT_TRUE(save->isEnabled());
}

// A save ends the open step and changes no row the user sees: one undo takes back the last
// change, and the current row stays where it was.
TEST_F(EditorHistory, after_a_save_one_undo_takes_back_the_last_change_and_the_row_stays) {
  // Both kinds of change are crossed with both ways of saving, giving four runs in fresh windows.
  // The string what labels a failure with the two enum numbers, such as "1/0".
  enum class Change { Typing, ShiftOfAll };
  enum class Save { Menu, AsNewName };
  for (const Change change : {Change::Typing, Change::ShiftOfAll}) {
    for (const Save save : {Save::Menu, Save::AsNewName}) {
      const std::string what = std::to_string(static_cast<int>(change)) + "/" + std::to_string(static_cast<int>(save));
      EditorWindow& editor = Open("{10}{20}egy\r\n{30}{40}kettő\r\n{50}{60}három\r\n", "film.sub");
      QApplication::setActiveWindow(&editor);
      QTableView* grid = Control<QTableView>(editor, "racs");
      // The typing run puts "!" before "egy", and the other run shifts every row by 5 frames.
      if (change == Change::Typing) {
        ClickGridRow(grid, 0);
        TypeText(Control<QTextEdit>(editor, "szoveg"), "!");
        LetCommandEnd();
        ASSERT_EQ(editor.Table().At(0).Szoveg, "!egy") << what;
      } else {
        ShiftAllBy(editor, "5");
        ASSERT_EQ(editor.Table().At(0).Kezdes, "15") << what;
      }
      // The cursor moves to the third row before the save, so the test can check that the save
      // leaves it there.
      ClickGridRow(grid, 2);
      LetCommandEnd();
      if (save == Save::Menu) {
        Control<QAction>(editor, "Mentes1")->trigger();
      } else {
        // For the save under a new name, "masik" is prepared for the file-name window before
        // Bmentes is clicked.
        NameInFileNameWindow("masik");
        Control<QPushButton>(editor, "Bmentes")->click();
      }
      LetCommandEnd();
      EXPECT_EQ(editor.Table().RecNo(), 3u) << what;
      EXPECT_FALSE(Control<QPushButton>(editor, "Bmentes")->isEnabled()) << what;

      // Each run made only one change, so one undo restores both the text and the start. Save
      // turns back on because the rows now differ from the saved file.
      Control<QAction>(editor, "Visszavonas")->trigger();
      EXPECT_EQ(editor.Table().At(0).Szoveg, "egy") << what;
      EXPECT_EQ(editor.Table().At(0).Kezdes, "10") << what;
      EXPECT_TRUE(Control<QPushButton>(editor, "Bmentes")->isEnabled()) << what;
      // The window is hidden before the next run opens another.
      editor.hide();
    }
  }
}

}  // namespace
}  // namespace lumora::testing
