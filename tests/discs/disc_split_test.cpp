/*
 * Tests the disc split of a subtitle table: DiscFileName builds the two disc names, SplitOffset
 * turns the chosen and wanted start values into a shift, SplitOverwriteQuestion builds the
 * question about existing files, and WriteSplitDiscs writes both discs. The value from SplitOffset
 * is the one passed on to WriteSplitDiscs, as in the ten-row test. SplitInto writes into a
 * temporary folder and reads both files back, so each test compares exact bytes: CRLF endings and
 * the chosen encoding's code points.
 */
#include "discs/disc_split.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "subtitle/subtitle_format.h"
#include "subtitle/subtitle_reader.h"
#include "tests/subtitle/file_test_support.h"
#include "tests/support/test_tables.h"

namespace lumora {
namespace {

using testing_files::DataFile;
using testing_files::ReadBytes;
using testing_files::TempDir;
using testing_files::WriteBytes;

// Leaves the first field, the row number, as std::nullopt; the write numbers each disc itself from
// 1, so the tables under test never carry numbers.
SubtitleRow Row(std::string start, std::string end, std::string text) {
  return {std::nullopt, std::move(start), std::move(end), std::move(text)};
}

// Splits at the 0-based row into "Film cd1" and "Film cd2" in the folder; the two files' bytes.
struct Split {
  // Status, optional message and failure reason as returned by WriteSplitDiscs.
  SplitOutcome outcome;
  std::string first;
  std::string second;
};

// Both files are read back even when the write fails, so the read-only tests can check that an
// existing file still holds its old bytes. The default Windows-1250 is why "kettő" is expected as
// the byte 0xF5 below.
Split SplitInto(const TempDir& dir, const SubtitleTable& table, std::size_t row, TimingMode mode, std::int64_t offset,
                TextEncoding encoding = TextEncoding::Windows1250) {
  // The extension follows the mode, not the table, which is why Time tests compare ".srt" files
  // and Frame tests ".sub" files.
  const std::string extension(SavedFormat(mode).extension);
  const std::string first = dir.File("Film cd1" + extension);
  const std::string second = dir.File("Film cd2" + extension);
  Split split;
  // row is the 0-based index of the first row of the second disc: row 3 puts rows 0 to 2 on the
  // first disc.
  split.outcome = WriteSplitDiscs(table, row, mode, offset, first, second, encoding);
  split.first = ReadBytes(first);
  split.second = ReadBytes(second);
  return split;
}

// Whatever the name, the two disc files carry an extension that the merge takes back.
TEST(DiscFileName, puts_the_disc_before_the_extension_and_gives_a_name_without_one_the_modes) {
  constexpr TimingMode kTime = TimingMode::Time;
  constexpr TimingMode kFrame = TimingMode::Frame;
  struct Case {
    const char* name;
    int disc;
    TimingMode mode;
    const char* expected;
  };
  // Only an extension that some mode saves to is kept in place: "film.abc" keeps its dot and gets
  // the mode's extension added after the disc.
  const Case cases[] = {
      {"Film.srt", 1, kTime, "Film cd1.srt"},
      {"Film.sub", 2, kFrame, "Film cd2.sub"},
      {"FILM.SRT", 1, kTime, "FILM cd1.SRT"},
      {"a.srt", 1, kTime, "a cd1.srt"},
      {"Árvíztűrő.srt", 2, kTime, "Árvíztűrő cd2.srt"},  // counted in characters, not bytes
      {"film.txt", 1, kTime, "film cd1.txt"},            // the loose test: it ends in "t"
      {"Film", 1, kTime, "Film cd1.srt"},                // too short to have an extension
      {"Filmcím", 2, kFrame, "Filmcím cd2.sub"},         // no "." among the last four
      {"film.abc", 1, kFrame, "film.abc cd1.sub"},       // an extension of no mode
      {".srt", 1, kTime, ".srt cd1.srt"},                // a name, not an extension
      {"", 2, kTime, " cd2.srt"},
  };
  for (const Case& c : cases) EXPECT_EQ(DiscFileName(c.name, c.disc, c.mode), c.expected) << c.name;
}

// The offset is in milliseconds for Time and frames for Frame, and is empty when either value does
// not parse in the mode's units, as with a frame number given in Time mode or a time code given in
// Frame mode.
TEST(SplitOffset, is_the_chosen_start_minus_the_new_one_in_the_units_of_the_mode) {
  struct Case {
    TimingMode mode;
    const char* chosen;
    const char* wanted;
    std::optional<std::int64_t> offset;
  };
  // Example: 00:20:00,500 is 1,200,500 ms, minus 0 for the wanted start, gives 1'200'500.
  const Case cases[] = {
      {TimingMode::Time, "00:20:00,500", "00:00:00,000", 1'200'500},
      {TimingMode::Time, "00:00:01,001", "00:00:00,000", 1'001},
      {TimingMode::Time, "00:00:01,000", "01:00:00,000", -3'599'000},  // later: a negative offset
      {TimingMode::Frame, "5000", "25", 4'975},
      {TimingMode::Frame, "25", "5000", -4'975},
      {TimingMode::Time, "", "00:00:00,000", std::nullopt},
      {TimingMode::Time, "00:00:01,000", "0", std::nullopt},
      {TimingMode::Frame, "5000", "00:00:00,000", std::nullopt},
      {TimingMode::Frame, "x", "0", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitOffset(c.mode, c.chosen, c.wanted), c.offset) << c.chosen << " -> " << c.wanted;
  }
}

// No file exists: std::nullopt, so the caller writes without asking. One file exists: the singular
// question names it. Both exist: the plural question lists both names.
TEST(SplitOverwriteQuestion, asks_about_the_files_that_exist) {
  EXPECT_EQ(SplitOverwriteQuestion(false, false, "A cd1.srt", "A cd2.srt"), std::nullopt);
  EXPECT_EQ(SplitOverwriteQuestion(true, false, "A cd1.srt", "A cd2.srt"),
            (Message{"Létező file!", MessageKind::kerdes, "Már létezik a file: A cd1.srt", "Felülírjam?"}));
  EXPECT_EQ(SplitOverwriteQuestion(false, true, "A cd1.srt", "A cd2.srt"),
            (Message{"Létező file!", MessageKind::kerdes, "Már létezik a file: A cd2.srt", "Felülírjam?"}));
  EXPECT_EQ(SplitOverwriteQuestion(true, true, "A cd1.srt", "A cd2.srt"),
            (Message{"Létező file-ok!", MessageKind::kerdes, "Már létezik a 2 file: A cd1.srt, A cd2.srt",
                     "Felülírjam őket?"}));
}

// The split comes at row 3, the fourth row, and its start becomes the second disc's zero.
TEST(WriteSplitDiscs, ten_rows_split_at_the_fourth_start_the_second_disc_at_zero) {
  TempDir dir;
  const SubtitleTable table = TableWith({
      Row("00:01:00,000", "00:01:02,000", "egy"),
      Row("00:05:00,000", "00:05:02,000", "kettő"),
      Row("00:10:00,000", "00:10:02,000", "három"),
      Row("00:20:00,500", "00:20:03,000", "négy|két sor"),
      Row("00:21:00,500", "00:21:02,000", "öt"),
      Row("00:30:00,000", "00:30:02,000", "hat"),
      Row("00:40:10,000", "00:40:12,000", "hét"),
      Row("00:50:00,000", "00:50:02,000", "nyolc"),
      Row("01:00:00,000", "01:00:02,000", "kilenc"),
      Row("01:10:00,999", "01:10:02,000", "tíz"),
  });
  // 00:20:00,500 minus 00:00:00,000 is 1,200,500 ms; each second-disc value is moved earlier by
  // that amount.
  const std::int64_t offset = *SplitOffset(TimingMode::Time, "00:20:00,500", "00:00:00,000");
  const Split split = SplitInto(dir, table, 3, TimingMode::Time, offset);
  EXPECT_EQ(split.outcome.status, SplitStatus::Written);
  EXPECT_FALSE(split.outcome.message);
  EXPECT_EQ(split.first,
            "1\r\n00:01:00,000 --> 00:01:02,000\r\negy\r\n\r\n"
            "2\r\n00:05:00,000 --> 00:05:02,000\r\nkett\xF5\r\n\r\n"
            "3\r\n00:10:00,000 --> 00:10:02,000\r\nh\xE1rom\r\n\r\n");
  // Traced: "négy" ends at 00:20:03,000 - 1,200,500 = 00:00:02,500, and "tíz" starts at
  // 01:10:00,999 - 00:20:00,500 = 00:50:00,499. The "|" in a text becomes a CRLF line break in
  // SRT, and numbering starts again at 1.
  EXPECT_EQ(split.second,
            "1\r\n00:00:00,000 --> 00:00:02,500\r\nn\xE9gy\r\nk\xE9t sor\r\n\r\n"
            "2\r\n00:01:00,000 --> 00:01:01,500\r\n\xF6t\r\n\r\n"
            "3\r\n00:09:59,500 --> 00:10:01,500\r\nhat\r\n\r\n"
            "4\r\n00:20:09,500 --> 00:20:11,500\r\nh\xE9t\r\n\r\n"
            "5\r\n00:29:59,500 --> 00:30:01,500\r\nnyolc\r\n\r\n"
            "6\r\n00:39:59,500 --> 00:40:01,500\r\nkilenc\r\n\r\n"
            "7\r\n00:50:00,499 --> 00:50:01,500\r\nt\xEDz\r\n\r\n");
  // The table is only read.
  EXPECT_EQ(table.At(3).Kezdes, "00:20:00,500");
}

// A value that goes below zero is floored at 0. A time past the day's end is capped at
// 24:00:00,000. A value that does not parse is written unchanged.
TEST(WriteSplitDiscs, moves_second_disc_values_with_a_floor_at_zero_and_the_day_end_as_ceiling) {
  struct Case {
    const char* name;
    TimingMode mode;
    std::int64_t offset;
    std::vector<SubtitleRow> secondDisc;
    std::string expected;
  };
  // Traced: 00:00:00,500 - 1,001 is negative, so it becomes 0. 23:40 plus half an hour is 24:10,
  // which is capped at 24:00. For frames, 5000 - 4975 = 25, 5050 - 4975 = 75, and 4000 goes below
  // zero and is floored. With -1,000,000, the end 2147483647 becomes 2148483647, past the 32-bit
  // range, with no cap.
  const Case cases[] = {
      {"one second and a millisecond earlier",
       TimingMode::Time,
       1'001,
       {Row("00:00:01,001", "00:00:01,500", "a"), Row("00:00:02,002", "00:00:03,000", "b"),
        Row("00:00:00,500", "00:00:01,000", "out of order: floored")},
       "1\r\n00:00:00,000 --> 00:00:00,499\r\na\r\n\r\n"
       "2\r\n00:00:01,001 --> 00:00:01,999\r\nb\r\n\r\n"
       "3\r\n00:00:00,000 --> 00:00:00,000\r\nout of order: floored\r\n\r\n"},
      {"half an hour later, past the day's end",
       TimingMode::Time,
       -1'800'000,
       {Row("23:00:00,000", "23:20:00,000", "a"), Row("23:40:00,000", "23:59:00,000", "b"),
        Row("hibás", "23:30:00,000", "not a time: kept")},
       "1\r\n23:30:00,000 --> 23:50:00,000\r\na\r\n\r\n"
       "2\r\n24:00:00,000 --> 24:00:00,000\r\nb\r\n\r\n"
       "3\r\nhib\xE1s --> 24:00:00,000\r\nnot a time: kept\r\n\r\n"},
      {"frame 5000 to 25",
       TimingMode::Frame,
       4'975,
       {Row("5000", "5100", "a|b"), Row("4000", "5050", "floored"), Row("x", "6000", "not a number: kept")},
       "{25}{125}a|b\r\n{0}{75}floored\r\n{x}{1025}not a number: kept\r\n"},
      {"frames later, without a ceiling",
       TimingMode::Frame,
       -1'000'000,
       {Row("999999", "2147483647", "a")},
       "{1999999}{2148483647}a\r\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    // A first row in the mode's own format with an empty end, so a split at row 1 sends every case
    // row to the second disc. Only the second file is compared.
    std::vector<SubtitleRow> rows{Row(c.mode == TimingMode::Time ? "00:00:00,000" : "0", "", "first disc")};
    rows.insert(rows.end(), c.secondDisc.begin(), c.secondDisc.end());
    // Each case gets its own TempDir, so no file from an earlier case is there to be overwritten.
    const Split split = SplitInto(dir, TableWith(rows), 1, c.mode, c.offset);
    EXPECT_EQ(split.outcome.status, SplitStatus::Written) << c.name;
    EXPECT_EQ(split.second, c.expected) << c.name;
  }
}

// A row missing its start or end is not written and takes no number. A row with an empty text
// still writes its (empty) text line.
TEST(WriteSplitDiscs, rows_without_a_value_are_left_out_and_numbered_past_and_empty_texts_keep_their_line) {
  const std::vector rows{
      Row("00:00:01,000", "00:00:02,000", "a"), Row("00:00:03,000", "", "no end"),
      Row("00:00:04,000", "00:00:05,000", "b"), Row("00:00:10,000", "00:00:11,000", ""),
      Row("", "00:00:13,000", "no start"),      Row("00:00:14,000", "00:00:15,000", "c"),
  };
  TempDir dir;
  // Split at row 3: the first disc holds "a" and "b", numbered 1 and 2, because "no end" is
  // dropped. On the second disc, 00:00:10,000 - 10,000 gives 0, "no start" is dropped, and "c"
  // moves from 14 to 4 s as number 2.
  const Split srt = SplitInto(dir, TableWith(rows), 3, TimingMode::Time, 10'000);
  EXPECT_EQ(srt.first,
            "1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n\r\n"
            "2\r\n00:00:04,000 --> 00:00:05,000\r\nb\r\n\r\n");
  EXPECT_EQ(srt.second,
            "1\r\n00:00:00,000 --> 00:00:01,000\r\n\r\n\r\n"
            "2\r\n00:00:04,000 --> 00:00:05,000\r\nc\r\n\r\n");

  const std::vector frames{Row("10", "20", "a"), Row("30", "", "no end"), Row("100", "110", ""),
                           Row("", "130", "no start"), Row("140", "150", "c")};
  // Split at row 2 with offset 100: "{30}{}" is dropped from the first disc. On the second, 100
  // and 110 become 0 and 10, and 140 and 150 become 40 and 50.
  const Split sub = SplitInto(dir, TableWith(frames), 2, TimingMode::Frame, 100);
  EXPECT_EQ(sub.first, "{10}{20}a\r\n");
  EXPECT_EQ(sub.second, "{0}{10}\r\n{40}{50}c\r\n");
}

// For each fixture file, the split is written in the encoding its read reported, and both discs
// are read back to check that the same encoding is detected and the same rows come out.
TEST(WriteSplitDiscs, writes_both_files_in_the_encoding_of_the_subtitle) {
  for (const char* file : {"srt_utf8.srt", "srt_utf16le_bom.srt", "srt_windows1250.srt"}) {
    SubtitleTable table;
    const ReadOutcome read = ReadSubtitleFile(DataFile(file), table);
    ASSERT_EQ(table.RecordCount(), 2u) << file;
    TempDir dir;
    // The ASSERT on two rows above makes At(1) valid here. Row 1 alone forms the second disc,
    // shifted by 1,000 ms.
    const Split split = SplitInto(dir, table, 1, TimingMode::Time, 1'000, read.encoding);
    ASSERT_EQ(split.outcome.status, SplitStatus::Written) << file;
    const std::vector<SubtitleRow> firstRows{table.At(0).ToRow()};
    SubtitleRow moved = table.At(1).ToRow();
    // The second disc renumbers from 1, and the times are shifted through OffsetTimeValue, so the
    // expected row follows the same arithmetic as the write.
    moved.Sorszam = 1;
    moved.Kezdes = *OffsetTimeValue(moved.Kezdes, 1'000);
    moved.Befejezes = *OffsetTimeValue(moved.Befejezes, 1'000);
    for (const auto& [name, expected] :
         {std::pair{"Film cd1.srt", firstRows}, std::pair{"Film cd2.srt", std::vector{moved}}}) {
      SubtitleTable back;
      const ReadOutcome again = ReadSubtitleFile(dir.File(name), back);
      EXPECT_EQ(again.encoding, read.encoding) << file << " " << name;
      EXPECT_EQ(back.CopyRows(), expected) << file << " " << name;
    }
  }
}

// Writes go in order: a failure on the first file stops before the second. A failure on the second
// leaves the first written. In both cases the folder listing proves that no extra file is left
// behind.
TEST(WriteSplitDiscs, a_read_only_file_fails_naming_it_and_leaves_no_temporary_file) {
  const SubtitleTable table =
      TableWith({Row("00:00:01,000", "00:00:02,000", "a"), Row("00:00:03,000", "00:00:04,000", "b")});
  const auto failure = [](const char* name) {
    return Message{"Írásvédett file!", MessageKind::hiba, std::string("Írásvédett a következő file: ") + name,
                   "A kért szétválasztás nem sikerült!"};
  };
  {
    TempDir dir;
    WriteBytes(dir.File("Film cd1.srt"), "old");
    ::chmod(dir.File("Film cd1.srt").c_str(), 0444);
    // Offset 0, so any written bytes would match the table's own times.
    const Split split = SplitInto(dir, table, 1, TimingMode::Time, 0);
    EXPECT_EQ(split.outcome.status, SplitStatus::FirstFailed);
    EXPECT_EQ(split.outcome.message, failure("Film cd1.srt"));
    EXPECT_FALSE(split.outcome.reason.empty());
    EXPECT_EQ(split.first, "old");
    // Only the pre-existing read-only file is there: no second disc and no other file.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"Film cd1.srt"}) << "the second file is not tried";
  }
  {
    TempDir dir;
    WriteBytes(dir.File("Film cd2.srt"), "old");
    ::chmod(dir.File("Film cd2.srt").c_str(), 0444);
    const Split split = SplitInto(dir, table, 1, TimingMode::Time, 0);
    EXPECT_EQ(split.outcome.status, SplitStatus::SecondFailed);
    EXPECT_EQ(split.outcome.message, failure("Film cd2.srt"));
    EXPECT_EQ(split.first, "1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n\r\n") << "the first file stays written";
    EXPECT_EQ(split.second, "old");
    std::vector<std::string> names = dir.Names();
    // Names() is sorted here because its order is not relied on.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Film cd1.srt", "Film cd2.srt"}));
  }
}

// In Time mode, progress goes from 1 to 100 in steps of one across all 300 rows, even though the
// split at 150 divides them between two files. In Frame mode there is no callback at all.
TEST(WriteSplitDiscs, the_gauge_runs_over_the_whole_table_for_srt_only) {
  std::vector<SubtitleRow> rows;
  // Row i runs from i seconds to i seconds and 500 ms, built through MillisToTimeCode so every
  // value parses.
  for (int i = 0; i < 300; ++i) rows.push_back(Row(MillisToTimeCode(i * 1000), MillisToTimeCode(i * 1000 + 500), "x"));
  const SubtitleTable times = TableWith(rows);
  std::vector<int> seen;
  const ProgressCallback progress = [&](int gauge) { seen.push_back(gauge); };
  TempDir dir;
  WriteSplitDiscs(times, 150, TimingMode::Time, 0, dir.File("a.srt"), dir.File("b.srt"), TextEncoding::Utf8, progress);
  // Exactly one callback per percent: 100 calls, the i-th holding i + 1.
  ASSERT_EQ(seen.size(), 100u);
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], static_cast<int>(i + 1));

  seen.clear();
  // Makes every value a valid frame number, so the Frame write has rows to write and the empty
  // callback list is not caused by skipped rows.
  for (SubtitleRow& row : rows) row.Kezdes = row.Befejezes = "1";
  WriteSplitDiscs(TableWith(rows), 150, TimingMode::Frame, 0, dir.File("a.sub"), dir.File("b.sub"), TextEncoding::Utf8,
                  progress);
  EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace lumora
