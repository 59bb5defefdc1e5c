// The timing tools as the user reaches them: the shift field, the detailed shift window, the
// Frame/Time switch and the frame-rate window.
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>

#include "tests/editor/editor_test_support.h"
#include "timing/detailed_shift_window.h"
#include "timing/frame_rate_window.h"
#include "ui/file_name_window.h"
#include "ui/folder_browser.h"

namespace lumora::testing {
namespace {

using TimingWindows = EditorFixture;

// Builds twenty frame rows where row i starts at i·10 and ends at i·10 + 5, giving "{10}{15}s"
// first. Grid index 9 therefore starts at 100.
QByteArray TwentyFrameRows() {
  QByteArray out;
  for (int i = 1; i <= 20; ++i)
    out += "{" + QByteArray::number(i * 10) + "}{" + QByteArray::number(i * 10 + 5) + "}s\r\n";
  return out;
}

// Returns each row's start text in table order, so tests can index starts by grid row.
std::vector<std::string> Starts(const EditorWindow& editor) {
  std::vector<std::string> starts;
  for (const TableRow& row : editor.Table().Rows()) starts.push_back(row.Kezdes.str());
  return starts;
}

// The shift field drops the typed letter, so "1a00" becomes 100, and Enter runs the shift with
// CbPM's sign. Row 1's start, 50 − 100, is held at 0, its end becomes 20, and row 2's start
// becomes 100. Grid index 1 is RecNo 2, and it stays current.
TEST_F(TimingWindows, shift_field_runs_on_enter_and_resets) {
  EditorWindow& editor = Open("{50}{120}a\r\n{200}{300}b\r\n", "film.sub");
  ClickGridRow(Control<QTableView>(editor, "racs"), 1);
  Control<QComboBox>(editor, "CbPM")->setCurrentText("-");
  Control<QLineEdit>(editor, "Emodositas")->setFocus();
  Control<QLineEdit>(editor, "Emodositas")->selectAll();
  QTest::keyClicks(Control<QLineEdit>(editor, "Emodositas"), "1a00");
  EXPECT_EQ(Control<QLineEdit>(editor, "Emodositas")->text(), "100");
  QTest::keyClick(Control<QLineEdit>(editor, "Emodositas"), Qt::Key_Return);
  EXPECT_EQ(editor.Table().At(0).Kezdes, "0");
  EXPECT_EQ(editor.Table().At(0).Befejezes, "20");
  EXPECT_EQ(editor.Table().At(1).Kezdes, "100");
  EXPECT_EQ(editor.Table().RecNo(), 2u);  // the current row stays where it was
  // The start held at zero is said, as the command line says it.
  EXPECT_EQ(modal_.Messages(),
            QStringList{"Módosítás|info|Figyelem: 1 sor értéke 0 alá került volna, 0 lett (első: 1. sor).|"});
  // The fields show the current row after the pass. The shift field goes back to "0", and both
  // save controls turn on because rows changed.
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "100");
  EXPECT_EQ(Control<QLineEdit>(editor, "Emodositas")->text(), "0");
  EXPECT_TRUE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
  EXPECT_TRUE(Control<QAction>(editor, "Mentes1")->isEnabled());
}

TEST_F(TimingWindows, zero_and_refused_shift_values_change_nothing) {
  EditorWindow& editor = Open("{50}{120}a\r\n", "film.sub");
  // The shift field still holds its initial zero, so this click only gives the zero notice.
  Control<QPushButton>(editor, "Bmodok")->click();
  EXPECT_EQ(modal_.Messages(), QStringList{"Felhívás|info|0-val nem lenne értelme módosítani!|"});
  Control<QLineEdit>(editor, "Emodositas")->setText("05");
  Control<QPushButton>(editor, "Bmodok")->click();
  // "05" is refused with a second line giving the reason. The text is kept so it can be corrected,
  // and nothing is marked for saving.
  EXPECT_EQ(modal_.Messages().last(), "Hiba!|hiba|Hiba az értékben!|0-val nem kezdődhet az érték!");
  EXPECT_EQ(Control<QLineEdit>(editor, "Emodositas")->text(), "05");
  EXPECT_EQ(editor.Table().At(0).Kezdes, "50");
  EXPECT_FALSE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
}

// A time file gives the shift field a zero timecode.
TEST_F(TimingWindows, time_shift_field_keeps_its_separators) {
  EditorWindow& editor = Open("1\r\n00:00:03,000 --> 00:00:04,500\r\na\r\n\r\n");
  EXPECT_EQ(Control<QLineEdit>(editor, "Emodositas")->text(), "00:00:00,000");
  Control<QLineEdit>(editor, "Emodositas")->setFocus();
  // Delete at position 2 and Backspace at position 6 both land on a colon, and the text must come
  // out unchanged.
  Control<QLineEdit>(editor, "Emodositas")->setCursorPosition(2);
  QTest::keyClick(Control<QLineEdit>(editor, "Emodositas"), Qt::Key_Delete);
  Control<QLineEdit>(editor, "Emodositas")->setCursorPosition(6);
  QTest::keyClick(Control<QLineEdit>(editor, "Emodositas"), Qt::Key_Backspace);
  EXPECT_EQ(Control<QLineEdit>(editor, "Emodositas")->text(), "00:00:00,000");
}

TEST_F(TimingWindows, detailed_shift_controls_follow_the_choices) {
  EditorWindow& editor = Open(TwentyFrameRows(), "film.sub");
  DetailedShiftWindow& window = *Windows().detailedShift;
  // The lambda runs while the window named TReszletes is open, so it is registered before the
  // click that opens it. The editor is hidden for that time.
  modal_.Then("TReszletes", [&](Form&) {
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(Control<QRadioButton>(window, "RBEgesz")->isChecked());
    EXPECT_FALSE(Control<QGroupBox>(window, "GBFL")->isEnabled());
    // Edit4 starts with the current row's start, 10, and Edit3 with the mode name.
    EXPECT_EQ(Control<QLineEdit>(window, "Edit4")->text(), "10");
    EXPECT_EQ(Control<QLineEdit>(window, "Edit3")->text(), "Frame");

    // RBApont enables the direction group with Felfele and RB1 chosen, and only GBF is enabled for
    // that direction.
    Control<QRadioButton>(window, "RBApont")->click();
    EXPECT_TRUE(Control<QGroupBox>(window, "GBFL")->isEnabled());
    EXPECT_TRUE(Control<QGroupBox>(window, "GBF")->isEnabled());
    EXPECT_FALSE(Control<QGroupBox>(window, "GBL")->isEnabled());
    EXPECT_TRUE(Control<QRadioButton>(window, "Felfele")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(window, "RB1")->isChecked());

    // Lefele swaps the enabled group and picks RB3. Edit2 is enabled only under RB4 and keeps only
    // the digit of "3x".
    Control<QRadioButton>(window, "Lefele")->click();
    EXPECT_FALSE(Control<QGroupBox>(window, "GBF")->isEnabled());
    EXPECT_TRUE(Control<QGroupBox>(window, "GBL")->isEnabled());
    EXPECT_TRUE(Control<QRadioButton>(window, "RB3")->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(window, "RB1")->isChecked());
    EXPECT_FALSE(Control<QLineEdit>(window, "Edit2")->isEnabled());
    Control<QRadioButton>(window, "RB4")->click();
    EXPECT_TRUE(Control<QLineEdit>(window, "Edit2")->isEnabled());
    QTest::keyClicks(Control<QLineEdit>(window, "Edit2"), "3x");
    EXPECT_EQ(Control<QLineEdit>(window, "Edit2")->text(), "3");

    // With both cbKezdo and cbBefejezo unchecked there is nothing to move, so Bmodok is disabled
    // until one is checked again.
    Control<QCheckBox>(window, "cbKezdo")->click();
    Control<QCheckBox>(window, "cbBefejezo")->click();
    EXPECT_FALSE(Control<QPushButton>(window, "Bmodok")->isEnabled());
    Control<QCheckBox>(window, "cbKezdo")->click();
    EXPECT_TRUE(Control<QPushButton>(window, "Bmodok")->isEnabled());

    // Going back to RBEgesz clears the direction, the count choice and Edit2.
    Control<QRadioButton>(window, "RBEgesz")->click();
    EXPECT_FALSE(Control<QGroupBox>(window, "GBFL")->isEnabled());
    EXPECT_FALSE(Control<QRadioButton>(window, "Lefele")->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(window, "RB4")->isChecked());
    EXPECT_EQ(Control<QLineEdit>(window, "Edit2")->text(), "");
    // Button1 closes the window without a pass, and the editor is shown again.
    Control<QPushButton>(window, "Button1")->click();
  });
  Control<QPushButton>(editor, "Breszletes")->click();
  EXPECT_TRUE(editor.isVisible());
  EXPECT_FALSE(window.isVisible());
}

TEST_F(TimingWindows, detailed_shift_upwards_changes_the_rows_up_to_the_current_one) {
  EditorWindow& editor = Open(TwentyFrameRows(), "film.sub");
  // Grid index 9 starts at 100, and the upward pass ends there.
  ClickGridRow(Control<QTableView>(editor, "racs"), 9);
  DetailedShiftWindow& window = *Windows().detailedShift;
  modal_.Then("TReszletes", [&](Form&) {
    Control<QLineEdit>(window, "Emodositas2")->setText("25");
    Control<QRadioButton>(window, "RBApont")->click();
    Control<QPushButton>(window, "Bmodok")->click();
  });
  Control<QPushButton>(editor, "Breszletes")->click();
  // 10 + 25 = 35 for the first row, and 100 + 25 = 125 and 105 + 25 = 130 for the current one.
  // Index 10 keeps 110. RecNo 10 is the row that was current.
  EXPECT_EQ(editor.Table().At(0).Kezdes, "35");
  EXPECT_EQ(editor.Table().At(9).Kezdes, "125");
  EXPECT_EQ(editor.Table().At(9).Befejezes, "130");
  EXPECT_EQ(editor.Table().At(10).Kezdes, "110");
  EXPECT_EQ(editor.Table().RecNo(), 10u);
  EXPECT_TRUE(editor.isVisible());
  EXPECT_TRUE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
  // The fields follow the grid again: nothing of the pass keeps them quiet.
  ClickGridRow(Control<QTableView>(editor, "racs"), 2);
  // The field follows whichever grid row is clicked afterwards, so the pass left no update
  // blocked.
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), QString::fromStdString(editor.Table().At(2).Kezdes.str()));
}

