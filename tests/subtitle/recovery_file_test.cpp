/*
 * Tests the recovery file. EncodeRecovery writes the window kind and, for each side, its path,
 * encoding, timing mode, changed flag, cursor and rows. DecodeRecovery either gives these back or
 * refuses the bytes. Over bytes in memory the decoder returns an optional. Over a RecoveryInput it
 * returns a status of Read, Unreadable (with the errno) or Damaged. Two inputs here act as a disk
 * that hands bytes out piecemeal or fails, and as a forged file too large to hold. RecoveredName
 * builds the name shown for the recovered work.
 */
#include "subtitle/recovery_file.h"

#include <malloc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "tests/support/test_tables.h"

namespace lumora {
namespace {

// The bytes are kept as the table keeps them: a code-page letter and UTF-8 alike come back.
std::vector<SubtitleRow> EditorRows() {
  // Row two has no number and empty text, and row three has empty times, so missing values must
  // round-trip too.
  return {{1, "00:00:01,000", "00:00:02,000", "els\xF5|sor"},
          {std::nullopt, "00:00:03,000", "00:00:04,000", ""},
          {3, "", "", "harmadik ő"}};
}

TEST(RecoveryFile, an_editor_table_comes_back_with_its_state) {
  SubtitleTable table = TableWith(EditorRows());
  // SetRecNo(3) comes back below as cursor 2, the third row counted from zero.
  table.SetRecNo(3);
  const std::string bytes = EncodeRecovery(
      RecoveryWindow::Editor, {{"/home/u/film.srt", TextEncoding::Utf8Bom, TimingMode::Time, true, &table}});
  const std::optional<RecoveredWork> work = DecodeRecovery(bytes);
  ASSERT_TRUE(work);
  EXPECT_EQ(work->window, RecoveryWindow::Editor);
  ASSERT_EQ(work->sides.size(), 1u);
  const RecoveredSide& side = work->sides[0];
  EXPECT_EQ(side.path, "/home/u/film.srt");
  EXPECT_EQ(side.encoding, TextEncoding::Utf8Bom);
  EXPECT_EQ(side.mode, TimingMode::Time);
  EXPECT_TRUE(side.changed);
  EXPECT_EQ(side.cursor, 2u);
  EXPECT_EQ(side.rows, EditorRows());
  // The name shown is the file name without its folder.
  EXPECT_EQ(RecoveredName(*work), "film.srt");
}

// The work is saved back in the encoding its file was read in, whichever that was.
TEST(RecoveryFile, every_encoding_comes_back) {
  SubtitleTable table = TableWith(EditorRows());
  for (const TextEncoding encoding : kAllEncodings) {
    const std::optional<RecoveredWork> work =
        DecodeRecovery(EncodeRecovery(RecoveryWindow::Editor, {{"x.srt", encoding, TimingMode::Time, true, &table}}));
    ASSERT_TRUE(work) << EncodingName(encoding);
    EXPECT_EQ(work->sides[0].encoding, encoding);
  }
}

TEST(RecoveryFile, a_translation_keeps_both_sides_an_unnamed_side_and_an_empty_one) {
  SubtitleTable original = TableWith({{std::nullopt, "10", "20", "one"}});
  SubtitleTable translated = TableWith({});
  const std::string bytes = EncodeRecovery(
      RecoveryWindow::Translation, {{"/a/e.sub", TextEncoding::Windows1250, TimingMode::Frame, false, &original},
                                    {"", TextEncoding::Utf16LE, std::nullopt, true, &translated}});
  const std::optional<RecoveredWork> work = DecodeRecovery(bytes);
  ASSERT_TRUE(work);
  ASSERT_EQ(work->sides.size(), 2u);
  EXPECT_FALSE(work->sides[0].changed);
  EXPECT_EQ(work->sides[0].rows, original.CopyRows());
  EXPECT_EQ(work->sides[1].path, "");
  EXPECT_EQ(work->sides[1].mode, std::nullopt);
  EXPECT_EQ(work->sides[1].encoding, TextEncoding::Utf16LE);
  EXPECT_TRUE(work->sides[1].rows.empty());
  EXPECT_EQ(work->sides[1].cursor, 0u);

  SubtitleTable unnamed = TableWith({});
  // An editor side with no path is named by the fixed new-file text, whatever its encoding or
  // mode.
  EXPECT_EQ(RecoveredName(*DecodeRecovery(EncodeRecovery(
                RecoveryWindow::Editor, {{"", TextEncoding::Windows1250, TimingMode::Frame, true, &unnamed}}))),
            "Új felirat");
}

TEST(RecoveryFile, the_question_names_every_file_of_the_work) {
  // Builds a work whose sides carry only a path, so the expected names below depend on the window
  // kind and the paths alone.
  const auto work = [](RecoveryWindow window, std::vector<std::string> paths) {
    RecoveredWork recovered{window, {}};
    for (std::string& path : paths) recovered.sides.push_back(RecoveredSide{std::move(path)});
    return recovered;
  };
  struct Case {
    RecoveredWork work;
    const char* name;
  };
  // When both sides of a translation have paths, the name joins both file names. When only the
  // first has one, the fixed new-translation text is followed by that name in parentheses. When
  // neither has one, the fixed text stands alone.
  const Case cases[] = {
      {work(RecoveryWindow::Editor, {"/a/film.srt"}), "film.srt"},
      {work(RecoveryWindow::Editor, {""}), "Új felirat"},
      {work(RecoveryWindow::Translation, {"/a/film.srt", "/b/film.hu.srt"}), "film.srt és fordítása, film.hu.srt"},
      {work(RecoveryWindow::Translation, {"/a/film.srt", ""}), "Új fordítás (film.srt)"},
      {work(RecoveryWindow::Translation, {"", ""}), "Új fordítás"},
  };
  for (const Case& c : cases) EXPECT_EQ(RecoveredName(c.work), c.name);
}

TEST(RecoveryFile, a_file_cut_short_or_damaged_anywhere_is_refused) {
  SubtitleTable table = TableWith(EditorRows());
  const std::string bytes =
      EncodeRecovery(RecoveryWindow::Editor, {{"x.srt", TextEncoding::Utf8, TimingMode::Time, true, &table}});
  // Every prefix of a valid file, down to the empty one, must be refused, so no length or count
  // may be taken from a partial header or row.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_FALSE(DecodeRecovery(std::string_view(bytes).substr(0, length))) << "cut at " << length;
  }
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    std::string damaged = bytes;
    // XOR with 0x20 changes each byte in turn, whether it belongs to the header, the rows or the
    // checksum, and every such change must be caught.
    damaged[at] = static_cast<char>(damaged[at] ^ 0x20);
    EXPECT_FALSE(DecodeRecovery(damaged)) << "byte " << at;
  }
  EXPECT_FALSE(DecodeRecovery(bytes + "x"));
  EXPECT_FALSE(DecodeRecovery("1\r\n00:00:01,000 --> 00:00:02,000\r\nnot a recovery file\r\n"));
}

