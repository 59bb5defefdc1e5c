/*
 * Checks how a translation file is read into a side's table, optionally with an empty twin table
 * beside it. ReadTranslationBytes parses bytes, and ReadTranslationFile takes a path. Both fill
 * the side and return an outcome holding the layout found, its timing mode, a status, an error
 * message with its reason, and the encoding. Most cases go through Check, which reads each input
 * alone and then with a twin. The last test covers TrimTrailingEmptyRows on its own.
 */
#include "translation/translation_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "subtitle/system_error_text.h"
#include "tests/subtitle/file_test_support.h"

namespace lumora {
namespace {

using testing_files::DataFile;
using testing_files::TempDir;
using testing_files::WriteBytes;

// The message for SUB and time-range files stopped at a bad line. It names no line and shows no
// reason; any reason is carried only in loadErrorReason.
const Message kBadLine{"Hiba", MessageKind::hiba, "Hiba a file-ban!", "Csak eddig tudtam betölteni a file-t!"};
// The message every input without a line of a known layout gives, whether the file is empty or
// holds only blank lines.
const Message kNothing{"Hiba", MessageKind::hiba, "Hiba a file-ban! Lehet, hogy nem nincs a file-ban semmi!",
                       "Vagy a file értelmezhetetlen típust tartalmaz!"};
// Indents the second line of the bad-number reason, after its CR LF, by 23 spaces.
const std::string kBlank23(23, ' ');

// An SRT read stopped at a bad line puts the reason as the message's last part, the same text that
// loadErrorReason holds.
Message SrtStop(const std::string& reason) {
  return {"Hiba", MessageKind::hiba, "Hiba a file-ban! Csak eddig tudtam betölteni a file-t!", reason};
}

SubtitleRow R(std::string start, std::string end, std::string text) {
  return {std::nullopt, std::move(start), std::move(end), std::move(text)};
}
SubtitleRow Text(std::string text) { return R("", "", std::move(text)); }
// A row empty in every field: what a blank line between entries becomes.
const SubtitleRow kSeparator = R("", "", "");

struct Read {
  TranslationReadOutcome outcome;
  std::vector<SubtitleRow> side;
  std::vector<SubtitleRow> twin;
};

// Reads into fresh translation tables. Without a twin, a null pointer is passed and the twin
// copied here stays empty, which Check expects.
Read ReadInto(const std::string& bytes, bool withTwin) {
  SubtitleTable side(TableShape::Translation());
  SubtitleTable twin(TableShape::Translation());
  Read r;
  r.outcome = ReadTranslationBytes(bytes, side, withTwin ? &twin : nullptr);
  r.side = side.CopyRows();
  r.twin = twin.CopyRows();
  return r;
}

// The empty translation built beside a side: its rows with the same start and end, no text.
std::vector<SubtitleRow> Twins(std::vector<SubtitleRow> rows) {
  // A twin keeps start and end, so continuation and separator rows get all-empty twins.
  for (SubtitleRow& row : rows) row.Szoveg.clear();
  return rows;
}

const std::string kT1 = "00:00:01,000 --> 00:00:03,000";
const std::string kT2 = "00:00:04,000 --> 00:00:05,000";
const std::string kT3 = "00:00:06,000 --> 00:00:07,000";
// The head rows that kT1 to kT3 give with a one-line text.
const SubtitleRow kHead1 = R("00:00:01,000", "00:00:03,000", "Egy");
const SubtitleRow kHead2 = R("00:00:04,000", "00:00:05,000", "Kettő");
const SubtitleRow kHead3 = R("00:00:06,000", "00:00:07,000", "Három");

// message and reason default to none and empty, as in a complete read.
struct Case {
  const char* name;
  std::string file;
  FormatKind kind;
  ReadStatus status;
  std::vector<SubtitleRow> rows;
  std::optional<Message> message = std::nullopt;
  std::string reason = "";
};

// Every case is read twice: alone, and with the empty translation beside it, which must not
// change the side and must give it a twin of every row.
void Check(const Case& c) {
  for (const bool withTwin : {false, true}) {
    const Read r = ReadInto(c.file, withTwin);
    EXPECT_EQ(r.outcome.kind, c.kind) << c.name;
    EXPECT_EQ(r.outcome.status, c.status) << c.name;
    // The mode follows the layout: frames only for SUB, and time for SRT and time ranges.
    EXPECT_EQ(r.outcome.mode, c.kind == FormatKind::SubFrames ? TimingMode::Frame : TimingMode::Time) << c.name;
    EXPECT_EQ(r.side, c.rows) << c.name;
    EXPECT_EQ(r.outcome.message, c.message) << c.name;
    EXPECT_EQ(r.outcome.loadErrorReason, c.reason) << c.name;
    EXPECT_EQ(r.twin, withTwin ? Twins(c.rows) : std::vector<SubtitleRow>{}) << c.name;
  }
}

TEST(TranslationReader, srt_gives_head_continuation_and_separator_rows) {
  // A single blank line between entries stays as a separator and two give two, but the blank lines
  // after the last entry are trimmed.
  const Case cases[] = {
      {"two entries, the trailing blank trimmed",
       "1\n" + kT1 + "\nEgy\nmásodik sor\n\n2\n" + kT2 + "\nKettő\n\n",
       FormatKind::SrtBlocks,
       ReadStatus::Complete,
       {kHead1, Text("második sor"), kSeparator, kHead2}},
      {"two blank lines give two separators",
       "1\n" + kT1 + "\nEgy\n\n\n2\n" + kT2 + "\nKettő",
       FormatKind::SrtBlocks,
       ReadStatus::Complete,
       {kHead1, kSeparator, kSeparator, kHead2}},
      {"entry numbers are not checked against each other",
       "1\n" + kT1 + "\nEgy\n\n7\n" + kT2 + "\nKettő\n\n3\n" + kT3 + "\nHárom\n",
       FormatKind::SrtBlocks,
       ReadStatus::Complete,
       {kHead1, kSeparator, kHead2, kSeparator, kHead3}},
      {"an entry without text keeps an empty head",
       "1\n" + kT1 + "\n\n2\n" + kT2 + "\nKettő",
       FormatKind::SrtBlocks,
       ReadStatus::Complete,
       {R("00:00:01,000", "00:00:03,000", ""), kSeparator, kHead2}},
      {"a time line as the last line keeps its head",
       "1\n" + kT1,
       FormatKind::SrtBlocks,
       ReadStatus::Complete,
       {R("00:00:01,000", "00:00:03,000", "")}},
      {"a last entry's further lines stay, and so do their empty twins",
       "1\n" + kT1 + "\nEgy\nb\nc\n",
       FormatKind::SrtBlocks,
       ReadStatus::Complete,
       {kHead1, Text("b"), Text("c")}},
      {"a lone CR ends a line as LF does, its text kept",
       "1\n" + kT1 + "\nEgy\rmásodik sor\n\n2\r" + kT2 + "\rKettő\r\r3\n" + kT3 + "\nHárom\n",
       FormatKind::SrtBlocks,
       ReadStatus::Complete,
       {kHead1, Text("második sor"), kSeparator, kHead2, kSeparator, kHead3}},
      {"leading lines are skipped, a number among them too",
       "Cím\n\n42 perc\n1\n" + kT1 + "\nEgy",
       FormatKind::SrtBlocks,
       ReadStatus::Complete,
       {kHead1}},
      {"time values are copied as they stand, the rest of the line ignored",
       "1\n99:7x:ab,123 --> 12:34:56,789 X1:2 Y3\nEgy",
       FormatKind::SrtBlocks,
       ReadStatus::Complete,
       {R("99:7x:ab,123", "12:34:56,789", "Egy")}},
      {"texts are kept whole, however long",
       "1\n" + kT1 + "\n" + std::string(80, 'x') + "\n<i>" +
           [] {
             // Each ő takes two bytes in UTF-8, so the 120 of them make 240 bytes. They are kept
             // whole, with the tags, as a further line.
             std::string s;
             for (int i = 0; i < 120; ++i) s += "ő";
             return s;
           }() + "</i>",
       FormatKind::SrtBlocks,
       ReadStatus::Complete,
       {R("00:00:01,000", "00:00:03,000", std::string(80, 'x')), Text([] {
          std::string s = "<i>";
          for (int i = 0; i < 120; ++i) s += "ő";
          return s + "</i>";
        }())}},
  };
  for (const Case& c : cases) Check(c);
}

TEST(TranslationReader, srt_stops_at_a_bad_line_keeping_the_rows_before_it) {
  // Closes the quote opened by numberReason; shared by both bad-number cases.
  const std::string numberTail = "', ami talán rossz!\r\n" + kBlank23 + "(vagy a 2. sor üres)";
  // Colons throughout leave no comma before the milliseconds, so the very first time line fails
  // and no row is kept.
  const std::string colonTime = "00:00:01:000 --> 00:00:03:000";
  // A bad time line is quoted whole after this prefix, so a blank line in its place gives the
  // prefix alone.
  const std::string timeReason = "A hiba oka: A következő sorban hiba van: ";
  // A bad number line is quoted after this prefix. The 10-character line stays whole, while the
  // 22-character one is cut by characters to its first 9 plus three dots, so no two-byte letter is
  // split.
  const std::string numberReason = "A hiba oka: A következő sor sorszáma ez:'";
  // In the mebibyte case the 1,048,577-byte line is the file's seventh line. Entry 2's head is
  // kept with empty text, and nothing after the damage is read.
  const Case cases[] = {
      {"a colon before the milliseconds",
       "1\n" + colonTime + "\nEgy\n",
       FormatKind::SrtBlocks,
       ReadStatus::StoppedAtBadLine,
       {},
       SrtStop(timeReason + colonTime),
       timeReason + colonTime},
      {"a bad time line after an entry; the separator before it is trimmed",
       "1\n" + kT1 + "\nEgy\n\n2\n00:00:04,000 -> 00:00:05,000\nKettő",
       FormatKind::SrtBlocks,
       ReadStatus::StoppedAtBadLine,
       {kHead1},
       SrtStop(timeReason + "00:00:04,000 -> 00:00:05,000"),
       timeReason + "00:00:04,000 -> 00:00:05,000"},
      {"a blank line where the time line belongs",
       "1\n\n" + kT1,
       FormatKind::SrtBlocks,
       ReadStatus::StoppedAtBadLine,
       {},
       SrtStop(timeReason),
       timeReason},
      {"a short bad number line is quoted whole",
       "1\n" + kT1 + "\nEgy\n\nabcdefghij\n" + kT2,
       FormatKind::SrtBlocks,
       ReadStatus::StoppedAtBadLine,
       {kHead1},
       SrtStop(numberReason + "abcdefghij" + numberTail),
       numberReason + "abcdefghij" + numberTail},
      {"a line longer than a mebibyte is damage",
       "1\n" + kT1 + "\nEgy\n\n2\n" + kT2 + "\n" + std::string((1 << 20) + 1, 'x') + "\n\n3\n" + kT3 + "\nHárom\n",
       FormatKind::SrtBlocks,
       ReadStatus::StoppedAtBadLine,
       {kHead1, kSeparator, R("00:00:04,000", "00:00:05,000", "")},
       SrtStop("A hiba oka: A 7. sor hosszabb 1 MiB-nál: ilyen hosszú sor feliratban nincs, a file sérült."),
       "A hiba oka: A 7. sor hosszabb 1 MiB-nál: ilyen hosszú sor feliratban nincs, a file sérült."},
      {"a long bad number line is shortened by characters",
       "1\n" + kT1 + "\nEgy\n\nÁrvíztűrő tükörfúrógép\n" + kT2,
       FormatKind::SrtBlocks,
       ReadStatus::StoppedAtBadLine,
       {kHead1},
       SrtStop(numberReason + "Árvíztűrő..." + numberTail),
       numberReason + "Árvíztűrő..." + numberTail},
  };
  for (const Case& c : cases) Check(c);
}

TEST(TranslationReader, sub_lines_and_time_ranges_follow_the_editors_line_rules) {
  // Time-range values with two decimals become SRT-style times: 01.50 reads as 01,500 and 05.25 as
  // 05,250, and [br] becomes the bar SUB uses. Bracketed header lines and blank lines before the
  // first entry are skipped, and trailing blank lines are trimmed. A SUB line cut short keeps its
  // start with an empty end. A bad SUB line gives no reason, while the dash in 00:00:06-00 gives
  // one.
  const Case cases[] = {
      {"a SUB line keeps its bar",
       "{100}{200}Első|Második\n{300}{400}",
       FormatKind::SubFrames,
       ReadStatus::Complete,
       {R("100", "200", "Első|Második"), R("300", "400", "")}},
      {"SUB header lines are skipped, a line cut short keeps its start",
       "[Cím]\n\n{1}{2}a\n{10}{2",
       FormatKind::SubFrames,
       ReadStatus::Complete,
       {R("1", "2", "a"), R("10", "", "")}},
      {"a bad SUB line stops the read keeping the rows before it",
       "{1}{2}a\n{3}{4}b\nnem felirat\n{5}{6}c",
       FormatKind::SubFrames,
       ReadStatus::StoppedAtBadLine,
       {R("1", "2", "a"), R("3", "4", "b")},
       kBadLine},
      {"time ranges: [br] becomes a bar, a separator after each entry",
       "[INFORMATION]\n00:00:01.50,00:00:03.00\nEgy[br]Kettő\n\n00:00:04.00,00:00:05.25\n\n\n",
       FormatKind::TimeRanges,
       ReadStatus::Complete,
       {R("00:00:01,500", "00:00:03,000", "Egy|Kettő"), kSeparator, R("00:00:04,000", "00:00:05,250", "")}},
      {"a bad time-range line stops the read with a reason the message does not show",
       "00:00:01.50,00:00:03.00\nEgy\n\n00:00:04.00,00:00:05.25\nKettő\n\n00:00:06-00,00:00:07.00\nHárom\n",
       FormatKind::TimeRanges,
       ReadStatus::StoppedAtBadLine,
       {R("00:00:01,500", "00:00:03,000", "Egy"), kSeparator, R("00:00:04,000", "00:00:05,250", "Kettő")},
       kBadLine,
       "Az idő intervalluma rosszul van megadva a sorban!"},
  };
  for (const Case& c : cases) Check(c);
}

TEST(TranslationReader, a_file_with_nothing_recognised_or_unreadable_leaves_both_tables_empty) {
  TempDir dir;
  struct Failure {
    const char* name;
    std::string path;
    std::string bytes;
    ReadStatus status;
    Message message;
  };
  // The missing file is never written. Its message names the file without its directory and adds
  // the system text for ENOENT.
  const Failure failures[] = {
      {"empty", dir.File("empty.srt"), "", ReadStatus::NothingRecognised, kNothing},
      {"blank lines", dir.File("blank.srt"), "\n\n\r\n", ReadStatus::NothingRecognised, kNothing},
      {"no line of any layout", dir.File("title.srt"), "Cím\nFelirat: senki\n", ReadStatus::NothingRecognised,
       kNothing},
      {"missing",
       dir.File("nincs.srt"),
       "",
       ReadStatus::Unreadable,
       {"Hiba", MessageKind::hiba, "Nem sikerült beolvasni a következő file-t: nincs.srt", SystemErrorText(ENOENT)}},
  };
  for (const Failure& f : failures) {
    if (f.status != ReadStatus::Unreadable) WriteBytes(f.path, f.bytes);
    SubtitleTable side(TableShape::Translation());
    SubtitleTable twin(TableShape::Translation());
    side.AppendRow(R("1", "2", "régi"));  // a load empties the tables also when it fails
    twin.AppendRow(R("1", "2", ""));
    // The twin is passed here too, so both prefilled tables must come back empty.
    const TranslationReadOutcome outcome = ReadTranslationFile(f.path, side, &twin);
    EXPECT_EQ(outcome.status, f.status) << f.name;
    // Whatever the failure, the kind is NoneRecognised and no mode is given.
    EXPECT_EQ(outcome.kind, FormatKind::NoneRecognised) << f.name;
    EXPECT_EQ(outcome.mode, std::nullopt) << f.name;
    EXPECT_EQ(outcome.message, f.message) << f.name;
    EXPECT_EQ(side.RecordCount(), 0u) << f.name;
    EXPECT_EQ(twin.RecordCount(), 0u) << f.name;
  }
}

TEST(TranslationReader, reads_each_encoding_and_tells_which) {
  struct Encoded {
    const char* file;
    TextEncoding encoding;
  };
  // The rows come out the same from every file, so only outcome.encoding tells the files apart.
  const Encoded files[] = {
      {"srt_windows1250.srt", TextEncoding::Windows1250}, {"srt_utf8.srt", TextEncoding::Utf8},
      {"srt_bom_first_block.srt", TextEncoding::Utf8Bom}, {"srt_utf16le_bom.srt", TextEncoding::Utf16LE},
      {"srt_utf16be_bom.srt", TextEncoding::Utf16BE},
  };
  const std::vector<SubtitleRow> rows = {R("00:00:01,000", "00:00:02,000", "Árvíztűrő"), Text("tükörfúrógép"),
                                         kSeparator, R("00:00:03,000", "00:00:04,000", "Őszi „idő” – €")};
  for (const Encoded& f : files) {
    SubtitleTable side(TableShape::Translation());
    const TranslationReadOutcome outcome = ReadTranslationFile(DataFile(f.file), side);
    EXPECT_EQ(outcome.status, ReadStatus::Complete) << f.file;
    EXPECT_EQ(outcome.encoding, f.encoding) << f.file;
    EXPECT_EQ(side.CopyRows(), rows) << f.file;
  }
}

TEST(TranslationReader, a_side_reads_in_the_encoding_chosen_for_it) {
  SubtitleTable side(TableShape::Translation());
  const TranslationReadOutcome outcome =
      ReadTranslationFile(DataFile("srt_windows1250.srt"), side, nullptr, {}, TextEncoding::Iso8859_1);
  EXPECT_EQ(outcome.encoding, TextEncoding::Iso8859_1);
  EXPECT_EQ(outcome.encodingOrigin.source, EncodingSource::Chosen);
  // Read as ISO-8859-1, Á and í keep their codes, which are the same as in Windows-1250, but ű and
  // ő come out as U+00FB and U+00F5.
  EXPECT_EQ(side.At(0).Szoveg, "Árvízt\u00FBr\u00F5");
}

TEST(TranslationReader, the_gauge_steps_by_a_hundredth_of_the_line_count) {
  std::string sub, ranges, shortSrt;
  // 250 SUB lines, 100 time-range entries of three lines each for 300 lines, and 20 SRT entries of
  // four lines each for only 80.
  for (int i = 0; i < 250; ++i) sub += "{" + std::to_string(i) + "}{1}x\n";
  for (int i = 0; i < 100; ++i) ranges += "00:00:01.00,00:00:02.00\nx\n\n";
  for (int i = 1; i <= 20; ++i) shortSrt += std::to_string(i) + "\n" + kT1 + "\nx\n\n";
  struct Gauge {
    const char* name;
    const std::string& file;
    int first;  // every value from first to 100 is heard once, in order
  };
  const Gauge gauges[] = {
      {"SUB, 250 lines: each good line counts, from 1", sub, 1},
      {"time ranges, 300 lines: three per entry, and three more", ranges, 2},
      {"fewer than 100 lines: no gauge", shortSrt, 0},
  };
  for (const Gauge& g : gauges) {
    std::vector<int> heard;
    SubtitleTable side(TableShape::Translation());
    // The callback records every gauge value the read reports, in order.
    ReadTranslationBytes(g.file, side, nullptr, [&](int value) { heard.push_back(value); });
    std::vector<int> expected;
    // With first set to 0 the loop adds nothing, so the short file must report no value at all.
    for (int v = g.first; g.first > 0 && v <= 100; ++v) expected.push_back(v);
    EXPECT_EQ(heard, expected) << g.name;
  }
}

// Counts whole-table resets apart from every per-row notification, so a read that changed rows one
// at a time would show in others.
class ChangeCounter : public TableObserver {
 public:
  void TableReset() override { ++resets; }
  void RowInserted(std::size_t) override { ++others; }
  void RowRemoved(std::size_t) override { ++others; }
  void RowValuesChanged(std::size_t) override { ++others; }
  int resets = 0;
  int others = 0;
};

TEST(TranslationReader, each_table_changes_in_one_reset_with_the_cursor_on_the_first_row) {
  SubtitleTable side(TableShape::Translation());
  SubtitleTable twin(TableShape::Translation());
  for (SubtitleTable* table : {&side, &twin}) {
    table->AppendRow(R("1", "2", "régi"));
    table->AppendRow(R("3", "4", "régi"));
    // Two old rows with the cursor on the second, so the read has to replace the rows and also
    // move the cursor back to row 1.
    table->SetRecNo(2);
  }
  ChangeCounter sideChanges, twinChanges;
  side.AddObserver(&sideChanges);
  twin.AddObserver(&twinChanges);
  ReadTranslationBytes("1\n" + kT1 + "\nEgy\nb\n\n2\n" + kT2 + "\nKettő\n\n", side, &twin);
  for (const ChangeCounter* changes : {&sideChanges, &twinChanges}) {
    EXPECT_EQ(changes->resets, 1);
    EXPECT_EQ(changes->others, 0);
  }
  EXPECT_EQ(side.RecNo(), 1u);
  EXPECT_EQ(twin.RecNo(), 1u);
  // The counters are declared after the tables and are destroyed first, so they are removed before
  // the tables could keep pointers to them.
  side.RemoveObserver(&sideChanges);
  twin.RemoveObserver(&twinChanges);
}

TEST(TrimTrailingEmptyRows, deletes_only_the_all_empty_rows_at_the_end) {
  struct Trim {
    const char* name;
    std::vector<SubtitleRow> rows;
    std::size_t recNo;
    std::size_t kept;
    std::size_t recNoAfter;
  };
  // RecNo counts from 1, and 0 stands for an empty table. A cursor past the new end moves to the
  // last kept row (2 becomes 1), and trimming every row leaves 0. A row with only a start, or with
  // start and end but no text, is not empty and stays.
  const Trim trims[] = {
      {"empty table", {}, 0, 0, 0},
      {"nothing to trim", {R("1", "2", "a"), kSeparator, Text("b")}, 1, 3, 1},
      {"separators in the middle stay",
       {R("1", "2", "a"), kSeparator, R("3", "4", ""), kSeparator, kSeparator},
       2,
       3,
       2},
      {"a row with only a start stays", {R("1", "", ""), kSeparator}, 2, 1, 1},
      {"all rows empty", {kSeparator, kSeparator}, 1, 0, 0},
  };
  for (const Trim& t : trims) {
    SubtitleTable table(TableShape::Translation());
    for (const SubtitleRow& row : t.rows) table.AppendRow(row);
    table.SetRecNo(t.recNo);
    TrimTrailingEmptyRows(table);
    // The kept rows are the first t.kept rows of the input, so the expected table is that prefix.
    const std::vector<SubtitleRow> kept(t.rows.begin(), t.rows.begin() + static_cast<std::ptrdiff_t>(t.kept));
    EXPECT_EQ(table.CopyRows(), kept) << t.name;
    EXPECT_EQ(table.RecNo(), t.recNoAfter) << t.name;
  }
}

}  // namespace
}  // namespace lumora
