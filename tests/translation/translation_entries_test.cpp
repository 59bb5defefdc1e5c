/*
 * Checks that TranslationEntries turns a side's rows into one subtitle per entry and maps each row
 * back to its entry. Start builds the entries from the side in a timing mode, SetMode rebuilds
 * them in another, and Stop empties them and stops following the side. Between Start and Stop each
 * edit of the side is followed, and the second test holds that followed result to a fresh build
 * from a copy of the same rows.
 */
#include "translation/translation_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/subtitle/file_test_support.h"

namespace lumora {
namespace {

// Builds a side the way these tests need it: a translation-shaped table, created, then filled with
// the given rows in one replacement.
SubtitleTable Side(const std::vector<SubtitleRow>& rows) {
  SubtitleTable side(TableShape::Translation());
  side.Create();
  side.ReplaceRows(rows);
  return side;
}

// A time-based side as it is read: text before any entry, a two-line entry, a blank line, an
// entry whose first line is empty, a row with a start only.
const std::vector<SubtitleRow> kTimeRows = {
    {std::nullopt, "", "", "előtte"},
    {std::nullopt, "00:00:01,000", "00:00:02,000", "Első"},
    {std::nullopt, "", "", "második sor"},
    {std::nullopt, "", "", ""},
    {std::nullopt, "00:00:03,000", "00:00:04,000", ""},
    {std::nullopt, "", "", "csak a második"},
    {std::nullopt, "00:00:05,000", "", "fél"},
};

TEST(TranslationEntries, make_a_subtitle_of_each_entry_and_find_the_entry_of_each_row) {
  SubtitleTable side = Side(kTimeRows);
  TranslationEntries entries(side);
  entries.Start(TimingMode::Time);
  // Row 3 is a separator and joins no entry. Row 4's empty first line is dropped, so entry 2 takes
  // only row 5's text with no leading bar, and row 6, with a start alone, still makes an entry.
  const std::vector<SubtitleRow> expected = {
      {std::nullopt, "", "", "előtte"},
      {std::nullopt, "00:00:01,000", "00:00:02,000", "Első|második sor"},
      {std::nullopt, "00:00:03,000", "00:00:04,000", "csak a második"},
      {std::nullopt, "00:00:05,000", "", "fél"},
  };
  EXPECT_EQ(entries.Table().CopyRows(), expected);
  const std::vector<std::size_t> firsts = {0, 1, 4, 6};
  for (std::size_t e = 0; e < firsts.size(); ++e) EXPECT_EQ(entries.FirstRowOf(e), firsts[e]) << e;
  // Eight values for seven rows: the row one past the end belongs to no entry, like the separator
  // row 3.
  const std::vector<std::optional<std::size_t>> ofRow = {0, 1, 1, std::nullopt, 2, 2, 3, std::nullopt};
  for (std::size_t row = 0; row < ofRow.size(); ++row) EXPECT_EQ(entries.EntryOfRow(row), ofRow[row]) << row;

  // A frame-based side is a subtitle a row, blank rows too.
  entries.SetMode(TimingMode::Frame);
  // In frame mode each of the seven rows is its own entry, and the blank row 3 becomes a subtitle
  // with empty text.
  EXPECT_EQ(entries.Table().RecordCount(), kTimeRows.size());
  EXPECT_EQ(entries.EntryOfRow(3), 3u);
  EXPECT_EQ(entries.Table().At(3).Szoveg, "");

  entries.Stop();
  EXPECT_EQ(entries.Table().RecordCount(), 0u);
  EXPECT_EQ(entries.EntryOfRow(1), std::nullopt);
}

TEST(TranslationEntries, follow_each_edit_of_the_side_as_a_new_reading_would_give_them) {
  SubtitleTable side = Side(kTimeRows);
  TranslationEntries entries(side);
  entries.Start(TimingMode::Time);
  // Rebuilds from a copy of the side as it now stands. It then compares the subtitles and each
  // row's entry, up to one past the last row, with the followed ones.
  const auto expectCurrent = [&](const std::string& what) {
    SubtitleTable copy = Side(side.CopyRows());
    TranslationEntries fresh(copy);
    fresh.Start(TimingMode::Time);
    EXPECT_EQ(entries.Table().CopyRows(), fresh.Table().CopyRows()) << what;
    for (std::size_t row = 0; row <= side.RecordCount(); ++row) {
      EXPECT_EQ(entries.EntryOfRow(row), fresh.EntryOfRow(row)) << what << ", row " << row;
    }
  };
  side.SetSzovegAt(2, "más második sor");
  expectCurrent("a further line's text");
  side.SetSzovegAt(2, "");
  expectCurrent("a further line emptied");
  side.SetBefejezesAt(1, "00:00:02,500");
  expectCurrent("a head's value");
  side.SetKezdesAt(4, "");
  side.SetBefejezesAt(4, "");
  expectCurrent("a head without values joins the entry before it");
  side.SetKezdesAt(3, "00:00:02,900");
  expectCurrent("a blank line with a value starts an entry");
  side.SetSzovegAt(0, "");
  expectCurrent("no text before the first entry");
  side.SetRecNo(2);
  side.Insert();
  expectCurrent("a row inserted");
  side.RemoveRowAt(5);
  expectCurrent("a row removed");
  entries.Stop();
  // After Stop, an edit of the side no longer reaches the entries, so their table stays empty.
  side.SetSzovegAt(1, "nem követi");
  EXPECT_EQ(entries.Table().RecordCount(), 0u);
}

}  // namespace
}  // namespace lumora
