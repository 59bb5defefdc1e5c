/*
 * Tests the writers that turn a translation side, a SubtitleTable of rows, into SRT or SUB file
 * bytes. Most cases build a table with Side, write it, and compare the file's bytes and the
 * untouched rows. Others read bytes with ReadTranslationBytes and write the side back in the mode
 * and encoding the read found, so the reader and writer are checked as a round trip.
 * FirstMisplacedSrtRow is checked on fixed tables and against thousands of random ones, where it
 * must name the first row that a save and a read would move. A failed save must report a fixed
 * message and leave the target and its folder as they were.
 */
#include "translation/translation_writer.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/subtitle/file_test_support.h"
#include "translation/translation_reader.h"

namespace lumora {
namespace {

using testing_files::DataFile;
using testing_files::ReadBytes;
using testing_files::TempDir;
using testing_files::WriteBytes;

// The row's first member is left empty, and start, end and text follow in that order.
SubtitleRow R(std::string start, std::string end, std::string text) {
  return {std::nullopt, std::move(start), std::move(end), std::move(text)};
}
// A row with a text and no times, as a continuation line is read.
SubtitleRow Text(std::string text) { return R("", "", std::move(text)); }
// A row with every field empty, as a separator between entries is read.
const SubtitleRow kSeparator = R("", "", "");

// Builds a side in the translation window's table shape, filled with the given rows in order.
SubtitleTable Side(const std::vector<SubtitleRow>& rows) {
  SubtitleTable table(TableShape::Translation());
  table.ReplaceRows(rows);
  return table;
}

// The message names only the file, not its folder, as the read-only test below shows with
// "forditas.srt".
Message ReadOnlyMessage(const std::string& name) {
  return {"Írásvédett file!", MessageKind::hiba, "Írásvédett a következő file: " + name, "A kért mentés nem sikerült!"};
}

// SRT timing lines for 1 to 3 seconds and for 5 to 6.5 seconds.
const std::string kT13 = "00:00:01,000 --> 00:00:03,000";
const std::string kT56 = "00:00:05,000 --> 00:00:06,500";

TEST(TranslationWriters, write_every_row_as_its_lines) {
  struct Case {
    const char* name;
    TimingMode mode;
    std::vector<SubtitleRow> rows;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"SRT: head, continuation, separator, head: eight lines",
       TimingMode::Time,
       {R("00:00:01,000", "00:00:03,000", "Első"), Text("Második"), kSeparator,
        R("00:00:05,000", "00:00:06,500", "Harmadik")},
       "1\r\n" + kT13 + "\r\nElső\r\nMásodik\r\n\r\n2\r\n" + kT56 + "\r\nHarmadik\r\n"},
      {"SRT: a head with an empty text has no text line, its separator its blank line",
       TimingMode::Time,
       {R("00:00:01,000", "00:00:03,000", ""), kSeparator, R("00:00:05,000", "00:00:06,500", "Két")},
       "1\r\n" + kT13 + "\r\n\r\n2\r\n" + kT56 + "\r\nKét\r\n"},
      {"SRT: bars kept, extra separators kept, half-filled rows give their text or a blank line",
       TimingMode::Time,
       {R("00:00:01,000", "00:00:03,000", "Egy|Kettő"), R("00:00:02,000", "", "csak kezdet"), R("", "00:00:02,000", ""),
        kSeparator, kSeparator, R("00:00:05,000", "00:00:06,500", "x")},
       "1\r\n" + kT13 + "\r\nEgy|Kettő\r\ncsak kezdet\r\n\r\n\r\n\r\n2\r\n" + kT56 + "\r\nx\r\n"},
      {"SRT: trailing empty rows are not written, a head right after a head is ended",
       TimingMode::Time,
       {R("00:00:01,000", "00:00:03,000", "A"), R("00:00:05,000", "00:00:06,500", ""), Text(""), kSeparator},
       "1\r\n" + kT13 + "\r\nA\r\n\r\n2\r\n" + kT56 + "\r\n"},
      {"SUB: every row, bars kept, {}{} for rows without values",
       TimingMode::Frame,
       {R("100", "250", "Egy|Kettő"), R("300", "420", "Három"), kSeparator, Text("folytatás"), R("", "7", ""),
        R("abc", "0", "")},
       "{100}{250}Egy|Kettő\r\n{300}{420}Három\r\n{}{}\r\n{}{}folytatás\r\n{}{7}\r\n{abc}{0}\r\n"},
      {"SRT: an empty table", TimingMode::Time, {}, ""},
      {"SUB: an empty table", TimingMode::Frame, {}, ""},
  };
  TempDir dir;
  for (const Case& c : cases) {
    const SubtitleTable table = Side(c.rows);
    const std::string path = dir.File("out");
    // UTF-8 writes the accented literals as they stand, so the expected bytes can be written in
    // plain text.
    const WriteOutcome outcome = WriteTranslationFile(path, table, c.mode, TextEncoding::Utf8);
    EXPECT_TRUE(outcome.ok) << c.name;
    EXPECT_FALSE(outcome.message) << c.name;
    EXPECT_EQ(ReadBytes(path), c.bytes) << c.name;
    // A write must not change the table, for instance by trimming the trailing empty rows of the
    // fourth case.
    EXPECT_EQ(table.CopyRows(), c.rows) << c.name;  // writing changes nothing
  }
}

// Reads bytes into a side and writes the side back in its mode and encoding.
std::string ReadAndWriteBack(const std::string& bytes, const TempDir& dir) {
  SubtitleTable side(TableShape::Translation());
  const TranslationReadOutcome read = ReadTranslationBytes(bytes, side);
  // Only a complete read gives a timing mode, and the write-back uses it directly.
  EXPECT_EQ(read.status, ReadStatus::Complete);
  const std::string path = dir.File("back");
  EXPECT_TRUE(WriteTranslationFile(path, side, *read.mode, read.encoding).ok);
  return ReadBytes(path);
}

TEST(TranslationWriters, renumber_srt_entries_from_1) {
  TempDir dir;
  // The entries are numbered 5, 6 and 7 in the file but are written back as 1, 2 and 3: the writer
  // numbers entries by their order, not by what was read.
  const std::string in = "5\r\n" + kT13 + "\r\nA\r\n\r\n6\r\n" + kT56 + "\r\nB\r\n\r\n7\r\n" + kT56 + "\r\nC\r\n";
  EXPECT_EQ(ReadAndWriteBack(in, dir),
            "1\r\n" + kT13 + "\r\nA\r\n\r\n2\r\n" + kT56 + "\r\nB\r\n\r\n3\r\n" + kT56 + "\r\nC\r\n");
}

TEST(TranslationWriters, give_back_the_bytes_of_a_well_formed_file_read_into_a_side) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // A blank line at the very end is trimmed by the reader, so it is not written back.
  const auto withoutTrailingBlank = [](std::string bytes, const std::string& lineEnd) {
    // The line end removed is two bytes for CR LF in a single-byte or UTF-8 file and four bytes in
    // UTF-16.
    bytes.resize(bytes.size() - lineEnd.size());
    return bytes;
  };
  // CR LF in UTF-16: each character takes two bytes, low byte first in little-endian and high byte
  // first in big-endian.
  const std::string crlf16le("\r\0\n\0", 4), crlf16be("\0\r\0\n", 4);
  const std::vector<Case> cases = {
      {"SRT, Windows-1250", "1\r\n" + kT13 +
                                "\r\n\xC1rv\xEDzt\xFBr\xF5|t\xFCk\xF6rf\xFAr\xF3g\xE9p\r\nM\xE1sodik\r\n\r\n\r\n2\r\n" +
                                kT56 + "\r\n<i>k\xE9t</i>\r\n\r\n3\r\n" + kT56 + "\r\n\x80 \x84\x94\r\n"},
      {"SUB, Windows-1250", "{100}{250}Egy|Kett\xF5\r\n{300}{420}H\xE1rom\r\n{1}{2}\r\n"},
      {"SUB, UTF-8 with its mark", "\xEF\xBB\xBF{100}{250}Egy|Kettő\r\n{300}{420}Három €\r\n"},
      {"srt_windows1250.srt", withoutTrailingBlank(ReadBytes(DataFile("srt_windows1250.srt")), "\r\n")},
      {"srt_utf8.srt", withoutTrailingBlank(ReadBytes(DataFile("srt_utf8.srt")), "\r\n")},
      {"srt_bom_first_block.srt", withoutTrailingBlank(ReadBytes(DataFile("srt_bom_first_block.srt")), "\r\n")},
      {"srt_utf16le_bom.srt", withoutTrailingBlank(ReadBytes(DataFile("srt_utf16le_bom.srt")), crlf16le)},
      {"srt_utf16be_bom.srt", withoutTrailingBlank(ReadBytes(DataFile("srt_utf16be_bom.srt")), crlf16be)},
  };
  TempDir dir;
  // The written bytes must equal the input: encoding, byte-order mark, extra blank lines and tags
  // all come back unchanged.
  for (const Case& c : cases) EXPECT_EQ(ReadAndWriteBack(c.bytes, dir), c.bytes) << c.name;
}

