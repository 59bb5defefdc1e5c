/*
 * Tests planning and applying a sync. PlanPointSync checks the chosen points and rows and returns
 * a SyncPlan holding the fitted line, the largest error at the points, an optional frame-rate
 * change, the rows to touch and a preview. ApplySync, ApplyRateChange or ApplySyncPlan then write
 * that plan into the table. PlanSubtitleSync plans against another table, taking its values row
 * for row when no pairs are given or fitting a line through row pairs, and ApplySubtitleSync
 * writes the result. A refused plan carries a message whose caption and first line are checked.
 */
#include "timing/sync.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_tables.h"
#include "timing/frame_rate_change.h"
#include "timing/time_shift.h"

namespace lumora {
namespace {

TEST(PointSync, a_row_keeps_one_point_and_one_pair_the_newest) {
  // Points are {row index, value}; a second point for row 1 replaces the first one in its place,
  // so the order stays 1, 4 rather than the newer one moving to the end.
  std::vector<SyncPoint> points;
  PutPoint(points, {1, 100});
  PutPoint(points, {4, 400});
  PutPoint(points, {1, 150});
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].row, 1u);
  EXPECT_EQ(points[0].value, 150);
  EXPECT_EQ(points[1].value, 400);
  std::vector<RowPair> pairs;
  // A second pair for the same row of ours likewise replaces the first one.
  PutPair(pairs, {2, 3});
  PutPair(pairs, {2, 5});
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0].theirs, 5u);
}

