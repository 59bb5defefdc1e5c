// The sync window as the user reaches it from the editor: points on a drifting film, another
// subtitle's values, and the same result as lumora-cli sync.
#include <sys/wait.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "subtitle/subtitle_reader.h"
#include "tests/editor/editor_test_support.h"
#include "timing/sync_window.h"

namespace lumora::testing {
namespace {

using SyncWindows = EditorFixture;

// A whole film's subtitle of the shared corpus: 1332 rows, the last at 01:37:19,634.
const std::filesystem::path kFilm = std::filesystem::path(LUMORA_SHARED_CORPUS) / "files/srt/pysrt_fr_film_utf8.srt";

// Reads the whole file as raw bytes; it serves both for the corpus film and for the command-line
// run's captured error output.
QByteArray FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return QByteArray::fromStdString(bytes.str());
}

// Row numbers in the window count from 1, as in its list, and the point goes in through the same
// add button a user presses.
void AddPoint(SyncWindow& window, int row, const QString& value) {
  Control<QSpinBox>(window, "Esor")->setValue(row);
  Control<QLineEdit>(window, "Eido")->setText(value);
  Control<QPushButton>(window, "Bhozzaad")->click();
}

// Works like AddPoint, but puts the other subtitle's row into Emasiksor instead of a value.
void AddPair(SyncWindow& window, int ours, int theirs) {
  Control<QSpinBox>(window, "Esor")->setValue(ours);
  Control<QSpinBox>(window, "Emasiksor")->setValue(theirs);
  Control<QPushButton>(window, "Bhozzaad")->click();
}

QStringList Items(QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

// The preview's rows, each as "row|start|end|new start|new end".
QStringList PreviewRows(QTableWidget* preview) {
  QStringList rows;
  for (int r = 0; r < preview->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < preview->columnCount(); ++c) cells << preview->item(r, c)->text();
    rows << cells.join('|');
  }
  return rows;
}

QString Text(const QObject& window, const char* label) { return Control<QLabel>(window, label)->text(); }

TEST_F(SyncWindows, two_points_sync_a_drifting_film_in_one_undo_step) {
  // The film comes from the shared corpus directory; without it the test is skipped rather than
  // failed.
  if (!std::filesystem::exists(kFilm)) GTEST_SKIP() << "no corpus at " << kFilm;
  EditorWindow& editor = Open(FileBytes(kFilm));
  ASSERT_EQ(editor.Table().RecordCount(), 1332u);
  // Grid index 1 makes row 2 current, and the window offers that row as its first point.
  ClickGridRow(Control<QTableView>(editor, "racs"), 1);
  SyncWindow& window = *Windows().sync;
  // The handler is registered before the Bszinkron click below that opens the window; the checks
  // inside it run while the window is shown and the editor is hidden.
  modal_.Then("TSzinkron", [&](Form&) {
    EXPECT_FALSE(editor.isVisible());
    // The current row, at its own start, is the first point.
    EXPECT_EQ(Control<QSpinBox>(window, "Esor")->value(), 2);
    EXPECT_EQ(Items(Control<QListWidget>(window, "Pontok")), QStringList{"2. sor → 00:00:27,074"});
    EXPECT_FALSE(Text(window, "Lallapot").isEmpty());
    EXPECT_EQ(Control<QTableWidget>(window, "Elonezet")->rowCount(), 0);
    // With a single point, executing only brings one info message, and the window stays open.
    Control<QPushButton>(window, "Bvegrehajt")->click();
    ASSERT_EQ(modal_.Messages().size(), 1);
    EXPECT_TRUE(modal_.Messages().first().startsWith("Szinkronizálás|info|"))
        << modal_.Messages().first().toStdString();
    EXPECT_TRUE(window.isVisible());

    // The row's line is heard later in the film: the point moves.
    Control<QListWidget>(window, "Pontok")->setCurrentRow(0);
    Control<QPushButton>(window, "Btorles")->click();
    AddPoint(window, 2, "00:00:28,230");
    AddPoint(window, 1332, "01:41:29,041");
    EXPECT_EQ(Items(Control<QListWidget>(window, "Pontok")),
              (QStringList{"2. sor → 00:00:28,230", "1332. sor → 01:41:29,041"}));
    EXPECT_EQ(Text(window, "Lallapot"), "");
    // The point values 28230 and 6089041 ms, set against the starts 27074 and 5839634 ms, give the
    // 25 ÷ 23,976 speed 1,042709 with no offset, so both points are hit exactly and the drift is
    // named.
    EXPECT_EQ(Text(window, "Lsebesseg"), "Sebesség: 1,042709");
    EXPECT_EQ(Text(window, "Leltolas"), "Eltolás: +00:00:00,000");
    EXPECT_EQ(Text(window, "Lhiba"), "Legnagyobb eltérés a pontoknál: 00:00:00,000");
    EXPECT_TRUE(Text(window, "Lfps").startsWith("Valószínűleg 23,976 → 25 FPS eltérés"));
    EXPECT_TRUE(Control<QCheckBox>(window, "cbFps")->isEnabled());
    // The preview shows the first, the middle (666 of 1332) and the last row with their new
    // values.
    EXPECT_EQ(PreviewRows(Control<QTableWidget>(window, "Elonezet")),
              (QStringList{"1. sor|00:00:01,000|00:00:04,000|00:00:01,042|00:00:04,171",
                           "666. sor|00:47:47,478|00:47:50,879|00:49:49,946|00:49:53,492",
                           "1332. sor|01:37:19,634|01:37:29,634|01:41:29,041|01:41:39,468"}));
    // Executing this time closes the window and writes every row.
    Control<QPushButton>(window, "Bvegrehajt")->click();
  });
  Control<QPushButton>(editor, "Bszinkron")->click();
  EXPECT_FALSE(window.isVisible());
  ASSERT_TRUE(editor.isVisible());
  // The one message is still the earlier one; the sync itself adds none.
  EXPECT_EQ(modal_.Messages().size(), 1);
  EXPECT_EQ(editor.Table().At(1).Kezdes, "00:00:28,230");
  EXPECT_EQ(editor.Table().At(1331).Kezdes, "01:41:29,041");
  // The current row and its edit field show the new values, and the table now counts as changed,
  // so saving is enabled.
  EXPECT_EQ(editor.Table().RecNo(), 2u);
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "00:00:28,230");
  EXPECT_TRUE(Control<QPushButton>(editor, "Bmentes")->isEnabled());