TEST_F(TimingWindows, detailed_shift_downwards_a_count_of_start_values_only) {
  EditorWindow& editor = Open(TwentyFrameRows(), "film.sub");
  // Grid index 17 starts at 180. Only three rows remain, fewer than the count of five, so the pass
  // stops at the last row.
  ClickGridRow(Control<QTableView>(editor, "racs"), 17);
  DetailedShiftWindow& window = *Windows().detailedShift;
  modal_.Then("TReszletes", [&](Form&) {
    Control<QLineEdit>(window, "Emodositas2")->setText("5");
    Control<QRadioButton>(window, "RBApont")->click();
    Control<QRadioButton>(window, "Lefele")->click();
    Control<QRadioButton>(window, "RB4")->click();
    QTest::keyClicks(Control<QLineEdit>(window, "Edit2"), "5");
    Control<QCheckBox>(window, "cbBefejezo")->click();
    Control<QPushButton>(window, "Bmodok")->click();
  });
  Control<QPushButton>(editor, "Breszletes")->click();
  const auto starts = Starts(editor);
  // 170 is unchanged above the current row, 180 + 5 = 185, and the last row becomes 205. The last
  // row's end was already 205 and stays so, because cbBefejezo was unchecked.
  EXPECT_EQ(starts[16], "170");
  EXPECT_EQ(starts[17], "185");
  EXPECT_EQ(starts[19], "205");
  EXPECT_EQ(editor.Table().At(19).Befejezes, "205");  // end values untouched
}

