/*
 * Tests the SRT and SUB writers and the safe file replacement beneath them. Small helpers build
 * tables from rows, read back each row's number and build the error messages the writers are
 * expected to return. Most tests write a table into a temporary folder and compare the bytes, read
 * the file back with ReadSubtitleFile, or apply the returned numbering with ApplySavedNumbering.
 * The SafeSave fixture holds a target path, a one-row table and its old and new bytes, and
 * ExpectUnchangedAndAlone checks what a failed save must leave behind. Some tests change
 * process-wide file size limits, signal handlers, permissions or mounts, and restore them around
 * the one call they test.
 */
#include "subtitle/subtitle_writer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <thread>
#include <tuple>

#include "subtitle/safe_file.h"
#include "subtitle/subtitle_reader.h"
#include "tests/subtitle/file_test_support.h"

namespace lumora {
namespace {

using testing_files::DataFile;
using testing_files::ReadBytes;
using testing_files::TempDir;
using testing_files::WriteBytes;

// Moves the rows into a fresh table through ReplaceRows, so the caller's vector is consumed.
SubtitleTable TableOf(std::vector<SubtitleRow> rows) {
  SubtitleTable table;
  table.ReplaceRows(std::move(rows));
  return table;
}

// Fields in aggregate order: number (nullopt for none), start time, end time, text with "|"
// between its lines.
SubtitleRow Row(std::optional<std::int32_t> n, std::string start, std::string end, std::string text) {
  return {n, std::move(start), std::move(end), std::move(text)};
}

// Row numbers in table order, nullopt kept, so tests can compare whole numberings at once.
std::vector<std::optional<std::int32_t>> NumbersOf(const SubtitleTable& table) {
  std::vector<std::optional<std::int32_t>> numbers;
  for (const TableRow& row : table.Rows()) numbers.push_back(row.Sorszam);
  return numbers;
}

// Also the message expected when the folder is missing and when a size limit stops a save midway,
// as the tests below show. Only the file name, not the folder, goes into the text.
Message ReadOnlyMessage(const std::string& name) {
  return {"Írásvédett file!", MessageKind::hiba, "Írásvédett a következő file: " + name, "A kért mentés nem sikerült!"};
}

Message FullDiskMessage(const std::string& name) {
  return {"Betelt a lemez!", MessageKind::hiba, "Nincs elég hely a lemezen a következő file-hoz: " + name,
          "A kért mentés nem sikerült!"};
}

// Rows with an empty start (row 2) or an empty end (row 5) are skipped. The other five are
// numbered 1 to 5 in the file, whatever numbers they had, so the duplicate 9s become 4 and 5.
TEST(WriteSrtFile, writes_numbered_blocks_with_the_text_split_at_bars) {
  TempDir dir;
  SubtitleTable table = TableOf({
      Row(1, "00:00:01,000", "00:00:02,000", "Egy|Kettő"),
      Row(2, "", "00:00:03,000", "no start: left out"),
      Row(3, "00:00:04,000", "00:00:05,000", ""),
      Row(4, "00:00:06,000", "00:00:07,000", "trailing bar|"),
      Row(5, "00:00:08,000", "", "no end: left out"),
      Row(9, "00:00:09,000", "00:00:10,000", "a||b"),
      Row(9, "00:00:11,000", "00:00:12,000", "|"),
  });
  // The cursor is put on the fifth row (index 4), one the writer skips, to check that renumbering
  // does not move it.
  table.SetRecNo(4);
  const std::string path = dir.File("out.srt");
  const WriteOutcome outcome = WriteSrtFile(path, table, TextEncoding::Utf8);
  ASSERT_TRUE(outcome.ok);
  EXPECT_FALSE(outcome.message);
  // An empty text still gets its empty text line before the separating blank line. A trailing bar
  // adds no line, and "a||b" drops the empty part between the bars.
  EXPECT_EQ(ReadBytes(path),
            "1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\nKettő\r\n\r\n"
            "2\r\n00:00:04,000 --> 00:00:05,000\r\n\r\n\r\n"
            "3\r\n00:00:06,000 --> 00:00:07,000\r\ntrailing bar\r\n\r\n"
            "4\r\n00:00:09,000 --> 00:00:10,000\r\na\r\nb\r\n\r\n"
            "5\r\n00:00:11,000 --> 00:00:12,000\r\n\r\n\r\n");
  // The writer leaves the table alone; its numbering, applied, gives the written rows their SRT
  // number and leaves the others theirs.
  EXPECT_EQ(NumbersOf(table), (std::vector<std::optional<std::int32_t>>{1, 2, 3, 4, 5, 9, 9}));
  EXPECT_EQ(table.RecNo(), 4u);
  ApplySavedNumbering(table, outcome.numbering);
  // Written rows at indices 0, 2, 3, 5 and 6 take 1, 2, 3, 4 and 5. The skipped rows at indices 1
  // and 4 keep 2 and 5, so duplicates may remain.
  EXPECT_EQ(NumbersOf(table), (std::vector<std::optional<std::int32_t>>{1, 2, 2, 3, 5, 4, 5}));
  EXPECT_EQ(table.RecNo(), 4u);  // the cursor stays on its row
}

// An empty line inside a block would end it, and the next read would stop at the following
// text line and lose the rest of the file: empty parts are left out.
TEST(WriteSrtFile, texts_with_empty_parts_read_back_whole_and_so_does_every_later_row) {
  // text is written into the table; readBack is what the reader must return for it after the round
  // trip.
  struct Case {
    const char* text;
    const char* readBack;
  };
  const Case cases[] = {
      {"| don't know.", " don't know."},
      {"a||b", "a|b"},
      {"||", ""},  // "[br][br]" of a time-range file
      {"Egy[br]|[br]kettő", "Egy[br]|[br]kettő"},
      {"a|", "a"},
      {"|a|", "a"},
      {"|", ""},
      {"|||", ""},
      {"a|||b||", "a|b"},
      {"", ""},
  };
  TempDir dir;
  // One single-byte encoding and one two-byte encoding, so the leaving out of empty parts is
  // checked in both.
  for (const TextEncoding encoding : {TextEncoding::Windows1250, TextEncoding::Utf16LE}) {
    std::vector<SubtitleRow> rows;
    // All rows share the same times; only their texts differ.
    for (const Case& c : cases) rows.push_back(Row(1, "00:00:01,000", "00:00:02,000", c.text));
    rows.push_back(Row(1, "00:00:03,000", "00:00:04,000", "utolsó"));
    SubtitleTable table = TableOf(rows);
    ASSERT_TRUE(WriteSrtFile(dir.File("out.srt"), table, encoding).ok);
    SubtitleTable back;
    const ReadOutcome read = ReadSubtitleFile(dir.File("out.srt"), back);
    // Complete status shows the reader reached the end; a block ended early by an empty line would
    // not give this.
    EXPECT_EQ(read.status, ReadStatus::Complete) << EncodingName(encoding);
    ASSERT_EQ(back.RecordCount(), std::size(cases) + 1) << EncodingName(encoding);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      EXPECT_EQ(back.At(i).Szoveg, std::string(cases[i].readBack)) << cases[i].text;
    }
    // The guard row after all the cases: if any case had broken its block, this text would be lost
    // or shifted.
    EXPECT_EQ(back.At(std::size(cases)).Szoveg, "utolsó");
  }
}

// A SUB line is "{start}{end}text"; the bars stay in the text. A row with an empty end is left
// out, as in SRT.
TEST(WriteSubFile, writes_one_line_per_row_keeping_bars) {
  TempDir dir;
  SubtitleTable table = TableOf({
      Row(7, "10", "20", "Egy|Kettő"),
      Row(std::nullopt, "30", "", "left out"),
      Row(3, "40", "50", "{y:i}dőlt"),
      Row(3, "60", "70", ""),
  });
  const std::string path = dir.File("out.sub");
  const WriteOutcome outcome = WriteSubFile(path, table, TextEncoding::Windows1250);
  ASSERT_TRUE(outcome.ok);
  // In Windows-1250, "ő" is the single byte F5. The empty-text row still gets its two frame
  // fields.
  EXPECT_EQ(ReadBytes(path), "{10}{20}Egy|Kett\xF5\r\n{40}{50}{y:i}d\xF5lt\r\n{60}{70}\r\n");
  // Every row, written or not, takes its position.
  ApplySavedNumbering(table, outcome.numbering);
  // Unlike SRT, the numbering gives every row its position, 1 to 4, the skipped row included.
  EXPECT_EQ(NumbersOf(table), (std::vector<std::optional<std::int32_t>>{1, 2, 3, 4}));
}

// The encoding pass itself finds what a save would lose: guarded, the save stops before its file
// takes the place of the old one; unguarded, "?" or U+FFFD go to the file.
TEST(Writers, a_guarded_save_stops_at_what_it_would_lose_and_leaves_the_old_file) {
  // guard and stoppedAt both list unwritable first and replacement second. U+FFFD in a code page
  // counts as unwritable, not as a replacement.
  struct Case {
    const char* name;
    std::string text;
    TextEncoding encoding;
    LossGuard guard;
    EncodingLosses stoppedAt;
    std::string written;  // the file after the save; "old" when it stopped
  };
  const Case cases[] = {
      {"all written",
       "Kőbánya",
       TextEncoding::Windows1250,
       {true, true},
       {false, false},
       "{1}{2}K\xF5"
       "b\xE1nya\r\n"},
      {"unwritable, guarded", "Kőbánya", TextEncoding::Windows1252, {true, false}, {true, false}, "old"},
      {"unwritable, unguarded",
       "Kőbánya",
       TextEncoding::Windows1252,
       {false, true},
       {false, false},
       "{1}{2}K?b\xE1nya\r\n"},
      {"replacement, guarded", "K\uFFFDb", TextEncoding::Utf8, {true, true}, {false, true}, "old"},
      {"replacement in UTF-16, guarded", "K\uFFFDb", TextEncoding::Utf16LE, {false, true}, {false, true}, "old"},
      {"replacement, unguarded", "K\uFFFDb", TextEncoding::Utf8, {true, false}, {false, false}, "{1}{2}K\uFFFDb\r\n"},
      {"replacement in a code page is unwritable",
       "K\uFFFDb",
       TextEncoding::Windows1250,
       {true, true},
       {true, false},
       "old"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string path = dir.File("out.sub");
    WriteBytes(path, "old");
    // The empty braces leave the progress callback out; only the loss guard is passed.
    const WriteOutcome outcome = WriteSubFile(path, TableOf({Row(1, "1", "2", c.text)}), c.encoding, {}, c.guard);
    const bool stopped = c.stoppedAt.unwritable || c.stoppedAt.replacement;
    // ok is false exactly when one of the guarded losses was found.
    EXPECT_EQ(outcome.ok, !stopped) << c.name;
    EXPECT_EQ(outcome.stoppedAt.unwritable, c.stoppedAt.unwritable) << c.name;
    EXPECT_EQ(outcome.stoppedAt.replacement, c.stoppedAt.replacement) << c.name;
    // A guarded stop reports itself through stoppedAt alone, with no message.
    EXPECT_FALSE(outcome.message) << c.name;
    EXPECT_EQ(ReadBytes(path), c.written) << c.name;
    // The folder must hold only out.sub, so a stopped save leaves no temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("")), {}), 1)
        << c.name << ": nothing left behind";
  }
}

// Both writers succeed on a table with no rows and write no bytes, not even a line end.
TEST(Writers, an_empty_table_gives_an_empty_file) {
  TempDir dir;
  SubtitleTable table;
  ASSERT_TRUE(WriteSrtFile(dir.File("a.srt"), table).ok);
  ASSERT_TRUE(WriteSubFile(dir.File("a.sub"), table).ok);
  EXPECT_EQ(ReadBytes(dir.File("a.srt")), "");
  EXPECT_EQ(ReadBytes(dir.File("a.sub")), "");
}

// 300 rows give exactly 100 reports, starting at 1 and ending at 100, so the writer does not
// report once per row.
TEST(Writers, report_progress_by_rows) {
  TempDir dir;
  std::vector<SubtitleRow> rows(300, Row(1, "1", "2", "x"));
  SubtitleTable table = TableOf(rows);
  std::vector<int> seen;
  ASSERT_TRUE(WriteSubFile(dir.File("a.sub"), table, TextEncoding::Windows1250, [&](int g) { seen.push_back(g); }).ok);
  ASSERT_EQ(seen.size(), 100u);
  EXPECT_EQ(seen.front(), 1);
  EXPECT_EQ(seen.back(), 100);
}

// A read followed by a write of the unchanged table gives back the file's bytes.
TEST(RoundTrip, every_encoding_comes_back_byte_for_byte) {
  TempDir dir;
  for (const char* name : {"srt_windows1250.srt", "srt_utf8.srt", "srt_bom_first_block.srt", "srt_utf16le_bom.srt",
                           "srt_utf16be_bom.srt"}) {
    SubtitleTable table;
    const ReadOutcome read = ReadSubtitleFile(DataFile(name), table);
    ASSERT_EQ(read.status, ReadStatus::Complete) << name;
    const std::string out = dir.File(name);
    ASSERT_TRUE(WriteSrtFile(out, table, read.encoding).ok) << name;
    EXPECT_EQ(ReadBytes(out), ReadBytes(DataFile(name))) << name;
  }
}

// Bytes 0 to 255 except CR and LF go into one text, and the second row takes only the bytes from
// 128 up.
TEST(RoundTrip, windows1250_keeps_every_byte_of_a_sub_text) {
  // Every byte but the line ends, the undefined ones of the code page included.
  std::string text;
  for (int b = 0; b < 256; ++b) {
    if (b != '\r' && b != '\n') text += static_cast<char>(b);
  }
  // The braces and bars among those bytes stay text; only the first two frame fields are parsed.
  const std::string file = "{1}{2}" + text + "\r\n{3}{4}" + text.substr(128) + "\r\n";
  TempDir dir;
  WriteBytes(dir.File("in.sub"), file);
  SubtitleTable table;
  const ReadOutcome read = ReadSubtitleFile(dir.File("in.sub"), table);
  // The reader must take this file as Windows-1250, so that each byte maps to one character and
  // back.
  ASSERT_EQ(read.encoding, TextEncoding::Windows1250);
  ASSERT_EQ(table.RecordCount(), 2u);
  ASSERT_TRUE(WriteSubFile(dir.File("out.sub"), table, read.encoding).ok);
  EXPECT_EQ(ReadBytes(dir.File("out.sub")), file);
}

// ---- safe saving ----

class SafeSave : public ::testing::Test {
 protected:
  // Each test gets its own folder, so Names() sees only what that test made.
  TempDir dir;
  std::string target = dir.File("film.srt");
  SubtitleTable table = TableOf({Row(1, "00:00:01,000", "00:00:02,000", "új szöveg")});
  const std::string oldBytes = "old contents\r\n";
  // The row text "új szöveg" in single bytes, which is how a save with no encoding argument writes
  // it here.
  const std::string newBytes = "1\r\n00:00:01,000 --> 00:00:02,000\r\n\xFAj sz\xF6veg\r\n\r\n";

  // Checks a failed save: old contents kept, no temporary file left, and the first row not
  // renumbered.
  void ExpectUnchangedAndAlone() {
    EXPECT_EQ(ReadBytes(target), oldBytes);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"film.srt"});  // no temporary file left
    EXPECT_EQ(table.At(0).Sorszam, 1);
  }
};