TEST(PointSync, two_points_reproduce_a_shift_of_all_rows_exactly) {
  struct Case {
    TimingMode mode;
    std::vector<SubtitleRow> rows;
    std::vector<SyncPoint> points;
    const char* shift;
  };
  // In the time case, index 0 moves from 1000 to 2500 and index 2 from 5400123 to 5401623, both
  // +1500 ms; the frame case gives its points last first and adds 25 frames to both.
  const Case cases[] = {
      {TimingMode::Time,
       {{1, "00:00:01,000", "00:00:02,500", "egy"},
        {2, "00:10:00,000", "00:10:03,000", "kettő"},
        {3, "01:30:00,123", "01:30:04,000", "három"}},
       {{0, 2'500}, {2, 5'401'623}},
       "00:00:01,500"},
      {TimingMode::Frame,
       {{1, "25", "50", "egy"}, {2, "1000", "1100", "kettő"}, {3, "90000", "90075", "három"}},
       {{2, 90'025}, {0, 50}},
       "25"},
  };
  for (const Case& c : cases) {
    SubtitleTable synced = TableWith(c.rows);
    SubtitleTable shifted = TableWith(c.rows);
    const SyncPlan plan = PlanPointSync(synced, c.mode, c.points, {});
    ASSERT_TRUE(plan.check) << plan.check.message.line1;
    EXPECT_EQ(plan.largestError, 0);
    EXPECT_EQ(SpeedText(plan.line), "1,000000");
    EXPECT_EQ(OffsetText(c.mode, plan.line), std::string("+") + c.shift);
    EXPECT_FALSE(plan.rateChange);
    // ApplySync takes the plan's line and rows, and the result must match ShiftAllRows with the
    // same amount, row for row.
    const SyncApplied applied = ApplySync(synced, c.mode, plan.line, plan.rows);
    EXPECT_EQ(applied.rows, 3u);
    EXPECT_EQ(applied.held.rows, 0u);
    ShiftAllRows(shifted, c.mode, c.shift, ShiftSign::Add);
    EXPECT_EQ(synced.CopyRows(), shifted.CopyRows());
  }
}

// Frames counted at 25 fps on a 23,976 fps film: the line's speed is exactly 23976 ÷ 25000, the
// drift is named, and the offered frame-rate change gives the frame-rate window's values.
TEST(PointSync, a_25_to_23976_drift_is_named_and_applied_as_that_frame_rate_change) {
  // Row starts 3125 and 90625 map to 3125 × 0.95904 = 2997 and 90625 × 0.95904 = 86913 exactly, so
  // the fit has no offset.
  const std::vector<SubtitleRow> rows = {
      {1, "3125", "3200", "egy"}, {2, "50000", "50100", "kettő"}, {3, "90625", "90700", "három"}};
  SubtitleTable table = TableWith(rows);
  const std::vector<SyncPoint> points = {{0, 2997}, {2, 86'913}};
  const SyncPlan plan = PlanPointSync(table, TimingMode::Frame, points, {});
  ASSERT_TRUE(plan.check) << plan.check.message.line1;
  EXPECT_EQ(plan.line, (FittedLine{2997, 3125, 0}));
  EXPECT_EQ(plan.largestError, 0);
  ASSERT_TRUE(plan.rateChange);
  EXPECT_EQ(RateMismatchText(plan.rateChange->rates), "Valószínűleg 25 → 23,976 FPS eltérés");
  EXPECT_EQ(plan.rateChange->shift, 0);
  EXPECT_EQ(plan.rateChange->largestError, 0);

  SubtitleTable changed = TableWith(rows);
  SubtitleTable converted = TableWith(rows);
  // Applying the offered change must give the same table as converting the frame rate from 25 to
  // 23,976 directly.
  ApplyRateChange(changed, TimingMode::Frame, *plan.rateChange, plan.rows);
  ConvertFrameRate(converted, TimingMode::Frame, "25", "23,976");
  EXPECT_EQ(changed.CopyRows(), converted.CopyRows());

  // The line rounds where the frame-rate change truncates: 50100 × 0.95904 = 48047.904.
  const std::vector<SubtitleRow> alongLine = {
      {1, "2997", "3069", "egy"}, {2, "47952", "48048", "kettő"}, {3, "86913", "86985", "három"}};
  ApplySync(table, TimingMode::Frame, plan.line, plan.rows);
  EXPECT_EQ(table.CopyRows(), alongLine);
  // With three rows every row is in the preview, which shows the line's rounded values rather than
  // the rate change's.
  std::vector<PreviewRow> preview;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    preview.push_back({i, rows[i].Kezdes, rows[i].Befejezes, alongLine[i].Kezdes, alongLine[i].Befejezes});
  }
  EXPECT_EQ(plan.preview, preview);
}

// The frame-rate change is taken only when asked for and found; otherwise the line is. Either
// way the preview shows the values the sync writes.
TEST(PointSync, a_plan_is_applied_as_its_preview_shows) {
  const std::vector<SubtitleRow> rows = {
      {1, "3125", "3200", "egy"}, {2, "50000", "50100", "kettő"}, {3, "90625", "90700", "három"}};
  const SubtitleTable table = TableWith(rows);
  const std::vector<SyncPoint> drifting = {{0, 2997}, {2, 86'913}};
  const std::vector<SyncPoint> shifted = {{0, 3150}, {2, 90'650}};
  const SyncPlan drift = PlanPointSync(table, TimingMode::Frame, drifting, {});
  const SyncPlan shift = PlanPointSync(table, TimingMode::Frame, shifted, {});
  ASSERT_TRUE(drift.rateChange);
  ASSERT_FALSE(shift.rateChange);
  struct Case {
    const SyncPlan* plan;
    bool asRateChange;
    bool byRateChange;
  };
  // A drifting plan applied as a rate change uses the change, and applied along the line it uses
  // the line; a pure shift has no rate change, so asking for one falls back to the line.
  const Case cases[] = {{&drift, false, false}, {&drift, true, true}, {&shift, true, false}};
  for (const Case& c : cases) {
    SubtitleTable synced = TableWith(rows);
    SubtitleTable expected = TableWith(rows);
    ApplySyncPlan(synced, TimingMode::Frame, *c.plan, c.asRateChange);
    if (c.byRateChange) {
      ApplyRateChange(expected, TimingMode::Frame, *c.plan->rateChange, c.plan->rows);
    } else {
      ApplySync(expected, TimingMode::Frame, c.plan->line, c.plan->rows);
    }
    EXPECT_EQ(synced.CopyRows(), expected.CopyRows()) << "asRateChange " << c.asRateChange;
    // PreviewOf must pick the same preview the chosen pass writes, checked against the synced
    // table row by row.
    const std::vector<PreviewRow>& preview = PreviewOf(*c.plan, c.asRateChange);
    ASSERT_EQ(preview.size(), 3u);
    for (const PreviewRow& row : preview) {
      EXPECT_EQ(row.newKezdes, synced.At(row.row).Kezdes.str()) << "row " << row.row;
      EXPECT_EQ(row.newBefejezes, synced.At(row.row).Befejezes.str()) << "row " << row.row;
    }
  }
}

TEST(PointSync, rounds_halves_up_to_the_millisecond_and_to_the_frame) {
  struct Case {
    TimingMode mode;
    std::vector<SubtitleRow> rows;
    std::vector<SubtitleRow> synced;
  };
  // Through (row 1 → 0) and (row 2 → 1): half speed.
  const Case cases[] = {
      {TimingMode::Frame,
       {{1, "0", "1", ""}, {2, "2", "3", ""}, {3, "5", "7", ""}},
       {{1, "0", "1", ""}, {2, "1", "2", ""}, {3, "3", "4", ""}}},
      {TimingMode::Time,
       {{1, "00:00:00,000", "00:00:00,001", ""},
        {2, "00:00:00,002", "00:00:00,003", ""},
        {3, "00:00:00,005", "00:00:00,007", ""}},
       {{1, "00:00:00,000", "00:00:00,001", ""},
        {2, "00:00:00,001", "00:00:00,002", ""},
        {3, "00:00:00,003", "00:00:00,004", ""}}},
  };
  for (const Case& c : cases) {
    SubtitleTable table = TableWith(c.rows);
    // Index 0 starts at 0 and index 1 at 2, so the line is v ÷ 2: 5 → 2.5 → 3 and 7 → 3.5 → 4,
    // with halves rounded up in both modes.
    const std::vector<SyncPoint> points = {{0, 0}, {1, 1}};
    const SyncPlan plan = PlanPointSync(table, c.mode, points, {});
    ASSERT_TRUE(plan.check) << plan.check.message.line1;
    EXPECT_EQ(SpeedText(plan.line), "0,500000");
    ApplySync(table, c.mode, plan.line, plan.rows);
    EXPECT_EQ(table.CopyRows(), c.synced) << TimingModeText(c.mode);
  }
}

TEST(PointSync, holds_values_at_the_floor_and_the_ceiling_and_counts_their_rows) {
  struct Case {
    TimingMode mode;
    std::vector<SubtitleRow> rows;
    std::vector<SyncPoint> points;
    std::vector<SubtitleRow> synced;
  };
  // Rows at 12:00 and 13:00 move to 12:00 and 14:00, so row 1's 00:00:00,500 would fall below zero
  // and is held at 0. Row 4's 18:00 lands on 24:00 exactly, while row 6's 23:00 and 23:59:59 go
  // past it and are held there.
  const Case cases[] = {
      // Twice the speed around noon: v' = 2v - 12 hours.
      {TimingMode::Time,
       {{1, "00:00:00,500", "11:00:00,000", ""},
        {2, "12:00:00,000", "12:00:01,000", ""},
        {3, "13:00:00,000", "13:00:00,500", ""},
        {4, "18:00:00,000", "18:00:00,000", ""},  // reaches the ceiling, not past it
        {5, "xx:00:00,000", "", ""},
        {6, "23:00:00,000", "23:59:59,000", ""}},
       {{1, 43'200'000}, {2, 50'400'000}},
       {{1, "00:00:00,000", "10:00:00,000", ""},
        {2, "12:00:00,000", "12:00:02,000", ""},
        {3, "14:00:00,000", "14:00:01,000", ""},
        {4, "24:00:00,000", "24:00:00,000", ""},
        {5, "xx:00:00,000", "", ""},
        {6, "24:00:00,000", "24:00:00,000", ""}}},
      // v' = 2v - 1000 frames; the shift's largest frame value is the ceiling.
      {TimingMode::Frame,
       {{1, "100", "600", ""},
        {2, "1000", "1001", ""},
        {3, "2000", "2001", ""},
        {4, "300000", "500000", ""},
        {5, "1x", "", ""},
        {6, "600000", "700000", ""}},
       {{1, 1000}, {2, 3000}},
       {{1, "0", "200", ""},
        {2, "1000", "1002", ""},
        {3, "3000", "3002", ""},
        {4, "599000", "999000", ""},
        {5, "1x", "", ""},
        {6, "999999", "999999", ""}}},
  };
  for (const Case& c : cases) {
    SubtitleTable table = TableWith(c.rows);
    const SyncPlan plan = PlanPointSync(table, c.mode, c.points, {});
    ASSERT_TRUE(plan.check) << plan.check.message.line1;
    const SyncApplied applied = ApplySync(table, c.mode, plan.line, plan.rows);
    EXPECT_EQ(table.CopyRows(), c.synced) << TimingModeText(c.mode);
    // Each tally holds a count and the first and last row number, as the cases bear out: one row
    // held at zero (row 1), one past the end (row 6), one value left unmoved (row 5), and two held
    // rows in all, rows 1 to 6. In frame mode 100 → −800 is held at 0 and 600000 → 1199000 at
    // 999999.
    EXPECT_EQ(applied.moves.atZero, (RowTally{1, 1, 1})) << TimingModeText(c.mode);
    EXPECT_EQ(applied.moves.atDayEnd, (RowTally{1, 6, 6})) << TimingModeText(c.mode);
    EXPECT_EQ(applied.moves.unmoved, (RowTally{1, 5, 5})) << TimingModeText(c.mode);  // the empty value is not counted
    EXPECT_EQ(applied.held, (RowTally{2, 1, 6})) << TimingModeText(c.mode);
  }
}

TEST(PointSync, changes_only_the_chosen_run_and_previews_its_first_middle_and_last_row) {
  const std::vector<SubtitleRow> rows = {{1, "10", "20", ""}, {2, "30", "40", ""}, {3, "50", "60", ""},
                                         {4, "70", "80", ""}, {5, "90", "99", ""}, {6, "110", "120", ""}};
  // Index 0 moves 10 → 20 and index 5 moves 110 → 120, a shift of +10 fitted from points that may
  // lie outside the chosen run.
  const std::vector<SyncPoint> tenLater = {{0, 20}, {5, 120}};
  struct Case {
    SyncRows rows;
    std::vector<std::size_t> previewed;
    std::vector<std::string> starts;
  };
  // SyncRows is {first index, row count}, where no count means to the end and a count past the end
  // is cut at the last row. The preview lists the run's first, middle and last rows, without
  // repeats when the run is shorter.
  const Case cases[] = {
      {{1, 4}, {1, 2, 4}, {"10", "40", "60", "80", "100", "110"}},
      {{3, std::nullopt}, {3, 4, 5}, {"10", "30", "50", "80", "100", "120"}},
      {{4, 1}, {4}, {"10", "30", "50", "70", "100", "110"}},
      {{4, 9}, {4, 5}, {"10", "30", "50", "70", "100", "120"}},  // held at the table's end
  };
  for (const Case& c : cases) {
    SubtitleTable table = TableWith(rows);
    const SyncPlan plan = PlanPointSync(table, TimingMode::Frame, tenLater, c.rows);
    ASSERT_TRUE(plan.check) << plan.check.message.line1;
    std::vector<std::size_t> previewed;
    for (const PreviewRow& row : plan.preview) {
      previewed.push_back(row.row);
      EXPECT_EQ(row.newKezdes, std::to_string(std::stoi(row.kezdes) + 10));
    }
    EXPECT_EQ(previewed, c.previewed) << c.rows.first;
    // ApplySync reports the number of rows in the run, here the last previewed index minus the
    // first plus one.
    EXPECT_EQ(ApplySync(table, TimingMode::Frame, plan.line, plan.rows).rows, c.previewed.back() - c.rows.first + 1);
    std::vector<std::string> starts;
    for (const SubtitleRow& row : table.CopyRows()) starts.push_back(row.Kezdes);
    EXPECT_EQ(starts, c.starts) << c.rows.first;
  }
}

TEST(PointSync, three_noisy_points_report_their_largest_error) {
  SubtitleTable evenly = TableWith({{1, "00:00:00,000", "00:00:00,500", ""},
                                    {2, "00:00:01,000", "00:00:01,500", ""},
                                    {3, "00:00:02,000", "00:00:02,500", ""}});
  // These are the noisy points of the FitLine test, giving speed 1 and an offset of 3 ms.
  const std::vector<SyncPoint> near = {{0, 0}, {1, 1'010}, {2, 2'000}};
  const SyncPlan plan = PlanPointSync(evenly, TimingMode::Time, near, {});
  ASSERT_TRUE(plan.check);
  EXPECT_EQ(SpeedText(plan.line), "1,000000");
  EXPECT_EQ(OffsetText(TimingMode::Time, plan.line), "+00:00:00,003");
  EXPECT_EQ(plan.largestError, 7);  // row 2 lands at 1003 for 1010

  // An hour of a 25 fps release against a 23,976 fps one, read off by hand to the nearest few ms.
  SubtitleTable hour = TableWith({{1, "00:01:01,000", "00:01:03,000", ""},
                                  {2, "00:30:02,000", "00:30:04,000", ""},
                                  {3, "00:59:58,000", "01:00:00,000", ""}});
  // The two passes differ: along the line the first row starts at 00:01:03,623, while the 23,976 →
  // 25 change with its −4 ms shift gives 00:01:03,601; both report a largest error of 45 ms at the
  // points.
  const std::vector<SyncPoint> readOff = {{0, 63'600}, {1, 1'879'003}, {2, 3'751'620}};
  const SyncPlan drift = PlanPointSync(hour, TimingMode::Time, readOff, {});
  ASSERT_TRUE(drift.check);
  EXPECT_EQ(SpeedText(drift.line), "1,042697");
  EXPECT_EQ(drift.largestError, 45);
  EXPECT_EQ(drift.preview.front().newKezdes, "00:01:03,623");
  ASSERT_TRUE(drift.rateChange);
  EXPECT_EQ(drift.rateChange->rates, (RatePair{"23,976", "25"}));
  EXPECT_EQ(drift.rateChange->shift, -4);
  EXPECT_EQ(drift.rateChange->largestError, 45);
  EXPECT_EQ(drift.rateChange->preview.front().newKezdes, "00:01:03,601");
}

TEST(PointSync, refusals_name_the_problem) {
  const SubtitleTable table = TableWith({{1, "00:00:01,000", "00:00:02,000", ""},
                                         {2, "00:00:05,000", "00:00:06,000", ""},
                                         {3, "00:00:05,000", "00:00:07,000", ""},
                                         {4, "", "00:00:09,000", ""},
                                         {5, "0x:00:10,000", "00:00:11,000", ""}});
  struct Case {
    std::vector<SyncPoint> points;
    SyncRows rows;
    std::string line1;
  };
  const std::string fewer = "Legalább két pont kell a szinkronizáláshoz!";
  const std::string noSpeed = "A pontokból nulla vagy negatív sebesség adódik!";
  // Point rows are indices and the messages number rows from 1, so index 0 is row 1. In order, the
  // cases give: no point or only one, two points on index 0, points on rows that start at the same
  // time, a falling speed and a flat one, a point on a row with an empty or unreadable start, a
  // point past the five rows, a negative new value, and a run starting past the table.
  const Case cases[] = {
      {{}, {}, fewer},
      {{{0, 1000}}, {}, fewer},
      {{{0, 1000}, {1, 5000}, {0, 2000}}, {}, "Két pont van ugyanazon a soron: a(z) 1. soron!"},
      {{{1, 5000}, {2, 6000}}, {}, "A pontok sorai mind ugyanakkor kezdődnek, ebből nem számolható sebesség!"},
      {{{0, 5000}, {1, 1000}}, {}, noSpeed},
      {{{0, 1000}, {1, 1000}}, {}, noSpeed},
      {{{0, 1000}, {3, 9000}}, {}, "A táblázat 4. sorának nincs olvasható kezdő értéke!"},
      {{{0, 1000}, {4, 9000}}, {}, "A táblázat 5. sorának nincs olvasható kezdő értéke!"},
      {{{0, 1000}, {7, 9000}}, {}, "A táblázatnak csak 5 sora van, a(z) 8. sor nem választható!"},
      {{{0, -1}, {1, 9000}}, {}, "A(z) 1. sor új kezdő értéke nem lehet -00:00:00,001!"},
      {{{0, 1000}, {1, 9000}}, {9, 1}, "A táblázatnak csak 5 sora van, a(z) 10. sortól nem lehet szinkronizálni!"},
  };
  for (const Case& c : cases) {
    const SyncPlan plan = PlanPointSync(table, TimingMode::Time, c.points, c.rows);
    EXPECT_FALSE(plan.check) << c.line1;
    // Every refusal carries the same caption, whatever the reason.
    EXPECT_EQ(plan.check.message.caption, "Szinkronizálás");
    EXPECT_EQ(plan.check.message.line1, c.line1);
  }
  // A frame value beyond what a fit takes is no start value for a point.
  const SubtitleTable frames = TableWith({{1, "10", "20", ""}, {2, "3000000000", "3000000001", ""}});
  const std::vector<SyncPoint> points = {{0, 10}, {1, 100}};
  EXPECT_EQ(PlanPointSync(frames, TimingMode::Frame, points, {}).check.message.line1,
            "A táblázat 2. sorának nincs olvasható kezdő értéke!");
}

TEST(SubtitleSync, by_position_takes_the_other_subtitles_values_row_for_row) {
  const std::vector<SubtitleRow> ours = {{1, "00:00:01,000", "00:00:02,000", "egy"},
                                         {2, "00:00:03,000", "00:00:04,000", "kettő"},
                                         {3, "00:00:05,000", "00:00:06,000", "három"}};
  const SubtitleTable theirs = TableWith({{7, "00:00:01,100", "00:00:02,200", "one"},
                                          {8, "00:00:03,300", "hibás", "two"},
                                          {9, "00:00:05,500", "00:00:06,600", "three"}});
  struct Case {
    SyncRows rows;
    std::vector<SubtitleRow> synced;
    RowTally untaken;
  };
  // Without pairs, each row takes both values of the other table's row at the same position. Their
  // row 2's unreadable end is not taken, so our end stays and the tally of untaken values names
  // row 2. A run of index 2 alone changes only row 3 and leaves nothing untaken.
  const Case cases[] = {
      {{},
       {{1, "00:00:01,100", "00:00:02,200", "egy"},
        {2, "00:00:03,300", "00:00:04,000", "kettő"},
        {3, "00:00:05,500", "00:00:06,600", "három"}},
       {1, 2, 2}},
      {{2, 1},
       {{1, "00:00:01,000", "00:00:02,000", "egy"},
        {2, "00:00:03,000", "00:00:04,000", "kettő"},
        {3, "00:00:05,500", "00:00:06,600", "három"}},
       {}},
  };
  for (const Case& c : cases) {
    SubtitleTable table = TableWith(ours);
    const SubtitleSyncPlan plan = PlanSubtitleSync(table, TimingMode::Time, theirs, TimingMode::Time, {}, c.rows);
    ASSERT_TRUE(plan.check) << plan.check.message.line1;
    EXPECT_FALSE(plan.fit);
    ASSERT_FALSE(plan.preview.empty());
    // The preview's last entry is index 2 in both cases, since it is the last row both of the
    // whole table and of the one-row run.
    EXPECT_EQ(plan.preview.back(), (PreviewRow{2, "00:00:05,000", "00:00:06,000", "00:00:05,500", "00:00:06,600"}));
    const SyncApplied applied = ApplySubtitleSync(table, TimingMode::Time, theirs, plan);
    EXPECT_EQ(table.CopyRows(), c.synced);
    EXPECT_EQ(applied.moves.unmoved, c.untaken);
  }
}

TEST(SubtitleSync, pairs_fit_the_line_through_them_when_the_row_counts_differ) {
  SubtitleTable ours =
      TableWith({{1, "100", "150", ""}, {2, "200", "250", ""}, {3, "300", "350", ""}, {4, "1000", "1050", ""}});
  const SubtitleTable theirs = TableWith({{1, "110", "160", ""}, {2, "1010", "1060", ""}});
  // Pairs join our index 0 with their 0 and our 3 with their 1: 100 → 110 and 1000 → 1010 give
  // speed 1 and offset 10, which also moves our rows 2 and 3 that have no pair.
  const std::vector<RowPair> pairs = {{0, 0}, {3, 1}};
  const SubtitleSyncPlan plan = PlanSubtitleSync(ours, TimingMode::Frame, theirs, TimingMode::Frame, pairs, {});
  ASSERT_TRUE(plan.check) << plan.check.message.line1;
  ASSERT_TRUE(plan.fit);
  EXPECT_EQ(plan.fit->line, (FittedLine{1, 1, 10}));
  EXPECT_EQ(plan.preview, plan.fit->preview);
  ApplySubtitleSync(ours, TimingMode::Frame, theirs, plan);
  EXPECT_EQ(ours.CopyRows(),
            (std::vector<SubtitleRow>{
                {1, "110", "160", ""}, {2, "210", "260", ""}, {3, "310", "360", ""}, {4, "1010", "1060", ""}}));
}

TEST(SubtitleSync, refusals_name_the_problem) {
  const SubtitleTable ours = TableWith({{1, "100", "150", ""}, {2, "200", "250", ""}, {3, "300", "350", ""}});
  const SubtitleTable theirs = TableWith({{1, "110", "160", ""}, {2, "", "260", ""}});
  struct Case {
    TimingMode theirMode;
    std::vector<RowPair> pairs;
    std::string line1;
  };
  // The second case differs only in the other table's mode and gets the mode message, not the
  // row-count one, so the mode is checked first. Pairs lift the row-count limit, but every paired
  // row of theirs must exist and have a readable start. Two pairs on the same row are refused
  // here, although PutPair would have merged them.
  const Case cases[] = {
      {TimingMode::Frame, {}, "A két felirat sorainak száma eltér: ennek 3, a másiknak 2 sora van!"},
      {TimingMode::Time, {}, "A két felirat időalapja eltér: ez Frame, a másik Time!"},
      {TimingMode::Frame, {{0, 0}, {2, 4}}, "A másik feliratnak csak 2 sora van, a(z) 5. sor nem választható!"},
      {TimingMode::Frame, {{0, 0}, {2, 1}}, "A másik felirat 2. sorának nincs olvasható kezdő értéke!"},
      {TimingMode::Frame, {{0, 0}}, "Legalább két pont kell a szinkronizáláshoz!"},
      {TimingMode::Frame, {{0, 0}, {0, 0}}, "Két pont van ugyanazon a soron: a(z) 1. soron!"},
  };
  for (const Case& c : cases) {
    const SubtitleSyncPlan plan = PlanSubtitleSync(ours, TimingMode::Frame, theirs, c.theirMode, c.pairs, {});
    EXPECT_FALSE(plan.check) << c.line1;
    EXPECT_EQ(plan.check.message.line1, c.line1);
  }
}

}  // namespace
}  // namespace lumora