// The two sides of a translation window: a French original in Windows-1252 and its Hungarian
// translation in Windows-1250, each found from its own file, read right and written back as it was.
TEST(TranslationWriters, sides_in_different_code_pages_keep_their_own) {
  const struct {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::string firstText;
  } cases[] = {
      {"French, Windows-1252",
       "1\r\n" + kT13 +
           "\r\nVoil\xE0, tr\xE8s bien. \xC7"
           "a va, mon ch\xE9ri?\r\n\r\n2\r\n" +
           kT56 + "\r\nO\xF9 est la gare? Je ne sais pas, peut-\xEAtre demain.\r\n\r\n3\r\n" + kT56 +
           "\r\nL'\xE9t\xE9 dernier, nous sommes all\xE9s \xE0 la mer.\r\n",
       TextEncoding::Windows1252, "Voilà, très bien. Ça va, mon chéri?"},
      {"Hungarian, Windows-1250",
       "1\r\n" + kT13 +
           "\r\n\x84"
           "Ez az\x94 \x96 mondta. Gy\xF6ny\xF6r\xFB id\xF5!\r\n\r\n2\r\n" +
           kT56 + "\r\nHol van az \xE1llom\xE1s?\r\n",
       TextEncoding::Windows1250, "„Ez az” – mondta. Gyönyörű idő!"},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SubtitleTable side(TableShape::Translation());
    const TranslationReadOutcome read = ReadTranslationBytes(c.bytes, side);
    // Each side's encoding is found from its own bytes, so two files of one project can differ.
    EXPECT_EQ(read.encoding, c.encoding) << c.name;
    // The first text is decoded by the code page found, so accented letters come out as their
    // characters.
    EXPECT_EQ(side.At(0).Szoveg, c.firstText) << c.name;
    EXPECT_EQ(ReadAndWriteBack(c.bytes, dir), c.bytes) << c.name;
  }
}