// Every SafeFileWriter test that loops over this runs once with each kind of temporary file.
constexpr SafeFileWriter::Temporary kBothTemporaries[] = {SafeFileWriter::Temporary::Unnamed,
                                                          SafeFileWriter::Temporary::Named};

// Stops at the first step that fails, so Commit runs only after a successful Open and Write.
bool SaveWith(SafeFileWriter::Temporary temporary, const std::string& path, const std::string& bytes) {
  SafeFileWriter file(path, temporary);
  return file.Open() && file.Write(bytes) && file.Commit();
}

// Returns 0 when stat fails, so comparing a missing file's inode with a real one fails the test.
ino_t InodeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// 0640 differs from the usual default mode, so a save that made a fresh file with default rights
// would fail this test.
TEST_F(SafeSave, replaces_the_file_keeping_its_permissions) {
  WriteBytes(target, oldBytes);
  ::chmod(target.c_str(), 0640);
  ASSERT_TRUE(WriteSrtFile(target, table).ok);
  EXPECT_EQ(ReadBytes(target), newBytes);
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"film.srt"});
}

TEST_F(SafeSave, either_temporary_file_replaces_the_file_and_keeps_its_extended_attributes_and_acl) {
  // An ACL naming user 1234 (user rw, user 1234 r, group r, mask r, others r), as setfacl stores it.
  std::string acl("\x02\0\0\0", 4);
  // Each entry is two 16-bit values followed by a 32-bit id, in host byte order; -1 becomes all
  // ones.
  for (const auto& [tag, permissions, id] :
       {std::tuple{1, 6, -1}, {2, 4, 1234}, {4, 4, -1}, {0x10, 4, -1}, {0x20, 4, -1}}) {
    const std::uint16_t entry[2] = {static_cast<std::uint16_t>(tag), static_cast<std::uint16_t>(permissions)};
    const auto who = static_cast<std::uint32_t>(id);
    acl.append(reinterpret_cast<const char*>(entry), sizeof entry)
        .append(reinterpret_cast<const char*>(&who), sizeof who);
  }
  // Reads at most 256 bytes, and gives "(none)" when the attribute is missing or cannot be read.
  const auto attribute = [](const std::string& path, const char* name) {
    std::string value(256, '\0');
    const ssize_t length = ::getxattr(path.c_str(), name, value.data(), value.size());
    return length < 0 ? std::string("(none)") : value.substr(0, static_cast<std::size_t>(length));
  };
  for (const auto temporary : kBothTemporaries) {
    WriteBytes(target, oldBytes);
    ASSERT_EQ(::setxattr(target.c_str(), "user.lumora.note", "kedvenc", 7, 0), 0);
    // The ACL is set only where the file system takes it; where it does not, that check is skipped
    // below.
    const bool hasAcl = ::setxattr(target.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) == 0;
    ASSERT_TRUE(SaveWith(temporary, target, "new")) << static_cast<int>(temporary);
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_EQ(attribute(target, "user.lumora.note"), "kedvenc");
    if (hasAcl) {
      EXPECT_EQ(attribute(target, "system.posix_acl_access"), acl);
    }
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"film.srt"});
  }
}

