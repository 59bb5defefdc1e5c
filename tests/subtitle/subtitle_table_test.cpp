/*
 * Unit tests for SubtitleTable covering its one-based cursor, row insertion and deletion, value
 * widths, observer notifications, the revision stamp and the shared text store. Most tests start
 * from TableOf, which fills a created table through the same Append, set and Post steps an editor
 * uses. Recorder counts each observer callback so tests can check how many notifications an
 * operation sends. The second group stresses texts that grow, shrink, move and are copied between
 * rows and tables.
 */
#include "subtitle/subtitle_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/row_operations.h"

namespace lumora {
namespace {

// Builds an open table of rows numbered 1 to rows with texts "sor 1", "sor 2" and so on; the
// cursor ends on the last appended row, so TableOf(3) leaves RecNo at 3.
SubtitleTable TableOf(int rows) {
  SubtitleTable table;
  table.Create();
  for (int i = 1; i <= rows; ++i) {
    table.Append();
    table.SetSorszam(i);
    table.SetSzoveg("sor " + std::to_string(i));
    table.Post();
  }
  return table;
}

// Counts moves, posts and resets, and keeps each index reported by a store by index in the order
// it arrived.
struct Recorder : TableObserver {
  int moved = 0;
  int changed = 0;
  std::vector<std::size_t> rowsStored;
  int resets = 0;
  void CurrentRowMoved() override { ++moved; }
  void CurrentRowValuesChanged() override { ++changed; }
  void RowValuesChanged(std::size_t index) override { rowsStored.push_back(index); }
  void TableReset() override { ++resets; }
};

TEST(SubtitleTable, cursor_moves_and_stops_at_the_ends) {
  SubtitleTable table = TableOf(3);
  EXPECT_EQ(table.RecordCount(), 3u);
  // RecNo is one-based while At takes a zero-based index; Prior on the first row and Next on the
  // last leave the cursor where it is.
  EXPECT_EQ(table.RecNo(), 3u);
  table.First();
  table.Prior();
  EXPECT_EQ(table.RecNo(), 1u);
  table.Next();
  EXPECT_EQ(table.RecNo(), 2u);
  table.Next();
  table.Next();
  EXPECT_EQ(table.RecNo(), 3u);
  table.SetRecNo(2);
  EXPECT_EQ(table.Current().Szoveg, "sor 2");
  // A record number past the end is ignored and the cursor stays on row 3.
  table.SetRecNo(99);
  EXPECT_EQ(table.RecNo(), 3u);
}

// After inserting before row 2 the rows are sor 1, új, sor 2, sor 3, so At(2), being zero-based,
// is "sor 2".
TEST(SubtitleTable, insert_goes_before_the_current_row_and_delete_moves_on) {
  SubtitleTable table = TableOf(3);
  table.SetRecNo(2);
  table.Insert();
  table.SetSzoveg("új");
  table.Post();
  EXPECT_EQ(table.RecNo(), 2u);
  EXPECT_EQ(table.At(2).Szoveg, "sor 2");
  // Deleting the inserted row lets the following row take its place under the cursor; deleting the
  // last row moves the cursor back to the row before it.
  table.Delete();
  EXPECT_EQ(table.Current().Szoveg, "sor 2");
  table.Last();
  table.Delete();
  EXPECT_EQ(table.Current().Szoveg, "sor 2");
  EXPECT_EQ(table.RecordCount(), 2u);
  table.Delete();
  table.Delete();
  EXPECT_TRUE(table.IsEmpty());
  EXPECT_EQ(table.RecNo(), 0u);
  table.Delete();  // nothing to delete: no effect
  table.Insert();
  EXPECT_EQ(table.RecordCount(), 1u);
}

// Runs the same checks on both shapes: a time is cut to its width, while a text of 400 two-byte
// characters and an inserted row are both kept whole.
TEST(SubtitleTable, values_are_cut_to_their_width_and_texts_kept_whole) {
  std::string accents;
  for (int i = 0; i < 400; ++i) accents += "ő";
  for (const TableShape shape : {TableShape::Editor(), TableShape::Translation()}) {
    SubtitleTable table(shape);
    table.Create();
    table.Append();
    // Fifteen characters are cut to twelve, dropping the trailing "999".
    table.SetKezdes("00:00:01,000999");
    EXPECT_EQ(table.Current().Kezdes.str(), "00:00:01,000");
    table.SetSzoveg(accents);
    EXPECT_EQ(table.Current().Szoveg, accents);
    table.InsertRowAt(0, SubtitleRow{1, "", "", accents + "x"});
    EXPECT_EQ(table.At(0).Szoveg, accents + "x");
  }
}

// In the translation shape a number set on a row does not stick, so Sorszam stays empty.
TEST(SubtitleTable, translation_shape_has_no_number) {
  SubtitleTable table(TableShape::Translation());
  table.Create();
  table.Append();
  table.SetSorszam(5);
  EXPECT_FALSE(table.Current().Sorszam);
}

TEST(SubtitleTable, tells_observers_of_moves_and_posts) {
  SubtitleTable table = TableOf(3);
  Recorder recorder;
  table.AddObserver(&recorder);
  table.First();
  table.Next();
  table.Next();
  // From row 3, First, Next and Next make three moves; this fourth call finds no next row.
  table.Next();  // at the end: no move
  EXPECT_EQ(recorder.moved, 3);
  table.SetKezdes("1");
  table.Post();
  EXPECT_EQ(recorder.changed, 1);
  table.RemoveObserver(&recorder);
  table.First();
  EXPECT_EQ(recorder.moved, 3);
}

// A store by index reports its row at once, while stores inside BulkChange scopes report nothing
// row by row and send one reset when the outermost scope ends.
TEST(SubtitleTable, a_store_by_index_tells_its_row_and_a_bulk_change_one_reset) {
  SubtitleTable table = TableOf(3);
  Recorder recorder;
  table.AddObserver(&recorder);
  table.SetKezdesAt(2, "5");
  EXPECT_EQ(recorder.rowsStored, std::vector<std::size_t>{2});
  {
    const SubtitleTable::BulkChange outer(table);
    {
      const SubtitleTable::BulkChange inner(table);
      for (std::size_t i = 0; i < 3; ++i) table.SetSorszamAt(i, 7);
    }
    EXPECT_EQ(recorder.resets, 0);  // only the outermost scope ends the change
  }
  EXPECT_EQ(recorder.rowsStored.size(), 1u);
  EXPECT_EQ(recorder.resets, 1);
  // Renumbering gives zero-based index 2 the number 3.
  RenumberRows(table);  // a pass of the editor's core: one reset, no row by row
  EXPECT_EQ(recorder.rowsStored.size(), 1u);
  EXPECT_EQ(recorder.resets, 2);
  EXPECT_EQ(table.At(2).Sorszam, 3);
  table.RemoveObserver(&recorder);
}

// Views built from the rows (the film's subtitle overlay) trust a stamp they saw: every change of
// the rows must give a new one, and only a copy with the same rows may share it.
TEST(SubtitleTable, revision_changes_with_the_rows_and_is_shared_only_by_a_copy) {
  SubtitleTable table = TableOf(3);
  std::vector<std::uint64_t> seen = {table.Revision()};
  // Fails when the current revision was seen before, then records it, so every step below must
  // give a stamp not used earlier in this table.
  const auto changed = [&](const char* what) {
    EXPECT_EQ(std::find(seen.begin(), seen.end(), table.Revision()), seen.end()) << what;
    seen.push_back(table.Revision());
  };
  table.Next();
  table.Post();
  EXPECT_EQ(table.Revision(), seen.back()) << "a cursor move and a post change no row";
  table.SetKezdesAt(0, "1");
  changed("store by index");
  table.SetSzoveg("uj");
  changed("store into the current row");
  table.Append();
  changed("append");
  table.Insert();
  changed("insert");
  table.Delete();
  changed("delete");
  table.AppendRow({9, "1", "2", "x"});
  changed("append a whole row");
  {
    const SubtitleTable::BulkChange bulk(table);
    // The revision already changes when a bulk change begins, not only when it ends.
    changed("a bulk change begins");
    table.SetBefejezesAt(1, "9");
    table.SetSorszamAt(2, 4);
  }
  changed("a bulk change ends");
  table.ReplaceRows({{1, "1", "2", "a"}});
  changed("replace");
  SubtitleTable other = TableOf(2);
  table.TakeRowsOf(std::move(other));
  changed("rows taken from another table");
  // The other table, once its rows are taken, no longer shares a stamp with this table.
  EXPECT_NE(other.Revision(), table.Revision());
  table.Empty();
  changed("empty");

  SubtitleTable filled = TableOf(2);
  const SubtitleTable copy(filled);
  EXPECT_EQ(copy.Revision(), filled.Revision());
  SubtitleTable assigned;
  assigned = filled;
  EXPECT_EQ(assigned.Revision(), filled.Revision());
  const std::uint64_t before = filled.Revision();
  const SubtitleTable moved(std::move(filled));
  EXPECT_EQ(moved.Revision(), before);
  // Copies and assignments keep the source's stamp; a move hands it to the target and gives the
  // source a new one.
  EXPECT_NE(filled.Revision(), before) << "the moved-from table lost its rows";
  EXPECT_NE(TableOf(2).Revision(), before) << "another table with equal rows is still another table";
}

// The table reports not open until Create has been called.
TEST(SubtitleTable, is_closed_until_created) {
  SubtitleTable table;
  EXPECT_FALSE(table.IsOpen());
  table.Create();
  EXPECT_TRUE(table.IsOpen());
}

}  // namespace
}  // namespace lumora

