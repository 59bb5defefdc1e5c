/*
 * Checks conversion between frame and time values at a frame rate written with a decimal comma.
 * SwitchRowValues converts one row, truncating both ways and filling an empty or unreadable value
 * from the row's other one. SwitchTimingMode does this for a whole table and returns false,
 * leaving the table as it was, when the mode does not change or the rate is unusable.
 */
#include "timing/mode_switch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_tables.h"
namespace lumora {
namespace {

TEST(SwitchRowValues, converts_both_ways_by_truncating) {
  struct Case {
    const char* fps;
    RowValues frames;
    RowValues times;
    RowValues framesAgain;
  };
  // Truncation makes the round trip lossy: at 23,976, 24 frames are 1001.001 ms, cut to 1001 ms,
  // which is 23.999976 frames, cut to 23; at 15, the huge frame count is held at 99:59:59,999,
  // which turns back into 5399999.
  const Case cases[] = {
      {"25", {"25", "250"}, {"00:00:01,000", "00:00:10,000"}, {"25", "250"}},
      {"23,976", {"24", "239"}, {"00:00:01,001", "00:00:09,968"}, {"23", "238"}},
      {"25", {"1", "26"}, {"00:00:00,040", "00:00:01,040"}, {"1", "26"}},
      {"25", {"0", "0"}, {"00:00:00,000", "00:00:00,000"}, {"0", "0"}},
      {"15", {"999999999999", "1"}, {"99:59:59,999", "00:00:00,066"}, {"5399999", "0"}},
  };
  for (const Case& c : cases) {
    const RowValues times = SwitchRowValues(c.frames, TimingMode::Time, Rate(c.fps));
    EXPECT_EQ(times, c.times) << c.fps << " " << c.frames.Kezdes;
    EXPECT_EQ(SwitchRowValues(times, TimingMode::Frame, Rate(c.fps)), c.framesAgain) << c.fps << " " << c.frames.Kezdes;
  }
  // Times to frames truncate too: 500 ms at 25 is 12.5 frames, giving 12, and 2 s at 23,976 is
  // 47.952 frames, giving 47.
  EXPECT_EQ(SwitchRowValues({"00:00:00,500", "00:00:01,000"}, TimingMode::Frame, Rate("25")), (RowValues{"12", "25"}));
  EXPECT_EQ(SwitchRowValues({"00:00:01,000", "00:00:02,000"}, TimingMode::Frame, Rate("23,976")),
            (RowValues{"23", "47"}));
}

TEST(SwitchRowValues, fills_empty_or_unreadable_values_from_the_other_one) {
  struct Case {
    RowValues before;
    TimingMode toMode;
    RowValues after;
  };
  // An empty or unreadable value takes the other value, converted, so 50 frames at 25 fill both
  // sides with 2 s; with neither readable, both become zero.
  const Case cases[] = {
      {{"", "50"}, TimingMode::Time, {"00:00:02,000", "00:00:02,000"}},
      {{"50", ""}, TimingMode::Time, {"00:00:02,000", "00:00:02,000"}},
      {{"", ""}, TimingMode::Time, {"00:00:00,000", "00:00:00,000"}},
      {{"", ""}, TimingMode::Frame, {"0", "0"}},
      {{"", "00:00:02,000"}, TimingMode::Frame, {"50", "50"}},
      {{"abc", "50"}, TimingMode::Time, {"00:00:02,000", "00:00:02,000"}},
      {{"00:00:02,000", "2 s"}, TimingMode::Frame, {"50", "50"}},
      {{"x", "y"}, TimingMode::Frame, {"0", "0"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SwitchRowValues(c.before, c.toMode, Rate("25")), c.after) << c.before.Kezdes << "|" << c.before.Befejezes;
  }
}

TEST(SwitchTimingMode, converts_every_row_and_keeps_numbers_and_texts) {
  // Row 2 has no values and gets zeros; row 5's empty end takes its start's 10 s, and the row
  // numbers and texts pass through unchanged.
  SubtitleTable table = TableWith({{1, "25", "50", "egy"}, {2, "", "", "kettő"}, {5, "250", "", "három"}});
  ASSERT_TRUE(SwitchTimingMode(table, TimingMode::Frame, TimingMode::Time, "25"));
  EXPECT_EQ(table.CopyRows(), (std::vector<SubtitleRow>{{1, "00:00:01,000", "00:00:02,000", "egy"},
                                                        {2, "00:00:00,000", "00:00:00,000", "kettő"},
                                                        {5, "00:00:10,000", "00:00:10,000", "három"}}));
  ASSERT_TRUE(SwitchTimingMode(table, TimingMode::Time, TimingMode::Frame, "25"));
  EXPECT_EQ(table.At(0), (SubtitleRow{1, "25", "50", "egy"}));
}

TEST(SwitchTimingMode, does_nothing_for_the_mode_in_force_or_an_unknown_rate) {
  SubtitleTable table = TableWith({{1, "25", "50", "egy"}});
  const auto rows = table.CopyRows();
  EXPECT_FALSE(SwitchTimingMode(table, TimingMode::Frame, TimingMode::Frame, "25"));
  EXPECT_FALSE(SwitchTimingMode(table, TimingMode::Frame, TimingMode::Time, ""));
  // A rate written with a dot instead of a comma is refused like an empty one.
  EXPECT_FALSE(SwitchTimingMode(table, TimingMode::Frame, TimingMode::Time, "23.976"));
  EXPECT_EQ(table.CopyRows(), rows);
}

}  // namespace
}  // namespace lumora
