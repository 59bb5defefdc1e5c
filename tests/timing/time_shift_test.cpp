/*
 * Tests the shifting of subtitle timing values. ShiftFrameValue and ShiftTimeValue move one cell's
 * text by an amount and write the result through a ValueText. CheckShiftValue turns typed text
 * into a checked amount for a TimingMode. ShiftAllRows runs the check and then the per-value shift
 * over a whole SubtitleTable, returning an outcome, a message and tallies of values held at a
 * limit, and reporting progress through an optional gauge callback. Each test is a table of cases
 * compared through TextOf, where nullopt marks a value the shift function refused to read.
 */
#include "timing/time_shift.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_tables.h"
namespace lumora {
namespace {

// Frame results are held between 0 and 999999. An input already past six digits is still read and
// held there: "1500000" minus 1 gives 999999. Empty text, letters and a timecode are refused.
TEST(ShiftFrameValue, clamps_to_zero_and_six_digits) {
  struct Case {
    const char* value;
    Frames amount;
    ShiftSign sign;
    std::optional<std::string> result;
  };
  // Worked cases: 120 - 100 gives 20, 999990 + 5 gives 999995, and 999999 + 5 would be 1000004,
  // which is held at 999999.
  const Case cases[] = {
      {"50", 100, ShiftSign::Subtract, "0"},
      {"120", 100, ShiftSign::Subtract, "20"},
      {"999990", 5, ShiftSign::Add, "999995"},
      {"999999", 5, ShiftSign::Add, "999999"},
      {"0", 7, ShiftSign::Add, "7"},
      {"1500000", 1, ShiftSign::Subtract, "999999"},
      {"", 5, ShiftSign::Add, std::nullopt},
      {"12a", 5, ShiftSign::Add, std::nullopt},
      {"00:00:01,000", 5, ShiftSign::Add, std::nullopt},
  };
  // Streaming c.value names the failing case in the test output.
  for (const Case& c : cases)
    EXPECT_EQ(TextOf([&](ValueText& t) { return ShiftFrameValue(c.value, c.amount, c.sign, t); }), c.result) << c.value;
}

// Time results stay between 00:00:00,000 and 24:00:00,000. A start past a day, such as
// 30:00:00,000, is accepted but comes back held at 24:00:00,000. Parsing wants two-digit fields, a
// comma before the milliseconds and nothing after them.
TEST(ShiftTimeValue, moves_by_whole_milliseconds_within_the_day) {
  struct Case {
    const char* value;
    const char* amount;
    ShiftSign sign;
    std::optional<std::string> result;
  };
  // Worked: 23:59:58,999 + 1 s is 23:59:59,999 and stays, while 01:00:00,000 + 23:59:59,999 would
  // be 25:00:00,000 less 1 ms and is held at 24:00:00,000.
  const Case cases[] = {
      {"00:00:03,000", "00:00:05,000", ShiftSign::Subtract, "00:00:00,000"},
      {"00:00:04,500", "00:00:05,000", ShiftSign::Subtract, "00:00:00,000"},
      {"01:00:00,000", "23:59:59,999", ShiftSign::Add, "24:00:00,000"},
      {"23:59:59,000", "00:00:01,000", ShiftSign::Add, "24:00:00,000"},
      {"23:59:58,999", "00:00:01,000", ShiftSign::Add, "23:59:59,999"},
      {"00:59:59,000", "00:00:01,500", ShiftSign::Add, "01:00:00,500"},
      // 2.688 + 0.312 is 2.9999999999999996 in binary floating point; here it is 3 seconds.
      {"00:00:02,688", "00:00:00,312", ShiftSign::Add, "00:00:03,000"},
      {"00:00:16,400", "00:00:00,001", ShiftSign::Subtract, "00:00:16,399"},
      {"30:00:00,000", "00:00:01,000", ShiftSign::Subtract, "24:00:00,000"},
      {"", "00:00:01,000", ShiftSign::Add, std::nullopt},
      {"00:00:01.000", "00:00:01,000", ShiftSign::Add, std::nullopt},
      {"0:00:01,000", "00:00:01,000", ShiftSign::Add, std::nullopt},
      {"00:0a:01,000", "00:00:01,000", ShiftSign::Add, std::nullopt},
      {"00:00:01,00x", "00:00:01,000", ShiftSign::Add, std::nullopt},
      {"00;00:01,000", "00:00:01,000", ShiftSign::Add, std::nullopt},
      {"00:00:01,000 ", "00:00:01,000", ShiftSign::Add, std::nullopt},
      {"99:59:59,999", "00:00:00,001", ShiftSign::Subtract, "24:00:00,000"},
  };
  for (const Case& c : cases) {
    // Every amount in the table is a valid timecode, so dereferencing the optional is sound here.
    const Millis amount = *TimeCodeToMillis(c.amount);
    EXPECT_EQ(TextOf([&](ValueText& t) { return ShiftTimeValue(c.value, amount, c.sign, t); }), c.result)
        << c.value << " " << c.amount;
  }
}

// In Frame mode a plain decimal is accepted up to 2147483647, and one more is refused. A leading
// zero, a sign or a letter is refused. Time mode refuses a full day and a timecode missing its
// milliseconds, each with its own first line.
TEST(CheckShiftValue, refuses_what_is_not_a_usable_amount) {
  struct Case {
    TimingMode mode;
    const char* text;
    const char* line1;  // "" when accepted
    // Refused text leaves the amount at 0.
    std::int64_t amount;
  };
  const Case cases[] = {
      {TimingMode::Frame, "25", "", 25},
      {TimingMode::Frame, "2147483647", "", 2147483647},
      {TimingMode::Frame, "05", "Hiba az értékben!", 0},
      {TimingMode::Frame, "", "Hiba az értékben! Nem ütött be semmit!", 0},
      {TimingMode::Frame, "12a", "Hiba az értékben!", 0},
      {TimingMode::Frame, "-5", "Hiba az értékben!", 0},
      {TimingMode::Frame, "2147483648", "Hiba az értékben!", 0},
      {TimingMode::Time, "00:00:01,500", "", 1500},
      {TimingMode::Time, "24:00:00,000", "Túl nagy időt ütött be!", 0},
      {TimingMode::Time, "00:00:01", "Hiba az /egyik/ intervallumban!", 0},
  };
  for (const Case& c : cases) {
    const ShiftAmount value = CheckShiftValue(c.mode, c.text);
    // Acceptance is read from the table: a case passes the check exactly when its expected line1
    // is empty.
    EXPECT_EQ(value.check.ok, std::string(c.line1).empty()) << c.text;
    EXPECT_EQ(value.check.message.line1, c.line1) << c.text;
    EXPECT_EQ(value.amount, c.amount) << c.text;
  }
  // A fraction like "1,5" is checked against the whole message: title, kind and both lines.
  const ShiftAmount notWhole = CheckShiftValue(TimingMode::Frame, "1,5");
  EXPECT_EQ(notWhole.check.message,
            (Message{"Hiba!", MessageKind::hiba, "Hiba az értékben!", "Üss be egy egész számot!"}));
}

// Unreadable starts, the empty one in row 2 and "abc" in row 3, are left as they are while every
// other value moves. Row 1's start, 50 - 100, is held at 0.
TEST(ShiftAllRows, shifts_every_readable_value_and_leaves_the_rest) {
  SubtitleTable table = TableWith({{1, "50", "120", "egy"}, {2, "", "300", "kettő"}, {3, "abc", "999990", "három"}});
  // The current row is moved away from the first row to show that a pass does not reset it.
  table.SetRecNo(2);
  const ShiftAllResult result = ShiftAllRows(table, TimingMode::Frame, "100", ShiftSign::Subtract);
  EXPECT_EQ(result.outcome, ShiftOutcome::Shifted);
  EXPECT_FALSE(result.NotShifted());
  EXPECT_EQ(table.CopyRows(),
            (std::vector<SubtitleRow>{{1, "0", "20", "egy"}, {2, "", "200", "kettő"}, {3, "abc", "999890", "három"}}));
  EXPECT_EQ(table.RecNo(), 2u);
  EXPECT_EQ(result.held, (MoveTallies{{}, RowTally{1, 1, 1}, {}}));  // 50 - 100 is held at 0

  // Row 1 crosses an hour: 00:59:59,000 + 1,5 s is 01:00:00,500. Both values of row 2 pass
  // 24:00:00,000 (24:00:00,500 and 24:00:01,400) and are held there. They are tallied in the last
  // slot, where the frame pass used the middle one.
  SubtitleTable times = TableWith({{1, "00:59:59,000", "01:00:00,000", "x"}, {2, "23:59:59,000", "23:59:59,900", "y"}});
  const ShiftAllResult later = ShiftAllRows(times, TimingMode::Time, "00:00:01,500", ShiftSign::Add);
  EXPECT_EQ(later.outcome, ShiftOutcome::Shifted);
  EXPECT_EQ(times.At(0), (SubtitleRow{1, "01:00:00,500", "01:00:01,500", "x"}));
  EXPECT_EQ(times.At(1), (SubtitleRow{2, "24:00:00,000", "24:00:00,000", "y"}));
  EXPECT_EQ(later.held, (MoveTallies{{}, {}, RowTally{1, 2, 2}}));
}

// A zero amount reports ZeroValue with NotShifted true. A refused amount reports Refused with
// NotShifted false. In either case no row changes.
TEST(ShiftAllRows, a_zero_or_refused_value_changes_no_row) {
  const std::vector<SubtitleRow> rows = {{1, "50", "120", "egy"}, {2, "00:00:01,000", "00:00:02,000", "kettő"}};
  struct Case {
    TimingMode mode;
    const char* value;
    ShiftOutcome outcome;
    bool notShifted;
    const char* line1;
  };
  const Case cases[] = {
      {TimingMode::Frame, "0", ShiftOutcome::ZeroValue, true, "0-val nem lenne értelme módosítani!"},
      {TimingMode::Time, "00:00:00,000", ShiftOutcome::ZeroValue, true, "0-val nem lenne értelme módosítani!"},
      {TimingMode::Frame, "05", ShiftOutcome::Refused, false, "Hiba az értékben!"},
      {TimingMode::Frame, "99999999999", ShiftOutcome::Refused, false, "Hiba az értékben!"},
      {TimingMode::Time, "24:00:00,000", ShiftOutcome::Refused, false, "Túl nagy időt ütött be!"},
  };
  for (const Case& c : cases) {
    // The table is rebuilt for each case, so one case's effect cannot leak into the next.
    SubtitleTable table = TableWith(rows);
    const ShiftAllResult result = ShiftAllRows(table, c.mode, c.value, ShiftSign::Add);
    EXPECT_EQ(result.outcome, c.outcome) << c.value;
    EXPECT_EQ(result.NotShifted(), c.notShifted) << c.value;
    EXPECT_EQ(result.message.line1, c.line1) << c.value;
    EXPECT_EQ(table.CopyRows(), rows) << c.value;
  }
  SubtitleTable table = TableWith(rows);
  // The zero notice is an info message with an empty second line, unlike the error kind used for
  // refusals.
  EXPECT_EQ(ShiftAllRows(table, TimingMode::Frame, "0", ShiftSign::Add).message,
            (Message{"Felhívás", MessageKind::info, "0-val nem lenne értelme módosítani!", ""}));
}

// The gauge callback is called only when its value changes, once per hundredth of the rows, and
// never goes past 100.
TEST(ShiftAllRows, moves_the_gauge_once_per_hundredth_of_the_rows) {
  std::vector<SubtitleRow> rows(250, SubtitleRow{1, "10", "20", ""});
  SubtitleTable table = TableWith(rows);
  std::vector<int> shown;
  ShiftAllRows(table, TimingMode::Frame, "1", ShiftSign::Add, [&](int gauge) { shown.push_back(gauge); });
  ASSERT_EQ(shown.size(), 100u);  // 250 rows: divisor 2, values 1 … 125 shown as 1 … 100
  EXPECT_EQ(shown.front(), 1);
  EXPECT_EQ(shown.back(), 100);
  // Every step raises the gauge by exactly one.
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i], shown[i - 1] + 1);

  // With 99 rows a hundredth is less than one row, so no call is expected.
  SubtitleTable small = TableWith(std::vector<SubtitleRow>(99, SubtitleRow{1, "10", "20", ""}));
  shown.clear();
  ShiftAllRows(small, TimingMode::Frame, "1", ShiftSign::Add, [&](int gauge) { shown.push_back(gauge); });
  EXPECT_TRUE(shown.empty());  // fewer than 100 rows: the gauge stays at 0
}

}  // namespace
}  // namespace lumora
