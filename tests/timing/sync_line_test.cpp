/*
 * Tests the line fitting behind point sync. FitLine turns points into a line whose speed is the
 * fraction speed ÷ denominator and whose offset is kept multiplied by the denominator. LineValues
 * rounds that line's value half up and marks results that pass zero or the ceiling.
 * FindRateMismatch names a pair of frame rates whose ratio lies within a thousandth of the speed,
 * and the text helpers format speed, offset and amounts with a decimal comma.
 */
#include "timing/sync_line.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "subtitle/frame_rate.h"
#include "timing/time_shift.h"

namespace lumora {
namespace {

TEST(FitLine, is_exact_through_two_points_and_through_points_on_one_line) {
  struct Case {
    const char* what;
    std::vector<FitPoint> points;
    FittedLine line;
  };
  // Each expected line is {speed, denominator, offset} in lowest terms; the offset is scaled by
  // the denominator, so 3125000 over 3125 is a shift of 1000, and the three collinear points rise
  // 2000 per 3000 for 2 ÷ 3 with an offset of 100 × 3.
  const Case cases[] = {
      {"a shift", {{1000, 2500}, {60000, 61500}}, {1, 1, 1500}},
      {"a shift, points given last first", {{60000, 61500}, {1000, 2500}}, {1, 1, 1500}},
      // 25 fps played at 23,976: every value × 23976 ÷ 25000 = 2997 ÷ 3125.
      {"25 -> 23,976", {{25000, 23976}, {3600000, 3452544}}, {2997, 3125, 0}},
      {"25 -> 23,976 and a shift", {{25000, 24976}, {3600000, 3453544}}, {2997, 3125, 3125000}},
      {"three points on one line", {{0, 100}, {3000, 2100}, {6000, 4100}}, {2, 3, 300}},
      {"the largest values", {{0, 0}, {kLargestFitValue, kLargestFitValue}}, {1, 1, 0}},
      {"the steepest line", {{0, 0}, {1, kLargestFitValue}}, {kLargestFitValue, 1, 0}},
      {"the flattest line", {{0, 0}, {kLargestFitValue, 1}}, {1, kLargestFitValue, 0}},
  };
  for (const Case& c : cases) {
    const LineFit fit = FitLine(c.points);
    EXPECT_EQ(fit.outcome, FitOutcome::Fitted) << c.what;
    EXPECT_EQ(fit.line, c.line) << c.what;
  }
}

TEST(FitLine, takes_least_squares_through_noisy_points) {
  struct Case {
    std::vector<FitPoint> points;
    FittedLine line;
  };
  // For the first case the least-squares slope is 2000000 ÷ 2000000 = 1 and the offset is 1003.33
  // − 1000 = 10 ÷ 3, stored with denominator 1 as 3.
  const Case cases[] = {
      // Speed 1, offset 10 ÷ 3 to the nearest whole unit.
      {{{0, 0}, {1000, 1010}, {2000, 2000}}, {1, 1, 3}},
      // The exact speed, 3913672699 ÷ 3753413200, has a denominator past 2^31: its nearest
      // convergent within the limit stands for it.
      {{{61000, 63600}, {1802000, 1879003}, {3598000, 3751620}}, {744269928, 713793101, 13005382508}},
  };
  for (const Case& c : cases) {
    const LineFit fit = FitLine(c.points);
    EXPECT_EQ(fit.outcome, FitOutcome::Fitted);
    EXPECT_EQ(fit.line, c.line);
  }
}

TEST(FitLine, refuses_equal_start_values_and_a_speed_of_zero_or_below) {
  struct Case {
    std::vector<FitPoint> points;
    FitOutcome outcome;
  };
  // A flat pair counts as no positive speed, just as a falling one does.
  const Case cases[] = {
      {{{1000, 0}, {1000, 500}}, FitOutcome::SameStartValue},
      {{{1000, 0}, {1000, 500}, {1000, 900}}, FitOutcome::SameStartValue},
      {{{1000, 2000}, {2000, 1000}}, FitOutcome::NoPositiveSpeed},
      {{{1000, 500}, {2000, 500}}, FitOutcome::NoPositiveSpeed},
      // Rising pairs, but falling as a whole.
      {{{0, 100}, {10, 110}, {1000, 0}, {1010, 5}}, FitOutcome::NoPositiveSpeed},
  };
  for (const Case& c : cases) EXPECT_EQ(FitLine(c.points).outcome, c.outcome);
}

// floor((2 × speed × value + 2 × offset + denominator) ÷ (2 × denominator)) by long division,
// held as LineValues holds it.
std::int64_t RoundedByDivision(const FittedLine& line, std::int64_t value, std::int64_t ceiling) {
  // WideInt keeps the products of large speeds, values and ±2^61 offsets from wrapping, so the
  // reference does not share LineValues' own arithmetic.
  const WideInt numerator =
      WideInt::Product(2 * line.speed, value) + WideInt::Product(2, line.offset) + WideInt(line.denominator);
  const std::int64_t result = numerator.DividedBy(2 * line.denominator).quotient.Clamped();
  // Anything below zero collapses to −1 and anything above the ceiling to ceiling + 1, the two
  // marks LineValues gives for a value pushed past the floor or the ceiling.
  return result < 0 ? -1 : std::min(result, ceiling + 1);
}

TEST(LineValues, rounds_halves_up_and_marks_what_passes_the_floor_or_the_ceiling) {
  struct Case {
    FittedLine line;
    std::int64_t value;
    std::int64_t result;
  };
  const std::int64_t ceiling = kMillisPerDay;
  // With {1, 1, −1000} the value 999 maps to −1 and is marked, while 1000 maps to exactly 0 and is
  // not; with {1, 2, −2} at 0 the reference is floor((0 − 4 + 2) ÷ 4) = −1.
  const Case cases[] = {
      {{1, 2, 0}, 1, 1},  // 0.5
      {{1, 2, 0}, 2, 1},
      {{1, 2, 0}, 3, 2},   // 1.5
      {{1, 2, -1}, 0, 0},  // -0.5 rounds up to 0: not below the floor
      {{1, 2, -2}, 0, -1},
      {{1, 1, -1000}, 999, -1},
      {{1, 1, -1000}, 1000, 0},
      {{1, 1, 0}, kMillisPerDay, kMillisPerDay},
      {{1, 1, 1}, kMillisPerDay, kMillisPerDay + 1},
      {{1, 2, 0}, 2 * kMillisPerDay + 1, kMillisPerDay + 1},  // ceiling + 0.5
      {{3125, 2997, 0}, 999'999'999'999, kMillisPerDay + 1},  // a frame field's largest value
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineValues(c.line, ceiling)(c.value), c.result)
        << c.line.speed << "/" << c.line.denominator << " " << c.line.offset << " at " << c.value;
  }
}

TEST(LineValues, agrees_with_long_division_over_the_whole_range) {
  const FittedLine lines[] = {
      {1, 1, 1500},
      {2997, 3125, 0},
      {3125, 2997, -7'000'000},
      {744269928, 713793101, 13005382508},
      {kLargestFitValue, 1, -(std::int64_t{1} << 61)},
      {1, kLargestFitValue, std::int64_t{1} << 61},
      {7, 2, -3},
  };
  // Both modes' ceilings are tried, and the lines include extreme speeds with offsets of ±2^61;
  // the stride of 99991 steps from 0 to 400 million in about 4000 values per line.
  for (const TimingMode mode : {TimingMode::Time, TimingMode::Frame}) {
    const std::int64_t ceiling = MovedValueCeiling(mode);
    for (const FittedLine& line : lines) {
      const LineValues values(line, ceiling);
      for (std::int64_t value = 0; value < 400'000'000; value += 99'991) {
        ASSERT_EQ(values(value), RoundedByDivision(line, value, ceiling))
            << line.speed << "/" << line.denominator << " " << line.offset << " at " << value;
      }
    }
  }
}

TEST(FindRateMismatch, names_the_nearest_rate_change_within_a_thousandth) {
  struct Case {
    FittedLine line;
    std::optional<RatePair> rates;
  };
  // The speed is compared with each pair's ratio of new rate to old rate: 2997 ÷ 3125 = 0.95904 =
  // 23,976 ÷ 25, and 1249 ÷ 1250 = 0.9992 = 29,976 ÷ 30.
  const Case cases[] = {
      {{2997, 3125, 0}, RatePair{"25", "23,976"}},
      {{3125, 2997, 0}, RatePair{"23,976", "25"}},
      {{744269928, 713793101, 0}, RatePair{"23,976", "25"}},  // the noisy fit above
      {{1001, 500, 0}, RatePair{"15", "30"}},                 // 2.002: 0.1 % past 30 ÷ 15
      {{2003, 1000, 0}, std::nullopt},                        // 2.003: beyond
      {{999, 500, 0}, RatePair{"15", "29,976"}},              // 1.998: both within, this one nearer
      {{5, 4, 0}, RatePair{"20", "25"}},                      // as 30 ÷ 24: the list's first pair
      {{1249, 1250, 0}, RatePair{"30", "29,976"}},
      // A pure shift is no mismatch, though 29,976 ÷ 30 lies within 0.1 % of it.
      {{1, 1, 5000}, std::nullopt},
      {{10003, 10000, 0}, std::nullopt},  // nearer 1 than 30 ÷ 29,976
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindRateMismatch(c.line, kFpsChoices), c.rates) << c.line.speed << "/" << c.line.denominator;
  }
  // The window's list, new rates and all; texts that are no rate are passed over.
  const std::array<std::string_view, 4> offered = {"", "25", "nem szám", "12,5"};
  // A speed of 1 ÷ 2 matches 12,5 ÷ 25; the empty text and the non-number are skipped rather than
  // refused.
  EXPECT_EQ(FindRateMismatch({1, 2, 0}, offered), (RatePair{"25", "12,5"}));
  EXPECT_EQ(RateMismatchText({"25", "23,976"}), "Valószínűleg 25 → 23,976 FPS eltérés");
}

TEST(SyncTexts, speed_offset_and_amounts) {
  // Speeds are shown to six decimals with the last digit rounded: 2 ÷ 3 gives 0,666667 and 3125 ÷
  // 2997 gives 1,042709.
  EXPECT_EQ(SpeedText({1, 1, 0}), "1,000000");
  EXPECT_EQ(SpeedText({3125, 2997, 0}), "1,042709");
  EXPECT_EQ(SpeedText({2997, 3125, 0}), "0,959040");
  EXPECT_EQ(SpeedText({1, 3, 0}), "0,333333");
  EXPECT_EQ(SpeedText({2, 3, 0}), "0,666667");
  EXPECT_EQ(OffsetText(TimingMode::Time, {1, 1, 1500}), "+00:00:01,500");
  EXPECT_EQ(OffsetText(TimingMode::Time, {1, 1, -250}), "-00:00:00,250");
  EXPECT_EQ(OffsetText(TimingMode::Time, {2997, 3125, 3125000}), "+00:00:01,000");
  EXPECT_EQ(OffsetText(TimingMode::Frame, {1, 2, -1}), "+0");  // -0.5, halves up
  EXPECT_EQ(OffsetText(TimingMode::Frame, {1, 2, -3}), "-1");  // -1.5
  // Time amounts do not stop at 99 hours: 360000000 ms prints as 100 hours.
  EXPECT_EQ(AmountText(TimingMode::Time, 360'000'000), "100:00:00,000");
  EXPECT_EQ(AmountText(TimingMode::Frame, 45), "45");
}

}  // namespace
}  // namespace lumora
