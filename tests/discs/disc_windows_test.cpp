// The disc tools as the user reaches them: the editor's disc panel, the split from a grid click
// to the two files, and the merge through the file window and the start-value window.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "app/main_menu_window.h"
#include "discs/disc_files_window.h"
#include "discs/disc_merge_values_window.h"
#include "tests/editor/editor_test_support.h"

namespace lumora::testing {
namespace {

// Ten SRT blocks, row i (1-based) from i minutes to i minutes and 2 seconds.
QByteArray TenTimeRows() {
  // Row 4 starts at 00:04:00,000. That is the value expected when grid row 3 (0-based) is chosen
  // for a split.
  QByteArray out;
  for (int i = 1; i <= 10; ++i) {
    // Pads to two digits, so row 10 gives minute "10" and rows 1 to 9 give "01" to "09".
    const QByteArray minute = QByteArray::number(i).rightJustified(2, '0');
    out += QByteArray::number(i) + "\r\n00:" + minute + ":00,000 --> 00:" + minute + ":02,000\r\nsor " +
           QByteArray::number(i) + "\r\n\r\n";
  }
  return out;
}

// Drives the editor through its real windows, from the main menu to the open dialog to the editor.
class DiscPanel : public EditorRouteFixture {
 protected:
  // Opens the bytes as a file of the temporary folder, through the main menu and the open dialog.
  EditorWindow& OpenFile(const QByteArray& bytes, const QString& name) {
    // The file is written before Start, so it is there when the open dialog is used.
    WriteBytes(PathOf(name), bytes);
    Start();
    ChooseInOpenDialog(name);
    LeaveOpen("TFelirat");
    Control<QPushButton>(*Windows().mainMenu, "BitBtn3")->click();
    return Editor();
  }
  // RB12 is clicked first, so the grid click that follows is taken as the split row.
  void ChooseSplitRow(EditorWindow& editor, int row) {
    Control<QRadioButton>(editor, "RB12")->click();
    ClickGridRow(Control<QTableView>(editor, "racs"), row);
  }
};

// Row 3 shows its start as the chosen value and 00:00:00,000 as the new start. After the new start
// is edited to 00:00:30,000, the offset is 4 min - 30 s = 3:30.
TEST_F(DiscPanel, split_from_a_grid_click_writes_both_files_beside_the_subtitle) {
  EditorWindow& editor = OpenFile(TenTimeRows(), "film.srt");
  ChooseSplitRow(editor, 3);
  EXPECT_TRUE(Control<QGroupBox>(editor, "GB12")->isVisible());
  EXPECT_FALSE(Control<QGroupBox>(editor, "GB1")->isVisible());
  EXPECT_EQ(Control<QLineEdit>(editor, "E4kezdo")->text(), "00:04:00,000");
  EXPECT_EQ(Control<QLineEdit>(editor, "E4kezdouj")->text(), "00:00:00,000");
  // Another row is followed while the split is being set up.
  QTest::keyClick(Control<QTableView>(editor, "racs"), Qt::Key_Down);
  // Moving down one row updates the chosen value to row 4's start before the click returns to row
  // 3.
  EXPECT_EQ(Control<QLineEdit>(editor, "E4kezdo")->text(), "00:05:00,000");
  ClickGridRow(Control<QTableView>(editor, "racs"), 3);
  QLineEdit* newStart = Control<QLineEdit>(editor, "E4kezdouj");
  newStart->selectAll();
  // With the letter refused, the field holds 00:00:30,000, which the second file's first start
  // confirms below.
  QTest::keyClicks(newStart, "00:0x0:30,000");  // the letter is refused
  QTest::keyClick(newStart, Qt::Key_Return);
  // Return moves focus to the execute button instead of running the split.
  ASSERT_TRUE(Control<QPushButton>(editor, "Bvegrehajt")->hasFocus());
  Control<QPushButton>(editor, "Bvegrehajt")->click();

  // The message gives the disc names built from the editor's file name "film.srt".
  EXPECT_EQ(modal_.Messages().last(),
            "Sikeres szétválasztás!|info|Sikeresen megtörtént a szétválasztás! A 2 file neve:|film cd1.srt, film "
            "cd2.srt");
  const QByteArray first = ReadBytes(PathOf("film cd1.srt"));
  EXPECT_TRUE(first.startsWith("1\r\n00:01:00,000 --> 00:01:02,000\r\nsor 1\r\n\r\n"));
  EXPECT_TRUE(first.endsWith("3\r\n00:03:00,000 --> 00:03:02,000\r\nsor 3\r\n\r\n"));
  const QByteArray second = ReadBytes(PathOf("film cd2.srt"));
  // "sor 4" starts at 00:04:00 - 3:30 = 00:00:30, and "sor 10" at 00:10:00 - 3:30 = 00:06:30, as
  // number 7 on the second disc.
  EXPECT_TRUE(second.startsWith("1\r\n00:00:30,000 --> 00:00:32,000\r\nsor 4\r\n\r\n"));
  EXPECT_TRUE(second.endsWith("7\r\n00:06:30,000 --> 00:06:32,000\r\nsor 10\r\n\r\n"));
  // After a split the button is disabled, the current row goes back to 0, and Efilenev is shown
  // again.
  EXPECT_FALSE(Control<QPushButton>(editor, "Bvegrehajt")->isEnabled());
  EXPECT_EQ(editor.Table().At(3).Kezdes, "00:04:00,000");  // the table itself is only read
  EXPECT_EQ(editor.Table().CurrentIndex(), 0u);
  EXPECT_TRUE(Control<QLineEdit>(editor, "Efilenev")->isVisible());
}

// Two Down presses from row 0 reach row 2, so its start 00:03:00,000 becomes the chosen value
// without any message.
TEST_F(DiscPanel, the_row_reached_by_keyboard_is_the_chosen_row) {
  EditorWindow& editor = OpenFile(TenTimeRows(), "film.srt");
  QTableView* grid = Control<QTableView>(editor, "racs");
  Control<QRadioButton>(editor, "RB12")->click();
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Down);
  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(Control<QLineEdit>(editor, "E4kezdo")->text(), "00:03:00,000");
  EXPECT_TRUE(Control<QLineEdit>(editor, "E4kezdouj")->isEnabled());
  EXPECT_TRUE(Control<QPushButton>(editor, "Bvegrehajt")->isEnabled());
  EXPECT_EQ(Control<QLineEdit>(editor, "E4kezdouj")->text(), "00:00:00,000");
  EXPECT_TRUE(modal_.Messages().isEmpty());
}

// The SUB third row "{}{}" has no values, so choosing it brings an info message and disables
// execution. Row 0 is accepted by the grid, with the Frame default new start "0", but refused at
// execution, and no file is written.
TEST_F(DiscPanel, refuses_the_first_row_and_a_row_without_values) {
  EditorWindow& editor = OpenFile("{10}{20}a\r\n{30}{40}b\r\n{}{}c\r\n", "film.sub");
  ChooseSplitRow(editor, 2);
  EXPECT_EQ(modal_.Messages().last(), "Információ|info|Ezt a sort nem választhatja ki, mert nincs a sorban adat!|");
  EXPECT_FALSE(Control<QPushButton>(editor, "Bvegrehajt")->isEnabled());
  ClickGridRow(Control<QTableView>(editor, "racs"), 0);
  EXPECT_EQ(Control<QLineEdit>(editor, "E4kezdouj")->text(), "0");
  Control<QPushButton>(editor, "Bvegrehajt")->click();
  EXPECT_EQ(modal_.Messages().last(), "Információ|info|Az első sort nem jelölheted ki!|");
  EXPECT_FALSE(QFile::exists(PathOf("film cd1.sub")));
  EXPECT_FALSE(QFile::exists(PathOf("film cd2.sub")));
}

// An existing first disc raises the overwrite question. "Bmegse" is set up before the click
// because the question is modal.
TEST_F(DiscPanel, no_to_the_overwrite_question_writes_nothing) {
  WriteBytes(PathOf("film cd1.sub"), "old");
  EditorWindow& editor = OpenFile("{10}{20}a\r\n{5000}{5100}b\r\n", "film.sub");
  ChooseSplitRow(editor, 1);
  modal_.Press("Bmegse");
  Control<QPushButton>(editor, "Bvegrehajt")->click();
  EXPECT_EQ(modal_.Messages().last(), "Létező file!|kerdes|Már létezik a file: film cd1.sub|Felülírjam?");
  EXPECT_EQ(ReadBytes(PathOf("film cd1.sub")), "old");
  EXPECT_FALSE(QFile::exists(PathOf("film cd2.sub")));
  // After the refusal the button stays disabled until a new row is chosen.
  EXPECT_FALSE(Control<QPushButton>(editor, "Bvegrehajt")->isEnabled());
  ClickGridRow(Control<QTableView>(editor, "racs"), 1);  // a new choice enables it again
  EXPECT_TRUE(Control<QPushButton>(editor, "Bvegrehajt")->isEnabled());
}

// "Bigen" answers the overwrite question for the existing second disc. The first disc is then
// written and the read-only second one fails, keeping "locked".
TEST_F(DiscPanel, a_read_only_second_file_is_named_and_the_first_stays_written) {
  WriteBytes(PathOf("film cd2.sub"), "locked");
  QFile::setPermissions(PathOf("film cd2.sub"), QFile::ReadOwner);
  EditorWindow& editor = OpenFile("{10}{20}a\r\n{5000}{5100}b\r\n", "film.sub");
  ChooseSplitRow(editor, 1);
  // 5000 - 25 = 4975 frames, an offset that can be used, so the failure comes only from the file.
  Control<QLineEdit>(editor, "E4kezdouj")->setText("25");
  modal_.Press("Bigen");
  Control<QPushButton>(editor, "Bvegrehajt")->click();
  EXPECT_EQ(modal_.Messages().last(),
            "Írásvédett file!|hiba|Írásvédett a következő file: film cd2.sub|A kért szétválasztás nem sikerült!");
  EXPECT_EQ(ReadBytes(PathOf("film cd1.sub")), "{10}{20}a\r\n");
  EXPECT_EQ(ReadBytes(PathOf("film cd2.sub")), "locked");
}

// The split files take the extension of the mode found in the content (SRT), not of the name,
// while the editor keeps its "film.sub" name.
TEST_F(DiscPanel, a_name_of_the_other_type_is_fitted_for_the_files_only) {
  EditorWindow& editor = OpenFile(TenTimeRows(), "film.sub");  // SRT blocks under a SUB name
  ChooseSplitRow(editor, 5);
  Control<QPushButton>(editor, "Bvegrehajt")->click();
  const QStringList messages = modal_.Messages();
  EXPECT_TRUE(
      messages.contains("Eltérés!|info|A file neve nem egyezik meg a típussal!|Következmény: javítom az "
                        "eltérést!"));
  EXPECT_TRUE(QFile::exists(PathOf("film cd1.srt")));
  EXPECT_TRUE(QFile::exists(PathOf("film cd2.srt")));
  EXPECT_EQ(Control<QLineEdit>(editor, "Efilenev")->text(), "film.sub");
  // The editor's file is still the one it shows: a save asks for a fitting name instead of
  // writing a file it does not name.
  const QByteArray before = ReadBytes(PathOf("film.sub"));
  // The name window is closed without a name, so the save ends with nothing written.
  modal_.Then("TFileneve", [](Form& form) { form.Close(); });
  // Enabled by hand because no edit has been made that would enable saving.
  Control<QAction>(editor, "Mentes1")->setEnabled(true);
  Control<QAction>(editor, "Mentes1")->trigger();
  EXPECT_EQ(modal_.Messages().last(),
            "Eltérés!|info|A file neve nem egyezik meg a típussal!|Következmény: filenév bekérés");
  EXPECT_FALSE(QFile::exists(PathOf("film.srt")));
  EXPECT_EQ(ReadBytes(PathOf("film.sub")), before);
}

// Steps are queued with modal_.Then under a window name before StartMerge opens that window. Each
// test therefore sets up its file and start-value steps first, then calls StartMerge.
class DiscMerge : public DiscPanel {
 protected:
  // Chooses the two files in the file window by double-clicks and goes on.
  void ChooseFiles(const QString& first, const QString& second) {
    // Two double-clicks fill the first and then the second file field, in that order.
    modal_.Then("TCd2cd1", [first, second](Form& form) {
      DoubleClickListItem(Control<QListWidget>(form, "filelistbox"), first);
      DoubleClickListItem(Control<QListWidget>(form, "filelistbox"), second);
      Control<QPushButton>(form, "Bervenyesit")->click();
    });
  }
  // Gives the start value and the result's name, and completes the start-value window.
  void GiveStartAndName(const QString& start, const QString& name) {
    // Btalloz is clicked before B2ervenyesit, and the result's name is queued for the file-name
    // window that follows.
    modal_.Then("TErtek2cd", [start](Form& form) {
      Control<QLineEdit>(form, "Edit2")->setText(start);
      Control<QPushButton>(form, "Btalloz")->click();
      Control<QPushButton>(form, "B2ervenyesit")->click();
    });
    NameInFileNameWindow(name);
  }
  void StartMerge(EditorWindow& editor) {
    // The file window opens in the temporary folder, so the files written by the test are the ones
    // listed.
    State().LastDirectory = dir_.path().toStdString();
    Control<QRadioButton>(editor, "RB12")->click();
    Control<QRadioButton>(editor, "RB12cd2")->click();
    Control<QPushButton>(editor, "Bfileki")->click();
  }
};

// The second file is moved so that its first start becomes the given 01:00:01,000, a shift of
// +59:56 applied to each of its values.
TEST_F(DiscMerge, two_srt_files_become_one_saved_open_subtitle) {
  WriteBytes(PathOf("a.srt"), "1\r\n00:59:58,000 --> 01:00:00,000\r\negy\r\n\r\n");
  WriteBytes(PathOf("b.srt"),
             "1\r\n00:00:05,000 --> 00:00:06,000\r\nketto\r\n\r\n2\r\n00:00:07,000 --> 00:00:08,500\r\nharom\r\n\r\n");
  EditorWindow& editor = OpenFile("{1}{2}x\r\n", "film.sub");
  ChooseFiles("a.srt", "b.srt");
  // This replaces GiveStartAndName, to check that the name field takes a mouse click and not
  // keyboard focus.
  modal_.Then("TErtek2cd", [](Form& form) {
    QLineEdit* name = Control<QLineEdit>(form, "E2cdfilenev");
    EXPECT_EQ(name->focusPolicy(), Qt::NoFocus);  // shown, not typed into
    Control<QLineEdit>(form, "Edit2")->setText("01:00:01,000");
    QTest::mouseClick(name, Qt::LeftButton);  // a click on the name asks for it
    Control<QPushButton>(form, "B2ervenyesit")->click();
  });
  NameInFileNameWindow("ossz");
  StartMerge(editor);
  ASSERT_TRUE(editor.isVisible());
  EXPECT_TRUE(Control<QRadioButton>(editor, "RB12cd2")->isChecked());
  EXPECT_TRUE(Control<QGroupBox>(editor, "GB12")->isVisible());
  ASSERT_TRUE(Control<QPushButton>(editor, "Bvegre21")->isEnabled());
  EXPECT_EQ(editor.focusWidget(), Control<QPushButton>(editor, "Bvegre21"));

  // Traced: "ketto" moves from 5-6 s to 01:00:01-01:00:02, and "harom" moves from 7-8.5 s to
  // 01:00:03-01:00:04,500. "ossz" gets ".srt" added.
  Control<QPushButton>(editor, "Bvegre21")->click();
  EXPECT_EQ(modal_.Messages().last(), "Mentés|info|A file-t elmentettem!|");
  // The merged rows are numbered 1 to 3 across both files.
  EXPECT_EQ(ReadBytes(PathOf("ossz.srt")),
            "1\r\n00:59:58,000 --> 01:00:00,000\r\negy\r\n\r\n2\r\n01:00:01,000 --> 01:00:02,000\r\nketto\r\n\r\n"
            "3\r\n01:00:03,000 --> 01:00:04,500\r\nharom\r\n\r\n");
  EXPECT_EQ(editor.Table().RecordCount(), 3u);
  EXPECT_EQ(Control<QLineEdit>(editor, "Efilenev")->text(), "ossz.srt");
  EXPECT_TRUE(Control<QGroupBox>(editor, "GB1")->isVisible());
  EXPECT_FALSE(Control<QPushButton>(editor, "Bvegre21")->isEnabled());
  EXPECT_FALSE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
}

// Escape in the start-value window goes back to the file window with both fields cleared and the
// button disabled.
TEST_F(DiscMerge, back_from_the_start_value_window_clears_the_choices) {
  WriteBytes(PathOf("a.srt"), "1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n\r\n");
  WriteBytes(PathOf("b.srt"), "1\r\n00:00:01,000 --> 00:00:02,000\r\nb\r\n\r\n");
  EditorWindow& editor = OpenFile("{1}{2}x\r\n", "film.sub");
  ChooseFiles("a.srt", "b.srt");
  modal_.Then("TErtek2cd", [](Form& form) { QTest::keyClick(Control<QLineEdit>(form, "Edit2"), Qt::Key_Escape); });
  StartMerge(editor);
  DiscFilesWindow& files = *Windows().discFiles;
  ASSERT_TRUE(files.isVisible());
  EXPECT_TRUE(Control<QLineEdit>(files, "Eelsofile")->text().isEmpty());
  EXPECT_TRUE(Control<QLineEdit>(files, "Emasodikfile")->text().isEmpty());
  EXPECT_FALSE(Control<QPushButton>(files, "Bervenyesit")->isEnabled());
  // The same file twice, then files of two types.
  DoubleClickListItem(Control<QListWidget>(files, "filelistbox"), "a.srt");
  DoubleClickListItem(Control<QListWidget>(files, "filelistbox"), "a.srt");
  EXPECT_EQ(modal_.Messages().last(), "Duplikáció|info|Ezt a feliratot már betöltötte az első file-hoz!|");
  EXPECT_TRUE(Control<QLineEdit>(files, "Emasodikfile")->text().isEmpty());
  files.close();  // the window manager's close goes back as "<<< Vissza" does
  EXPECT_FALSE(files.isVisible());
  EXPECT_TRUE(editor.isVisible());
  EXPECT_TRUE(Control<QRadioButton>(editor, "RB12cd2")->isChecked());
  EXPECT_FALSE(Control<QPushButton>(editor, "Bvegre21")->isEnabled());
}

// The second file is chosen under the other filter, so both names are listed but their types
// differ, and the file window stays open with the error.
TEST_F(DiscMerge, files_of_two_types_are_refused) {
  WriteBytes(PathOf("a.srt"), "1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n\r\n");
  WriteBytes(PathOf("b.sub"), "{1}{2}b\r\n");
  EditorWindow& editor = OpenFile("{1}{2}x\r\n", "film.sub");
  modal_.Then("TCd2cd1", [](Form& form) {
    auto* filter = Control<QComboBox>(form, "FilterComboBox1");
    DoubleClickListItem(Control<QListWidget>(form, "filelistbox"), "a.srt");
    filter->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to make the window
    // reload its list.
    emit filter->activated(1);
    DoubleClickListItem(Control<QListWidget>(form, "filelistbox"), "b.sub");
    Control<QPushButton>(form, "Bervenyesit")->click();
    EXPECT_TRUE(form.isVisible());
    Control<QPushButton>(form, "Button2")->click();
  });
  StartMerge(editor);
  EXPECT_TRUE(modal_.Messages().contains("Hiba|hiba|Csak azonos típusú file-t lehet kiválasztani!|"));
}

// Both names end in ".sub", so the file window accepts them, but one holds frame blocks and the
// other time-range blocks. The refusal comes only when Bvegre21 is clicked.
TEST_F(DiscMerge, different_layouts_leave_the_table_untouched) {
  WriteBytes(PathOf("a.sub"), "{1}{2}a\r\n");
  WriteBytes(PathOf("b.sub"), "00:00:01.00,00:00:02.00\r\nb\r\n\r\n");
  EditorWindow& editor = OpenFile("{1}{2}x\r\n{3}{4}y\r\n", "film.sub");
  modal_.Then("TCd2cd1", [](Form& form) {
    Control<QComboBox>(form, "FilterComboBox1")->setCurrentIndex(1);
    emit Control<QComboBox>(form, "FilterComboBox1")->activated(1);
    DoubleClickListItem(Control<QListWidget>(form, "filelistbox"), "a.sub");
    DoubleClickListItem(Control<QListWidget>(form, "filelistbox"), "b.sub");
    Control<QPushButton>(form, "Bervenyesit")->click();
  });
  // Start "100" and name "ossz" are queued, so the merge reaches the editor and fails there
  // without writing ossz.sub.
  GiveStartAndName("100", "ossz");
  StartMerge(editor);
  Control<QPushButton>(editor, "Bvegre21")->click();
  EXPECT_EQ(modal_.Messages().last(), "Stílushiba!|hiba|A két file eltérő stílusú/Frame,Time/!|");
  EXPECT_EQ(editor.Table().RecordCount(), 2u);
  EXPECT_EQ(editor.Table().At(1).Szoveg, "y");
  EXPECT_FALSE(QFile::exists(PathOf("ossz.sub")));
  EXPECT_EQ(Control<QLineEdit>(editor, "Efilenev")->text(), "film.sub");
}

// Time-range blocks hold times whatever their files are called: the start value is a time and
// the result an SRT file.
TEST_F(DiscMerge, time_range_files_of_a_sub_name_take_a_time_and_become_an_srt_file) {
  WriteBytes(PathOf("t1.sub"), "00:00:01.00,00:00:02.00\r\negy\r\n\r\n");
  WriteBytes(PathOf("t2.sub"), "00:00:05.00,00:00:06.50\r\nketto\r\n\r\n");
  EditorWindow& editor = OpenFile("{1}{2}x\r\n", "film.sub");
  modal_.Then("TCd2cd1", [](Form& form) {
    Control<QComboBox>(form, "FilterComboBox1")->setCurrentIndex(1);
    emit Control<QComboBox>(form, "FilterComboBox1")->activated(1);
    DoubleClickListItem(Control<QListWidget>(form, "filelistbox"), "t1.sub");
    DoubleClickListItem(Control<QListWidget>(form, "filelistbox"), "t2.sub");
    Control<QPushButton>(form, "Bervenyesit")->click();
  });
  modal_.Then("TErtek2cd", [](Form& form) {
    // Edit4 shows the type read from the blocks, and Edit2 starts at a zero time code.
    EXPECT_EQ(Control<QLineEdit>(form, "Edit4")->text(), "Time");
    EXPECT_EQ(Control<QLineEdit>(form, "Edit2")->text(), "00:00:00,000");
    Control<QLineEdit>(form, "Edit2")->setText("00:01:00,000");
    Control<QPushButton>(form, "Btalloz")->click();
    Control<QPushButton>(form, "B2ervenyesit")->click();
  });
  NameInFileNameWindow("ossz");
  StartMerge(editor);
  Control<QPushButton>(editor, "Bvegre21")->click();
  // Traced: "ketto" moves from 5 s to the given 00:01:00,000, so its 6.5 s end becomes
  // 00:01:01,500. The result gets ".srt" even though the sources are ".sub".
  EXPECT_EQ(ReadBytes(PathOf("ossz.srt")),
            "1\r\n00:00:01,000 --> 00:00:02,000\r\negy\r\n\r\n2\r\n00:01:00,000 --> 00:01:01,500\r\nketto\r\n\r\n");
}

// ".SRT" and ".srt" count as one type. A symbolic link to the first file is taken as that same
// file and is refused as a duplicate before the real second file is chosen.
TEST_F(DiscMerge, names_differing_in_case_are_of_one_type_and_a_link_to_the_first_file_is_that_file) {
  WriteBytes(PathOf("FILM cd1.SRT"), "1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n\r\n");
  WriteBytes(PathOf("film cd2.srt"), "1\r\n00:00:01,000 --> 00:00:02,000\r\nb\r\n\r\n");
  // The test stops here if the platform cannot make the link.
  ASSERT_TRUE(QFile::link(PathOf("FILM cd1.SRT"), PathOf("link.srt")));
  EditorWindow& editor = OpenFile("{1}{2}x\r\n", "film.sub");
  modal_.Then("TCd2cd1", [this](Form& form) {
    DoubleClickListItem(Control<QListWidget>(form, "filelistbox"), "FILM cd1.SRT");
    DoubleClickListItem(Control<QListWidget>(form, "filelistbox"), "link.srt");
    EXPECT_EQ(modal_.Messages().last(), "Duplikáció|info|Ezt a feliratot már betöltötte az első file-hoz!|");
    DoubleClickListItem(Control<QListWidget>(form, "filelistbox"), "film cd2.srt");
    Control<QPushButton>(form, "Bervenyesit")->click();
  });
  modal_.Then("TErtek2cd", [](Form& form) {
    EXPECT_EQ(Control<QLineEdit>(form, "Edit4")->text(), "Time");
    QTest::keyClick(Control<QLineEdit>(form, "Edit2"), Qt::Key_Escape);
  });
  StartMerge(editor);
  EXPECT_FALSE(modal_.Messages().contains("Hiba|hiba|Csak azonos típusú file-t lehet kiválasztani!|"));
  EXPECT_EQ(modal_.PendingSteps(), 0u);  // the start-value window was reached
}

}  // namespace
}  // namespace lumora::testing
