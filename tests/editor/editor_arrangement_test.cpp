/*
 * Tests the editor's layout helpers: the extra height for a screen size, whether the grid offers a
 * scroll bar for a row count, and where PlaceInRoom puts a control given its flags and the room
 * values.
 */
#include "editor/editor_arrangement.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(EditorArrangement, extra_height_follows_the_screen) {
  EXPECT_EQ(ExtraHeight1024(1024, 768), 26);
  EXPECT_EQ(ExtraHeight1024(1280, 1024), 28);
  EXPECT_EQ(ExtraHeight1024(1280, 768), 0);  // larger in one direction only
  EXPECT_EQ(ExtraHeight1024(1100, 700), 0);
}

TEST(EditorArrangement, scroll_bar_only_past_the_rows_shown) {
  // 1024x768 shows 15 rows and 800x600 shows 10, so one more row brings the scroll bar; with no
  // layout mode the answer is empty.
  EXPECT_EQ(ScrollBarOffered(LayoutMode::Layout1024x768, 15), false);
  EXPECT_EQ(ScrollBarOffered(LayoutMode::Layout1024x768, 16), true);
  EXPECT_EQ(ScrollBarOffered(LayoutMode::Layout800x600, 10), false);
  EXPECT_EQ(ScrollBarOffered(LayoutMode::Layout800x600, 11), true);
  EXPECT_EQ(ScrollBarOffered(LayoutMode::None, 100), std::nullopt);
}

// With room 20, 26 and 8, kBelowMenu adds 20 to the top, kDownByExtra adds 26 to the top,
// kTallerByExtra adds 26 to the height, and kLeftByNarrowing and kNarrowerByNarrowing take 8 from
// the left or the width.
TEST(EditorArrangement, a_place_gives_only_what_its_flags_say) {
  const EditorRoom room{20, 26, 8};
  const struct {
    unsigned give;
    PlaceRect expected;
  } cases[] = {
      {kFixed, {100, 50, 200, 30}},
      {kBelowMenu, {100, 70, 200, 30}},
      {kBelowMenu | kDownByExtra, {100, 96, 200, 30}},
      {kBelowMenu | kTallerByExtra, {100, 70, 200, 56}},
      {kLeftByNarrowing, {92, 50, 200, 30}},
      {kBelowMenu | kNarrowerByNarrowing, {100, 70, 192, 30}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlaceInRoom({"x", 100, 50, 200, 30, c.give}, room), c.expected) << c.give;
  }
}

}  // namespace
}  // namespace lumora