// A translation made from an original read line per row: the twins of its head, continuation and
// separator rows, with any of their texts filled in. Saved and opened again, it must stand row for
// row beside its original, and a second save must write the same bytes; where that cannot be, the
// row named by FirstMisplacedSrtRow is the first that moves.
TEST(TranslationWriters, an_srt_translation_reads_back_row_for_row_whichever_texts_are_empty) {
  // A fixed seed makes every round, and so any failure, repeat on each run.
  std::mt19937 random(20261213);
  const std::filesystem::path memory = "/dev/shm";
  // The rounds write to /dev/shm when that folder exists, and to the system temporary folder
  // otherwise.
  const TempDir dir(std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path());
  const std::string path = dir.File("forditas.srt");
  int exact = 0;
  int named = 0;
  for (int round = 0; round < 3000; ++round) {
    std::vector<SubtitleRow> rows;
    // One to four entries, each a head at second 10 plus its index with an empty text.
    const int entries = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < entries; ++e) {
      const std::string second = std::to_string(10 + e);
      rows.push_back(R("00:00:" + second + ",000", "00:00:" + second + ",500", ""));
      // Zero to two empty continuations follow each head.
      for (int c = static_cast<int>(random() % 3); c > 0; --c) rows.push_back(Text(""));
      if (e + 1 < entries) {
        // One or two separators go between entries, never after the last one.
        for (int b = 1 + static_cast<int>(random() % 2); b > 0; --b) rows.push_back(kSeparator);
      }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Each row gets a text half the time, and the row's index in the text shows which row moved.
      if (random() % 2) rows[i].Szoveg = "szöveg " + std::to_string(i);
    }
    const SubtitleTable written = Side(rows);
    SubtitleTable expected = Side(rows);
    // The expected table is trimmed as the reader trims, so trailing empty rows do not count as
    // moved.
    TrimTrailingEmptyRows(expected);

    ASSERT_TRUE(WriteTranslationSrt(path, written, TextEncoding::Utf8).ok);
    const std::string bytes = ReadBytes(path);
    SubtitleTable read(TableShape::Translation());
    ASSERT_EQ(ReadTranslationBytes(bytes, read).status, ReadStatus::Complete) << bytes;
    const std::optional<std::size_t> misplaced = FirstMisplacedSrtRow(written);
    if (misplaced) {
      // Every row before the one named comes back in its place, and that one does not.
      ASSERT_LE(*misplaced, std::min(read.RecordCount(), expected.RecordCount())) << bytes;
      for (std::size_t i = 0; i < *misplaced; ++i) ASSERT_EQ(read.At(i).ToRow(), expected.At(i).ToRow()) << bytes;
      // The named row must differ only where both tables have it.
      if (*misplaced < read.RecordCount() && *misplaced < expected.RecordCount()) {
        EXPECT_NE(read.At(*misplaced).ToRow(), expected.At(*misplaced).ToRow()) << bytes;
      }
      ++named;
      continue;
    }
    ASSERT_EQ(read.CopyRows(), expected.CopyRows()) << bytes;
    ++exact;
    // A table that read back exactly must save to the very same bytes a second time.
    ASSERT_TRUE(WriteTranslationSrt(path, read, TextEncoding::Utf8).ok);
    ASSERT_EQ(ReadBytes(path), bytes);
  }
  // Both kinds were met often enough to mean something.
  EXPECT_GT(exact, 500);
  EXPECT_GT(named, 500);
}