TEST_F(SafeSave, a_read_only_target_fails_and_stays_as_it_was) {
  // A file without write permission is not replaced, by the superuser either (as CI runs).
  WriteBytes(target, oldBytes);
  ::chmod(target.c_str(), 0444);
  const WriteOutcome outcome = WriteSrtFile(target, table);
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.message, ReadOnlyMessage("film.srt"));
  EXPECT_EQ(outcome.reason, "Nincs jogosultság a file eléréséhez.");
  ExpectUnchangedAndAlone();
}

// Writes to /dev/full fail with "no space", so this checks how the disk-full error is reported;
// the message names the last path component, "full".
TEST_F(SafeSave, a_full_disk_fails_with_a_message_that_names_it) {
  const WriteOutcome outcome = WriteSubFile("/dev/full", table);
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.message, FullDiskMessage("full"));
  EXPECT_EQ(outcome.reason, "Nincs elég hely a lemezen.");
}

TEST_F(SafeSave, running_out_of_space_midway_leaves_the_old_file_and_no_partial_one) {
  WriteBytes(target, oldBytes);
  table =
      TableOf(std::vector<SubtitleRow>(20000, Row(1, "00:00:01,000", "00:00:02,000", "egy kicsit hosszabb szöveg")));
  // A file size limit stops the write after 64 KiB, as a disk filling up would (root too).
  struct rlimit saved {};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing the test
  // process.
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limited = saved;
  limited.rlim_cur = 64 * 1024;
  ::setrlimit(RLIMIT_FSIZE, &limited);
  // 20000 rows come to well over the 64 KiB limit, so the write fails partway through.
  const WriteOutcome outcome = WriteSrtFile(target, table);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.message, ReadOnlyMessage("film.srt"));
  EXPECT_EQ(ReadBytes(target), oldBytes);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"film.srt"});
  EXPECT_EQ(table.At(0).Sorszam, 1);
  // The second row keeps its 1: the writer renumbers nothing when the save fails.
  EXPECT_EQ(table.At(1).Sorszam, 1);  // not renumbered: nothing was saved
}

