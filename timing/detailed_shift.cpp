/*
 * Shifts the timing values of a run of subtitle rows by a time or frame amount, and checks the run
 * dialog's inputs. ShiftFromCurrentRow clamps the run to the rows that exist in its direction, and
 * records each row held at zero or at day end. CheckRunShift gathers every message into one plan.
 */
#include "timing/detailed_shift.h"

#include <algorithm>

#include "subtitle/frame_rate.h"
#include "subtitle/timecode.h"
#include "subtitle/timing_mode.h"
#include "subtitle/utf8.h"
#include "timing/value_pass.h"

namespace lumora {

namespace {

bool IsZeroText(std::string_view valueText) { return valueText == "0" || valueText == kZeroTimeCode; }

}  // namespace

std::size_t ShiftFromCurrentRow(SubtitleTable& table, const RowRun& run, TimingMode mode, std::int64_t amount,
                                ShiftSign sign, const ProgressCallback& progress, MoveTallies* held) {
  const std::size_t rows = table.RecordCount();
  // A start past the last row shifts nothing and reports 0 rows.
  if (run.startIndex >= rows) return 0;
  const bool up = run.direction == RunDirection::Up;
  const std::size_t available = up ? run.startIndex + 1 : rows - run.startIndex;
  // With 10 rows and start 3, up covers indices 3 to 0 (4 rows) and down covers 3 to 9 (7 rows); a
  // larger count is cut to that, and no count takes them all.
  const std::size_t covered = std::min(run.rowCount.value_or(available), available);
  const ValueRun values{run.startIndex, covered, up, run.changeKezdes, run.changeBefejezes};
  const auto note = [held](std::size_t index, ShiftHold hold) {
    if (held == nullptr || hold == ShiftHold::None) return;
    (hold == ShiftHold::AtZero ? held->atZero : held->atDayEnd).Add(index + 1);
  };
  if (mode == TimingMode::Time) {
    ApplyToValues(table, values, progress, [&](std::size_t index, ValueField, std::string_view v, ValueText& out) {
      ShiftHold hold = ShiftHold::None;
      const bool shifted = ShiftTimeValue(v, amount, sign, out, &hold);
      note(index, hold);
      return shifted;
    });
  } else {
    ApplyToValues(table, values, progress, [&](std::size_t index, ValueField, std::string_view v, ValueText& out) {
      ShiftHold hold = ShiftHold::None;
      const bool shifted = ShiftFrameValue(v, amount, sign, out, &hold);
      note(index, hold);
      return shifted;
    });
  }
  return covered;
}

RunShiftPlan CheckRunShift(TimingMode mode, std::string_view valueText, std::optional<std::string_view> countText) {
  RunShiftPlan plan;
  const ShiftAmount value = CheckShiftValue(mode, valueText);
  if (!value.check) plan.messages.push_back(value.check.message);
  plan.amount = value.amount;
  if (IsZeroText(valueText)) plan.messages.push_back(ZeroShiftMessage());
  if (countText) {
    const auto count = ParseFrameNumber(*countText);
    // A count that does not parse, or is 0, adds a message and leaves rowCount unset.
    if (!count || *count == 0) {
      plan.messages.push_back({"Felhívás", MessageKind::info, "Kérem nagyobb számot üssön be a darabhoz!", ""});
    } else {
      plan.rowCount = static_cast<std::size_t>(*count);
    }
  }
  return plan;
}

std::string_view DetailedShiftStartValue(TimingMode mode, std::string_view shiftText) {
  // In time mode, text that is not of timecode length starts from the zero timecode.
  if (mode == TimingMode::Time && CountChars(shiftText) != kTimeCodeLength) return kZeroTimeCode;
  return shiftText;
}

bool WholeShiftClosesWindow(const ShiftAllResult& result, std::string_view valueText) {
  if (result.NotShifted() || IsZeroText(valueText)) return false;
  return CountChars(valueText) == kTimeCodeLength;
}

}  // namespace lumora