TEST_F(TimingWindows, detailed_shift_of_all_rows_ignores_a_count_typed_before) {
  EditorWindow& editor = Open(TwentyFrameRows(), "film.sub");
  // Index 14 starts at 150. Choosing RB3 after typing a count sends the pass to the end.
  ClickGridRow(Control<QTableView>(editor, "racs"), 14);
  DetailedShiftWindow& window = *Windows().detailedShift;
  modal_.Then("TReszletes", [&](Form&) {
    Control<QLineEdit>(window, "Emodositas2")->setText("1");
    Control<QRadioButton>(window, "RBApont")->click();
    Control<QRadioButton>(window, "Lefele")->click();
    Control<QRadioButton>(window, "RB4")->click();
    QTest::keyClicks(Control<QLineEdit>(window, "Edit2"), "2");
    Control<QRadioButton>(window, "RB3")->click();  // "Az összeset" after all
    Control<QPushButton>(window, "Bmodok")->click();
  });
  Control<QPushButton>(editor, "Breszletes")->click();
  const auto starts = Starts(editor);
  // 140 above is unchanged, 150 + 1 = 151, and 200 + 1 = 201 on the last row.
  EXPECT_EQ(starts[13], "140");
  EXPECT_EQ(starts[14], "151");
  EXPECT_EQ(starts[19], "201");  // every row to the end, not two
}

