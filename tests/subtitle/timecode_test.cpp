/*
 * Tests the conversions between "HH:MM:SS,mmm" time codes and milliseconds, and the shift of a
 * time code by an offset. TimeCodeToMillis reads fixed digit positions and gives nullopt for a
 * short text or a non-digit. MillisToTimeCode pads each field. OffsetTimeValue subtracts the
 * offset, so a positive one moves the time earlier, and it clamps the result between 00:00:00,000
 * and 24:00:00,000.
 */
#include "subtitle/timecode.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(TimeCodeToMillis, reads_every_digit_position) {
  // 1·3'600'000 + 2·60'000 + 3·1000 + 4 = 3'723'004.
  EXPECT_EQ(TimeCodeToMillis("01:02:03,004"), 3'723'004);
  EXPECT_EQ(TimeCodeToMillis("00:00:00,000"), 0);
  // 99·3'600'000 + 59·60'000 + 59·1000 + 999 = 359'999'999, the largest value two hour digits can
  // hold.
  EXPECT_EQ(TimeCodeToMillis("99:59:59,999"), 359'999'999);
  // The separators are not looked at by the conversion, only by the checks.
  EXPECT_EQ(TimeCodeToMillis("00x00x01x500"), 1500);
}

TEST(TimeCodeToMillis, refuses_short_texts_and_non_digits) {
  // Eleven characters instead of twelve is refused.
  EXPECT_EQ(TimeCodeToMillis("1:02:03,456"), std::nullopt);
  EXPECT_EQ(TimeCodeToMillis(""), std::nullopt);
  EXPECT_EQ(TimeCodeToMillis("00:0a:00,000"), std::nullopt);
}

TEST(MillisToTimeCode, pads_and_splits) {
  EXPECT_EQ(MillisToTimeCode(3'723'004), "01:02:03,004");
  EXPECT_EQ(MillisToTimeCode(0), "00:00:00,000");
  // Hours above 99 are written with as many digits as they need.
  EXPECT_EQ(MillisToTimeCode(100 * 3'600'000LL), "100:00:00,000");
}

TEST(OffsetTimeValue, moves_back_and_clamps_to_the_day) {
  EXPECT_EQ(OffsetTimeValue("00:00:10,000", 2500), "00:00:07,500");
  EXPECT_EQ(OffsetTimeValue("00:00:10,000", -2500), "00:00:12,500");
  // 1000 − 2000 would fall below zero, so the result is clamped to 00:00:00,000.
  EXPECT_EQ(OffsetTimeValue("00:00:01,000", 2000), "00:00:00,000");
  EXPECT_EQ(OffsetTimeValue("23:59:59,000", -2000), "24:00:00,000");
  EXPECT_EQ(OffsetTimeValue("23:59:59,000", -1000), "24:00:00,000");
  EXPECT_EQ(OffsetTimeValue("bad", 0), std::nullopt);
}

}  // namespace
}  // namespace lumora