  // One undo takes the whole sync back.
  Control<QAction>(editor, "Visszavonas")->trigger();
  EXPECT_EQ(editor.Table().At(1).Kezdes, "00:00:27,074");
  EXPECT_EQ(editor.Table().At(1331).Kezdes, "01:37:19,634");
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "00:00:27,074");
  EXPECT_FALSE(Control<QAction>(editor, "Visszavonas")->isEnabled());
  EXPECT_FALSE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
}

// Three rows of a 23,976 fps release, and the same rows well timed for the 25 fps film.
constexpr const char* kOurs =
    "1\r\n00:00:02,997 --> 00:00:04,000\r\negy\r\n\r\n"
    "2\r\n00:30:00,000 --> 00:30:02,000\r\nkettő\r\n\r\n"
    "3\r\n00:49:57,000 --> 00:50:00,000\r\nhárom\r\n\r\n";
// Their times are ours × 25 ÷ 23,976, so 2997 ms becomes 3125 ms and 00:30:00,000 becomes
// 00:31:16,877.
constexpr const char* kTheirs =
    "1\r\n00:00:03,125 --> 00:00:04,200\r\none\r\n\r\n"
    "2\r\n00:31:16,877 --> 00:31:19,000\r\ntwo\r\n\r\n"
    "3\r\n00:52:05,000 --> 00:52:08,000\r\nthree\r\n\r\n";

TEST_F(SyncWindows, a_second_time_for_a_row_replaces_its_point_and_a_chosen_row_offers_its_start) {
  EditorWindow& editor = Open(kOurs);
  SyncWindow& window = *Windows().sync;
  modal_.Then("TSzinkron", [&](Form&) {
    QLineEdit* time = Control<QLineEdit>(window, "Eido");
    QSpinBox* row = Control<QSpinBox>(window, "Esor");
    EXPECT_EQ(Items(Control<QListWidget>(window, "Pontok")), QStringList{"1. sor → 00:00:02,997"});
    // Choosing a row in Esor puts that row's start into Eido, ready to be kept or edited.
    row->setValue(3);
    EXPECT_EQ(time->text(), "00:49:57,000");
    row->setValue(1);
    EXPECT_EQ(time->text(), "00:00:02,997");
    time->setText("00:00:03,125");
    // Return in the value field adds the point just as the add button does; since row 1 already
    // has one, it is replaced, not listed twice.
    QTest::keyClick(time, Qt::Key_Return);
    EXPECT_EQ(Items(Control<QListWidget>(window, "Pontok")), QStringList{"1. sor → 00:00:03,125"});
    AddPoint(window, 3, "00:52:05,000");
    EXPECT_EQ(Text(window, "Lallapot"), "");
    EXPECT_EQ(Items(Control<QListWidget>(window, "Pontok")),
              (QStringList{"1. sor → 00:00:03,125", "3. sor → 00:52:05,000"}));
    // Bvissza leaves the window without syncing, so no message appears.
    Control<QPushButton>(window, "Bvissza")->click();
  });
  Control<QPushButton>(editor, "Bszinkron")->click();
  EXPECT_TRUE(modal_.Messages().isEmpty());
}