TEST_F(SafeSave, a_stop_signal_in_the_middle_of_a_save_leaves_no_temporary_file) {
  WriteBytes(target, oldBytes);
  for (const auto temporary : kBothTemporaries) {
    for (const int signal : {SIGINT, SIGTERM}) {
      // The block runs in a child process, which must die by this very signal; _Exit codes 1 and 2
      // mark an early failure or a signal that did not kill it.
      EXPECT_EXIT(
          {
            SafeFileWriter file(target, temporary);
            if (!file.Open() || !file.Write(std::string(1 << 20, 'x'))) std::_Exit(1);
            ::raise(signal);
            std::_Exit(2);
          },
          ::testing::KilledBySignal(signal), "")
          << static_cast<int>(temporary);
      // Runs in the parent after each child, so the old file and the lone name must survive every
      // signal with both kinds of temporary.
      ExpectUnchangedAndAlone();
    }
  }
}

TEST_F(SafeSave, a_missing_folder_or_a_folder_as_target_fails) {
  const std::string inMissing = dir.File("nincs/film.srt");
  // The missing folder gives the read-only message, and the save must not create the folder.
  EXPECT_EQ(WriteSrtFile(inMissing, table).message, ReadOnlyMessage("film.srt"));
  EXPECT_FALSE(std::filesystem::exists(dir.File("nincs")));
  std::filesystem::create_directory(dir.File("mappa.srt"));
  const WriteOutcome outcome = WriteSrtFile(dir.File("mappa.srt"), table);
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.reason, "Ez nem file, hanem mappa.");
}

