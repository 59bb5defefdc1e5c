/*
 * Tests the readers that classify a subtitle file from its first line and parse its counter and
 * time lines. ParseWholeNumber decides what counts as a number, DetectFormat picks the layout and
 * timing mode from the first line alone, and ReadSrtTimeLine and ReadTimeRangeLine turn a time
 * line into start and end texts in the "hh:mm:ss,mmm" form. These readers work by fixed columns,
 * so most cases change one column or the line's length. The last test covers the helpers that
 * shorten texts and replace line-break tags for messages.
 */
#include "subtitle/format_detect.h"

#include <gtest/gtest.h>

#include "subtitle/timing_mode.h"
#include "subtitle/whole_number.h"

namespace lumora {
namespace {

TEST(WholeNumber, follows_the_counter_line_rule) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  };
  // Hexadecimal is taken as a 32-bit two's-complement value, so "$FFFFFFFF" gives -1, while
  // "$100000000" needs 33 bits and is rejected. The minimum is written as -2147483647 - 1 because
  // the literal 2147483648 does not fit in an int.
  const Case cases[] = {
      {"1", 1},
      {"0042", 42},
      {"   7", 7},  // leading blanks
      {"+5", 5},
      {"-5", -5},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"$1F", 31},
      {"x1f", 31},
      {"X1F", 31},
      {"0x10", 16},
      {"0X10", 16},
      {"-$10", -16},
      {"$FFFFFFFF", -1},  // hexadecimal fills 32 bits
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"7 ", std::nullopt},   // a trailing blank
      {"\t7", std::nullopt},  // only blanks may lead
      {"1.0", std::nullopt},
      {"12a", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"$100000000", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"\xEF\xBB\xBF"
       "1",
       std::nullopt},  // what a byte-order mark would leave
  };
  // The quotes around the text make leading and trailing blanks visible in a failure message.
  for (const Case& c : cases) EXPECT_EQ(ParseWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(DetectFormat, recognises_each_layout_by_its_first_line) {
  using K = FormatKind;
  EXPECT_EQ(DetectFormat("{1}{25}Szia"), (DetectedFormat{K::SubFrames, TimingMode::Frame}));
  // A lone "{" is already enough for the frame layout.
  EXPECT_EQ(DetectFormat("{"), (DetectedFormat{K::SubFrames, TimingMode::Frame}));
  EXPECT_EQ(DetectFormat("12"), (DetectedFormat{K::SrtBlocks, TimingMode::Time}));
  EXPECT_EQ(DetectFormat("00:00:01.50,00:00:03.00"), (DetectedFormat{K::TimeRanges, TimingMode::Time}));
  // A time-range line is recognised by where its punctuation stands; the digits themselves are not
  // checked.
  EXPECT_EQ(DetectFormat("xx:xx:xx.xx,xx:xx:xx."), (DetectedFormat{K::TimeRanges, TimingMode::Time}));
  EXPECT_EQ(DetectFormat(""), std::nullopt);
  EXPECT_EQ(DetectFormat(" {1}{2}"), std::nullopt);
  // The counter line follows the whole-number rule, so a trailing blank makes "12 " unrecognised.
  EXPECT_EQ(DetectFormat("12 "), std::nullopt);
  // An SRT time line without its counter line above it is not recognised as any layout.
  EXPECT_EQ(DetectFormat("00:00:01,500 --> 00:00:03,000"), std::nullopt);
  EXPECT_EQ(DetectFormat("[INFORMATION]"), std::nullopt);
  EXPECT_EQ(DetectFormat("00:00:01.50,00:00:03"), std::nullopt);  // column 21 missing
  EXPECT_EQ(ToText(K::SubFrames), "1");
  EXPECT_EQ(ToText(K::SrtBlocks), "2");
  EXPECT_EQ(ToText(K::NoneRecognised), "3");
  EXPECT_EQ(ToText(K::TimeRanges), "4");
}

TEST(SrtTimeLine, reads_values_and_zeroes_bad_ones) {
  struct Case {
    const char* line;
    const char* start;  // nullptr: not a time line
    const char* end;
  };
  // An out-of-range value zeroes only its own side rather than rejecting the line. For example,
  // hour 25 and minute 60 each become 00:00:00,000, and 24:00:00,000 is the highest value kept.
  // The line is rejected only when a checked column breaks the pattern: '.' before the
  // milliseconds, an arrow of the wrong length, or a line that is too short.
  const Case cases[] = {
      {"00:01:02,003 --> 01:02:03,456", "00:01:02,003", "01:02:03,456"},
      {"00:01:02:003 --> 01:02:03:456", "00:01:02,003", "01:02:03,456"},  // ":" before the milliseconds
      {"00:01:02,003x-->x01:02:03,456", "00:01:02,003", "01:02:03,456"},  // columns 13 and 17 not examined
      {"25:00:00,000 --> 00:60:00,000", "00:00:00,000", "00:00:00,000"},  // hour 25, minute 60
      {"24:00:00,000 --> 24:00:00:000", "24:00:00,000", "24:00:00,000"},  // the shift's ceiling
      {"24:00:00,001 --> 24:01:00,000", "00:00:00,000", "00:00:00,000"},
      {"00:00:0a,000 --> 00:00:02,000", "00:00:00,000", "00:00:02,000"},
      {"00:00:01,000 --> 00:00:02,0", "00:00:01,000", "00:00:00,000"},  // end cut short
      {"00:00:01,000 --> 00:00:02,", "00:00:01,000", "00:00:00,000"},
      {"00:00:01,000 --> 00:00:02", nullptr, nullptr},  // column 26 missing
      {"00:00:01.000 --> 00:00:02,000", nullptr, nullptr},
      {"00:00:01,000 -> 00:00:02,000", nullptr, nullptr},
      {"", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const auto pair = ReadSrtTimeLine(c.line);
    if (c.start == nullptr) {
      EXPECT_FALSE(pair) << c.line;
      continue;
    }
    ASSERT_TRUE(pair) << c.line;
    EXPECT_EQ(pair->start, c.start) << c.line;
    EXPECT_EQ(pair->end, c.end) << c.line;
  }
}

TEST(SrtTimeLine, counts_columns_in_characters) {
  // A non-breaking space where the blank stands: the columns after it still line up.
  const auto pair = ReadSrtTimeLine("00:00:01,000\u00A0-->\u00A000:00:02,000");
  ASSERT_TRUE(pair);
  EXPECT_EQ(pair->end, "00:00:02,000");
  // The '>' of the arrow is replaced by U+2192, and the line is rejected, so arrow characters are
  // compared one by one.
  EXPECT_FALSE(ReadSrtTimeLine("00:00:01,000 -\u2192 00:00:02,000"));
}

TEST(TimeRangeLine, turns_hundredths_into_milliseconds_without_range_checks) {
  const auto pair = ReadTimeRangeLine("00:00:01.50,00:00:03.07");
  ASSERT_TRUE(pair);
  EXPECT_EQ(pair->start, "00:00:01,500");
  EXPECT_EQ(pair->end, "00:00:03,070");
  // Characters are only moved, not checked. The '.' becomes ',' and a 0 is appended after the
  // hundredths, so a one-character field "g" becomes "g0".
  const auto odd = ReadTimeRangeLine("99:99:99.99,ab:cd:ef.g");
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->start, "99:99:99,990");
  EXPECT_EQ(odd->end, "ab:cd:ef,g0");
  // The separators are checked even though the digits are not: a ',' where the start time's '.'
  // belongs fails the line.
  EXPECT_FALSE(ReadTimeRangeLine("00:00:01,50,00:00:03.07"));
}

TEST(MessageTexts, shorten_and_line_breaks) {
  // A twelve-character text keeps its first nine characters plus "...", counted in characters, so
  // nine two-byte ő letters are kept whole.
  EXPECT_EQ(ShortenForMessage("123456789012"), "123456789...");
  EXPECT_EQ(ShortenForMessage("őőőőőőőőőőőő"), "őőőőőőőőő...");
  EXPECT_EQ(BrToBar("Egy[br]Kettő[br]"), "Egy|Kettő|");
  // Only the complete lowercase "[br]" tag is replaced; "[BR]" and an unclosed "[br" stay as they
  // are.
  EXPECT_EQ(BrToBar("[BR] [br"), "[BR] [br");
}

}  // namespace
}  // namespace lumora