// Hands out a file's bytes as a slow or failing disk would.
class PiecemealInput : public RecoveryInput {
 public:
  PiecemealInput(std::string bytes, std::size_t piece, std::size_t failAt = std::string::npos)
      : bytes_(std::move(bytes)), piece_(piece), failAt_(failAt) {}
  std::int64_t Read(char* into, std::size_t size) override {
    // Once at_ has reached failAt_, every read fails with errno set to EIO and returns -1.
    if (at_ >= failAt_) {
      errno = EIO;
      return -1;
    }
    // Each read hands out at most piece_ bytes, and returns 0 once all the bytes are out.
    const std::size_t n = std::min({size, piece_, bytes_.size() - at_});
    bytes_.copy(into, n, at_);
    at_ += n;
    return static_cast<std::int64_t>(n);
  }
  void Restart() override { at_ = 0; }

 private:
  std::string bytes_;
  std::size_t piece_;
  std::size_t failAt_;
  std::size_t at_ = 0;
};

TEST(RecoveryFile, a_file_read_in_pieces_comes_back_and_a_read_error_is_no_damage) {
  SubtitleTable table = TableWith(EditorRows());
  const std::string bytes =
      EncodeRecovery(RecoveryWindow::Editor, {{"x.srt", TextEncoding::Utf8, TimingMode::Time, true, &table}});
  PiecemealInput byByte(bytes, 1);
  const DecodedRecovery read = DecodeRecovery(byByte, bytes.size());
  EXPECT_EQ(read.status, DecodedRecovery::Status::Read);
  ASSERT_TRUE(read.work);
  EXPECT_EQ(read.work->sides[0].rows, EditorRows());

  // With 7-byte pieces, failAt 0 fails the very first read. failAt 20 fails once at_ has gone past
  // it, after three pieces (21 bytes). The third value fails a few bytes short of the end.
  for (const std::size_t failAt : {std::size_t{0}, std::size_t{20}, bytes.size() - 4}) {
    PiecemealInput failing(bytes, 7, failAt);
    const DecodedRecovery failed = DecodeRecovery(failing, bytes.size());
    EXPECT_EQ(failed.status, DecodedRecovery::Status::Unreadable) << failAt;
    EXPECT_EQ(failed.error, EIO) << failAt;
  }
  // A file that became shorter than its size said is damaged, not waited for.
  PiecemealInput shrunk(bytes.substr(0, bytes.size() / 2), 64);
  EXPECT_EQ(DecodeRecovery(shrunk, bytes.size()).status, DecodedRecovery::Status::Damaged);
}