namespace lumora {
namespace {

// Texts share the table's store, so a change of one row must never show in another, in a copy,
// or in a text still being copied from.
TEST(SubtitleTableTexts, edits_in_place_and_anew_keep_every_other_row) {
  // Three hundred rows are edited in thirds per round: round 0 changes indices 0, 3, 6 and so on,
  // round 1 starts at 1, and round 2 at 2.
  SubtitleTable table = TableOf(300);
  std::vector<std::string> expected;
  for (int i = 1; i <= 300; ++i) expected.push_back("sor " + std::to_string(i));
  // Grow, shrink and empty texts in turn; many grow past their room and move.
  for (int round = 0; round < 40; ++round) {
    for (std::size_t i = round % 3; i < expected.size(); i += 3) {
      std::string& text = expected[i];
      // Every seventh round (6, 13, 20 and so on) empties the texts it touches; other rounds
      // append, so round 0 turns "sor 1" into "sor 1ő0".
      text = round % 7 == 6 ? std::string() : text + "ő" + std::to_string(round);
      if (text.size() > 150) text = "rövid";  // keeps the rooms small, so texts move often
      table.SetSzovegAt(i, text);
    }
  }
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(table.At(i).Szoveg, expected[i]) << i;
}

TEST(SubtitleTableTexts, a_text_can_be_set_from_a_part_of_itself) {
  SubtitleTable table = TableOf(2);
  // "első " is six bytes because ő takes two, so substr(6) starts at "sor".
  table.SetSzovegAt(0, "első sor|második sor");
  table.SetSzovegAt(0, table.At(0).Szoveg.substr(6));  // overlaps its own room
  EXPECT_EQ(table.At(0).Szoveg, "sor|második sor");
  table.SetSzovegAt(1, std::string(table.At(0).Szoveg) + " és még sok más szöveg, ami már nem fér el");
  table.SetSzovegAt(0, table.At(1).Szoveg);  // longer: taken from another row into new room
  EXPECT_EQ(table.At(0).Szoveg, table.At(1).Szoveg);
  // Distinct data pointers show each row keeps its own copy, so later changes to row 1 leave row 0
  // as it was.
  EXPECT_NE(table.At(0).Szoveg.data(), table.At(1).Szoveg.data());
  table.SetSzovegAt(1, "x");
  EXPECT_EQ(table.At(0).Szoveg, "sor|második sor és még sok más szöveg, ami már nem fér el");
}

// Edits after a copy or an assignment, and emptying the original, must not reach the other table.
TEST(SubtitleTableTexts, a_copy_and_its_original_change_apart) {
  SubtitleTable original = TableOf(3);
  SubtitleTable copy = original;
  copy.SetSzovegAt(0, "más");
  original.SetSzovegAt(1, "más is");
  EXPECT_EQ(original.At(0).Szoveg, "sor 1");
  EXPECT_EQ(copy.At(1).Szoveg, "sor 2");
  SubtitleTable assigned;
  assigned = original;
  original.Empty();
  EXPECT_EQ(assigned.CopyRows(),
            (std::vector<SubtitleRow>{{1, "", "", "sor 1"}, {2, "", "", "más is"}, {3, "", "", "sor 3"}}));
}

// A value of up to 15 bytes is kept in the row; a longer one (accented characters) in the store.
TEST(SubtitleTableTexts, values_short_and_long_keep_their_characters) {
  // Values of up to 15 bytes stay in the row; the 12-byte time and the 6-byte "ééé" stay short,
  // while 24 bytes go to the store.
  SubtitleTable table = TableOf(2);
  const std::string longValue = "őőőőőőőőőőőő";  // 12 characters, 24 bytes
  // The width counts characters, not bytes: 13 two-byte characters are cut to 12, still 24 bytes.
  table.SetKezdesAt(0, longValue + "ő");         // cut to 12 characters
  table.SetBefejezesAt(0, "00:00:01,000");
  table.SetKezdesAt(1, "ééé");
  EXPECT_EQ(table.At(0).Kezdes, longValue);
  EXPECT_EQ(table.At(0).Befejezes, "00:00:01,000");
  table.SetBefejezesAt(0, table.At(0).Befejezes.View().substr(3));  // from its own bytes
  EXPECT_EQ(table.At(0).Befejezes, "00:01,000");
  table.SetKezdesAt(1, table.At(0).Kezdes);  // long, from another row
  table.SetKezdesAt(0, "1");                 // long becomes short
  EXPECT_EQ(table.At(0).Kezdes, "1");
  EXPECT_EQ(table.At(1).Kezdes, longValue);
  // A copy taken here must keep row 1's long value after the original overwrites it with another
  // long one of 20 bytes.
  SubtitleTable copy = table;
  table.SetKezdesAt(1, "úúúúúúúúúú");
  EXPECT_EQ(copy.At(1).Kezdes, longValue);
  EXPECT_EQ(table.At(1).Kezdes, "úúúúúúúúúú");
}

TEST(SubtitleTableTexts, a_large_table_survives_emptying_and_refilling) {
  // Enough text for blocks of several megabytes.
  SubtitleTable table;
  table.Create();
  const std::string text(140, 'a');
  for (int round = 0; round < 2; ++round) {
    // 40,000 rows of 140 bytes make about 5.6 megabytes of text; the second round refills the
    // table after Empty to check that the store can be used again.
    std::vector<SubtitleRow> rows(40'000, SubtitleRow{1, "0", "1", text});
    rows.back().Szoveg = "utolsó";
    table.ReplaceRows(rows);
    EXPECT_EQ(table.At(0).Szoveg, text);
    EXPECT_EQ(table.At(39'999).Szoveg, "utolsó");
    table.Empty();
    EXPECT_TRUE(table.IsEmpty());
  }
}

}  // namespace
}  // namespace lumora