TEST_F(SafeSave, names_up_to_the_longest_legal_one_save) {
  for (const auto temporary : kBothTemporaries) {
    // Names of 241, 250 and 255 bytes, ".srt" included; each is saved new, then replaced, then
    // removed.
    for (const std::size_t length : {241, 250, 255}) {
      const std::string path = dir.File(std::string(length - 4, 'n') + ".srt");
      EXPECT_TRUE(SaveWith(temporary, path, "new")) << length;    // a new file
      EXPECT_TRUE(SaveWith(temporary, path, "newer")) << length;  // replacing it
      EXPECT_EQ(ReadBytes(path), "newer") << length;
      std::filesystem::remove(path);
    }
  }
  EXPECT_EQ(dir.Names(), std::vector<std::string>{});
}

TEST_F(SafeSave, symbolic_links_stay_links_and_their_targets_get_the_contents) {
  WriteBytes(target, oldBytes);
  const std::string link = dir.File("link.srt");
  const std::string linkToLink = dir.File("link2.srt");
  std::filesystem::create_symlink(target, link);
  // The second link is relative, so it must be resolved from its own folder, through the first
  // link, to the file.
  std::filesystem::create_symlink("link.srt", linkToLink);
  ASSERT_TRUE(WriteSrtFile(linkToLink, table).ok);
  EXPECT_EQ(ReadBytes(target), newBytes);
  EXPECT_EQ(std::filesystem::read_symlink(link), target);
  EXPECT_EQ(std::filesystem::read_symlink(linkToLink), "link.srt");
  // A dangling link, relative to its own folder: the file it names is created.
  std::filesystem::create_directory(dir.File("sub"));
  const std::string dangling = dir.File("sub/dangling.srt");
  // Resolved from "sub", "../új.srt" names a file in the test folder, which does not exist yet.
  std::filesystem::create_symlink("../új.srt", dangling);
  ASSERT_TRUE(WriteSrtFile(dangling, table).ok);
  EXPECT_TRUE(std::filesystem::is_symlink(dangling));
  EXPECT_EQ(ReadBytes(dir.File("új.srt")), newBytes);
}

