/*
 * Checks the tag-pair edits on a one-row table: ToggleTagPair wraps the current row's Szoveg in a
 * pair, or removes the pair when one is already there; TextWithoutTagPair does the removal on a
 * plain string; StripAllTags and RemoveTagPair return whether anything changed.
 */
#include "editor/row_formatting.h"

#include <gtest/gtest.h>

#include <string>

#include "subtitle/row_display.h"
#include "tests/support/test_tables.h"

namespace lumora {
namespace {

SubtitleTable OneRow(std::string text) { return TableWith({{1, "0", "10", std::move(text)}}); }

// Each toggle wraps the whole current text as the outermost pair, so italics then bold nest as
// <b><i>…</i></b>, and toggling italics again takes out only that pair and leaves bold.
TEST(ToggleTagPair, wraps_and_unwraps_the_row_text) {
  SubtitleTable table = OneRow("szöveg");
  EXPECT_TRUE(ToggleTagPair(table, kItalicTags));
  EXPECT_EQ(table.Current().Szoveg, "<i>szöveg</i>");
  EXPECT_TRUE(ToggleTagPair(table, kBoldTags));
  EXPECT_EQ(table.Current().Szoveg, "<b><i>szöveg</i></b>");
  EXPECT_EQ(FormatMarksOf(table.Current().Szoveg), (FormatMarks{true, true, false}));
  EXPECT_TRUE(ToggleTagPair(table, kItalicTags));
  EXPECT_EQ(table.Current().Szoveg, "<b>szöveg</b>");
  EXPECT_TRUE(ToggleTagPair(table, kBoldTags));
  EXPECT_EQ(table.Current().Szoveg, "szöveg");
}

TEST(ToggleTagPair, wraps_a_long_text_whole) {
  std::string longText;
  for (int i = 0; i < 200; ++i) longText += "é";
  SubtitleTable table = OneRow(longText);
  EXPECT_TRUE(ToggleTagPair(table, kUnderlineTags));
  EXPECT_EQ(table.Current().Szoveg, "<u>" + longText + "</u>");
}

// Removal takes the first opening tag and the first closing tag separately, not a matched pair: in
// "a</i> <i>b</i>" two tags far apart are dropped. A text with no opening tag is left as it is,
// while one with only an opening tag loses it.
TEST(TextWithoutTagPair, removes_the_first_opening_tag_and_then_the_first_closing_tag) {
  struct Case {
    const char* text;
    const char* result;
  };
  for (const Case& c : {Case{"<i>a</i> <i>b</i>", "a <i>b</i>"}, Case{"a</i>", "a</i>"},
                        Case{"a</i> <i>b</i>", "a b</i>"}, Case{"<i>a", "a"}, Case{"<b>a</b>", "<b>a</b>"}}) {
    EXPECT_EQ(TextWithoutTagPair(c.text, kItalicTags), c.result) << c.text;
  }
}

// One pair of each kind goes, so the italic pair around "y" stays; a text without tags makes both
// calls return false.
TEST(StripAllTags, removes_one_pair_of_each_kind) {
  SubtitleTable table = OneRow("<u><b><i>x</i></b></u> <i>y</i>");
  EXPECT_TRUE(StripAllTags(table));
  EXPECT_EQ(table.Current().Szoveg, "x <i>y</i>");
  SubtitleTable plain = OneRow("x");
  EXPECT_FALSE(StripAllTags(plain));
  EXPECT_FALSE(RemoveTagPair(plain, kBoldTags));
}

}  // namespace
}  // namespace lumora
