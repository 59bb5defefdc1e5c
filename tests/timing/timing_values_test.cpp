/*
 * Tests the value texts and the exact arithmetic used to convert timing values. FrameValueText and
 * TimeValueText write clamped numbers as cell text, and StrictTimeCodeToMillis reads a timecode
 * back. RateScale converts a count between two frame rates, and the test compares it with an exact
 * fraction and with ScaleExactly's clamping. WideInt, MultiplyWide and ExactDivisor, the
 * wide-integer helpers, are checked directly against products and quotients that need more than 64
 * bits.
 */
#include "timing/timing_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_tables.h"

namespace lumora {
namespace {

TEST(ValueText, writes_frames_like_plain_decimal_and_clamps) {
  // Powers of ten up to 10^11 are tested with their neighbours and the all-nines value below the
  // next power. For power 10 the values are 9, 10, 11 and 99.
  for (Frames power = 1; power <= 100'000'000'000; power *= 10) {
    for (Frames value : {power - 1, power, power + 1, 9 * power + power - 1}) {
      EXPECT_EQ(FrameValueText(value).View(), std::to_string(value));
    }
  }
  // A prime step samples the whole six-digit range and a little beyond it.
  for (Frames value = 0; value < 2'000'000; value += 997)
    EXPECT_EQ(FrameValueText(value).View(), std::to_string(value));
  // A negative count is written as "0". One past kLargestFrameValue is held at twelve nines.
  EXPECT_EQ(FrameValueText(-5).View(), "0");
  EXPECT_EQ(FrameValueText(kLargestFrameValue + 1).View(), "999999999999");
}

TEST(ValueText, writes_and_reads_back_every_kind_of_time) {
  // Every sampled value is written, compared with MillisToTimeCode and read back to the same
  // number, so writing and strict reading agree over the whole range.
  for (Millis millis = 0; millis <= kLargestTimeValue; millis += 9'973) {
    const ValueText text = TimeValueText(millis);
    ASSERT_EQ(text.View(), MillisToTimeCode(millis));
    ASSERT_EQ(StrictTimeCodeToMillis(text.View()), millis);
  }
  EXPECT_EQ(TimeValueText(-1).View(), "00:00:00,000");
  // Above the range, the text is held at the largest two-digit-hour timecode. A full day is
  // written as 24:00:00,000, not wrapped to zero.
  EXPECT_EQ(TimeValueText(kLargestTimeValue + 1).View(), "99:59:59,999");
  EXPECT_EQ(TimeValueText(kMillisPerDay).View(), "24:00:00,000");
}

TEST(StrictTimeCodeToMillis, refuses_anything_but_a_whole_timecode) {
  // Each bad text breaks one rule: trailing space, one-digit hour, dot or semicolon separators,
  // letters, a misplaced comma or a non-ASCII character.
  for (const char* bad : {"", "00:00:01,000 ", "0:00:01,000", "00:00:01.000", "00.00:01,000", "00:00;01,000",
                          "0a:00:01,000", "00:00:01,00/", "00:00:01,:00", "00:0é:01,00", "xx:xx:xx,xxx"}) {
    EXPECT_EQ(StrictTimeCodeToMillis(bad), std::nullopt) << bad;
  }
  // 1 h (3,600,000) + 2 min (120,000) + 3 s (3,000) + 4 ms gives 3,723,004.
  EXPECT_EQ(StrictTimeCodeToMillis("01:02:03,004"), 3'723'004);
}

// Scaling from one rate to another multiplies by to/from. As fractions this is
// to.numerator·from.denominator over to.denominator·from.numerator, and every pair of offered
// rates must match that floor exactly.
TEST(RateScale, is_exact_for_every_pair_of_offered_rates) {
  for (std::string_view fromText : kFpsChoices) {
    for (std::string_view toText : kFpsChoices) {
      const FrameRate from = *ParseFrameRate(fromText);
      const FrameRate to = *ParseFrameRate(toText);
      const RateScale scale(from, to);
      const std::int64_t multiplier = to.numerator * from.denominator;
      const std::int64_t divisor = to.denominator * from.numerator;
      for (std::int64_t value = 0; value < 400'000'000; value += 104'729) {
        // Whole divisors and the remainder's share; the offered rates keep both below 2^25, so the
        // remainder times the multiplier stays far inside 64 bits.
        const std::int64_t exact = value / divisor * multiplier + value % divisor * multiplier / divisor;
        ASSERT_EQ(scale(value), exact) << fromText << "->" << toText << " " << value;
      }
    }
  }
  // 5000 frames at 15 become 5000 × 23,976 / 15 = 7992 exactly.
  EXPECT_EQ(RateScale(Rate("15"), Rate("23,976"))(5000), 7992);
  // 1001 ms at 23,976 fps is 23.999976 frames, and the floor gives 23.
  EXPECT_EQ(RateScale(kMillisecondRate, Rate("23,976"))(1001), 23);
  // 26 frames at 25 fps are 26 × 40 ms = 1040 ms.
  EXPECT_EQ(RateScale(Rate("25"), kMillisecondRate)(26), 1040);
  // Doubling the largest frame value gives 1,999,999,999,998.
  EXPECT_EQ(RateScale(Rate("15"), Rate("30"))(kLargestFrameValue), 1'999'999'999'998);
  EXPECT_EQ(RateScale(Rate("15"), Rate("29,976"))(kLargestFrameValue), 1'998'399'999'998);  // past 2^53
  // The largest rates a text can give: products past 64 bits.
  const RateScale extreme(Rate("0,000001"), Rate("999999,999999"));
  // 10^6 × 999999999999 still fits in 64 bits. The same scaling of the largest frame value does
  // not, and it is held at INT64_MAX.
  EXPECT_EQ(extreme(1'000'000), 999'999'999'999'000'000);
  EXPECT_EQ(extreme(kLargestFrameValue), INT64_MAX);
}

// ScaleExactly computes value·multiplier/divisor with a product wider than 64 bits and holds
// results at INT64_MAX. For example, 7 × 3 / 2 = 10.5 gives 10, and 10^24 / 10^6 fits as 10^18.
TEST(ScaleExactly, is_exact_past_64_bits_and_clamps_beyond) {
  struct Case {
    std::int64_t value, multiplier, divisor, scaled;
  };
  const Case cases[] = {
      {7, 3, 2, 10},
      {1'000'000'000'000, 1'000'000'000'000, 1'000'000, 1'000'000'000'000'000'000},
      {123'456'789'012, 987'654'321'098, 1'000'003, 121'932'265'339'789'866},
      {INT64_MAX, 1000, 1000, INT64_MAX},
      {INT64_MAX, INT64_MAX, INT64_MAX, INT64_MAX},
      {INT64_MAX, 3, 2, INT64_MAX},               // the quotient needs the 64th bit
      {std::int64_t{1} << 62, 12, 3, INT64_MAX},  // 2^64: beyond 64 bits
      {0, INT64_MAX, 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleExactly(c.value, c.multiplier, c.divisor), c.scaled) << c.value << " " << c.multiplier;
  }
  // (2^64 − 1)² = 2^128 − 2^65 + 1, so the high word is 2^64 − 2 and the low word is 1.
  const WideProduct largest = MultiplyWide(UINT64_MAX, UINT64_MAX);  // 2^128 - 2^65 + 1
  EXPECT_EQ(largest.high, UINT64_MAX - 1);
  EXPECT_EQ(largest.low, 1u);
}

// Division floors toward minus infinity, the quotient is clamped to 64 bits, and the remainder
// stays a full WideInt. For −21 ÷ 4 that is −6 remainder 3, because −6 × 4 + 3 = −21.
TEST(WideInt, products_sums_and_floor_division_past_64_bits) {
  constexpr std::int64_t k2to40 = std::int64_t{1} << 40;
  constexpr std::int64_t k2to62 = std::int64_t{1} << 62;
  struct Case {
    WideInt dividend;
    std::int64_t divisor;
    std::int64_t quotient;  // floor, held at the ends of 64 bits
    std::int64_t remainder;
  };
  const Case cases[] = {
      {WideInt::Product(INT64_MAX, INT64_MAX), INT64_MAX, INT64_MAX, 0},
      {WideInt::Product(-7, 3), 4, -6, 3},  // floor, not truncation
      {WideInt::Product(-8, 1), 4, -2, 0},
      {WideInt::Product(7, -3) - WideInt(1), 11, -2, 0},
      {WideInt::Product(k2to62, 8), 3, INT64_MAX, 2},  // 2^65 ÷ 3 needs more than 64 bits
      {WideInt::Product(k2to40, k2to40) - WideInt(1), k2to40, k2to40 - 1, k2to40 - 1},
      {WideInt::Product(-k2to40, k2to40).Times(-3), k2to40, 3 * k2to40, 0},
      {WideInt::Product(-k2to62, 4), 1, INT64_MIN, 0},  // -2^64
  };
  for (const Case& c : cases) {
    const WideInt::Division division = c.dividend.DividedBy(c.divisor);
    EXPECT_EQ(division.quotient.Clamped(), c.quotient) << c.divisor;
    EXPECT_EQ(division.remainder, WideInt(c.remainder)) << c.divisor;
  }
  // Products beyond either end of 64 bits still compare correctly against the 64-bit limits.
  EXPECT_LT(WideInt::Product(-k2to62, k2to62), WideInt(INT64_MIN));
  EXPECT_GT(WideInt::Product(k2to62, 2), WideInt(INT64_MAX));
  // 2^64 leaves a zero low word.
  EXPECT_EQ(WideInt::Product(k2to62, 4).LowWord(), 0u);
}

// ExactDivisor must give the built-in quotient for any numerator below 2^63.
TEST(ExactDivisor, matches_division_below_2_to_the_63) {
  constexpr std::uint64_t kTop = (1ULL << 63) - 1;
  for (const std::uint64_t divisor :
       {1ULL, 2ULL, 3ULL, 7ULL, 6250ULL, 1'000'003ULL, (1ULL << 32) + 1, (1ULL << 62) + 1}) {
    const ExactDivisor exact(divisor);
    // The fixed numerators are 0, 2^63 − 1, the largest multiple of the divisor not above it, and
    // one less than that multiple.
    std::vector<std::uint64_t> numerators = {0, kTop, kTop - kTop % divisor, kTop - kTop % divisor - 1};
    // n = n·3 + 7 grows roughly geometrically, so about forty samples reach 2^61.
    for (std::uint64_t n = 1; n < (1ULL << 61); n = n * 3 + 7) {
      // Multiples and their neighbours are where a quotient off by one would show.
      const std::uint64_t multiple = n - n % divisor;
      for (const std::uint64_t numerator : {n, multiple, multiple + divisor - 1, multiple + divisor})
        numerators.push_back(numerator);
    }
    for (const std::uint64_t numerator : numerators) {
      ASSERT_EQ(exact.Divide(numerator), numerator / divisor) << numerator << " / " << divisor;
    }
  }
}

}  // namespace
}  // namespace lumora