// A file with a second name is overwritten in place: the inode stays, and the other name sees the
// new bytes.
TEST_F(SafeSave, a_file_with_further_hard_links_is_written_in_place_and_stays_one_file) {
  WriteBytes(target, oldBytes);
  const std::string other = dir.File("másik.srt");
  ASSERT_EQ(::link(target.c_str(), other.c_str()), 0);
  const ino_t inode = InodeOf(target);
  ASSERT_TRUE(WriteSrtFile(target, table).ok);
  EXPECT_EQ(ReadBytes(other), newBytes);
  EXPECT_EQ(InodeOf(target), inode);
  EXPECT_EQ(InodeOf(other), inode);
}

TEST_F(SafeSave, a_file_written_in_place_ends_at_its_new_contents) {
  const std::string other = dir.File("másik.srt");
  // First an old file longer than the new contents, then a shorter one, so the file must both
  // shrink and grow to exactly newBytes.
  for (const std::string& old : {std::string(5000, 'x'), std::string("x")}) {
    WriteBytes(target, old);
    std::filesystem::remove(other);
    ASSERT_EQ(::link(target.c_str(), other.c_str()), 0);
    ASSERT_TRUE(WriteSrtFile(target, table).ok) << old.size();
    EXPECT_EQ(ReadBytes(other), newBytes) << old.size();
  }
}