TEST_F(TimingWindows, detailed_shift_refuses_a_missing_count_and_a_zero_value) {
  EditorWindow& editor = Open(TwentyFrameRows(), "film.sub");
  DetailedShiftWindow& window = *Windows().detailedShift;
  modal_.Then("TReszletes", [&](Form&) {
    Control<QRadioButton>(window, "RBApont")->click();
    Control<QRadioButton>(window, "RB2")->click();
    Control<QPushButton>(window, "Bmodok")->click();  // value "0", no count: both notices
    EXPECT_TRUE(window.isVisible());
    Control<QPushButton>(window, "Button1")->click();
  });
  Control<QPushButton>(editor, "Breszletes")->click();
  // Both notices come in this order: the zero value first, then the missing count. The window
  // stays open, and no row changes.
  EXPECT_EQ(modal_.Messages(), (QStringList{"Felhívás|info|0-val nem lenne értelme módosítani!|",
                                            "Felhívás|info|Kérem nagyobb számot üssön be a darabhoz!|"}));
  EXPECT_EQ(editor.Table().At(0).Kezdes, "10");
}

TEST_F(TimingWindows, whole_shift_from_the_window_uses_its_sign_and_closes_only_in_time_mode) {
  EditorWindow& frames = Open(TwentyFrameRows(), "film.sub");
  DetailedShiftWindow& window = *Windows().detailedShift;
  modal_.Then("TReszletes", [&](Form&) {
    // The window's own sign, CbPMR, decides the direction. It is also carried back to the editor's
    // CbPM.
    Control<QComboBox>(window, "CbPMR")->setCurrentText("-");
    Control<QLineEdit>(window, "Emodositas2")->setText("5");
    Control<QPushButton>(window, "Bmodok")->click();
    EXPECT_TRUE(window.isVisible());  // Frame mode: stays open
    Control<QPushButton>(window, "Button1")->click();
  });
  Control<QPushButton>(frames, "Breszletes")->click();
  // 10 − 5 = 5 for the first row.
  EXPECT_EQ(frames.Table().At(0).Kezdes, "5");
  EXPECT_EQ(Control<QComboBox>(frames, "CbPM")->currentText(), "-");

  EditorWindow& times = Open("1\r\n00:00:05,000 --> 00:00:08,000\r\na\r\n\r\n");
  DetailedShiftWindow& window2 = *Windows().detailedShift;
  modal_.Then("TReszletes", [&](Form&) {
    Control<QComboBox>(window2, "CbPMR")->setCurrentText("-");
    // In time mode, 5 s − 10 s and 8 s − 10 s both fall below zero and are held at 00:00:00,000.
    // The window closes by itself.
    Control<QLineEdit>(window2, "Emodositas2")->setText("00:00:10,000");
    Control<QPushButton>(window2, "Bmodok")->click();
  });
  Control<QPushButton>(times, "Breszletes")->click();
  EXPECT_FALSE(window2.isVisible());
  EXPECT_TRUE(times.isVisible());
  EXPECT_EQ(times.Table().At(0).Kezdes, "00:00:00,000");
  EXPECT_EQ(times.Table().At(0).Befejezes, "00:00:00,000");
}