TEST(TranslationWriters, name_the_first_row_a_read_would_not_give_back_in_its_place) {
  struct Case {
    const char* name;
    std::vector<SubtitleRow> rows;
    std::optional<std::size_t> misplaced;
  };
  const SubtitleRow head = R("00:00:01,000", "00:00:03,000", "A");
  const SubtitleRow emptyHead = R("00:00:01,000", "00:00:03,000", "");
  // In each case the named row is the first a read would move: for two heads in a row it is the
  // second head, row 1, and for an empty head with a text under it it is that head, row 0.
  const std::vector<Case> cases = {
      {"texts filled from the top of every entry", {head, Text("b"), Text(""), kSeparator, head}, std::nullopt},
      {"an empty head with a text under it", {emptyHead, Text("b"), kSeparator, head}, 0},
      {"a text under an empty continuation", {head, Text(""), Text("c"), kSeparator}, 1},
      {"a separator given a text", {head, kSeparator, Text("x"), head}, 1},
      {"a row before the first entry", {Text(""), head}, 0},
      {"a head right after a head", {head, R("00:00:05,000", "00:00:06,500", "B"), kSeparator}, 1},
      {"an empty table", {}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstMisplacedSrtRow(Side(c.rows)), c.misplaced) << c.name;
}

TEST(TranslationWriters, a_read_only_target_fails_naming_the_file_alone_and_stays_as_it_was) {
  TempDir dir;
  const std::string target = dir.File("forditas.srt");
  WriteBytes(target, "régi");
  ::chmod(target.c_str(), 0444);
  const SubtitleTable table = Side({R("00:00:01,000", "00:00:03,000", "Új")});
  // Both the SRT and the SUB path must fail in the same way on the same file.
  for (const TimingMode mode : {TimingMode::Time, TimingMode::Frame}) {
    const WriteOutcome outcome = WriteTranslationFile(target, table, mode, TextEncoding::Windows1250);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, ReadOnlyMessage("forditas.srt"));
    EXPECT_EQ(ReadBytes(target), "régi");
    // The folder still holds only the target, so a failed save leaves no other file behind.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"forditas.srt"});
  }
  // A folder that is not there cannot take the file either.
  EXPECT_EQ(WriteTranslationSub(dir.File("nincs/uj.sub"), table, TextEncoding::Utf8).message,
            ReadOnlyMessage("uj.sub"));
}

}  // namespace
}  // namespace lumora
