/*
 * Pins down the display rules for one subtitle row: the character counter label, the memo view of
 * a '|'-separated text, the per-line lengths, the row colour chosen from two option flags, the
 * closing-tag marks, and the start/end difference and value checks. Each test passes literal
 * inputs to a free function and compares what it returns, so no window or table is involved.
 */
#include "subtitle/row_display.h"

#include <gtest/gtest.h>

#include <string>

#include "subtitle/row_values.h"

namespace lumora {
namespace {

// Lines are split on '|' and counted in characters, not bytes, so "Első sor" is 8 even though "ő"
// is two bytes in UTF-8. A single line shows only its count; several lines show each count joined
// by '+', then '=' and the sum, so "abc|" gives "3+0=3".
TEST(CounterLabel, adds_up_the_lines_of_a_row_text) {
  struct Case {
    const char* text;
    const char* label;
  };
  for (const Case& c :
       {Case{"abc|de", "3+2=5 betű"}, Case{"abc|", "3+0=3 betű"}, Case{"abc", "3 betű"}, Case{"", "0 betű"},
        Case{"Első sor|Második", "8+7=15 betű"}, Case{"a|bb|ccc", "1+2+3=6 betű"}, Case{"|", "0+0=0 betű"}}) {
    EXPECT_EQ(CounterLabel(c.text), c.label) << c.text;
  }
}

// RefreshedCounterLabel differs from CounterLabel only on the empty text, where it gives "0=0
// betű" instead of "0 betű"; a non-empty text gets the same label from both.
TEST(CounterLabel, an_empty_row_shows_zero_equals_zero_on_refresh) {
  EXPECT_EQ(RefreshedCounterLabel(""), "0=0 betű");
  EXPECT_EQ(RefreshedCounterLabel("abc|de"), "3+2=5 betű");
}

// A trailing '|' ends the last line with a newline in the memo instead of adding a visible empty
// line, yet the counter and the lengths still count a third, empty line: 8+7+0.
TEST(ShowRowText, puts_each_line_on_its_own_line_without_a_trailing_break) {
  const RowTextView view = ShowRowText("Első sor|Második|");
  EXPECT_EQ(view.memo, "Első sor\nMásodik\n");
  EXPECT_EQ(view.counter, "8+7+0=15 betű");
  EXPECT_EQ(view.lineLengths, (LineLengths{8, 7, 0, 0, 0}));
}

// Only five counts are kept, so the sixth line is dropped; "őű" counts 2 because characters are
// counted, and the empty text gives the default LineLengths{}.
TEST(MeasureLines, counts_characters_of_the_first_five_lines_only) {
  EXPECT_EQ(MeasureLines("a|bb|ccc|dddd|eeeee|ffffff"), (LineLengths{1, 2, 3, 4, 5}));
  EXPECT_EQ(MeasureLines("őű|x"), (LineLengths{2, 1, 0, 0, 0}));
  EXPECT_EQ(MeasureLines(""), (LineLengths{}));
}

// longBox turns a row red when a line has at least 38 characters: 37 stays normal, and 38 accented
// letters are red, so characters count, not bytes. extraBox turns it green when a third, fourth or
// fifth line is non-empty. Green is checked before red, and a line past the fifth is never
// measured, so its length colours nothing.
TEST(RowColourFor, colours_long_lines_red_and_extra_lines_green) {
  const std::string forty(40, 'x');
  const std::string long37(37, 'x');
  std::string accented38;
  for (int i = 0; i < 38; ++i) accented38 += "é";
  struct Case {
    std::string text;
    bool longBox;
    bool extraBox;
    RowColour colour;
  };
  const Case cases[] = {
      {forty, true, false, RowColour::Red},
      {forty, false, false, RowColour::Normal},
      {forty, false, true, RowColour::Normal},
      {long37, true, false, RowColour::Normal},
      {accented38, true, false, RowColour::Red},
      {"a|b|" + forty, true, true, RowColour::Green},  // green wins over red
      {"a|b|c", false, true, RowColour::Green},
      {"a|b|", false, true, RowColour::Normal},            // an empty third line is no third line
      {"a|b||d", false, true, RowColour::Green},           // but a fourth one is
      {"a|b||||" + forty, true, true, RowColour::Normal},  // a sixth line is not measured
      {"", true, true, RowColour::Normal},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RowColourFor(c.text, c.longBox, c.extraBox), c.colour) << c.text << " " << c.longBox << c.extraBox;
  }
}

// Only a closing tag sets a mark, so "<i>x<b>" sets none; the expectations show FormatMarks in the
// order italic, bold, underline.
TEST(FormatMarksOf, looks_for_closing_tags_only) {
  EXPECT_EQ(FormatMarksOf("<i>x</i>"), (FormatMarks{true, false, false}));
  EXPECT_EQ(FormatMarksOf("<i>x<b>"), (FormatMarks{}));
  EXPECT_EQ(FormatMarksOf("x</b></u>"), (FormatMarks{false, true, true}));
}

// In time mode the stored values alone decide: the result is end minus start written as a time,
// flagged true when negative (3,500 minus 5,000 gives -1,500). The field values never enter the
// result, and an empty stored start gives the default DifferenceField.
TEST(RowDifference, time_mode_shows_the_signed_difference_of_the_stored_values) {
  const RowValues fields{"ignored", "ignored"};
  EXPECT_EQ(RowDifference(TimingMode::Time, {"00:00:05,000", "00:00:03,500"}, fields),
            (DifferenceField{"-00:00:01,500", true}));
  EXPECT_EQ(RowDifference(TimingMode::Time, {"00:00:01,000", "01:00:03,500"}, fields),
            (DifferenceField{"01:00:02,500", false}));
  EXPECT_EQ(RowDifference(TimingMode::Time, {"00:00:01,000", "00:00:01,000"}, fields),
            (DifferenceField{"00:00:00,000", false}));
  EXPECT_EQ(RowDifference(TimingMode::Time, {"", "00:00:01,000"}, fields), DifferenceField{});
}

// In frame mode the stored values only have to be present; the difference comes from the field
// values, so 90 - 100 gives -10 flagged negative and 150 - 100 gives 50. An empty stored start or
// an empty field end gives the default result.
TEST(RowDifference, frame_mode_subtracts_the_fields_when_the_stored_values_are_numbers) {
  EXPECT_EQ(RowDifference(TimingMode::Frame, {"100", "90"}, {"100", "90"}), (DifferenceField{"-10", true}));
  EXPECT_EQ(RowDifference(TimingMode::Frame, {"100", "90"}, {"100", "150"}), (DifferenceField{"50", false}));
  EXPECT_EQ(RowDifference(TimingMode::Frame, {"", "90"}, {"100", "90"}), DifferenceField{});
  EXPECT_EQ(RowDifference(TimingMode::Frame, {"100", "90"}, {"100", ""}), DifferenceField{});
}

// CheckResult converts to true on success and carries a two-line message otherwise. The start is
// checked first, so its message is the one reported even though the end's hour of 99 is out of
// range too; an end hour of 24 gets its own second line, and two empty frame values get the
// message for both.
TEST(CheckRowValues, checks_the_start_first_then_the_end) {
  EXPECT_TRUE(CheckRowValues(TimingMode::Time, {"00:00:01,000", "23:59:59,999"}));
  const CheckResult badStart = CheckRowValues(TimingMode::Time, {"1:00:00,000", "99:00:00,000"});
  EXPECT_EQ(badStart.message.line1, "Hiba az /egyik/ intervallumban!");
  EXPECT_EQ(CheckRowValues(TimingMode::Time, {"00:00:01,000", "24:00:00,000"}).message.line2,
            "Az óra kisebb legyen mint 24!");
  EXPECT_EQ(CheckRowValues(TimingMode::Frame, {"", ""}).message.line1,
            "Hiba mindkét intervallumban! Nem ütött be semmit!");
  EXPECT_TRUE(CheckRowValues(TimingMode::Frame, {"0", "10"}));
}

}  // namespace
}  // namespace lumora
