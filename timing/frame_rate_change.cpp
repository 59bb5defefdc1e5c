/*
 * Rescales every row's values from one frame rate to another: both rate texts are read first, then
 * the Time or frame value rule runs over the whole table through ApplyToValues.
 */
#include "timing/frame_rate_change.h"

#include "subtitle/timing_mode.h"
#include "timing/value_pass.h"

namespace lumora {

FrameRateChangeResult ConvertFrameRate(SubtitleTable& table, TimingMode mode, std::string_view fromText,
                                       std::string_view toText, const ProgressCallback& progress) {
  const auto from = ParseFrameRate(fromText);
  const auto to = ParseFrameRate(toText);
  // Both rates are read before any row is touched, so an empty or unreadable choice leaves the
  // table as it was.
  if (!from || !to) {
    return {false,
            {"FPS módosítás", MessageKind::info, "Nem történt átváltás: válasszon FPS értéket mindkét listából!", ""}};
  }
  const ValueRun everyRow{0, table.RecordCount(), false, true, true};
  const RateScale fromTo(*from, *to);
  if (mode == TimingMode::Time) {
    ApplyToValues(table, everyRow, progress,
                  [&](std::string_view v, ValueText& out) { return ConvertTimeValue(v, fromTo, out); });
  } else {
    ApplyToValues(table, everyRow, progress,
                  [&](std::string_view v, ValueText& out) { return ConvertFrameValue(v, fromTo, out); });
  }
  return {true, {"FPS módosítás", MessageKind::info, "Az átváltás megtörtént!", ""}};
}

}  // namespace lumora