// Both names of the file keep the old contents: none of them goes before the room for the new
// ones is found. A file size limit stands in for the full disk here (for any user).
TEST_F(SafeSave, a_hard_linked_file_keeps_its_contents_when_the_new_ones_do_not_fit) {
  WriteBytes(target, oldBytes);
  const std::string other = dir.File("másik.srt");
  ASSERT_EQ(::link(target.c_str(), other.c_str()), 0);
  table =
      TableOf(std::vector<SubtitleRow>(20000, Row(1, "00:00:01,000", "00:00:02,000", "egy kicsit hosszabb szöveg")));
  struct rlimit saved {};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limited = saved;
  limited.rlim_cur = 64 * 1024;
  ::setrlimit(RLIMIT_FSIZE, &limited);
  const WriteOutcome outcome = WriteSrtFile(target, table);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(outcome.ok);
  // The same size limit as above, but here the reason is checked, not the message.
  EXPECT_EQ(outcome.reason, "A file túl nagy.");
  EXPECT_EQ(ReadBytes(target), oldBytes);
  EXPECT_EQ(ReadBytes(other), oldBytes);
}

// A real full disk: a small file system of its own, which only the superuser may mount.
TEST_F(SafeSave, a_hard_linked_file_on_a_full_disk_stays_as_it_was_and_the_message_names_the_disk) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
  const std::string disk = dir.File("disk");
  std::filesystem::create_directory(disk);
  if (::mount("lumora-test", disk.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "tmpfs cannot be mounted here";
  // Unmounts when the test ends, including when an assertion returns early.
  struct Unmount {
    std::string at;
    ~Unmount() { ::umount(at.c_str()); }
  } unmount{disk};
  const std::string film = disk + "/film.srt";
  const std::string other = disk + "/másik.srt";
  WriteBytes(film, oldBytes);
  ASSERT_EQ(::link(film.c_str(), other.c_str()), 0);
  {
    // Writes 4 KiB blocks until a write fails, leaving the small disk full before the save.
    const int filler = ::open((disk + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
    const std::string block(4096, 'f');
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    ::close(filler);
  }
  // 1000 rows are more than the full disk has room for.
  table = TableOf(std::vector<SubtitleRow>(1000, Row(1, "00:00:01,000", "00:00:02,000", "egy kicsit hosszabb szöveg")));
  const WriteOutcome outcome = WriteSrtFile(film, table);
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.message, FullDiskMessage("film.srt"));
  EXPECT_EQ(outcome.reason, "Nincs elég hely a lemezen.");
  EXPECT_EQ(ReadBytes(film), oldBytes);
  EXPECT_EQ(ReadBytes(other), oldBytes);
}

// With the folder read-only, no new name can be made in it; an existing writable file can still be
// overwritten, keeping its inode.
TEST_F(SafeSave, a_read_only_folder_lets_an_ordinary_user_save_a_writable_file_in_place_only) {
  WriteBytes(target, oldBytes);
  ::chmod(target.c_str(), 0666);
  const ino_t inode = InodeOf(target);
  ::chmod(dir.Path().c_str(), 0555);
  // The superuser may write into any folder, so the saves run as an ordinary user.
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && ::setuid(65534) != 0) std::_Exit(2);
        const WriteOutcome saved = WriteSrtFile(target, table);
        const WriteOutcome created = WriteSrtFile(dir.File("új.srt"), table);
        std::_Exit(saved.ok && !saved.message && !created.ok && created.message == ReadOnlyMessage("új.srt") ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(target), newBytes);
  EXPECT_EQ(InodeOf(target), inode);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"film.srt"});
}