TEST_F(SyncWindows, another_subtitle_lends_its_values_row_for_row) {
  EditorWindow& editor = Open(kOurs);
  WriteBytes(PathOf("other.srt"), kTheirs);
  SyncWindow& window = *Windows().sync;
  modal_.Then("TSzinkron", [&](Form&) {
    // Bmasik opens the file dialog that the second handler below answers with other.srt; with
    // equal row counts the window goes row for row without any pairs.
    Control<QPushButton>(window, "Bmasik")->click();
    EXPECT_EQ(Text(window, "Lmasik"), "Másik felirat: other.srt (3 sor)");
    EXPECT_EQ(Items(Control<QListWidget>(window, "Pontok")),
              QStringList{"Soronként: minden sor a másik felirat azonos helyű sorával"});
    EXPECT_EQ(Text(window, "Lallapot"), "A másik felirat kezdő és befejező értékeit veszem át soronként.");
    EXPECT_EQ(PreviewRows(Control<QTableWidget>(window, "Elonezet")),
              (QStringList{"1. sor|00:00:02,997|00:00:04,000|00:00:03,125|00:00:04,200",
                           "2. sor|00:30:00,000|00:30:02,000|00:31:16,877|00:31:19,000",
                           "3. sor|00:49:57,000|00:50:00,000|00:52:05,000|00:52:08,000"}));
    Control<QPushButton>(window, "Bvegrehajt")->click();
  });
  // This handler answers the dialog opened from inside the sync window and points it at the
  // fixture's directory.
  modal_.Then("TKereses", [this](Form& form) {
    auto& dialog = static_cast<OpenDialog&>(form);
    dialog.browser->SetDirectory(dir_.path());
    ClickListItem(Control<QListWidget>(dialog, "filelistbox"), "other.srt");
    Control<QPushButton>(dialog, "megnyitas")->click();
  });
  Control<QPushButton>(editor, "Bszinkron")->click();
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(modal_.Messages(), QStringList{});
  EXPECT_EQ(editor.Table().At(1).Kezdes, "00:31:16,877");
  EXPECT_EQ(editor.Table().At(2).Befejezes, "00:52:08,000");
  EXPECT_EQ(std::string(editor.Table().At(2).Szoveg), "három");
  // Row 1 stays current, and its end field shows the end taken from the other subtitle.
  EXPECT_EQ(Control<QLineEdit>(editor, "befejezes")->text(), "00:00:04,200");
  // One undo takes back every row's values.
  Control<QAction>(editor, "Visszavonas")->trigger();
  EXPECT_EQ(editor.Table().At(1).Kezdes, "00:30:00,000");
  EXPECT_FALSE(Control<QAction>(editor, "Visszavonas")->isEnabled());
}

