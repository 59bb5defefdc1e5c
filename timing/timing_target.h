#pragma once
// What the timing windows ask of the window whose subtitle they change. The editor answers;
// the timing windows never reach into its controls.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "subtitle/progress_gauge.h"
#include "subtitle/subtitle_row.h"
#include "timing/detailed_shift.h"
#include "timing/frame_rate_change.h"
#include "timing/sync.h"
#include "timing/time_shift.h"

namespace lumora {

class TimingTarget {
 public:
  virtual ~TimingTarget() = default;

  virtual TimingMode CurrentTimingMode() const = 0;
  /// The current row, or an empty row when the table has none.
  virtual SubtitleRow CurrentRow() const = 0;
  /// Shifts every row by the typed value with its sign, as the target's own shift does.
  virtual ShiftAllResult ShiftAll(const std::string& valueText, ShiftSign sign, const ProgressCallback& progress) = 0;
  /// Shifts a run of rows that starts at the current row, which stays current.
  virtual void ShiftRun(const RowRun& run, TimingMode mode, std::int64_t amount, ShiftSign sign,
                        const ProgressCallback& progress) = 0;
  /// Rescales every value from one frame rate to another.
  virtual FrameRateChangeResult ChangeFrameRate(const std::string& fromRate, const std::string& toRate,
                                                const ProgressCallback& progress) = 0;
  /// The rows, for the plans that are worked out before anything changes.
  virtual const SubtitleTable& Table() const = 0;
  /// The current row's place in the table (0 when it has none).
  virtual std::size_t CurrentRowIndex() const = 0;
  /// Where the film beside the rows stands, as a value of the timing mode; nothing without a film.
  virtual std::optional<std::string> FilmPositionValue() const = 0;
  /// Moves the rows as a plan that passed says: along its line, or asRateChange as the frame-rate
  /// change it found plus a shift. One step of the target's history.
  virtual SyncApplied SyncByPlan(const SyncPlan& plan, bool asRateChange) = 0;
  /// Gives the rows another subtitle's values as a plan that passed says. One step likewise.
  virtual SyncApplied SyncFromSubtitle(const SubtitleTable& theirs, const SubtitleSyncPlan& plan) = 0;
  /// Shows the target again after a tool that hid it.
  virtual void ShowAgain() = 0;
};

}  // namespace lumora
