#include "quality/quality_fixes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "quality/quality_rules.h"
#include "subtitle/undo_history.h"
#include "tests/support/test_tables.h"

namespace lumora {

inline void PrintTo(const EndValueChange& c, std::ostream* os) {
  *os << "{row " << c.row << ": " << c.from << " -> " << c.to << "}";
}

namespace {

QualityRules FrameRules(const char* fps) { return {QualitySettings{}, TimingMode::Frame, Rate(fps)}; }

TEST(QualityFixes, overlaps_end_the_gap_before_the_next_start) {
  const SubtitleTable table = TableWith({
      {1, "00:00:01,000", "00:00:03,000", "a"},  // next starts at 2,500: ends at 2,420
      {2, "00:00:02,500", "00:00:04,000", "b"},  // ends at 3,870
      {3, "00:00:03,950", "00:00:05,000", "c"},  // the gap would end it before its start: ends at 3,990
      {4, "00:00:03,990", "00:00:06,000", "d"},  // the next starts before it starts: stays
      {5, "00:00:03,000", "00:00:08,000", "e"},  // the next is unreadable: stays
      {6, "x", "00:00:09,000", "f"},
      {7, "00:00:08,500", "00:00:09,500", "g"},  // the last row
  });
  const std::vector<EndValueChange> expected = {
      {0, "00:00:03,000", "00:00:02,420"},
      {1, "00:00:04,000", "00:00:03,870"},
      {2, "00:00:05,000", "00:00:03,990"},
  };
  EXPECT_EQ(PlanOverlapFix(table, QualityRules{}), expected);

  const SubtitleTable frames = TableWith({{1, "10", "60", "a"}, {2, "50", "80", "b"}, {3, "79", "90", "c"}});
  const std::vector<EndValueChange> expectedFrames = {{0, "60", "48"}, {1, "80", "77"}};
  EXPECT_EQ(PlanOverlapFix(frames, FrameRules("23,976")), expectedFrames);
  EXPECT_EQ(EndValueChangeText(expected[0]), "1. sor: 00:00:03,000 → 00:00:02,420");
}

TEST(QualityFixes, short_rows_last_the_shortest_duration_as_far_as_the_next_row_allows) {
  // 1 s at 23,976 is 23,976 frames: 24 whole frames last it.
  const SubtitleTable frames = TableWith({
      {1, "0", "10", "a"},     // ends at 24
      {2, "100", "110", "b"},  // the next starts at 120: ends the gap of 2 frames before it, at 118
      {3, "120", "200", "c"},  // long enough
      {4, "200", "201", "d"},  // the next starts right after it: cannot grow
      {5, "203", "203", "e"},  // no duration to lengthen
      {6, "300", "310", "f"},  // the last row: as long as the rule asks
  });
  const std::vector<EndValueChange> expected = {{0, "10", "24"}, {1, "110", "118"}, {5, "310", "324"}};
  EXPECT_EQ(PlanShortRowFix(frames, FrameRules("23,976")), expected);

  const SubtitleTable times =
      TableWith({{1, "00:00:01,000", "00:00:01,500", "a"}, {2, "00:00:02,000", "00:00:02,999", "b"}});
  const std::vector<EndValueChange> expectedTimes = {{0, "00:00:01,500", "00:00:01,920"},
                                                     {1, "00:00:02,999", "00:00:03,000"}};
  EXPECT_EQ(PlanShortRowFix(times, QualityRules{}), expectedTimes);
}

TEST(QualityFixes, a_fix_applies_as_one_undo_step_and_clears_its_findings) {
  SubtitleTable table = TableWith({{1, "00:00:01,000", "00:00:03,000", "a"},
                                   {2, "00:00:02,500", "00:00:04,000", "b"},
                                   {3, "00:00:03,950", "00:00:05,000", "c"}});
  UndoHistory history;
  table.SetJournal(&history);
  history.Clear();
  const std::vector<SubtitleRow> original = table.CopyRows();

  const std::vector<EndValueChange> plan = PlanOverlapFix(table, QualityRules{});
  ASSERT_EQ(plan.size(), 2u);
  EXPECT_EQ(ApplyEndValueChanges(table, plan), 2u);
  history.EndStep();
  for (const QualityFinding& f : CheckTable(table, QualityRules{})) EXPECT_NE(f.rule, QualityRule::Overlap);
  EXPECT_EQ(table.At(0).Befejezes, "00:00:02,420");

  EXPECT_TRUE(history.Undo(table).done);
  EXPECT_EQ(table.CopyRows(), original);
  EXPECT_FALSE(history.CanUndo());
  EXPECT_TRUE(history.Redo(table).done);
  EXPECT_EQ(table.At(1).Befejezes, "00:00:03,870");

  // A plan made before the row changed again leaves that row alone.
  table.SetBefejezesAt(2, "00:00:04,500");
  const std::vector<EndValueChange> stale = {{2, "00:00:05,000", "00:00:04,000"}, {9, "x", "y"}};
  EXPECT_EQ(ApplyEndValueChanges(table, stale), 0u);
  EXPECT_EQ(table.At(2).Befejezes, "00:00:04,500");
}

}  // namespace
}  // namespace lumora
