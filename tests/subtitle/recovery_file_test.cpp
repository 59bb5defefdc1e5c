#include "subtitle/recovery_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_tables.h"

namespace lumora {
namespace {

// The bytes are kept as the table keeps them: a code-page letter and UTF-8 alike come back.
std::vector<SubtitleRow> EditorRows() {
  return {{1, "00:00:01,000", "00:00:02,000", "els\xF5|sor"},
          {std::nullopt, "00:00:03,000", "00:00:04,000", ""},
          {3, "", "", "harmadik ő"}};
}

TEST(RecoveryFile, an_editor_table_comes_back_with_its_state) {
  SubtitleTable table = TableWith(EditorRows());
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
  EXPECT_EQ(RecoveredName(*work), "film.srt");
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
  EXPECT_EQ(RecoveredName(*DecodeRecovery(EncodeRecovery(
                RecoveryWindow::Editor, {{"", TextEncoding::Windows1250, TimingMode::Frame, true, &unnamed}}))),
            "Új felirat");
}

TEST(RecoveryFile, a_file_cut_short_or_damaged_anywhere_is_refused) {
  SubtitleTable table = TableWith(EditorRows());
  const std::string bytes =
      EncodeRecovery(RecoveryWindow::Editor, {{"x.srt", TextEncoding::Utf8, TimingMode::Time, true, &table}});
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_FALSE(DecodeRecovery(std::string_view(bytes).substr(0, length))) << "cut at " << length;
  }
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    std::string damaged = bytes;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x20);
    EXPECT_FALSE(DecodeRecovery(damaged)) << "byte " << at;
  }
  EXPECT_FALSE(DecodeRecovery(bytes + "x"));
  EXPECT_FALSE(DecodeRecovery("1\r\n00:00:01,000 --> 00:00:02,000\r\nnot a recovery file\r\n"));
}

}  // namespace
}  // namespace lumora