// With differing row counts nothing goes row for row: the user pairs rows, and the line through
// the pairs moves every row.
TEST_F(SyncWindows, another_subtitle_with_more_rows_goes_by_the_pairs_chosen) {
  EditorWindow& editor = Open(kOurs);
  // An extra row in front of kTheirs makes four rows, so their rows 2 to 4 match our rows 1 to 3.
  WriteBytes(PathOf("other.srt"), QByteArray("0\r\n00:00:01,000 --> 00:00:02,000\r\nfelirat\r\n\r\n") + kTheirs);
  SyncWindow& window = *Windows().sync;
  modal_.Then("TSzinkron", [&](Form&) {
    Control<QPushButton>(window, "Bmasik")->click();
    EXPECT_TRUE(Text(window, "Lallapot").startsWith("A két felirat sorainak száma eltér: ennek 3, a másiknak 4"));
    // Without pairs, executing brings one message and leaves the table unchanged.
    Control<QPushButton>(window, "Bvegrehajt")->click();
    EXPECT_EQ(modal_.Messages().size(), 1);
    EXPECT_EQ(editor.Table().At(0).Kezdes, "00:00:02,997");
    // Each pair gives our row and then theirs, both counting from 1 as listed.
    AddPair(window, 1, 2);
    AddPair(window, 3, 4);
    EXPECT_EQ(Items(Control<QListWidget>(window, "Pontok")),
              (QStringList{"1. sor ↔ a másik 2. sor", "3. sor ↔ a másik 4. sor"}));
    EXPECT_EQ(Text(window, "Lsebesseg"), "Sebesség: 1,042709");
    EXPECT_TRUE(Text(window, "Lfps").startsWith("Valószínűleg 23,976 → 25 FPS eltérés"));
    Control<QPushButton>(window, "Bvegrehajt")->click();
  });
  modal_.Then("TKereses", [this](Form& form) {
    auto& dialog = static_cast<OpenDialog&>(form);
    dialog.browser->SetDirectory(dir_.path());
    ClickListItem(Control<QListWidget>(dialog, "filelistbox"), "other.srt");
    Control<QPushButton>(dialog, "megnyitas")->click();
  });
  Control<QPushButton>(editor, "Bszinkron")->click();
  EXPECT_EQ(editor.Table().At(0).Kezdes, "00:00:03,125");
  EXPECT_EQ(editor.Table().At(1).Kezdes, "00:31:16,877");
  // Row 3's end of 3000000 ms follows the line: × 3125 ÷ 2997 = 3128128.1 ms, so it is
  // 00:52:08,128 rather than their 00:52:08,000.
  EXPECT_EQ(editor.Table().At(2).Befejezes, "00:52:08,128");
}

// Values pushed below 0 are held there and counted; the run from the current row down leaves
// the rows above it.
TEST_F(SyncWindows, frames_held_at_zero_are_counted_and_a_run_from_the_current_row_leaves_the_rest) {
  struct Case {
    const char* name;
    bool fromCurrentRow;
    const char* firstStart;
    const char* firstEnd;
    QStringList messages;
  };
  // Each case begins with this message for the value 0475 below; a second message appears only
  // when a value had to be held.
  const QString badValue = "Hiba!|hiba|Hiba az értékben!|0-val nem kezdődhet az érték!";
  const Case cases[] = {
      {"every row",
       false,
       "0",
       "0",
       {badValue,
        "Szinkronizálás|info|1 sor értéke 0 alá vagy 999999 fölé került volna: ott tartottam.|Az első ilyen a(z) 1. "
        "sor."}},
      {"from the current row down", true, "10", "20", {badValue}},
  };
  for (const Case& c : cases) {
    // A .sub file holds frames: its rows start at 10, 30 and 500, and grid index 1 makes row 2
    // current.
    EditorWindow& editor = Open("{10}{20}a\r\n{30}{40}b\r\n{500}{600}c\r\n", "film.sub");
    ClickGridRow(Control<QTableView>(editor, "racs"), 1);
    SyncWindow& window = *Windows().sync;
    modal_.Then("TSzinkron", [&](Form&) {
      EXPECT_EQ(Items(Control<QListWidget>(window, "Pontok")), QStringList{"2. sor → 30"}) << c.name;
      Control<QListWidget>(window, "Pontok")->setCurrentRow(0);
      Control<QPushButton>(window, "Btorles")->click();
      AddPoint(window, 3, "0475");  // refused as the shift field refuses it
      AddPoint(window, 2, "5");
      // Row 2 moves from 30 to 5 and row 3 from 500 to 475, giving speed 1 and a shift of −25. Row
      // 1's 10 and 20 would fall to −15 and −5, so they are held at 0, and the info message counts
      // that one row.
      AddPoint(window, 3, "475");
      EXPECT_EQ(Text(window, "Leltolas"), "Eltolás: -25") << c.name;
      // RBlefele limits the run to the current row and below, so row 1 stays at 10 and 20 and
      // nothing is held.
      if (c.fromCurrentRow) Control<QRadioButton>(window, "RBlefele")->click();
      EXPECT_EQ(PreviewRows(Control<QTableWidget>(window, "Elonezet")).first(),
                c.fromCurrentRow ? "2. sor|30|40|5|15" : "1. sor|10|20|0|0")
          << c.name;
      Control<QPushButton>(window, "Bvegrehajt")->click();
    });
    const qsizetype before = modal_.Messages().size();
    Control<QPushButton>(editor, "Bszinkron")->click();
    EXPECT_EQ(modal_.Messages().mid(before), c.messages) << c.name;
    EXPECT_EQ(editor.Table().At(0).Kezdes, c.firstStart) << c.name;
    EXPECT_EQ(editor.Table().At(0).Befejezes, c.firstEnd) << c.name;
    EXPECT_EQ(editor.Table().At(2).Kezdes, "475") << c.name;
    // The edit field shows row 2's new start, because row 2 is current in both cases.
    EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "5") << c.name;
  }
}

