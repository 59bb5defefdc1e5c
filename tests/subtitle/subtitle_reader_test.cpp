/*
 * Tests the subtitle reader against bytes in memory and against real files. ReadSubtitleBytes and
 * ReadSubtitleFile append rows to a SubtitleTable and return a ReadOutcome. It holds the status,
 * the layout found (SUB frame lines, SRT blocks or time ranges), the timing mode, the encoding and
 * how it was found, the message to show, and tallies such as rows read and rows whose time was
 * zeroed. ReadOptions set the first row number, a merge target that shifts every value, a chosen
 * encoding and a progress callback. Many tests read the same content from memory, from a file in
 * chunks and with other line ends, and require the same rows and the same stop.
 */
#include "subtitle/subtitle_reader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "subtitle/text_lines.h"
#include "subtitle/utf8.h"
#include "tests/subtitle/file_test_support.h"

namespace lumora {
namespace {

using testing_files::DataFile;
using testing_files::TempDir;
using testing_files::WriteBytes;

// The stop message for a SUB or time-range read, whose second line is fixed. An SRT stop instead
// puts its reason in the second line.
const Message kSubStop{"Hiba", MessageKind::hiba, "Hiba a file-ban!", "Csak eddig tudtam betölteni a file-t!"};
// The message given when no layout is recognised in the bytes.
const Message kNothing{"Hiba", MessageKind::hiba, "Hiba a file-ban! Lehet, hogy nem nincs a file-ban semmi!",
                       "Vagy a file értelmezhetetlen típust tartalmaz!"};
const char* const kSrtStopLine1 = "Hiba a file-ban! Csak eddig tudtam betölteni a file-t!";

// A read's outcome together with a copy of the rows it left in the table.
struct Read {
  ReadOutcome outcome;
  std::vector<SubtitleRow> rows;
};

// Each read starts from an empty table, so rows holds only what this read added.
Read ReadText(const std::string& bytes, const ReadOptions& options = {}) {
  SubtitleTable table;
  Read r;
  r.outcome = ReadSubtitleBytes(bytes, table, options);
  r.rows = table.CopyRows();
  return r;
}

Read ReadPath(const std::string& path) {
  SubtitleTable table;
  Read r;
  r.outcome = ReadSubtitleFile(path, table);
  r.rows = table.CopyRows();
  return r;
}

// Arguments follow the row's columns: number (nullopt when the line gave none), start, end and
// text.
SubtitleRow Row(std::optional<std::int32_t> n, std::string start, std::string end, std::string text) {
  return {n, std::move(start), std::move(end), std::move(text)};
}

// ---- SUB frame lines ----

TEST(SubLayout, reads_each_line_by_the_brace_scan) {
  struct Case {
    const char* name;
    std::string file;
    std::vector<SubtitleRow> rows;
  };
  // Values are taken as they stand, never checked for digits, and are cut to 12 characters; the
  // text keeps style codes. In "{1{0}{2{{0}x" the inner brace of the start is dropped, and one of
  // the two in the end, giving "10" and "2{0". A line cut before its second brace still gives a
  // row, with no number and empty end and text. A line with no closing brace adds no row but uses
  // up a number, so the next row is 2.
  const Case cases[] = {
      {"plain", "{10}{20}Hello|World", {Row(1, "10", "20", "Hello|World")}},
      {"empty text", "{10}{20}", {Row(1, "10", "20", "")}},
      {"style code stays in the text", "{10}{20}{y:i}Dőlt", {Row(1, "10", "20", "{y:i}Dőlt")}},
      {"a brace where the scan lands is skipped", "{1{0}{2{{0}x", {Row(1, "10", "2{0", "x")}},
      {"values are not tested", "{a b}{-3}z", {Row(1, "a b", "-3", "z")}},
      {"line ends before the second brace", "{10}{2", {Row(std::nullopt, "10", "", "")}},
      {"line without any closing brace adds nothing", "{10\n{1}{2}b", {Row(2, "1", "2", "b")}},
      {"lines before the first brace are skipped",
       "junk\n\n{1}{2}a\n{3}{4}b",
       {Row(1, "1", "2", "a"), Row(2, "3", "4", "b")}},
      {"values cut to 12 characters", "{1234567890123}{2}a", {Row(1, "123456789012", "2", "a")}},
  };
  for (const Case& c : cases) {
    const Read r = ReadText(c.file);
    EXPECT_EQ(r.outcome.status, ReadStatus::Complete) << c.name;
    EXPECT_EQ(r.outcome.kind, FormatKind::SubFrames) << c.name;
    EXPECT_EQ(r.outcome.loadedKind, TimingMode::Frame) << c.name;
    EXPECT_EQ(r.rows, c.rows) << c.name;
  }
}

TEST(SubLayout, a_line_not_starting_with_a_brace_stops_the_read_keeping_earlier_rows) {
  // Once rows have begun, both a stray character before the brace and an empty line count as a bad
  // line. The two rows before it stay, and nothing after it is read.
  for (const char* file : {"{1}{2}a\n{3}{4}b\nx{5}{6}c\n{7}{8}d", "{1}{2}a\n{3}{4}b\n\n{7}{8}d"}) {
    const Read r = ReadText(file);
    EXPECT_EQ(r.outcome.status, ReadStatus::StoppedAtBadLine);
    EXPECT_EQ(r.outcome.message, kSubStop);
    EXPECT_EQ(r.rows, (std::vector{Row(1, "1", "2", "a"), Row(2, "3", "4", "b")}));
  }
}

TEST(SubLayout, a_file_ending_in_an_empty_line_stops_at_it_after_reading_every_row) {
  // The data file ends in an empty line, so a file whose every row was read still ends as
  // StoppedAtBadLine.
  const Read r = ReadPath(DataFile("sub_trailing_empty_line.sub"));
  EXPECT_EQ(r.outcome.status, ReadStatus::StoppedAtBadLine);
  EXPECT_EQ(r.outcome.message, kSubStop);
  ASSERT_EQ(r.rows.size(), 2u);
  EXPECT_EQ(r.rows[1], Row(2, "51", "100", "Második|sor"));
}

TEST(SubLayout, row_numbers_count_lines_from_the_first_row_number) {
  ReadOptions options;
  options.firstRowNumber = 40;
  // The unbraced line in between uses up number 41, so the second row is 42.
  const Read r = ReadText("{1}{2}a\n{no brace\n{3}{4}b", options);
  EXPECT_EQ(r.rows, (std::vector{Row(40, "1", "2", "a"), Row(42, "3", "4", "b")}));
}


TEST(SubLayout, merge_moves_every_value_so_the_first_start_is_the_target) {
  struct Case {
    const char* target;
    std::vector<SubtitleRow> rows;
  };
  const std::string file = "{100}{150}a\n{200}{250}b\n{x}{300}c";
  // The offset is the target minus the first start. For "1000" it is 1000 - 100 = +900, giving
  // 1050, 1100, 1150 and 1200. "x" is not a number and stays as it is. An empty target moves
  // nothing. Row numbers start at 7, as set below.
  const Case cases[] = {
      {"1000", {Row(7, "1000", "1050", "a"), Row(8, "1100", "1150", "b"), Row(9, "x", "1200", "c")}},
      {"100", {Row(7, "100", "150", "a"), Row(8, "200", "250", "b"), Row(9, "x", "300", "c")}},
      // A target before the file's first start moves it earlier too; nothing goes below 0.
      {"20", {Row(7, "20", "70", "a"), Row(8, "120", "170", "b"), Row(9, "x", "220", "c")}},
      {"0", {Row(7, "0", "50", "a"), Row(8, "100", "150", "b"), Row(9, "x", "200", "c")}},
      {"", {Row(7, "100", "150", "a"), Row(8, "200", "250", "b"), Row(9, "x", "300", "c")}},
  };
  for (const Case& c : cases) {
    ReadOptions options;
    options.firstRowNumber = 7;
    options.mergeMode = true;
    options.mergeTarget = c.target;
    EXPECT_EQ(ReadText(file, options).rows, c.rows) << c.target;
  }
  ReadOptions early;
  early.mergeMode = true;
  early.mergeTarget = "0";
  // Target 0 gives an offset of -100. The second row's 40 and 60 would become -60 and -40, and are
  // held at 0.
  EXPECT_EQ(ReadText("{100}{150}a\n{40}{60}b", early).rows,
            (std::vector{Row(1, "0", "50", "a"), Row(2, "0", "0", "b")}));
}

// ---- SRT blocks ----

TEST(SrtLayout, reads_blocks_by_the_state_table) {
  struct Case {
    const char* name;
    std::string file;
    std::vector<SubtitleRow> rows;
  };
  const std::string t1 = "00:00:01,000 --> 00:00:02,000";
  const std::string t2 = "00:00:03,000 --> 00:00:04,000";
  // Counters only mark a block and rows are renumbered from 1, and more than one blank line may
  // separate blocks. Text lines join with '|', and without a blank line the next block's lines run
  // into the text. A first block whose counter is not a number is passed over. A colon before the
  // milliseconds is read as a comma, and an hour of 25 reads as 00:00:00,000.
  const Case cases[] = {
      {"two blocks",
       "1\n" + t1 + "\nEgy\nKettő\n\n2\n" + t2 + "\nHárom\n",
       {Row(1, "00:00:01,000", "00:00:02,000", "Egy|Kettő"), Row(2, "00:00:03,000", "00:00:04,000", "Három")}},
      {"two blank lines between blocks",
       "1\n" + t1 + "\na\n\n\n\n2\n" + t2 + "\nb\n\n",
       {Row(1, "00:00:01,000", "00:00:02,000", "a"), Row(2, "00:00:03,000", "00:00:04,000", "b")}},
      {"block without a text line",
       "1\n" + t1 + "\n\n2\n" + t2 + "\nb",
       {Row(1, "00:00:01,000", "00:00:02,000", ""), Row(2, "00:00:03,000", "00:00:04,000", "b")}},
      {"time line as the last line", "1\n" + t1, {Row(1, "00:00:01,000", "00:00:02,000", "")}},
      {"counter values are not used",
       "7\n" + t1 + "\na\n\n$FF\n" + t2 + "\nb",
       {Row(1, "00:00:01,000", "00:00:02,000", "a"), Row(2, "00:00:03,000", "00:00:04,000", "b")}},
      {"text running into the next block",
       "1\n" + t1 + "\na\n2\n" + t2 + "\nb\n",
       {Row(1, "00:00:01,000", "00:00:02,000", "a|2|" + t2 + "|b")}},
      {"first block with a bad counter is skipped",
       "#1\n" + t1 + "\na\n\n2\n" + t2 + "\nb",
       {Row(1, "00:00:03,000", "00:00:04,000", "b")}},
      {"colon before the milliseconds, hour 25",
       "1\n00:00:01:500 --> 25:00:00,000\na",
       {Row(1, "00:00:01,500", "00:00:00,000", "a")}},
  };
  for (const Case& c : cases) {
    const Read r = ReadText(c.file);
    EXPECT_EQ(r.outcome.status, ReadStatus::Complete) << c.name;
    EXPECT_EQ(r.outcome.kind, FormatKind::SrtBlocks) << c.name;
    EXPECT_EQ(r.outcome.loadedKind, TimingMode::Time) << c.name;
    // A read that completes an SRT file carries no message at all.
    EXPECT_FALSE(r.outcome.message) << c.name;
    EXPECT_EQ(r.rows, c.rows) << c.name;
  }
}

TEST(SrtLayout, stops_with_the_reason_of_the_bad_line) {
  struct Case {
    const char* name;
    std::string file;
    std::string reason;
    std::size_t rowsKept;
  };
  const std::string t = "00:00:01,000 --> 00:00:02,000";
  const std::string tail = "', ami talán rossz!\r\n                       (vagy a 2. sor üres)";
  // A bad time line is quoted after the fixed reason text. A bad counter is quoted with the fixed
  // tail: whole up to 10 characters, and at 12 cut to nine followed by "...". rowsKept counts the
  // rows before the bad block, and a block whose time line was read keeps its row even with no
  // text.
  const Case cases[] = {
      {"bad time line", "1\n" + t + "\na\n\n2\n00:00:03 --> 00:00:04\nb",
       "A hiba oka: A következő sor számformátuma nem jó: 00:00:03 --> 00:00:04", 1},
      {"empty line for the time line", "1\n\n" + t, "A hiba oka: A következő sor számformátuma nem jó: ", 0},
      {"counter with a trailing blank", "1\n" + t + "\na\n\n2 \n" + t + "\nb",
       "A hiba oka: A következő sor sorszáma ez:'2 " + tail, 1},
      {"counter of 10 characters shown whole", "1\n" + t + "\na\n\nabcdefghij\n",
       "A hiba oka: A következő sor sorszáma ez:'abcdefghij" + tail, 1},
      {"counter of 12 characters shortened", "1\n" + t + "\na\n\nabcdefghijkl\n",
       "A hiba oka: A következő sor sorszáma ez:'abcdefghi..." + tail, 1},
      {"block whose time line was read keeps its row", "1\n" + t + "\n\nxx\n",
       "A hiba oka: A következő sor sorszáma ez:'xx" + tail, 1},
  };
  for (const Case& c : cases) {
    const Read r = ReadText(c.file);
    EXPECT_EQ(r.outcome.status, ReadStatus::StoppedAtBadLine) << c.name;
    EXPECT_EQ(r.outcome.loadErrorReason, c.reason) << c.name;
    // The SRT stop message is the fixed first line over the same reason that loadErrorReason
    // holds.
    EXPECT_EQ(r.outcome.message, (Message{"Hiba", MessageKind::hiba, kSrtStopLine1, c.reason})) << c.name;
    EXPECT_EQ(r.rows.size(), c.rowsKept) << c.name;
  }
}

TEST(SrtLayout, counter_with_trailing_blank_stops_the_read) {
  const Read r = ReadPath(DataFile("srt_counter_trailing_blank.srt"));
  EXPECT_EQ(r.outcome.status, ReadStatus::StoppedAtBadLine);
  EXPECT_EQ(r.outcome.message->line1, kSrtStopLine1);
  EXPECT_EQ(r.rows, (std::vector{Row(1, "00:00:01,000", "00:00:02,000", "Első")}));
}

// However long a text is, the table keeps it whole: the quality check tells of long lines.
TEST(ReadSubtitleFile, keeps_long_texts_whole_in_every_layout) {
  // 200 copies of the two-byte ő make a 400-byte line, and the tagged copy wraps it in markup.
  std::string longLine;
  for (int i = 0; i < 200; ++i) longLine += "ő";
  const std::string tagged = "<i>" + longLine + "</i>";
  std::string manyLines;
  for (int i = 0; i < 400; ++i) manyLines += "ab\n";
  struct Case {
    const char* name;
    std::string file;
    std::string text;
  };
  // In time ranges "[br]" becomes '|', as a new text line does in SRT. SUB text keeps its '|' as
  // written.
  const Case cases[] = {
      {"srt, two long lines", "1\n00:00:01,000 --> 00:00:02,000\n" + longLine + "\n" + tagged + "\n\n",
       longLine + "|" + tagged},
      {"srt, a block of many short lines", "1\n00:00:01,000 --> 00:00:02,000\n" + manyLines,
       [] {
         // 400 short lines in one block come back as one text: 400 copies of "ab" joined by '|'.
         std::string text = "ab";
         for (int i = 1; i < 400; ++i) text += "|ab";
         return text;
       }()},
      {"sub", "{1}{2}" + tagged + "|" + longLine + "\n", tagged + "|" + longLine},
      {"time ranges", "00:00:01.00,00:00:02.00\n" + longLine + "[br]" + tagged + "\n", longLine + "|" + tagged},
  };
  for (const Case& c : cases) {
    const Read r = ReadText(c.file);
    EXPECT_EQ(r.outcome.status, ReadStatus::Complete) << c.name;
    ASSERT_EQ(r.rows.size(), 1u) << c.name;
    EXPECT_EQ(r.rows[0].Szoveg, c.text) << c.name;
  }
}

// The editor reads on without a word; lumora-cli tells how many rows lost their time and the first.
TEST(ReadSubtitleFile, counts_the_rows_whose_time_was_read_as_zero) {
  const std::string file =
      "1\n00:00:01,000 --> 00:00:02,000\nrövid\n\n"
      "2\n00:00:01,000 --> 00:00:02,000\nrövid\n\n"
      "3\n25:00:00,000 --> 24:00:00,000\nx\n\n"
      "4\n24:00:00,000 --> 24:00:00:000\na\n\n"
      "5\n00:00:01,000 --> 00:61:00,000\n\n"
      "6\n00:00:01,000 --> 00:00:02,0\n";
  const Read r = ReadText(file);
  EXPECT_EQ(r.outcome.status, ReadStatus::Complete);
  // Row 3's start has hour 25, row 5's end has minute 61 and row 6's end has too few millisecond
  // digits, so three rows are zeroed, the first being row 3 and the last row 6. Row 4, with
  // 24:00:00 and a colon before its milliseconds, is not zeroed.
  EXPECT_EQ(r.outcome.zeroedTimes, (RowTally{3, 3, 6}));
  // What the shift writes at its ceiling reads back as itself.
  EXPECT_EQ(ReadText("1\n24:00:00,000 --> 24:00:00,000\n").rows,
            (std::vector{Row(1, "24:00:00,000", "24:00:00,000", "")}));
}

TEST(SrtLayout, merge_puts_the_first_row_at_the_target_and_keeps_the_distances) {
  ReadOptions options;
  options.mergeMode = true;
  // The offset is 01:00:00 - 00:00:05 = 00:59:55. So 6.5 s becomes 01:00:01,500, and 10 s and 12 s
  // become 01:00:05 and 01:00:07.
  options.mergeTarget = "01:00:00,000";
  options.firstRowNumber = 11;
  const Read r = ReadText("1\n00:00:05,000 --> 00:00:06,500\na\n\n2\n00:00:10,000 --> 00:00:12,000\nb\n\n", options);
  EXPECT_EQ(r.rows,
            (std::vector{Row(11, "01:00:00,000", "01:00:01,500", "a"), Row(12, "01:00:05,000", "01:00:07,000", "b")}));
  options.mergeTarget = "00:00:01,000";  // earlier than the file: values move back
  // Here the offset is -4 s. 6 s goes to 2 s, and the second block's 2 s and 3 s would fall below
  // zero, so they are held at 0.
  EXPECT_EQ(ReadText("1\n00:00:05,000 --> 00:00:06,000\na\n\n2\n00:00:02,000 --> 00:00:03,000\nb", options).rows,
            (std::vector{Row(11, "00:00:01,000", "00:00:02,000", "a"), Row(12, "00:00:00,000", "00:00:00,000", "b")}));
}

// ---- time-range blocks ----

TEST(TimeRangeLayout, reads_blocks_with_br_as_line_breaks) {
  const Read r = ReadPath(DataFile("timerange_br.sub"));
  EXPECT_EQ(r.outcome.status, ReadStatus::Complete);
  EXPECT_EQ(r.outcome.kind, FormatKind::TimeRanges);
  EXPECT_EQ(r.outcome.loadedKind, TimingMode::Time);
  // Time-range rows carry no number, and their values come back in the SRT form. A block with no
  // text line gives empty text.
  EXPECT_EQ(r.rows, (std::vector{Row(std::nullopt, "00:00:01,500", "00:00:03,000", "Első sor|második sor"),
                                 Row(std::nullopt, "00:00:04,000", "00:00:05,250", ""),
                                 Row(std::nullopt, "00:01:00,000", "00:01:02,000", "Vége")}));
}

TEST(TimeRangeLayout, a_bad_time_line_stops_the_read) {
  // The second time line has a comma in place of the dot, which stops the read with one row kept.
  const Read r = ReadText("00:00:01.00,00:00:02.00\na\n\n00:00:03,00,00:00:04.00\nb\n");
  EXPECT_EQ(r.outcome.status, ReadStatus::StoppedAtBadLine);
  EXPECT_EQ(r.outcome.message, kSubStop);
  // The reason is kept in loadErrorReason, while the message shown stays the fixed SUB stop.
  EXPECT_EQ(r.outcome.loadErrorReason, "Az idő intervalluma rosszul van megadva a sorban!");
  EXPECT_EQ(r.rows.size(), 1u);
  // A second blank line between blocks takes the place of the time line.
  EXPECT_EQ(ReadText("00:00:01.00,00:00:02.00\na\n\n\n00:00:03.00,00:00:04.00\nb\n").outcome.status,
            ReadStatus::StoppedAtBadLine);
}

// ---- the file as a whole ----

TEST(ReadSubtitleFile, files_without_a_layout_give_the_nothing_recognised_message) {
  // The length is given so that the embedded zero byte is kept.
  const std::string garbage("\x00\x01\xFF\xFE\x7F{}", 8);
  for (const std::string& file : {std::string(), std::string("\n\n\r\n  \n"), std::string("Hello\nWorld\n"),
                                  std::string(" 1\x1\n") + garbage.substr(1)}) {
    // Whether the bytes are empty, blank, plain text or binary, no layout is found, so no row is
    // added and no timing mode is set.
    const Read r = ReadText(file);
    EXPECT_EQ(r.outcome.status, ReadStatus::NothingRecognised);
    EXPECT_EQ(r.outcome.kind, FormatKind::NoneRecognised);
    EXPECT_EQ(r.outcome.loadedKind, std::nullopt);
    EXPECT_EQ(r.outcome.message, kNothing);
    EXPECT_TRUE(r.rows.empty());
  }
}

TEST(ReadSubtitleFile, line_ends_lf_crlf_and_cr_only_read_alike) {
  const std::string lines[] = {"1", "00:00:01,000 --> 00:00:02,000", "a", "",
                               "2", "00:00:03,000 --> 00:00:04,000", "b"};
  const std::vector expected{Row(1, "00:00:01,000", "00:00:02,000", "a"), Row(2, "00:00:03,000", "00:00:04,000", "b")};
  for (const std::string end : {"\n", "\r\n", "\r"}) {
    std::string file;
    for (const std::string& line : lines) file += line + end;
    EXPECT_EQ(ReadText(file).rows, expected) << (end == "\r" ? "CR" : end == "\n" ? "LF" : "CRLF");
  }
  // An old Mac file that gained a CR LF here and there (an editor's last line, say) reads the same.
  std::string mixed;
  for (std::size_t i = 0; i < std::size(lines); ++i)
    mixed += lines[i] + (i == 2 || i + 1 == std::size(lines) ? "\r\n" : "\r");
  EXPECT_EQ(ReadText(mixed).rows, expected) << "CR with CR LF";
  EXPECT_EQ(ReadPath(DataFile("srt_cr_only.srt")).rows.size(), 3u);
}

// Whatever ends a line, no text is lost at a CR: a lone CR in an LF or CR LF file ends its line too.
TEST(ReadSubtitleFile, a_lone_cr_anywhere_ends_a_line_and_drops_no_text) {
  struct Case {
    const char* name;
    std::string file;
    std::vector<SubtitleRow> rows;
  };
  // A lone CR splits a text into two lines even in an LF or CR LF file. CR CR LF counts as one
  // line end, not as a line end plus an empty line that would close the block.
  const Case cases[] = {
      {"a CR inside an LF block's text",
       "1\n00:00:01,000 --> 00:00:03,000\nHello\rWorld\n\n2\n00:00:04,000 --> 00:00:05,000\nb\n",
       {Row(1, "00:00:01,000", "00:00:03,000", "Hello|World"), Row(2, "00:00:04,000", "00:00:05,000", "b")}},
      {"a block of CR lines between LF blocks",
       "1\n00:00:01,000 --> 00:00:02,000\na\n\n2\r00:00:03,000 --> 00:00:04,000\rb\rc\r\r3\n"
       "00:00:05,000 --> 00:00:06,000\nd\n",
       {Row(1, "00:00:01,000", "00:00:02,000", "a"), Row(2, "00:00:03,000", "00:00:04,000", "b|c"),
        Row(3, "00:00:05,000", "00:00:06,000", "d")}},
      {"a CR in a CR LF file",
       "1\r\n00:00:01,000 --> 00:00:02,000\r\negy\rkettő\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nb\r\n",
       {Row(1, "00:00:01,000", "00:00:02,000", "egy|kettő"), Row(2, "00:00:03,000", "00:00:04,000", "b")}},
      {"CR CR LF is one line end",
       "1\r\r\n00:00:01,000 --> 00:00:02,000\r\r\na\r\r\n\r\r\n2\r\r\n00:00:03,000 --> 00:00:04,000\r\r\nb\r\r\n",
       {Row(1, "00:00:01,000", "00:00:02,000", "a"), Row(2, "00:00:03,000", "00:00:04,000", "b")}},
      {"SUB rows ended by a CR in an LF file", "{1}{2}a\r{3}{4}b\n{5}{6}c\r\n",
       {Row(1, "1", "2", "a"), Row(2, "3", "4", "b"), Row(3, "5", "6", "c")}},
      {"time ranges with CR lines in an LF file",
       "00:00:01.00,00:00:02.00\nelső\n\n00:00:03.00,00:00:04.00\rmásodik\r\r00:00:05.00,00:00:06.00\nharmadik\n",
       {Row(std::nullopt, "00:00:01,000", "00:00:02,000", "első"),
        Row(std::nullopt, "00:00:03,000", "00:00:04,000", "második"),
        Row(std::nullopt, "00:00:05,000", "00:00:06,000", "harmadik")}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    const Read r = ReadText(c.file);
    EXPECT_EQ(r.outcome.status, ReadStatus::Complete) << c.name;
    EXPECT_EQ(r.rows, c.rows) << c.name;
    // The same bytes are written to a file and read back, so the chunked file read must agree with
    // the read from memory.
    WriteBytes(dir.File("f"), c.file);
    EXPECT_EQ(ReadPath(dir.File("f")).rows, c.rows) << c.name << ", from the file";
  }
}

// The reader takes a file in 256 KiB chunks: a line end that a chunk's end cuts in two is still
// one line end, whichever of its bytes falls into the next chunk.
TEST(ReadSubtitleFile, a_line_end_across_a_chunk_boundary_is_read_as_one) {
  constexpr std::size_t kChunk = 1 << 18;
  for (const std::string end : {"\r", "\r\n", "\r\r\n"}) {
    for (std::size_t before = 0; before < 4; ++before) {
      // The first line fills the chunk up to a few bytes before its end.
      std::string file = "{1}{2}" + std::string(kChunk - 6 - before, 'a') + end + "{3}{4}b" + end + "{5}{6}c";
      TempDir dir;
      WriteBytes(dir.File("f.sub"), file);
      const Read r = ReadPath(dir.File("f.sub"));
      const std::string name = std::to_string(end.size()) + "-byte end, " + std::to_string(before) + " bytes before";
      EXPECT_EQ(r.outcome.status, ReadStatus::Complete) << name;
      ASSERT_EQ(r.rows.size(), 3u) << name;
      EXPECT_EQ(r.rows[0].Szoveg, std::string(kChunk - 6 - before, 'a')) << name;
      EXPECT_EQ(r.rows[1], Row(2, "3", "4", "b")) << name;
      EXPECT_EQ(r.rows[2], Row(3, "5", "6", "c")) << name;
    }
  }
}

TEST(ReadSubtitleFile, encodings_are_recognised_and_decoded) {
  struct Case {
    const char* file;
    TextEncoding encoding;
  };
  // Each data file must give the same two rows in its own encoding. Where there is a byte-order
  // mark, it must not keep the first counter from being read.
  const Case cases[] = {
      {"srt_windows1250.srt", TextEncoding::Windows1250}, {"srt_utf8.srt", TextEncoding::Utf8},
      {"srt_bom_first_block.srt", TextEncoding::Utf8Bom}, {"srt_utf16le_bom.srt", TextEncoding::Utf16LE},
      {"srt_utf16be_bom.srt", TextEncoding::Utf16BE},
  };
  for (const Case& c : cases) {
    const Read r = ReadPath(DataFile(c.file));
    EXPECT_EQ(r.outcome.status, ReadStatus::Complete) << c.file;
    EXPECT_EQ(r.outcome.encoding, c.encoding) << c.file;
    // With the mark recognised the first block is read too.
    ASSERT_EQ(r.rows.size(), 2u) << c.file;
    // Both rows hold letters outside ASCII, so each file's decoding is checked over its whole
    // text.
    EXPECT_EQ(r.rows[0], Row(1, "00:00:01,000", "00:00:02,000", "Árvíztűrő|tükörfúrógép")) << c.file;
    EXPECT_EQ(r.rows[1].Szoveg, "Őszi „idő” – €") << c.file;
  }
}

// Reopened in an encoding the user chose: the same bytes read as that encoding has them.
TEST(ReadSubtitleFile, reads_in_a_chosen_encoding_and_says_how_the_encoding_was_found) {
  SubtitleTable table;
  const ReadOutcome found = ReadSubtitleFile(DataFile("srt_windows1250.srt"), table);
  // Here the encoding was found by reading its letters. A chosen encoding is reported as Chosen,
  // with no further detail.
  EXPECT_EQ(found.encodingOrigin.source, EncodingSource::HungarianLetters);
  ReadOptions options;
  // Read as Windows-1252, the file's two double-acute letters come out as û and õ, as the expected
  // text shows.
  options.encoding = TextEncoding::Windows1252;
  SubtitleTable chosen;
  const ReadOutcome outcome = ReadSubtitleFile(DataFile("srt_windows1250.srt"), chosen, options);
  EXPECT_EQ(outcome.encoding, TextEncoding::Windows1252);
  EXPECT_EQ(outcome.encodingOrigin, (EncodingOrigin{EncodingSource::Chosen, std::nullopt}));
  EXPECT_EQ(chosen.At(0).Szoveg, "Árvízt\u00FBr\u00F5|tükörfúrógép");
}

// Bytes that break the rules of the encoding their mark names are read in the code page they
// look like; only an encoding the user chose turns them into U+FFFD, and the read says so.
TEST(ReadSubtitleFile, malformed_bytes_are_replaced_only_in_a_chosen_encoding) {
  // A UTF-8 mark followed by bytes that are not valid UTF-8. Read without a choice, the mark is
  // reported as broken and the bytes are read as Windows-1250.
  const std::string bytes =
      "\xEF\xBB\xBF{1}{2}\xC1rv\xEDzt\xFBr\xF5 a\xFF\xC3"
      "b";
  const Read found = ReadText(bytes);
  EXPECT_EQ(found.outcome.encoding, TextEncoding::Windows1250);
  EXPECT_EQ(found.outcome.brokenMark, TextEncoding::Utf8Bom);
  EXPECT_FALSE(found.outcome.replacedBytes);
  EXPECT_EQ(found.rows, (std::vector{Row(1, "1", "2", "Árvíztűrő a˙Ăb")}));

  ReadOptions options;
  options.encoding = TextEncoding::Utf8;
  const Read chosen = ReadText(bytes, options);
  EXPECT_EQ(chosen.outcome.encoding, TextEncoding::Utf8);
  EXPECT_TRUE(chosen.outcome.replacedBytes);
  // Under a chosen UTF-8, each byte that cannot start or continue a character gives one U+FFFD,
  // six in all. The mark itself is not part of the text.
  EXPECT_EQ(chosen.rows, (std::vector{Row(1, "1", "2", "\uFFFDrv\uFFFDzt\uFFFDr\uFFFD a\uFFFD\uFFFDb")}));
}

TEST(ReadSubtitleFile, gauge_moves_by_the_line_count_and_reports_only_changes) {
  std::string file;
  for (int i = 0; i < 250; ++i) file += "{" + std::to_string(i) + "}{1}x\n";
  std::vector<int> seen;
  ReadOptions options;
  options.progress = [&](int gauge) { seen.push_back(gauge); };
  ReadText(file, options);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), 1);  // the gauge starts at 0; two lines make one step
  EXPECT_EQ(seen.back(), 100);
  // Reports come only when the value changes, so consecutive values differ by exactly one.
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i - 1] + 1);

  seen.clear();
  ReadText("{1}{2}a\n{3}{4}b\n", options);  // fewer than 100 lines: no gauge
  EXPECT_TRUE(seen.empty());
}