TEST_F(TimingWindows, switching_to_time_converts_and_the_next_save_asks_for_a_fitting_name) {
  // The second row has an empty start. At 25 fps, 25 frames are 1 s and 50 are 2 s.
  EditorWindow& editor = Open("{25}{50}a\r\n{}{50}b\r\n", "film.sub");
  Control<QComboBox>(editor, "cbFps")->setCurrentText("25");
  Control<QComboBox>(editor, "beosztas")->setCurrentIndex(1);
  emit Control<QComboBox>(editor, "beosztas")->textActivated("Time");
  EXPECT_EQ(editor.Table().At(0).Kezdes, "00:00:01,000");
  // The empty start comes out equal to its row's end, 00:00:02,000.
  EXPECT_EQ(editor.Table().At(1).Kezdes, "00:00:02,000");
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "00:00:01,000");
  EXPECT_EQ(Control<QLineEdit>(editor, "Emodositas")->text(), "00:00:00,000");
  // Time fields take a twelve-character timecode. The frame fields go back to six characters.
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->maxLength(), 12);
  EXPECT_TRUE(Control<QPushButton>(editor, "Bmentes")->isEnabled());

  // The file is still named film.sub but now holds times, so saving asks for a name. The test
  // gives "film" and expects film.srt.
  modal_.Then("TFileneve", [this](Form& form) {
    auto& window = static_cast<FileNameWindow&>(form);
    window.browser->SetDirectory(dir_.path());
    QTest::keyClicks(Control<QLineEdit>(window, "e1"), "film");
    Control<QPushButton>(window, "Bok")->click();
  });
  Control<QPushButton>(editor, "Bmentes")->click();
  EXPECT_EQ(modal_.Messages().first(),
            "Eltérés!|info|A file neve nem egyezik meg a típussal!|Következmény: filenév bekérés");
  EXPECT_EQ(
      ReadBytes(PathOf("film.srt")),
      QByteArray("1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n\r\n2\r\n00:00:02,000 --> 00:00:02,000\r\nb\r\n\r\n"));

  // Back to frames: 25 -> 00:00:01,000 -> 25.
  Control<QComboBox>(editor, "beosztas")->setCurrentIndex(0);
  emit Control<QComboBox>(editor, "beosztas")->textActivated("Frame");
  EXPECT_EQ(editor.Table().At(0).Kezdes, "25");
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->maxLength(), 6);
}

