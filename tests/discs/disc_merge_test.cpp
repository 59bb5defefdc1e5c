/*
 * Tests how two disc files are merged into a table that already holds a subtitle, and the two
 * checks that judge a pair of file names by their last letter. MergeFiles writes the given
 * contents into a fresh temporary folder, fills a table with kOpenRows, attaches a Resets observer
 * only around the MergeDiscs call, and copies out the outcome, rows, RecNo and counts before the
 * folder goes away. The second file's rows are shifted so its first start lands on the target
 * value, then follow the first file's rows. Refusals must leave the table as it was and tell its
 * observer nothing.
 */
#include "discs/disc_merge.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/subtitle/file_test_support.h"
#include "tests/support/test_tables.h"

namespace lumora {
namespace {

using testing_files::TempDir;
using testing_files::WriteBytes;

// Builds a row as the table holds it: an optional number, which time-range rows lack, then start,
// end and text, with | standing for a line break.
SubtitleRow Row(std::optional<std::int32_t> n, std::string start, std::string end, std::string text) {
  return {n, std::move(start), std::move(end), std::move(text)};
}

// Counts what the caller's table tells its observers.
struct Resets : TableObserver {
  // A merge should announce itself as one reset; per-row notifications go to other, which the
  // tests expect to stay 0.
  int resets = 0;
  int other = 0;
  void TableReset() override { ++resets; }
  void RowInserted(std::size_t) override { ++other; }
  void RowRemoved(std::size_t) override { ++other; }
  void RowValuesChanged(std::size_t) override { ++other; }
};

// The table's content before every merge; a refused merge must leave exactly this.
const std::vector kOpenRows{Row(1, "00:00:01,000", "00:00:02,000", "already open")};

// Two files in a fresh folder, merged into a table that holds a subtitle already.
struct Merge {
  MergeOutcome outcome;
  std::vector<SubtitleRow> rows;
  // Read from the table after the merge; the SRT test expects 1.
  std::size_t recNo = 0;
  Resets heard;
};

// Empty content leaves a file unwritten, which is how the missing-file cases are made; both paths
// are passed to MergeDiscs either way.
Merge MergeFiles(const std::string& firstName, const std::string& first, const std::string& secondName,
                 const std::string& second, std::string_view target) {
  TempDir dir;
  if (!first.empty()) WriteBytes(dir.File(firstName), first);
  if (!second.empty()) WriteBytes(dir.File(secondName), second);
  SubtitleTable table = TableWith(kOpenRows);
  Merge merge;
  table.AddObserver(&merge.heard);
  merge.outcome = MergeDiscs(dir.File(firstName), dir.File(secondName), target, table);
  table.RemoveObserver(&merge.heard);
  merge.rows = table.CopyRows();
  merge.recNo = table.RecNo();
  return merge;
}

// srt and sub end in different letters, t against b; the folders play no part.
TEST(CheckSameDiscType, wants_the_same_last_letter_in_either_case) {
  EXPECT_TRUE(CheckSameDiscType("/a/egy.srt", "/b/ketto.srt"));
  EXPECT_TRUE(CheckSameDiscType("FILM cd1.SRT", "film cd2.srt"));  // the split keeps the name's case
  const CheckResult mixed = CheckSameDiscType("egy.srt", "ketto.sub");
  EXPECT_FALSE(mixed);
  EXPECT_EQ(mixed.message, (Message{"Hiba", MessageKind::hiba, "Csak azonos típusú file-t lehet kiválasztani!", ""}));
}

// A final t gives Time and b gives Frame, so txt passes as Time, while ssa, ending in a, and a
// mixed pair give no mode.
TEST(DiscTargetMode, follows_the_last_letter_of_both_paths_in_either_case) {
  EXPECT_EQ(DiscTargetMode("egy.srt", "ketto.srt"), TimingMode::Time);
  EXPECT_EQ(DiscTargetMode("egy.sub", "ketto.sub"), TimingMode::Frame);
  EXPECT_EQ(DiscTargetMode("egy.srt", "ketto.sub"), std::nullopt);
  EXPECT_EQ(DiscTargetMode("egy.txt", "ketto.txt"), TimingMode::Time);  // the loose test of the save
  EXPECT_EQ(DiscTargetMode("FILM cd1.SUB", "FILM cd2.SUB"), TimingMode::Frame);
  EXPECT_EQ(DiscTargetMode("egy.ssa", "ketto.ssa"), std::nullopt);
}

// The second file's first start 00:00:05,000 lands on 01:00:01,000, an offset of +3,596,000 ms, so
// 00:10:00,000 becomes 01:09:56,000. The open row is gone, numbering runs on as 3 and 4, and the
// second file's last block needs no closing blank line.
TEST(MergeDiscs, srt_second_disc_starts_at_the_target_numbered_on) {
  const Merge merge = MergeFiles("cd1.srt",
                                 "1\r\n00:00:10,000 --> 00:00:12,000\r\negy\r\n\r\n"
                                 "2\r\n00:59:58,000 --> 01:00:00,000\r\nkettő\r\n\r\n",
                                 "cd2.srt",
                                 "1\r\n00:00:05,000 --> 00:00:07,500\r\nhárom\r\n\r\n"
                                 "2\r\n00:10:00,000 --> 00:10:02,000\r\nnégy|két sor\r\n",
                                 "01:00:01,000");
  EXPECT_EQ(merge.outcome.status, MergeStatus::Merged);
  EXPECT_EQ(merge.outcome.kind, FormatKind::SrtBlocks);
  EXPECT_EQ(merge.outcome.mode, TimingMode::Time);
  EXPECT_EQ(merge.outcome.encoding, TextEncoding::Utf8);
  EXPECT_TRUE(merge.outcome.messages.empty());
  EXPECT_EQ(merge.rows,
            (std::vector{Row(1, "00:00:10,000", "00:00:12,000", "egy"), Row(2, "00:59:58,000", "01:00:00,000", "kettő"),
                         Row(3, "01:00:01,000", "01:00:03,500", "három"),
                         Row(4, "01:09:56,000", "01:09:58,000", "négy|két sor")}));
  EXPECT_EQ(merge.recNo, 1u);
  EXPECT_EQ(merge.heard.resets, 1);
  EXPECT_EQ(merge.heard.other, 0);
}

// The offset is the target minus the second file's first start, 100: +89,925 for 90025, −60 for
// 40, −100 for 0.
TEST(MergeDiscs, sub_second_disc_moves_by_whole_frames_either_way_never_below_zero) {
  struct Case {
    const char* target;
    std::vector<SubtitleRow> secondRows;
  };
  const Case cases[] = {
      {"90025", {Row(3, "90025", "90075", "c"), Row(4, "90125", "90225", "d")}},
      {"100", {Row(3, "100", "150", "c"), Row(4, "200", "300", "d")}},
      // A target before the second file's start moves it earlier; what would go below 0 is 0.
      {"40", {Row(3, "40", "90", "c"), Row(4, "140", "240", "d")}},
      {"0", {Row(3, "0", "50", "c"), Row(4, "100", "200", "d")}},
  };
  for (const Case& c : cases) {
    const Merge merge =
        MergeFiles("cd1.sub", "{1}{50}a\r\n{60}{90}b\r\n", "cd2.sub", "{100}{150}c\r\n{200}{300}d\r\n", c.target);
    EXPECT_EQ(merge.outcome.status, MergeStatus::Merged) << c.target;
    EXPECT_EQ(merge.outcome.kind, FormatKind::SubFrames) << c.target;
    EXPECT_EQ(merge.outcome.mode, TimingMode::Frame) << c.target;
    std::vector expected{Row(1, "1", "50", "a"), Row(2, "60", "90", "b")};
    expected.insert(expected.end(), c.secondRows.begin(), c.secondRows.end());
    EXPECT_EQ(merge.rows, expected) << c.target;
  }
  // 1150 − 1000 gives +150, added to every start and end of the second file alike.
  const Merge early = MergeFiles("cd1.sub", "{1}{50}a\r\n", "cd2.sub", "{1000}{1100}c\r\n{1200}{1300}d\r\n", "1150");
  EXPECT_EQ(early.rows,
            (std::vector{Row(1, "1", "50", "a"), Row(2, "1150", "1250", "c"), Row(3, "1350", "1450", "d")}));
  // The offset −500 comes from the first row even though row d starts earlier, at 300; 300 − 500
  // would be −200, so that start is held at 0 while its end 1300 becomes 800.
  const Merge floored = MergeFiles("cd1.sub", "{1}{50}a\r\n", "cd2.sub", "{1000}{1100}c\r\n{300}{1300}d\r\n", "500");
  EXPECT_EQ(floored.rows, (std::vector{Row(1, "1", "50", "a"), Row(2, "500", "600", "c"), Row(3, "0", "800", "d")}));
}

TEST(MergeDiscs, time_range_files_merge_like_srt_and_give_a_time_subtitle) {
  const Merge merge =
      MergeFiles("cd1.sub", "[SUBTITLE]\r\n00:00:01.00,00:00:02.50\r\negy[br]sor\r\n\r\n", "cd2.sub",
                 "00:00:03.00,00:00:04.00\r\nkettő\r\n\r\n00:00:10.00,00:00:11.00\r\nhárom\r\n", "00:10:00,000");
  EXPECT_EQ(merge.outcome.status, MergeStatus::Merged);
  EXPECT_EQ(merge.outcome.kind, FormatKind::TimeRanges);
  EXPECT_EQ(merge.outcome.mode, TimingMode::Time);
  EXPECT_EQ(merge.rows, (std::vector{Row(std::nullopt, "00:00:01,000", "00:00:02,500", "egy|sor"),
                                     Row(std::nullopt, "00:10:00,000", "00:10:01,000", "kettő"),
                                     Row(std::nullopt, "00:10:07,000", "00:10:08,000", "három")}));
}

// The first file's content decides the mode of the value, not the names: a value of the other
// mode, or one the merge cannot add, is refused before the second file is read.
TEST(MergeDiscs, the_start_value_is_checked_in_the_mode_of_what_the_first_file_holds) {
  const std::string sub = "{1}{2}a\r\n";
  const std::string timeRanges = "00:00:01.00,00:00:02.00\r\nb\r\n\r\n";
  // The same frame-mode message serves letters and a number past the range.
  const Message notAFrame{"Hiba!", MessageKind::hiba, "Hiba az értékben!", "Üss be egy egész számot!"};
  const Message notATime{"Hiba!", MessageKind::hiba, "Hiba az /egyik/ intervallumban!",
                         "Helyes megadás pl: 01:10:34,567"};
  struct Case {
    std::string first;
    const char* target;
    Message message;
  };
  const Case cases[] = {
      {sub, "abc", notAFrame},
      {sub, "2147483648", notAFrame},  // past what the merge adds
      {sub, "00:00:01,000", {"Hiba!", MessageKind::hiba, "Hiba az értékben!", "0-val nem kezdődhet az érték!"}},
      {timeRanges, "1500", notATime},
  };
  // Both files get the same content, so only the first file's kind and the target decide.
  for (const Case& c : cases) {
    const Merge merge = MergeFiles("cd1.sub", c.first, "cd2.sub", c.first, c.target);
    EXPECT_EQ(merge.outcome.status, MergeStatus::RefusedValue) << c.target;
    EXPECT_EQ(merge.outcome.messages, std::vector{c.message}) << c.target;
    EXPECT_EQ(merge.rows, kOpenRows) << c.target;
  }
  // 2147483647, the largest 32-bit signed value, is still accepted; one more is refused above.
  EXPECT_EQ(MergeFiles("cd1.sub", sub, "cd2.sub", sub, "2147483647").outcome.status, MergeStatus::Merged);
}

// The offset is 500 − 1000 = −500: row d's start x cannot move, and row e's 300 would reach −200,
// so it is held at 0. The tallies name rows 4 and 5, the places d and e take after a and b, not
// their places 2 and 3 in the second file.
TEST(MergeDiscs, what_the_move_did_in_silence_is_counted_by_the_rows_place_in_the_result) {
  const Merge merge = MergeFiles("cd1.sub", "{1}{50}a\r\n{60}{90}b\r\n", "cd2.sub",
                                 "{1000}{1100}c\r\n{x}{1200}d\r\n{300}{1300}e\r\n", "500");
  EXPECT_EQ(merge.outcome.status, MergeStatus::Merged);
  EXPECT_EQ(merge.outcome.moves.unmoved, (RowTally{1, 4, 4}));
  EXPECT_EQ(merge.outcome.moves.atZero, (RowTally{1, 5, 5}));
  EXPECT_EQ(merge.outcome.moves.atDayEnd, RowTally{});
}

// Only a missing file sets a reason; layout mixes and unrecognised files leave it empty.
TEST(MergeDiscs, refusals_leave_the_open_table_untouched) {
  const Message stilus{"Stílushiba!", MessageKind::hiba, "A két file eltérő stílusú/Frame,Time/!", ""};
  const Message nothing{"Hiba", MessageKind::hiba, "Hiba a file-ban! Lehet, hogy nem nincs a file-ban semmi!",
                        "Vagy a file értelmezhetetlen típust tartalmaz!"};
  const auto unreadable = [](const char* name) {
    return Message{"Hiba", MessageKind::hiba, std::string("Nem sikerült beolvasni a következő file-t: ") + name,
                   "A file nem létezik."};
  };
  const std::string sub = "{1}{2}a\r\n";
  const std::string timeRanges = "00:00:01.00,00:00:02.00\r\nb\r\n";
  const std::string srt = "1\r\n00:00:01,000 --> 00:00:02,000\r\nc\r\n";
  struct Case {
    const char* name;
    std::string first;
    std::string second;
    MergeStatus status;
    Message message;
    std::string reason;
  };
  const Case cases[] = {
      {"SUB lines and time ranges", sub, timeRanges, MergeStatus::DifferentLayouts, stilus, ""},
      {"time ranges and SUB lines", timeRanges, sub, MergeStatus::DifferentLayouts, stilus, ""},
      {"SRT and time ranges", srt, timeRanges, MergeStatus::DifferentLayouts, stilus, ""},
      {"first without a layout", "semmi\r\n", sub, MergeStatus::NothingRecognised, nothing, ""},
      {"second without a layout", sub, "\r\n\r\n", MergeStatus::NothingRecognised, nothing, ""},
      {"both without a layout", "x\r\n", "y\r\n", MergeStatus::NothingRecognised, nothing, ""},
      {"first missing", "", sub, MergeStatus::Unreadable, unreadable("cd1.sub"), "A file nem létezik."},
      {"second missing", sub, "", MergeStatus::Unreadable, unreadable("cd2.sub"), "A file nem létezik."},
  };
  for (const Case& c : cases) {
    const Merge merge = MergeFiles("cd1.sub", c.first, "cd2.sub", c.second, "0");
    EXPECT_EQ(merge.outcome.status, c.status) << c.name;
    EXPECT_EQ(merge.outcome.messages, std::vector{c.message}) << c.name;
    EXPECT_EQ(merge.outcome.reason, c.reason) << c.name;
    EXPECT_EQ(merge.rows, kOpenRows) << c.name;
    // Besides the rows, the observer must not have heard a reset or any row change.
    EXPECT_EQ(merge.heard.resets + merge.heard.other, 0) << c.name;
  }
}

// The first file stops at rossz, so lost is dropped while a is kept and the merge still succeeds.
// The target 100 gives +90: 10 → 100 and 30 → 120.
TEST(MergeDiscs, a_file_that_stops_at_a_bad_line_gives_its_rows_and_its_message) {
  const Message subStop{"Hiba", MessageKind::hiba, "Hiba a file-ban!", "Csak eddig tudtam betölteni a file-t!"};
  const Merge merge =
      MergeFiles("cd1.sub", "{1}{2}a\r\nrossz\r\n{3}{4}lost\r\n", "cd2.sub", "{10}{20}b\r\n{30}{40}c\r\n\r\n", "100");
  EXPECT_EQ(merge.outcome.status, MergeStatus::Merged);
  EXPECT_EQ(merge.outcome.messages, (std::vector{subStop, subStop}));
  EXPECT_EQ(merge.rows, (std::vector{Row(1, "1", "2", "a"), Row(2, "100", "110", "b"), Row(3, "120", "130", "c")}));
}

TEST(MergeDiscs, the_result_keeps_the_first_file_encoding) {
  // UTF-8 first, then a Windows-1250 file ("é" as one byte): the second's text is decoded as its own.
  const Merge merge = MergeFiles("cd1.sub", "\xEF\xBB\xBF{1}{2}első\r\n", "cd2.sub", "{5}{6}k\xE9t\r\n", "10");
  EXPECT_EQ(merge.outcome.encoding, TextEncoding::Utf8Bom);
  EXPECT_EQ(merge.rows, (std::vector{Row(1, "1", "2", "első"), Row(2, "10", "11", "két")}));
}

TEST(MergeDiscs, a_code_page_first_file_gives_way_to_a_unicode_second_file) {
  // Saved in Windows-1250, the second disc's Cyrillic would become question marks.
  const Merge merge = MergeFiles("cd1.sub", "{1}{2}one\r\n", "cd2.sub", "\xEF\xBB\xBF{5}{6}два\r\n", "10");
  // The outcome takes the second file's encoding rather than the first's.
  EXPECT_EQ(merge.outcome.encoding, TextEncoding::Utf8Bom);
  EXPECT_EQ(merge.rows, (std::vector{Row(1, "1", "2", "one"), Row(2, "10", "11", "два")}));
}

// Two code pages: the first's holds the result, or the second's, or neither and UTF-8 does.
TEST(MergeDiscs, of_two_code_pages_the_result_takes_one_that_holds_every_letter) {
  const std::string french =  // Windows-1252, long enough for the detector
      "{5}{6}Voil\xE0, tr\xE8s bien. \xC7"
      "a va, mon ch\xE9ri? O\xF9 est la gare?\r\n"
      "{7}{8}L'\xE9t\xE9 dernier, nous sommes all\xE9s \xE0 la mer, peut-\xEAtre.\r\n";
  struct Case {
    std::string first;
    TextEncoding encoding;
  };
  const Case cases[] = {
      {"{1}{2}one\r\n", TextEncoding::Windows1252},          // Windows-1250 cannot hold "à"
      {"{1}{2}Ez az els\xF5 nap.\r\n", TextEncoding::Utf8},  // and Windows-1252 cannot hold "ő"
      {"{1}{2}Voil\xE0 tout, ch\xE8re.\r\n", TextEncoding::Windows1252},
  };
  // Each first file gives one row and french two, so every result holds 3 rows; only the chosen
  // encoding differs.
  for (const Case& c : cases) {
    const Merge merge = MergeFiles("cd1.sub", c.first, "cd2.sub", french, "10");
    EXPECT_EQ(merge.outcome.encoding, c.encoding) << c.first;
    EXPECT_EQ(merge.rows.size(), 3u) << c.first;
  }
}

}  // namespace
}  // namespace lumora
