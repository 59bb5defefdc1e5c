/*
 * Exercises the row edits on SubtitleTable: values for a new row taken from its neighbour,
 * inserting before or after the current row, appending, deleting, carrying an end value forward,
 * jumping by position, and the row clipboard. Tables come from TableWith, and the cursor is moved
 * with SetRecNo, First or Last. CurrentIndex reads the cursor back zero-based and RecNo one-based:
 * after SetRecNo(2) and an insert before, CurrentIndex is 1.
 */
#include "editor/row_operations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_tables.h"
namespace lumora {
namespace {

// A row without a Sorszam shows as -1, so a missing number stays apart from every real one.
std::vector<int> Numbers(const SubtitleTable& table) {
  std::vector<int> numbers;
  for (const TableRow& row : table.Rows()) numbers.push_back(row.Sorszam.value_or(-1));
  return numbers;
}

// The rows leave gaps (20 to 25, 60 to 70), so a new row's values can be seen to come from its
// neighbours and not from the gap.
SubtitleTable ThreeFrameRows() {
  return TableWith({{1, "0", "20", "egy"}, {2, "25", "60", "kettő"}, {3, "70", "90", "három"}});
}

// In frame mode a row before ends at this row's start and begins 10 frames earlier, never below 0
// (start 4 gives 0 to 4); a row after begins at this row's end and lasts 10 frames. A non-numeric
// value keeps only the side copied straight across, and empty stays empty. In time mode both
// values of the new row equal the neighbouring value.
TEST(NewRowValues, follow_the_neighbouring_row) {
  struct Case {
    TimingMode mode;
    SubtitleRow row;
    RowValues before;
    RowValues after;
  };
  const Case cases[] = {
      {TimingMode::Frame, {1, "25", "60", ""}, {"15", "25"}, {"60", "70"}},
      {TimingMode::Frame, {1, "4", "8", ""}, {"0", "4"}, {"8", "18"}},
      {TimingMode::Frame, {1, "10", "20", ""}, {"0", "10"}, {"20", "30"}},
      {TimingMode::Frame, {1, "", "", ""}, {"", ""}, {"", ""}},
      {TimingMode::Frame, {1, "x", "y", ""}, {"", "x"}, {"y", ""}},
      {TimingMode::Time,
       {1, "00:01:00,000", "00:01:02,500", ""},
       {"00:01:00,000", "00:01:00,000"},
       {"00:01:02,500", "00:01:02,500"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BeforeRowValues(c.row.Kezdes, c.mode), c.before) << TimingModeText(c.mode) << " " << c.row.Kezdes;
    EXPECT_EQ(AfterRowValues(c.row.Befejezes, c.mode), c.after) << TimingModeText(c.mode) << " " << c.row.Befejezes;
  }
}

// Inserting before copies the previous row's number (1) and inserting after copies the next row's
// (3), which leaves duplicates until RenumberRows numbers the rows 1 to n by position, without
// moving the cursor.
TEST(InsertRow, numbers_the_new_row_from_its_neighbours) {
  SubtitleTable before = ThreeFrameRows();
  before.SetRecNo(2);
  ASSERT_TRUE(InsertRowBefore(before, TimingMode::Frame, false));
  EXPECT_EQ(before.CurrentIndex(), 1u);
  EXPECT_EQ(before.Current(), (SubtitleRow{1, "15", "25", ""}));
  EXPECT_EQ(Numbers(before), (std::vector<int>{1, 1, 2, 3}));
  RenumberRows(before);
  EXPECT_EQ(Numbers(before), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(before.CurrentIndex(), 1u);

  SubtitleTable after = ThreeFrameRows();
  after.SetRecNo(2);
  ASSERT_TRUE(InsertRowAfter(after, TimingMode::Frame, false));
  EXPECT_EQ(after.CurrentIndex(), 2u);
  EXPECT_EQ(after.Current(), (SubtitleRow{3, "60", "70", ""}));
  EXPECT_EQ(Numbers(after), (std::vector<int>{1, 2, 3, 3}));
}

// At either end there is no neighbour, so the current row's own number is used; the cursor follows
// each new row, ending on the sixth at index 5.
TEST(InsertRow, keeps_the_number_at_the_ends_and_between_equal_numbers) {
  SubtitleTable table = ThreeFrameRows();
  table.First();
  InsertRowBefore(table, TimingMode::Frame, false);  // no previous row: its own number
  EXPECT_EQ(Numbers(table), (std::vector<int>{1, 1, 2, 3}));
  InsertRowAfter(table, TimingMode::Frame, false);  // the next row has the same number
  EXPECT_EQ(Numbers(table), (std::vector<int>{1, 1, 1, 2, 3}));
  table.Last();
  InsertRowAfter(table, TimingMode::Frame, false);  // no next row: its own number
  EXPECT_EQ(Numbers(table), (std::vector<int>{1, 1, 1, 2, 3, 3}));
  EXPECT_EQ(table.CurrentIndex(), 5u);
}

// The empty-row option empties only the values; numbers still follow the rules above, and
// AppendNewRow numbers its row one past the last row's 3.
TEST(InsertRow, an_empty_row_option_leaves_every_new_row_without_values) {
  SubtitleTable table = ThreeFrameRows();
  table.SetRecNo(2);
  InsertRowBefore(table, TimingMode::Frame, true);
  EXPECT_EQ(table.Current(), (SubtitleRow{1, "", "", ""}));
  InsertRowAfter(table, TimingMode::Frame, true);
  EXPECT_EQ(table.Current(), (SubtitleRow{2, "", "", ""}));
  AppendNewRow(table, TimingMode::Frame, true);
  EXPECT_EQ(table.Current(), (SubtitleRow{4, "", "", ""}));
}

// With no current row there is nothing to insert next to, so both calls return false and add
// nothing; only AppendNewRow can add a first row.
TEST(InsertRow, does_nothing_in_an_empty_table) {
  SubtitleTable table = TableWith({});
  EXPECT_FALSE(InsertRowBefore(table, TimingMode::Frame, false));
  EXPECT_FALSE(InsertRowAfter(table, TimingMode::Frame, false));
  EXPECT_EQ(table.RecordCount(), 0u);
}

// The new row starts at the last row's end and lasts 10 frames (250 to 260), numbered one past the
// last (9), whatever row the cursor was on. A missing end on the last row gives 0 for both values,
// not 0 to 10, and an empty table starts at number 1 with zero in the mode's format.
TEST(AppendNewRow, continues_from_the_last_row_with_zero_for_missing_values) {
  SubtitleTable table = TableWith({{7, "100", "", "a"}, {8, "200", "250", "b"}});
  table.First();
  AppendNewRow(table, TimingMode::Frame, false);
  EXPECT_EQ(table.CurrentIndex(), 2u);
  EXPECT_EQ(table.Current(), (SubtitleRow{9, "250", "260", ""}));

  SubtitleTable emptyEnd = TableWith({{1, "100", "", "a"}});
  AppendNewRow(emptyEnd, TimingMode::Frame, false);
  EXPECT_EQ(emptyEnd.Current(), (SubtitleRow{2, "0", "0", ""}));

  SubtitleTable empty = TableWith({});
  AppendNewRow(empty, TimingMode::Time, false);
  EXPECT_EQ(empty.Current(), (SubtitleRow{1, "00:00:00,000", "00:00:00,000", ""}));
}

// The cursor moves to the row after the deleted one, or to the new last row when the last one
// went. nullopt means the row was deleted; on an empty table the returned Message is the refusal
// shown to the user.
TEST(DeleteCurrentRow, moves_to_the_next_row_and_refuses_an_empty_table) {
  SubtitleTable table = ThreeFrameRows();
  table.SetRecNo(2);
  EXPECT_EQ(DeleteCurrentRow(table), std::nullopt);
  EXPECT_EQ(table.Current().Szoveg, "három");
  EXPECT_EQ(DeleteCurrentRow(table), std::nullopt);
  EXPECT_EQ(table.Current().Szoveg, "egy");  // after the last row, the new last row
  EXPECT_EQ(DeleteCurrentRow(table), std::nullopt);
  const auto message = DeleteCurrentRow(table);
  ASSERT_TRUE(message);
  EXPECT_EQ(*message,
            (Message{"Sor törlése", MessageKind::info, "Nincs több sor a file-ban, ezért nem tud törölni!", ""}));
}

// From the first row the cursor moves to the next row, whose start becomes 20, the first row's
// end, while its own end of 60 stays. On the last row there is no next row: the call returns false
// and the row is untouched.
TEST(CarryEndToNextRow, gives_the_next_row_this_rows_end) {
  SubtitleTable table = ThreeFrameRows();
  table.First();
  ASSERT_TRUE(CarryEndToNextRow(table));
  EXPECT_EQ(table.CurrentIndex(), 1u);
  EXPECT_EQ(table.Current().Kezdes, "20");
  EXPECT_EQ(table.Current().Befejezes, "60");
  table.Last();
  const SubtitleRow last = table.Current().ToRow();
  EXPECT_FALSE(CarryEndToNextRow(table));
  EXPECT_EQ(table.Current(), last);
}

// The text is a one-based position, clamped to the last row, so 9999 gives 12. Position 4 holds
// number 4, so nothing is renumbered; position 10 holds 3, so all rows are renumbered by position,
// which turns the 7 at index 2 into 3 as well. Empty, non-numeric or negative text, and an empty
// table, give false.
TEST(JumpToRow, goes_by_position_and_renumbers_when_the_number_disagrees) {
  std::vector<SubtitleRow> rows;
  for (int i = 1; i <= 12; ++i) rows.push_back({i, "0", "1", "sor"});
  SubtitleTable table = TableWith(rows);
  ASSERT_TRUE(JumpToRow(table, "9999"));
  EXPECT_EQ(table.RecNo(), 12u);

  table.SetSorszamAt(2, 7);
  table.SetSorszamAt(9, 3);
  ASSERT_TRUE(JumpToRow(table, "4"));  // row 4 is numbered right: nothing renumbered
  EXPECT_EQ(table.At(2).Sorszam, 7);
  ASSERT_TRUE(JumpToRow(table, "10"));
  EXPECT_EQ(table.RecNo(), 10u);
  EXPECT_EQ(table.At(2).Sorszam, 3);
  EXPECT_EQ(table.At(9).Sorszam, 10);

  for (const char* bad : {"", "1a", "-1"}) EXPECT_FALSE(JumpToRow(table, bad)) << bad;
  SubtitleTable empty = TableWith({});
  EXPECT_FALSE(JumpToRow(empty, "1"));
}

// Cut moves the current row's Szoveg into the clipboard and empties it, paste overwrites the
// current row's Szoveg with the clipboard, and copy fills the clipboard without changing the row.
TEST(RowClipboard, cut_and_paste_moves_a_text_to_another_row) {
  SubtitleTable table = ThreeFrameRows();
  std::string clipboard;
  table.First();
  ASSERT_TRUE(CutRowText(table, clipboard));
  EXPECT_EQ(clipboard, "egy");
  EXPECT_EQ(table.Current().Szoveg, "");
  table.Last();
  ASSERT_TRUE(PasteRowText(table, clipboard));
  EXPECT_EQ(table.Current().Szoveg, "egy");

  table.SetRecNo(2);
  ASSERT_TRUE(CopyRowText(table, clipboard));
  EXPECT_EQ(clipboard, "kettő");
  EXPECT_EQ(table.Current().Szoveg, "kettő");
}

// Each call fails on an empty table, the clipboard keeps its old value, and paste creates no row.
TEST(RowClipboard, nothing_is_cut_copied_or_pasted_in_an_empty_table) {
  SubtitleTable table = TableWith({});
  std::string clipboard = "megmarad";
  EXPECT_FALSE(CutRowText(table, clipboard));
  EXPECT_FALSE(CopyRowText(table, clipboard));
  EXPECT_FALSE(PasteRowText(table, clipboard));
  EXPECT_EQ(clipboard, "megmarad");
  EXPECT_EQ(table.RecordCount(), 0u);
}

}  // namespace
}  // namespace lumora
