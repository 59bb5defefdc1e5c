#pragma once
// Syncing ("Szinkronizálás"): points the user places (a row and the value it should start at)
// give a straight line, which moves the start and end values of every row or of a run of rows;
// or another subtitle of the same film lends its values, row for row, or through pairs of rows
// the user confirms. A plan says what a sync would do without changing the table; the passes do
// it, along the line, as the frame-rate change the line's speed reveals plus a shift, or by
// taking the other subtitle's values.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "subtitle/frame_rate.h"
#include "subtitle/message.h"
#include "subtitle/progress_gauge.h"
#include "subtitle/row_tally.h"
#include "subtitle/subtitle_table.h"
#include "subtitle/timing_mode.h"
#include "timing/sync_line.h"

namespace lumora {

/// A row (0-based) and the value it should start at: milliseconds in Time mode, frames otherwise.
struct SyncPoint {
  std::size_t row = 0;
  std::int64_t value = 0;
};

/// Adds the point, or gives the row's point its new value when the row has one already: a row has
/// at most one point, and a second time for it is the user's correction of the first.
void PutPoint(std::vector<SyncPoint>& points, SyncPoint point);

/// The rows a sync changes: from `first` (0-based), `count` of them, or every row to the end.
struct SyncRows {
  std::size_t first = 0;
  std::optional<std::size_t> count;
};

/// A row's values before and after a sync.
struct PreviewRow {
  std::size_t row = 0;  // 0-based
  std::string kezdes;
  std::string befejezes;
  std::string newKezdes;
  std::string newBefejezes;

  friend bool operator==(const PreviewRow&, const PreviewRow&) = default;
};

/// An exact frame-rate change and the shift after it that suits the points best.
struct RateChange {
  RatePair rates;
  std::int64_t shift = 0;         // milliseconds or frames
  std::int64_t largestError = 0;  // at the points, as largestError of the plan
  std::vector<PreviewRow> preview;
};

/// What a sync by points would do.
struct SyncPlan {
  CheckResult check;  // why nothing can be done, naming the problem
  SyncRows rows;
  FittedLine line;
  /// The largest distance, in milliseconds or frames, between where a point's row would start
  /// and where it should: 0 through two points.
  std::int64_t largestError = 0;
  std::vector<PreviewRow> preview;       // the run's first, middle and last row
  std::optional<RateChange> rateChange;  // the change between two offered rates the speed is near
};

/// Fits the line through the points and works out what it would do to the rows, the table
/// unchanged. Refused with a message: fewer than two points, a row outside the table or without
/// a readable start value (at most kLargestFitValue), a wanted value outside 0 …
/// kLargestFitValue, two points on one row, points whose rows all start together, a speed of 0
/// or below, a run starting past the table's end. `rates` are the offered frame rates.
SyncPlan PlanPointSync(const SubtitleTable& table, TimingMode mode, std::span<const SyncPoint> points, SyncRows rows,
                       std::span<const std::string_view> rates = kFpsChoices);

/// What a sync pass did.
struct SyncApplied {
  std::size_t rows = 0;  // rows the run covered
  /// Values left as they were because they are no value of the mode (empty ones are not
  /// counted), and values held at 0 (atZero) or at the mode's ceiling (atDayEnd).
  MoveTallies moves;
  RowTally held;  // rows with a value held at 0 or at the ceiling
};

/// What the window tells the user after a sync that held values at 0 or at the mode's ceiling:
/// how many rows, and the first of them; nothing when none was held.
std::optional<Message> HeldRowsMessage(TimingMode mode, const SyncApplied& applied);

/// Moves the start and end values of the rows along the line, rounded to the nearest unit and
/// held within 0 … MovedValueCeiling(mode); unreadable values stay. Linear; the cursor stays.
SyncApplied ApplySync(SubtitleTable& table, TimingMode mode, const FittedLine& line, SyncRows rows,
                      const ProgressCallback& progress = {});

/// Changes the rows' values from one rate to the other, exactly as the frame-rate change does
/// (truncated), then shifts them, held as ApplySync holds them. Linear; the cursor stays.
SyncApplied ApplyRateChange(SubtitleTable& table, TimingMode mode, const RateChange& change, SyncRows rows,
                            const ProgressCallback& progress = {});

/// What a sync by the plan (that passed) shows beforehand: with asRateChange, the frame-rate
/// change's preview when the plan found one; the line's otherwise.
const std::vector<PreviewRow>& PreviewOf(const SyncPlan& plan, bool asRateChange);

/// Carries out a plan that passed: with asRateChange, as the frame-rate change it found plus its
/// shift (ApplyRateChange); along its line (ApplySync) otherwise, and when it found no change.
SyncApplied ApplySyncPlan(SubtitleTable& table, TimingMode mode, const SyncPlan& plan, bool asRateChange,
                          const ProgressCallback& progress = {});

/// Two rows taken to start together: one of ours and one of the other subtitle's, 0-based.
struct RowPair {
  std::size_t ours = 0;
  std::size_t theirs = 0;
};

/// Adds the pair, or gives our row's pair its new row of theirs, as PutPoint does.
void PutPair(std::vector<RowPair>& pairs, RowPair pair);

/// What a sync from another subtitle would do.
struct SubtitleSyncPlan {
  CheckResult check;  // why nothing can be done, naming the problem
  SyncRows rows;
  std::vector<PreviewRow> preview;  // the run's first, middle and last row
  std::optional<SyncPlan> fit;      // with pairs: the line through them
};

/// Checks a sync from `theirs`, the table unchanged. Without pairs the rows go by position: both
/// tables must have as many rows. With pairs (their counts may differ), each pair is a point —
/// our row should start where theirs does — and the plan is PlanPointSync's through them; a pair
/// naming a row the other table lacks, or one without a readable start value, is refused. Both
/// tables must count time in the same mode.
SubtitleSyncPlan PlanSubtitleSync(const SubtitleTable& ours, TimingMode mode, const SubtitleTable& theirs,
                                  TimingMode theirMode, std::span<const RowPair> pairs, SyncRows rows,
                                  std::span<const std::string_view> rates = kFpsChoices);

/// Carries out a plan that passed: by position, each row of the run takes the start and end
/// values of the other table's row at its place (a value there that is no value of the mode
/// leaves ours, counted in moves.unmoved); with pairs, ApplySync along the fitted line.
SyncApplied ApplySubtitleSync(SubtitleTable& ours, TimingMode mode, const SubtitleTable& theirs,
                              const SubtitleSyncPlan& plan, const ProgressCallback& progress = {});

}  // namespace lumora
