#pragma once
// What the timing windows ask of the window whose subtitle they change. The editor answers;
// the timing windows never reach into its controls.
#include <cstdint>
#include <string>

#include "subtitle/progress_gauge.h"
#include "subtitle/subtitle_row.h"
#include "timing/detailed_shift.h"
#include "timing/frame_rate_change.h"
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
  /// Shows the target again after a tool that hid it.
  virtual void ShowAgain() = 0;
};

}  // namespace lumora