// The single row starts at 100 and ends at 1.
TEST_F(TimingWindows, frame_rate_window_offers_the_other_rates_and_converts) {
  EditorWindow& editor = Open("{100}{1}a\r\n", "film.sub");
  FrameRateWindow& window = *Windows().frameRate;
  modal_.Then("TFpsValtas", [&](Form&) {
    EXPECT_EQ(Control<QComboBox>(window, "cb1")->currentText(), "");
    // Choosing 30 as the source offers every other rate in cb2, with the first one selected.
    Control<QComboBox>(window, "cb1")->setCurrentText("30");
    emit Control<QComboBox>(window, "cb1")->activated(Control<QComboBox>(window, "cb1")->currentIndex());
    QStringList offered;
    for (int i = 0; i < Control<QComboBox>(window, "cb2")->count(); ++i)
      offered << Control<QComboBox>(window, "cb2")->itemText(i);
    EXPECT_EQ(offered, (QStringList{"15", "20", "23,976", "24", "25", "29,976"}));
    EXPECT_EQ(Control<QComboBox>(window, "cb2")->currentText(), "15");
    Control<QComboBox>(window, "cb1")->setCurrentText("25");
    emit Control<QComboBox>(window, "cb1")->activated(Control<QComboBox>(window, "cb1")->currentIndex());
    Control<QComboBox>(window, "cb2")->setCurrentText("30");
    Control<QPushButton>(window, "Button1")->click();
  });
  Control<QPushButton>(editor, "Batvaltas")->click();
  // 100 × 30 / 25 = 120, while the end, 1 × 30 / 25 = 1.2, stays 1 after the floor. The window
  // closes and reports success.
  EXPECT_EQ(editor.Table().At(0).Kezdes, "120");
  EXPECT_EQ(editor.Table().At(0).Befejezes, "1");
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(modal_.Messages(), QStringList{"FPS módosítás|info|Az átváltás megtörtént!|"});
  EXPECT_TRUE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
}

TEST_F(TimingWindows, frame_rate_lists_open_on_their_first_rate_and_the_arrows_go_from_there) {
  EditorWindow& editor = Open("{100}{1}a\r\n", "film.sub");
  FrameRateWindow& window = *Windows().frameRate;
  modal_.Then("TFpsValtas", [&](Form&) {
    QComboBox* from = Control<QComboBox>(window, "cb1");
    from->showPopup();
    // The popup opens on the first rate. Four Down presses then reach the fifth entry, 25.
    EXPECT_EQ(from->view()->currentIndex().row(), 0);
    for (int i = 0; i < 4; ++i) QTest::keyClick(from->view(), Qt::Key_Down);
    QTest::keyClick(from->view(), Qt::Key_Return);
    EXPECT_EQ(from->currentText(), "25");
    // Button2 leaves without converting.
    Control<QPushButton>(window, "Button2")->click();
  });
  Control<QPushButton>(editor, "Batvaltas")->click();
}

TEST_F(TimingWindows, frame_rate_window_without_rates_changes_nothing_and_says_so) {
  EditorWindow& editor = Open("{100}{1}a\r\n", "film.sub");
  FrameRateWindow& window = *Windows().frameRate;
  modal_.Then("TFpsValtas", [&](Form&) {
    Control<QPushButton>(window, "Button1")->setFocus();
    // With no rates chosen, the window reports the problem once and stays open.
    QTest::keyClick(Control<QPushButton>(window, "Button1"), Qt::Key_Return);  // Enter presses the focused button
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(Control<QComboBox>(window, "cb1"), Qt::Key_Escape);  // leaves as "<<< Vissza" does
    EXPECT_FALSE(window.isVisible());
  });
  Control<QPushButton>(editor, "Batvaltas")->click();
  // Nothing was converted, the table keeps 100, and saving stays disabled.
  EXPECT_EQ(editor.Table().At(0).Kezdes, "100");
  ASSERT_EQ(modal_.Messages().size(), 1);
  EXPECT_FALSE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
}

}  // namespace
}  // namespace lumora::testing