TEST_F(SafeSave, a_pipe_is_written_whole_however_slowly_it_is_read_and_one_without_a_reader_fails_at_once) {
  const std::string pipe = dir.File("cső.srt");
  // With no process reading the pipe, the first save must fail at once rather than wait.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const WriteOutcome lonely = WriteSrtFile(pipe, table);
  EXPECT_FALSE(lonely.ok);
  EXPECT_EQ(lonely.reason, "A csővezetéket senki sem olvassa, vagy az eszköz nem érhető el.");

  // Far more than a pipe holds, so the writer must wait for the reader again and again.
  table =
      TableOf(std::vector<SubtitleRow>(20000, Row(1, "00:00:01,000", "00:00:02,000", "egy kicsit hosszabb szöveg")));
  // The same table is saved to an ordinary file first, so its bytes are what the pipe must carry.
  ASSERT_TRUE(WriteSrtFile(target, table).ok);
  const std::string expected = ReadBytes(target);
  // O_NONBLOCK lets the open return without a writer; until one appears, reads return nothing and
  // the loop sleeps.
  const int readEnd = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(readEnd, 0);
  std::string received;
  std::thread reader([&] {
    // The deadline ends the reader thread even when the writer stops early, so join cannot hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    char chunk[4096];
    while (received.size() < expected.size() && std::chrono::steady_clock::now() < deadline) {
      const ssize_t n = ::read(readEnd, chunk, sizeof chunk);
      if (n > 0) {
        received.append(chunk, static_cast<std::size_t>(n));
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // empty, or no writer yet
      }
    }
  });
  const WriteOutcome outcome = WriteSrtFile(pipe, table);
  reader.join();
  ::close(readEnd);
  EXPECT_TRUE(outcome.ok) << outcome.reason;
  // Compared with == so that a failure prints only the two sizes, not the whole contents.
  EXPECT_TRUE(received == expected) << received.size() << " of " << expected.size() << " bytes";
}

}  // namespace
}  // namespace lumora