TEST(RecoveryFile, counts_and_lengths_past_the_bytes_left_are_damage) {
  // A whole file with a sound checksum whose one side claims what the file cannot hold.
  const auto forged = [](std::uint64_t rows, std::uint32_t pathLength, std::size_t filler) {
    // The frame is a 16-byte magic line, six header bytes, a 4-byte path length, an 8-byte cursor
    // and an 8-byte row count, all little-endian, followed by zero filler and an 8-byte checksum.
    std::string body = "LUMORA-RECOVERY\n";
    body += std::string{'\x01', '\x00', '\x01', '\x00', '\x00', '\x00'};  // version, editor, one side, flags
    for (int shift = 0; shift < 32; shift += 8) body += static_cast<char>(pathLength >> shift);
    for (int shift = 0; shift < 64; shift += 8) body += '\0';  // cursor
    for (int shift = 0; shift < 64; shift += 8) body += static_cast<char>(rows >> shift);
    body += std::string(filler, '\0');
    std::uint64_t hash = 14695981039346656037ull;
    // The checksum XORs each byte into a 64-bit hash and multiplies it by a fixed constant, then
    // is appended little-endian. Because it is right, the decoder has to judge the counts
    // themselves.
    for (const char c : body) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    for (int shift = 0; shift < 64; shift += 8) body += static_cast<char>(hash >> shift);
    return body;
  };
  EXPECT_TRUE(DecodeRecovery(forged(0, 0, 0)));  // the frame itself is sound
  // A path length just under 4 GiB with only 64 bytes after it must be refused from the length
  // alone.
  EXPECT_FALSE(DecodeRecovery(forged(0, 0xFFFFFFF0u, 64)));
  // A claim of 2^40 rows against 68 bytes is refused. So is a claim of five rows against four
  // rows' worth, with 17 zero bytes to an empty row as these forgeries count them.
  EXPECT_FALSE(DecodeRecovery(forged(std::uint64_t{1} << 40, 0, 17 * 4)));
  EXPECT_FALSE(DecodeRecovery(forged(5, 0, 17 * 4)));  // four rows' bytes for five
}

// A file as large as 2^24 empty rows take, its header claiming them, its checksum wrong: made as
// it is read, so the test holds none of it. The in-use memory is looked at on every read.
class ForgedRows final : public RecoveryInput {
 public:
  // 2^24 rows of 17 bytes each make a stream of about 285 MB: the header, the rows and an 8-byte
  // checksum, as Size adds them up. The stream is produced byte by byte and never held.
  static constexpr std::uint64_t kRows = std::uint64_t{1} << 24;
  ForgedRows() {
    header_ = "LUMORA-RECOVERY\n";
    header_ += std::string{'\x01', '\x00', '\x01', '\x00', '\x00', '\x00'};  // version, editor, one side, flags
    // Four zero bytes of path length and eight of cursor, matching the frame that the forged
    // lambda builds.
    header_ += std::string(4 + 8, '\0');                                        // no path, cursor 0
    for (int shift = 0; shift < 64; shift += 8) header_ += static_cast<char>(kRows >> shift);
  }
  std::uint64_t Size() const { return header_.size() + kRows * 17 + 8; }
  std::int64_t Read(char* into, std::size_t size) override {
    // mallinfo2 is the glibc heap report. uordblks plus hblkhd counts the bytes in ordinary
    // allocations plus those in mmapped blocks. It is sampled at every read, so memory that the
    // decoder holds between reads is seen.
    const struct mallinfo2 now = ::mallinfo2();
    mostInUse_ = std::max(mostInUse_, now.uordblks + now.hblkhd);
    const std::uint64_t n = std::min<std::uint64_t>(size, Size() - at_);
    for (std::uint64_t i = 0; i < n; ++i, ++at_) {
      // The rows are all zeros (no number, three empty texts); so is the checksum, which is wrong.
      into[i] = at_ < header_.size() ? header_[at_] : '\0';
    }
    return static_cast<std::int64_t>(n);
  }
  void Restart() override { at_ = 0; }
  std::size_t MostInUse() const { return mostInUse_; }

 private:
  std::string header_;
  std::uint64_t at_ = 0;
  std::size_t mostInUse_ = 0;
};

TEST(RecoveryFile, a_damaged_file_claiming_millions_of_rows_is_refused_before_a_row_is_made) {
  const struct mallinfo2 before = ::mallinfo2();
  ForgedRows forged;
  // The zero checksum is wrong, so the file must come out Damaged. The check below limits how much
  // heap the decoder may use on the way to that answer.
  EXPECT_EQ(DecodeRecovery(forged, forged.Size()).status, DecodedRecovery::Status::Damaged);
  // Its rows would take 1.7 GB; the read holds one buffer.
  EXPECT_LT(forged.MostInUse(), before.uordblks + before.hblkhd + (std::size_t{16} << 20));
}

}  // namespace
}  // namespace lumora
