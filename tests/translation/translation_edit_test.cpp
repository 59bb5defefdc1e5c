#include "translation/translation_edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/subtitle/file_test_support.h"

namespace lumora {
namespace {

SubtitleRow R(std::string start, std::string end, std::string text) {
  return {std::nullopt, std::move(start), std::move(end), std::move(text)};
}
SubtitleRow Text(std::string text) { return R("", "", std::move(text)); }
const SubtitleRow kEmpty = R("", "", "");

SubtitleTable Side(std::vector<SubtitleRow> rows, std::size_t recNo = 1) {
  SubtitleTable table(TableShape::Translation());
  table.ReplaceRows(rows);
  table.SetRecNo(recNo);
  return table;
}

std::vector<SubtitleRow> Texts(std::initializer_list<const char*> texts) {
  std::vector<SubtitleRow> rows;
  for (const char* t : texts) rows.push_back(Text(t));
  return rows;
}

// Counts what the grid and the edit row hear.
struct Heard : TableObserver {
  int inserted = 0, removed = 0, stored = 0;
  void RowInserted(std::size_t) override { ++inserted; }
  void RowRemoved(std::size_t) override { ++removed; }
  void CurrentRowValuesChanged() override { ++stored; }
};

TEST(TranslationRows, inserts_an_empty_row_before_or_after_the_current_one_and_makes_it_current) {
  struct Case {
    const char* name;
    std::vector<SubtitleRow> rows;
    std::size_t recNo;
    bool after;
    std::vector<SubtitleRow> expected;
    std::size_t expectedRecNo;
  };
  const std::vector<Case> cases = {
      {"after the last row: appended", Texts({"a", "b"}), 2, true, {Text("a"), Text("b"), kEmpty}, 3},
      {"after a middle row", Texts({"a", "b", "c"}), 2, true, {Text("a"), Text("b"), kEmpty, Text("c")}, 3},
      {"before the first row: the new first", Texts({"a", "b"}), 1, false, {kEmpty, Text("a"), Text("b")}, 1},
      {"before a middle row", Texts({"a", "b", "c"}), 3, false, {Text("a"), Text("b"), kEmpty, Text("c")}, 3},
      {"after, in an empty table", {}, 0, true, {kEmpty}, 1},
      {"before, in an empty table", {}, 0, false, {kEmpty}, 1},
  };
  for (const Case& c : cases) {
    SubtitleTable table = Side(c.rows, c.recNo);
    Heard heard;
    table.AddObserver(&heard);
    c.after ? InsertEmptyRowAfter(table) : InsertEmptyRowBefore(table);
    EXPECT_EQ(table.CopyRows(), c.expected) << c.name;
    EXPECT_EQ(table.RecNo(), c.expectedRecNo) << c.name;
    EXPECT_EQ(heard.inserted, 1) << c.name;
    EXPECT_EQ(heard.stored, 1) << c.name;  // the new row is stored
    table.RemoveObserver(&heard);
  }
}

TEST(TranslationRows, delete_shifts_later_rows_up_on_this_side_only) {
  SubtitleTable e = Side(Texts({"e1", "e2", "e3", "e4", "e5", "e6", "e7"}), 5);
  const SubtitleTable f = Side(Texts({"f1", "f2", "f3", "f4", "f5", "f6", "f7"}), 5);
  ASSERT_TRUE(DeleteTranslationRow(e));
  // E row 6 now faces F row 5; the cursor stands on it.
  EXPECT_EQ(e.RecordCount(), 6u);
  EXPECT_EQ(e.At(4).Szoveg, "e6");
  EXPECT_EQ(f.At(4).Szoveg, "f5");
  EXPECT_EQ(e.RecNo(), 5u);

  e.SetRecNo(6);
  ASSERT_TRUE(DeleteTranslationRow(e));
  EXPECT_EQ(e.RecNo(), 5u);  // the last row went: the new last row is current
  EXPECT_EQ(e.Current().Szoveg, "e6");

  SubtitleTable empty = Side({});
  EXPECT_FALSE(DeleteTranslationRow(empty));
}

TEST(TranslationTags, the_check_mark_of_the_item_decides_between_wrapping_and_removing) {
  SubtitleTable table = Side({Text("Szia"), Text("Más"), Text("<i>Dőlt</i> és <i>még</i>"), Text("<b>x</b>")});
  bool italic = false;

  TagToggle t = ToggleTranslationTag(table, kItalicTags, italic);
  EXPECT_EQ(table.At(0).Szoveg, "<i>Szia</i>");
  EXPECT_TRUE(t.changed);
  EXPECT_TRUE(italic = t.checked);

  t = ToggleTranslationTag(table, kItalicTags, italic);
  EXPECT_EQ(table.At(0).Szoveg, "Szia");
  EXPECT_TRUE(t.changed);
  EXPECT_FALSE(italic = t.checked);

  // The mark does not follow the cursor: checked on a row without the tag, it only unchecks.
  ToggleTranslationTag(table, kItalicTags, false);
  table.SetRecNo(2);
  t = ToggleTranslationTag(table, kItalicTags, true);
  EXPECT_EQ(table.At(1).Szoveg, "Más");
  EXPECT_FALSE(t.changed);
  EXPECT_FALSE(t.checked);

  // Removing takes the first opening tag, then the first closing tag left.
  table.SetRecNo(3);
  t = ToggleTranslationTag(table, kItalicTags, true);
  EXPECT_EQ(table.At(2).Szoveg, "Dőlt és <i>még</i>");

  // Another kind's tags are left alone; an unchecked item wraps a row that already has tags.
  table.SetRecNo(4);
  EXPECT_FALSE(ToggleTranslationTag(table, kItalicTags, true).changed);
  ToggleTranslationTag(table, kUnderlineTags, false);
  EXPECT_EQ(table.At(3).Szoveg, "<u><b>x</b></u>");

  SubtitleTable empty = Side({});
  for (const bool checked : {false, true}) {
    t = ToggleTranslationTag(empty, kBoldTags, checked);
    EXPECT_FALSE(t.changed);
    EXPECT_EQ(t.checked, checked);
    EXPECT_TRUE(empty.IsEmpty());
  }
}

TEST(TranslationTags, a_long_text_is_wrapped_whole) {
  std::string accented;
  for (int i = 0; i < 100; ++i) accented += "á";
  SubtitleTable table = Side({Text(accented)});
  const TagToggle t = ToggleTranslationTag(table, kItalicTags, false);
  EXPECT_TRUE(t.changed);
  EXPECT_TRUE(t.checked);
  EXPECT_EQ(table.At(0).Szoveg, "<i>" + accented + "</i>");
  ToggleTranslationTag(table, kItalicTags, true);
  EXPECT_EQ(table.At(0).Szoveg, accented);
}

TEST(TranslationLineBreak, appends_a_bar_to_the_current_text_however_long) {
  SubtitleTable table = Side({Text("Egy"), Text(std::string(90, 'x'))});
  Heard heard;
  table.AddObserver(&heard);
  EXPECT_TRUE(AppendLineBreak(table));
  EXPECT_TRUE(AppendLineBreak(table));
  EXPECT_EQ(table.At(0).Szoveg, "Egy||");
  EXPECT_EQ(heard.stored, 2);  // the edit row shows each

  table.SetRecNo(2);
  EXPECT_TRUE(AppendLineBreak(table));
  EXPECT_EQ(table.At(1).Szoveg, std::string(90, 'x') + "|");
  EXPECT_EQ(heard.stored, 3);
  table.RemoveObserver(&heard);

  SubtitleTable empty = Side({});
  EXPECT_FALSE(AppendLineBreak(empty));
  EXPECT_TRUE(empty.IsEmpty());
}

TEST(TranslationSearch, looks_forward_from_the_row_after_the_current_one_with_only_a_to_z_folded) {
  const SubtitleTable table =
      Side({Text("alma"), Text("Körte"), Text("ÁLMA"), Text("Az ALMA piros"), Text("álma"), Text("szilva")});
  struct Case {
    const char* search;
    std::size_t recNo;
    std::optional<std::size_t> found;
  };
  const std::vector<Case> cases = {
      {"alma", 1, 3},               // the current row is not looked at; ALMA matches
      {"alma", 4, std::nullopt},    // no wrap back to row 1
      {"álma", 1, 4},               // Á is not lowered, so ÁLMA is no hit; álma is
      {"ÁLMA", 1, 2},               // an accented capital matches itself
      {"ÁLMA", 4, std::nullopt},    // ...and not á
      {"z ALMA P", 1, 3},           // spaces and case within the text
      {"", 1, std::nullopt},        // an empty text matches nothing
      {"szilva", 6, std::nullopt},  // from the last row
      {"SZILVA", 5, 5},
      {"almák", 1, std::nullopt},  // longer than any hit
  };
  for (const Case& c : cases) {
    SubtitleTable side = table;
    side.SetRecNo(c.recNo);
    EXPECT_EQ(FindTranslationText(side, c.search), c.found) << c.search << " from " << c.recNo;
    EXPECT_EQ(side.RecNo(), c.recNo);
  }
  EXPECT_EQ(FindTranslationText(Side({}), "alma"), std::nullopt);
}

TEST(TranslationSearch, finds_the_text_at_every_place_of_a_full_row_and_nothing_that_differs_in_one_byte) {
  // Rows are looked at eight places at a time: each place of a 73-character text, the last ones
  // included, must be found, and a text that differs in any one byte must not.
  const std::string needle = "Körte|pIros";  // 12 bytes, 11 characters
  for (std::size_t at = 0; at + 11 <= 73; ++at) {
    const std::string row = std::string(at, '-') + "köRTE|PiRoS" + std::string(73 - at - 11, '-');
    const SubtitleTable side = Side({Text(""), Text(row)});
    ASSERT_EQ(side.At(1).Szoveg, row) << at;
    EXPECT_EQ(FindTranslationText(side, needle), 1u) << at;
    for (std::size_t k = 0; k < needle.size(); ++k) {
      std::string other = needle;
      other[k] = other[k] == '|' ? '/' : static_cast<char>(other[k] ^ 0x01);
      EXPECT_EQ(FindTranslationText(side, other), std::nullopt) << at << " " << other;
    }
  }
}

}  // namespace
}  // namespace lumora