// status stays −1 when the process did not exit normally.
struct CliOutcome {
  int status = -1;
  std::string err;
};

// Runs the command-line binary through the shell with its path quoted, discards its standard
// output and sends its standard error to errFile, which is read back so a failing run can show
// why.
CliOutcome RunCli(const std::string& arguments, const QString& errFile) {
  const std::string command =
      std::string("'") + LUMORA_CLI + "' " + arguments + " >/dev/null 2>'" + errFile.toStdString() + "'";
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, FileBytes(errFile.toStdString()).toStdString()};
}

// The window and lumora-cli sync share the plan and the passes: on the same file and points
// they leave the same rows.
TEST_F(SyncWindows, the_window_and_lumora_cli_sync_give_the_same_rows) {
  if (!std::filesystem::exists(kFilm)) GTEST_SKIP() << "no corpus at " << kFilm;
  struct Case {
    const char* name;
    bool fromCurrentRow;
    bool asRateChange;
    const char* options;
  };
  const Case cases[] = {
      {"every row along the line", false, false, ""},
      {"the rows from the current one down, as the frame-rate change", true, true, " --from-row 600 --fps-change"},
  };
  for (const Case& c : cases) {
    EditorWindow& editor = Open(FileBytes(kFilm));
    // Grid index 599 makes row 600 current, the row the second case passes as --from-row.
    ClickGridRow(Control<QTableView>(editor, "racs"), 599);
    SyncWindow& window = *Windows().sync;
    modal_.Then("TSzinkron", [&](Form&) {
      Control<QListWidget>(window, "Pontok")->setCurrentRow(0);
      Control<QPushButton>(window, "Btorles")->click();
      AddPoint(window, 2, "00:00:28,230");
      AddPoint(window, 1332, "01:41:29,041");
      if (c.fromCurrentRow) Control<QRadioButton>(window, "RBlefele")->click();
      // cbFps asks for the named frame-rate change instead of the line, as --fps-change does.
      if (c.asRateChange) Control<QCheckBox>(window, "cbFps")->click();
      Control<QPushButton>(window, "Bvegrehajt")->click();
    });
    Control<QPushButton>(editor, "Bszinkron")->click();
    ASSERT_TRUE(editor.isVisible()) << c.name;

    // The command-line run starts from film.srt in the fixture's directory and writes cli.srt
    // beside it.
    const std::string in = PathOf("film.srt").toStdString();
    const std::string out = PathOf("cli.srt").toStdString();
    const CliOutcome run =
        RunCli("sync '" + in + "' '" + out + "' --point 2=00:00:28,230 --point 1332=01:41:29,041" + c.options,
               PathOf("err.txt"));
    ASSERT_EQ(run.status, 0) << c.name << run.err;
    SubtitleTable cli;
    ASSERT_EQ(ReadSubtitleFile(out, cli).status, ReadStatus::Complete) << c.name;
    ASSERT_EQ(cli.RecordCount(), editor.Table().RecordCount()) << c.name;
    // Counts rows whose Kezdes or Befejezes differs between the editor's table and the
    // command-line output; any difference fails the case.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < cli.RecordCount(); ++i) {
      const TableRow& ours = editor.Table().At(i);
      if (cli.At(i).Kezdes.str() != ours.Kezdes.str() || cli.At(i).Befejezes.str() != ours.Befejezes.str()) ++differing;
    }
    EXPECT_EQ(differing, 0u) << c.name;
    // The last row must have moved in both cases, so the two results cannot match merely because
    // neither run did anything.
    EXPECT_NE(editor.Table().At(1331).Kezdes.str(), "01:37:19,634") << c.name << ": the last row stayed";
    // Row 1 changes only when every row is synced, and then 00:00:01,000 becomes 00:00:01,042.
    EXPECT_EQ(editor.Table().At(0).Kezdes, c.fromCurrentRow ? "00:00:01,000" : "00:00:01,042") << c.name;
  }
}

}  // namespace
}  // namespace lumora::testing
