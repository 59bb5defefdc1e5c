/*
 * Tests the startup rules: which window layout a screen size gets, how the first two command-line
 * arguments are joined into a path, and which paths open the subtitle editor. By these cases, a
 * width of 1024 or more gets the 1024x768 layout, 801 to 1023 gets 800x600 at any tested height,
 * and exactly 800 gets it only when 600 high. Less than 800 gets kicsi.
 */
#include "subtitle/startup_rules.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

struct ScreenCase {
  int width;
  int height;
  LayoutMode layout;
};

// Runs each ScreenCase through ChooseLayoutMode as one case of a parameterised test.
class ChooseLayoutModeTable : public testing::TestWithParam<ScreenCase> {};

TEST_P(ChooseLayoutModeTable, picks_the_arrangement_for_the_screen) {
  EXPECT_EQ(ChooseLayoutMode(GetParam().width, GetParam().height), GetParam().layout)
      << GetParam().width << "x" << GetParam().height;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ChooseLayoutModeTable,
    testing::Values(ScreenCase{1024, 768, LayoutMode::Layout1024x768},
                    ScreenCase{1920, 1080, LayoutMode::Layout1024x768},
                    ScreenCase{1024, 600, LayoutMode::Layout1024x768}, ScreenCase{800, 600, LayoutMode::Layout800x600},
                    ScreenCase{1000, 700, LayoutMode::Layout800x600}, ScreenCase{801, 480, LayoutMode::Layout800x600},
                    ScreenCase{640, 480, LayoutMode::kicsi}, ScreenCase{799, 600, LayoutMode::kicsi},
                    // exactly 800 wide but not 600 high matches no rule
                    ScreenCase{800, 480, LayoutMode::None}, ScreenCase{800, 1024, LayoutMode::None}));

TEST(StartupFile, joins_the_first_two_arguments_without_a_separator) {
  // The arguments are joined exactly as given, so a folder argument must bring its own trailing
  // slash.
  EXPECT_EQ(JoinStartupArguments("/film/a", "b.srt"), "/film/ab.srt");
  EXPECT_EQ(JoinStartupArguments("", ""), "");
  EXPECT_EQ(JoinStartupArguments("a.srt", ""), "a.srt");
}

TEST(StartupFile, opens_the_editor_only_for_lower_case_srt_and_sub) {
  EXPECT_TRUE(IsStartupSubtitle("/film/a.srt"));
  EXPECT_TRUE(IsStartupSubtitle("a.sub"));
  // Unlike SavedFormatForFileName, this extension test is case-sensitive.
  EXPECT_FALSE(IsStartupSubtitle("a.SRT"));
  EXPECT_FALSE(IsStartupSubtitle("a.txt"));
  EXPECT_FALSE(IsStartupSubtitle(".sr"));
  EXPECT_FALSE(IsStartupSubtitle(""));
}

}  // namespace
}  // namespace lumora
