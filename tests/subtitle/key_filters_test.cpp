/*
 * Tests the keystroke filters of the time and frame entry fields, the saved format of each timing
 * mode, and each mode's field rule and name. A time field takes digits, colon, comma and
 * backspace. A frame field takes only digits and backspace. The caret-aware variants also keep the
 * separators of the time text in place. FilterValueKey chooses the time or frame filter by mode.
 * SavedFormat, SavedFormatForFileName and FormatOfLayout each lead from a mode, a file name or a
 * read layout to one format entry, or to nullptr.
 */
#include "subtitle/key_filters.h"

#include <gtest/gtest.h>

#include "subtitle/subtitle_format.h"
#include "subtitle/timing_mode.h"

namespace lumora {
namespace {

TEST(KeyFilters, let_through_their_characters_only) {
  for (char32_t c = U'0'; c <= U'9'; ++c) {
    EXPECT_TRUE(FilterTimeKey(c));
    EXPECT_TRUE(FilterFrameKey(c));
  }
  EXPECT_TRUE(FilterTimeKey(U':'));
  EXPECT_TRUE(FilterTimeKey(U','));
  EXPECT_TRUE(FilterTimeKey(kBackspace));
  EXPECT_TRUE(FilterFrameKey(kBackspace));
  for (char32_t refused : {U'a', U'.', U'-', U' ', U'é'}) {
    EXPECT_FALSE(FilterTimeKey(refused));
    EXPECT_FALSE(FilterFrameKey(refused));
  }
  EXPECT_FALSE(FilterFrameKey(U':'));
  EXPECT_FALSE(FilterFrameKey(U','));
}

TEST(KeyFilters, backspace_never_deletes_a_separator) {
  // In the time text "00:00:00,000" the separators sit at 2, 5 and 8, so a backspace with the
  // caret at 3, 6 or 9 would remove one of them. Delete is refused at 2, 5 and 8 themselves.
  for (std::size_t caret : {3u, 6u, 9u}) EXPECT_FALSE(FilterTimeKeyAt(kBackspace, caret)) << caret;
  for (std::size_t caret : {0u, 1u, 4u, 12u}) EXPECT_TRUE(FilterTimeKeyAt(kBackspace, caret)) << caret;
  EXPECT_TRUE(FilterTimeKeyAt(U'5', 3));
  EXPECT_FALSE(FilterTimeKeyAt(U'x', 4));
  for (std::size_t caret : {2u, 5u, 8u}) EXPECT_FALSE(DeleteAllowedAt(caret)) << caret;
  EXPECT_TRUE(DeleteAllowedAt(3));
}

TEST(KeyFilters, a_value_field_filters_by_its_mode) {
  EXPECT_TRUE(FilterValueKey(TimingMode::Time, U':', 2));
  // In Time mode the caret-aware filter applies, so a backspace at caret 3 is refused here just as
  // FilterTimeKeyAt refuses it.
  EXPECT_FALSE(FilterValueKey(TimingMode::Time, kBackspace, 3));
  EXPECT_FALSE(FilterValueKey(TimingMode::Frame, U':', 2));
  EXPECT_TRUE(FilterValueKey(TimingMode::Frame, kBackspace, 3));
}

TEST(SubtitleFormat, each_mode_saves_in_one_format_that_its_extension_names) {
  EXPECT_EQ(SavedFormat(TimingMode::Time).extension, ".srt");
  EXPECT_EQ(SavedFormat(TimingMode::Time).writer, &WriteSrtFile);
  EXPECT_EQ(SavedFormat(TimingMode::Frame).extension, ".sub");
  EXPECT_EQ(SavedFormat(TimingMode::Frame).writer, &WriteSubFile);
  // The extension is matched without regard to case, and a bare "srt" with no dot names no format.
  EXPECT_EQ(SavedFormatForFileName("/a/film.SRT"), &SavedFormat(TimingMode::Time));
  EXPECT_EQ(SavedFormatForFileName("film.sub"), &SavedFormat(TimingMode::Frame));
  EXPECT_EQ(SavedFormatForFileName("film.txt"), nullptr);
  EXPECT_EQ(SavedFormatForFileName("srt"), nullptr);
  // Time ranges in a ".sub" file are read in Time mode and saved as SRT.
  const SubtitleFormat* ranges = FormatOfLayout(FormatKind::TimeRanges);
  ASSERT_NE(ranges, nullptr);
  EXPECT_EQ(ranges->mode, TimingMode::Time);
  EXPECT_EQ(ranges->writer, nullptr);
  EXPECT_EQ(FormatOfLayout(FormatKind::NoneRecognised), nullptr);
}

TEST(TimingModeRule, gives_the_fields_of_each_mode) {
  EXPECT_EQ(TimingModeRule(TimingMode::Time).shiftZeroText, "00:00:00,000");
  // 12 is the length of the time text "00:00:00,000", and 6 is as many digits as 999999, the frame
  // number that ParseFrameNumber accepts.
  EXPECT_EQ(TimingModeRule(TimingMode::Time).maxLength, 12u);
  EXPECT_EQ(TimingModeRule(TimingMode::Frame).shiftZeroText, "0");
  EXPECT_EQ(TimingModeRule(TimingMode::Frame).maxLength, 6u);
}

TEST(TimingModeText, names_each_mode_and_reads_only_those_names_back) {
  for (const TimingMode mode : {TimingMode::Frame, TimingMode::Time}) {
    EXPECT_EQ(ParseTimingMode(TimingModeText(mode)), mode);
  }
  EXPECT_EQ(TimingModeText(TimingMode::Time), "Time");
  // A name is read back only as TimingModeText spells it, so a lower-case spelling is refused.
  EXPECT_EQ(ParseTimingMode("time"), std::nullopt);
  EXPECT_EQ(ParseTimingMode(""), std::nullopt);
}

}  // namespace
}  // namespace lumora