TEST(ReadSubtitleFile, appends_to_a_table_that_has_rows) {
  SubtitleTable table;
  table.AppendRow(Row(1, "0", "5", "first disc"));
  ReadOptions options;
  options.firstRowNumber = 2;
  // The new row is numbered from firstRowNumber, not from the table's size. rowsRead counts only
  // the rows that this read added.
  const ReadOutcome outcome = ReadSubtitleBytes("{10}{20}a\n", table, options);
  EXPECT_EQ(outcome.rowsRead, 1u);
  EXPECT_EQ(table.CopyRows(), (std::vector{Row(1, "0", "5", "first disc"), Row(2, "10", "20", "a")}));
}

// A big SRT file with CR LF line ends, the same blocks with CR line ends and the same bytes held
// in memory give the same rows and the same stop, wherever the stop is.
std::string BigSrt(int blocks, int badBlock, const std::string& badLine, const char* lineEnd) {
  std::string file;
  for (int n = 1; n <= blocks; ++n) {
    // A bad line that contains "-->" replaces the block's time line; any other bad line replaces
    // its counter.
    const std::string counter = n == badBlock && badLine.find("-->") == std::string::npos ? badLine : std::to_string(n);
    const std::string times =
        n == badBlock && badLine.find("-->") != std::string::npos
            ? badLine
            : "00:00:" + std::to_string(10 + n % 50) + ",000 --> 00:00:" + std::to_string(10 + n % 50) + ",500";
    file += counter + lineEnd + times + lineEnd;
    if (n % 7 != 0) file += "sor " + std::to_string(n) + " őrült" + lineEnd;  // every 7th block has no text
    if (n % 3 == 0) file += "második sor" + std::string(lineEnd);
    file += lineEnd;
  }
  return file;
}