namespace lumora::testing {
namespace {

// After every pass that changes rows, the fields show the current row as stored, so that a
// later "Értékek beállítása" cannot write old values back.
TEST_F(TimingWindows, fields_show_the_stored_current_row_after_every_pass) {
  // Each pass is one way of changing rows from the editor, run against the same starting table.
  struct Pass {
    const char* name;
    std::function<void(EditorWindow&)> run;
    // False for a pass that changes no timing values, so the final check that the start moved is
    // skipped for it.
    bool movesValues = true;
  };
  // From a start of 100 the expected starts are: 105 after the shift, 107 after the detailed
  // shift, 00:00:04,000 after the switch to time at 25 fps, and 100 × 30 / 25 = 120 after the
  // frame-rate change.
  const std::vector<Pass> passes = {
      {"shift of all rows",
       [](EditorWindow& editor) {
         Control<QLineEdit>(editor, "Emodositas")->setText("5");
         Control<QPushButton>(editor, "Bmodok")->click();
       }},
      {"detailed shift",
       [this](EditorWindow& editor) {
         DetailedShiftWindow& window = *Windows().detailedShift;
         modal_.Then("TReszletes", [&window](Form&) {
           Control<QLineEdit>(window, "Emodositas2")->setText("7");
           Control<QRadioButton>(window, "RBApont")->click();
           Control<QRadioButton>(window, "Lefele")->click();
           Control<QRadioButton>(window, "RB4")->click();
           QTest::keyClicks(Control<QLineEdit>(window, "Edit2"), "3");
           Control<QPushButton>(window, "Bmodok")->click();
         });
         Control<QPushButton>(editor, "Breszletes")->click();
       }},
      {"Frame/Time switch",
       [](EditorWindow& editor) {
         Control<QComboBox>(editor, "cbFps")->setCurrentText("25");
         Control<QComboBox>(editor, "beosztas")->setCurrentIndex(1);
         emit Control<QComboBox>(editor, "beosztas")->textActivated("Time");
       }},
      {"frame-rate change",
       [this](EditorWindow& editor) {
         FrameRateWindow& window = *Windows().frameRate;
         modal_.Then("TFpsValtas", [&window](Form&) {
           Control<QComboBox>(window, "cb1")->setCurrentText("25");
           emit Control<QComboBox>(window, "cb1")->activated(Control<QComboBox>(window, "cb1")->currentIndex());
           Control<QComboBox>(window, "cb2")->setCurrentText("30");
           Control<QPushButton>(window, "Button1")->click();
         });
         Control<QPushButton>(editor, "Batvaltas")->click();
       }},
      {"renumbering", [](EditorWindow& editor) { Control<QPushButton>(editor, "Bujra")->click(); }, false},
  };
  for (const Pass& pass : passes) {
    // Each pass opens the twenty rows again and makes grid index 9 current, so passes cannot
    // affect each other.
    EditorWindow& editor = Open(TwentyFrameRows(), "film.sub");
    ClickGridRow(Control<QTableView>(editor, "racs"), 9);
    // The check depends on the field showing 100 before the pass. The assertion fails early if it
    // does not.
    ASSERT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "100") << pass.name;
    pass.run(editor);
    ASSERT_TRUE(editor.isVisible()) << pass.name;
    // The row is read from the table after the pass, so the fields are compared with what is
    // stored, not with what they showed before.
    const TableRow& row = editor.Table().Current();
    EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text().toStdString(), row.Kezdes.str()) << pass.name;
    EXPECT_EQ(Control<QLineEdit>(editor, "befejezes")->text().toStdString(), row.Befejezes.str()) << pass.name;
    EXPECT_EQ(Control<QTextEdit>(editor, "szoveg")->toPlainText().toStdString(), std::string(row.Szoveg)) << pass.name;
    if (pass.movesValues) {
      // Guards against a pass that left this row alone, which would make the comparisons above
      // pass trivially.
      EXPECT_NE(row.Kezdes.str(), "100") << pass.name << ": the pass changed nothing here";
    }
  }
}

}  // namespace
}  // namespace lumora::testing