TEST(ReadSubtitleFile, a_big_srt_reads_alike_with_either_line_end_and_from_memory) {
  struct Case {
    const char* what;
    int badBlock;
    std::string badLine;
    ReadStatus status;
    std::size_t rows;
  };
  const int blocks = 30'000;  // about 1.5 MB
  // The block with the bad line is never kept: a bad counter at 25 000 leaves 24 999 rows, and a
  // bad time line at 1 000 leaves 999.
  const Case cases[] = {
      {"whole file", -1, "", ReadStatus::Complete, 30'000},
      {"bad counter in the second half", 25'000, "x", ReadStatus::StoppedAtBadLine, 24'999},
      {"bad time line in the first half", 1'000, "00:00:01,000 -> 00:00:02,000", ReadStatus::StoppedAtBadLine, 999},
      {"bad counter near the middle", 15'001, "12a", ReadStatus::StoppedAtBadLine, 15'000},
  };
  TempDir dir;
  for (const Case& c : cases) {
    // lf holds the CR LF file. At over 1 MiB it spans several 256 KiB chunks.
    const std::string lf = BigSrt(blocks, c.badBlock, c.badLine, "\r\n");
    ASSERT_GT(lf.size(), 1u << 20);
    WriteBytes(dir.File("big.srt"), lf);
    WriteBytes(dir.File("cr.srt"), BigSrt(blocks, c.badBlock, c.badLine, "\r"));
    // The gauge is collected only for the file read. It must never go back, and it reaches 100
    // when the whole file is read.
    std::vector<int> gauge;
    SubtitleTable table;
    ReadOptions options;
    options.progress = [&](int value) { gauge.push_back(value); };
    const ReadOutcome crLf = ReadSubtitleFile(dir.File("big.srt"), table, options);
    const Read cr = ReadPath(dir.File("cr.srt"));
    const Read fromMemory = ReadText(lf);
    EXPECT_EQ(crLf.status, c.status) << c.what;
    EXPECT_EQ(table.RecordCount(), c.rows) << c.what;
    EXPECT_EQ(crLf.rowsRead, c.rows) << c.what;
    EXPECT_EQ(crLf.message, cr.outcome.message) << c.what;
    EXPECT_EQ(crLf.loadErrorReason, cr.outcome.loadErrorReason) << c.what;
    EXPECT_TRUE(table.CopyRows() == cr.rows) << c.what;
    EXPECT_TRUE(fromMemory.rows == cr.rows) << c.what;
    EXPECT_EQ(fromMemory.outcome.message, cr.outcome.message) << c.what;
    ASSERT_FALSE(table.IsEmpty());
    // Numbers run from 1 with no gaps, so the last row's number equals the row count.
    EXPECT_EQ(table.At(table.RecordCount() - 1).Sorszam, static_cast<int>(c.rows)) << c.what;
    EXPECT_TRUE(std::is_sorted(gauge.begin(), gauge.end())) << c.what;
    if (c.status == ReadStatus::Complete) {
      EXPECT_EQ(gauge.back(), 100) << c.what;
    }
  }
}

std::string BigSub(int lines, int badLine, const char* lineEnd) {
  std::string file;
  for (int n = 1; n <= lines; ++n) {
    if (n == badLine) {
      // This line does not start with a brace, so the read stops here.
      file += std::string("nem sor") + lineEnd;
    } else if (n % 101 == 0) {
      // Every 101st line stops after its second opening brace. It gives a row without a number,
      // which still counts toward the rows.
      file += "{" + std::to_string(n) + "}{" + lineEnd;  // cut short: a row without a number
    } else {
      file += "{" + std::to_string(10 * n) + "}{" + std::to_string(10 * n + 5) + "}sor " + std::to_string(n) +
              (n % 3 == 0 ? "|őrült" : "") + lineEnd;
    }
  }
  return file;
}

TEST(ReadSubtitleFile, a_big_sub_reads_alike_with_either_line_end_and_from_memory) {
  const int lines = 60'000;  // about 1.5 MB
  struct Case {
    const char* what;
    int badLine;
    ReadStatus status;
    std::size_t rows;
  };
  const Case cases[] = {
      {"whole file", -1, ReadStatus::Complete, 60'000},
      {"bad line in the second half", 50'000, ReadStatus::StoppedAtBadLine, 49'999},
      {"bad line in the first half", 10, ReadStatus::StoppedAtBadLine, 9},
  };
  TempDir dir;
  for (const Case& c : cases) {
    const std::string lf = BigSub(lines, c.badLine, "\r\n");
    ASSERT_GT(lf.size(), 1u << 20);
    WriteBytes(dir.File("big.sub"), lf);
    WriteBytes(dir.File("cr.sub"), BigSub(lines, c.badLine, "\r"));
    const Read crLf = ReadPath(dir.File("big.sub"));
    const Read cr = ReadPath(dir.File("cr.sub"));
    EXPECT_EQ(crLf.outcome.status, c.status) << c.what;
    EXPECT_EQ(crLf.rows.size(), c.rows) << c.what;
    EXPECT_EQ(crLf.outcome.message, cr.outcome.message) << c.what;
    EXPECT_TRUE(crLf.rows == cr.rows) << c.what;
    EXPECT_TRUE(ReadText(lf).rows == cr.rows) << c.what;
    // None of 60 000, 49 999 or 9 is a multiple of 101, so the last row has a number, and that
    // number equals the count.
    EXPECT_EQ(crLf.rows.back().Sorszam, static_cast<int>(c.rows)) << c.what;
  }
}

TEST(ReadSubtitleFile, a_big_file_counts_losses_by_their_place_in_the_whole) {
  std::string file;
  const int blocks = 30'000;
  for (int n = 1; n <= blocks; ++n) {
    // An hour of 99 zeroes the start of rows 100, 25 000 and 25 001. This gives a tally of three,
    // first 100 and last 25 001, counted across chunk boundaries.
    const bool zeroed = n == 100 || n == 25'000 || n == 25'001;
    file += std::to_string(n) + "\n" + (zeroed ? "99:00:00,000" : "00:00:01,000") + " --> 00:00:02,000\n" +
            (n == 26'000 ? std::string(200, 'h') : "egy sor szöveg") + "\n\n";
  }
  ASSERT_GT(file.size(), 1u << 20);
  TempDir dir;
  WriteBytes(dir.File("big.srt"), file);
  const Read r = ReadPath(dir.File("big.srt"));
  ASSERT_EQ(r.rows.size(), static_cast<std::size_t>(blocks));
  EXPECT_EQ(r.outcome.zeroedTimes, (RowTally{3, 100, 25'001}));
  // Row 26 000's 200-byte text is kept whole.
  EXPECT_EQ(r.rows[25'999].Szoveg, std::string(200, 'h'));
}

TEST(ReadSubtitleFile, reads_a_large_file_in_chunks_as_it_reads_it_from_memory) {
  // The file is read in 256 KiB chunks: lines, a multi-byte character at the fourth boundary and a
  // line of 900 KiB cross them.
  std::string file;
  int n = 0;
  while (file.size() < (1u << 20) - 100) file += "{" + std::to_string(n++) + "}{1}ascii text\r\n";
  // The padding makes the two-byte ő start at byte 2^20 - 1, so it straddles the fourth 256 KiB
  // boundary, as the assert checks.
  file += "{x}{y}" + std::string((1u << 20) - 1 - file.size() - 6, 'p') + "ő\r\n";
  ASSERT_EQ(file.substr((1u << 20) - 1, 2), "ő");
  file += "{1}{2}" + std::string(900u << 10, 'L') + "\r\n";
  while (file.size() < (5u << 20)) file += "{" + std::to_string(n++) + "}{1}more text\r\n";
  TempDir dir;
  WriteBytes(dir.File("big.sub"), file);
  const Read fromFile = ReadPath(dir.File("big.sub"));
  const Read fromMemory = ReadText(file);
  EXPECT_EQ(fromFile.outcome.status, ReadStatus::Complete);
  EXPECT_EQ(fromFile.outcome.encoding, TextEncoding::Utf8);
  // The count is the n numbered rows, plus the {x}{y} line and the 900 KiB line.
  EXPECT_EQ(fromFile.rows.size(), static_cast<std::size_t>(n) + 2);
  EXPECT_TRUE(fromFile.rows == fromMemory.rows);
}

Message Unreadable(const std::string& name, const std::string& reason) {
  return {"Hiba", MessageKind::hiba, "Nem sikerült beolvasni a következő file-t: " + name, reason};
}

TEST(ReadSubtitleFile, a_file_that_cannot_be_read_gives_a_clear_message_and_no_rows) {
  TempDir dir;
  // UTF-32 marks: FF FE 00 00 must not pass for UTF-16LE.
  WriteBytes(dir.File("le.srt"), std::string("\xFF\xFE\0\0"
                                             "1\0\0\0\n\0\0\0",
                                             12));
  WriteBytes(dir.File("be.srt"), std::string("\0\0\xFE\xFF"
                                             "\0\0\0"
                                             "1",
                                             8));
  const std::string utf32 = "A file kódolása UTF-32, ezt a program nem támogatja.";
  struct Case {
    std::string path;
    Message message;
  };
  // Each message names the file by its last path part only. A missing folder gives the same reason
  // as a missing file.
  const Case cases[] = {
      {dir.File("missing.srt"), Unreadable("missing.srt", "A file nem létezik.")},
      {dir.Path().string(), Unreadable(dir.Path().filename().string(), "Ez nem file, hanem mappa.")},
      {"/dev/zero", Unreadable("zero", "Ez nem közönséges file (hanem eszköz vagy csővezeték).")},
      {dir.File("missing/a.srt"), Unreadable("a.srt", "A file nem létezik.")},
      {dir.File("le.srt"), Unreadable("le.srt", utf32)},
      {dir.File("be.srt"), Unreadable("be.srt", utf32)},
  };
  for (const Case& c : cases) {
    const Read r = ReadPath(c.path);
    EXPECT_EQ(r.outcome.status, ReadStatus::Unreadable) << c.path;
    EXPECT_EQ(r.outcome.message, c.message) << c.path;
    EXPECT_TRUE(r.rows.empty()) << c.path;
  }
}

// ---- damage: a line or a file larger than any subtitle has ----

TEST(ReadSubtitleFile, a_line_longer_than_a_mebibyte_stops_the_read_with_its_line_number) {
  const auto srt = [](std::size_t textBytes) {
    return "1\r\n00:00:01,000 --> 00:00:02,000\r\negy\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\n" +
           std::string(textBytes, 'x') + "\r\n\r\n3\r\n00:00:05,000 --> 00:00:06,000\r\nhárom\r\n";
  };
  const Message stop{"Hiba", MessageKind::hiba, kSrtStopLine1,
                     "A hiba oka: A 7. sor hosszabb 1 MiB-nál: ilyen hosszú sor feliratban nincs, a file sérült."};
  TempDir dir;
  // A text of kLongestLine + 1 bytes is refused, while one of exactly kLongestLine is read whole,
  // so the limit is inclusive.
  WriteBytes(dir.File("long.srt"), srt(kLongestLine + 1));
  WriteBytes(dir.File("longest.srt"), srt(kLongestLine));
  // Zeros without a line end, as a damaged disk leaves them: nothing before them is a subtitle.
  WriteBytes(dir.File("zeros.srt"), std::string(3u << 20, '\0'));
  for (const bool fromFile : {true, false}) {
    const auto read = [&](const std::string& name) {
      // Each file is read both from disk and from its bytes in memory, and the two reads must stop
      // alike.
      return fromFile ? ReadPath(dir.File(name)) : ReadText(testing_files::ReadBytes(dir.File(name)));
    };
    const Read cut = read("long.srt");
    EXPECT_EQ(cut.outcome.status, ReadStatus::StoppedAtBadLine) << fromFile;
    EXPECT_EQ(cut.outcome.message, stop) << fromFile;
    EXPECT_EQ(cut.outcome.loadErrorReason, stop.line2) << fromFile;
    // The rows before it are kept: the second has its time line and nothing of the damage.
    EXPECT_EQ(cut.rows, (std::vector{Row(1, "00:00:01,000", "00:00:02,000", "egy"),
                                     Row(2, "00:00:03,000", "00:00:04,000", "")}))
        << fromFile;

    const Read whole = read("longest.srt");
    EXPECT_EQ(whole.outcome.status, ReadStatus::Complete) << fromFile;
    EXPECT_EQ(whole.rows.size(), 3u) << fromFile;

    const Read zeros = read("zeros.srt");
    EXPECT_EQ(zeros.outcome.status, ReadStatus::NothingRecognised) << fromFile;
    EXPECT_EQ(zeros.outcome.message,
              (Message{"Hiba", MessageKind::hiba, kSrtStopLine1,
                       "A hiba oka: Az 1. sor hosszabb 1 MiB-nál: ilyen hosszú sor feliratban nincs, a file sérült."}))
        << fromFile;
    EXPECT_TRUE(zeros.rows.empty()) << fromFile;
  }
}

TEST(ReadSubtitleFile, a_file_larger_than_any_subtitle_is_refused_unread) {
  TempDir dir;
  const std::string refusal = "A file nagyobb 512 MiB-nál: ekkora felirat nincs, ez nem felirat.";
  // Sparse files: their size is all that is looked at.
  for (const std::string& start : {std::string("1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n"),
                                  std::string("\xFF\xFE" "1\0\r\0\n\0", 8)}) {
    const std::string path = dir.File("huge.srt");
    WriteBytes(path, start);
    // truncate extends the file without writing it, so its size is one byte past
    // kLargestSubtitleFile while it starts like SRT, plain or UTF-16LE.
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(kLargestSubtitleFile) + 1), 0);
    const Read r = ReadPath(path);
    EXPECT_EQ(r.outcome.status, ReadStatus::Unreadable);
    EXPECT_EQ(r.outcome.message, Unreadable("huge.srt", refusal));
    EXPECT_TRUE(r.rows.empty());
  }
}

// A UTF-16 file is turned into UTF-8 a chunk at a time: a character whose two halves a chunk's
// end parts is still one character.
TEST(ReadSubtitleFile, a_utf16_character_across_a_chunk_boundary_is_read_whole) {
  constexpr std::size_t kChunk = 1 << 18;
  for (const bool bigEndian : {false, true}) {
    for (const std::size_t shift : {0, 1, 2}) {
      std::string utf16 = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
      const auto text = [&](std::u16string_view units) {
        for (const char16_t u : units) {
          const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
          utf16 += bigEndian ? std::string{high, low} : std::string{low, high};
        }
      };
      // The first chunk's end parts the emoji's halves when shift is 1, and falls before or after it
      // when 0 or 2.
      const std::size_t fill = (kChunk - 32) / 2 + 1 - shift;
      text(u"{1}{2}" + std::u16string(fill, u'a') + u"\r\n{3}{4}\U0001F600ő\r\n{5}{6}c");
      TempDir dir;
      WriteBytes(dir.File("f.sub"), utf16);
      const Read r = ReadPath(dir.File("f.sub"));
      EXPECT_EQ(r.outcome.status, ReadStatus::Complete) << bigEndian << shift;
      ASSERT_EQ(r.rows.size(), 3u) << bigEndian << shift;
      EXPECT_EQ(r.rows[1], Row(2, "3", "4", "\U0001F600ő")) << bigEndian << shift;
      EXPECT_TRUE(r.rows == ReadText(utf16).rows) << bigEndian << shift;
    }
  }
}

// In the child, root switches to another user id and exits with 2 if that fails. It exits with 1
// on a wrong outcome and 0 on the expected one, and only 0 passes.
TEST(ReadSubtitleFile, a_file_without_read_permission_gives_a_clear_message) {
  TempDir dir;
  const std::string path = dir.File("locked.srt");
  WriteBytes(path, "1\n00:00:01,000 --> 00:00:02,000\na\n");
  ::chmod(path.c_str(), 0);
  ::chmod(dir.Path().c_str(), 0755);
  // The superuser reads any file, so the read runs as an ordinary user in a child process.
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && ::setuid(65534) != 0) std::_Exit(2);
        const Read r = ReadPath(path);
        const bool ok = r.outcome.status == ReadStatus::Unreadable &&
                        r.outcome.message == Unreadable("locked.srt", "Nincs jogosultság a file eléréséhez.") &&
                        r.rows.empty();
        std::_Exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lumora
