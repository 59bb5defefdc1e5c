/*
 * Checks typed shift values and shifts every row of a table by them. CheckShiftValue turns the
 * text into milliseconds in Time mode, or into frames in any other mode. ShiftAllRows runs that
 * check and stops on a refused or zero value. Otherwise it hands a single run over the whole table
 * to ShiftFromCurrentRow and collects the rows held at a range edge.
 */
#include "timing/time_shift.h"

#include <limits>

#include "subtitle/timing_mode.h"
#include "subtitle/value_checks.h"
#include "timing/detailed_shift.h"
#include "timing/timing_values.h"

namespace lumora {

ShiftSign ShiftSignOf(std::string_view text) { return text == "+" ? ShiftSign::Add : ShiftSign::Subtract; }

std::string_view ShiftSignText(ShiftSign sign) { return sign == ShiftSign::Add ? "+" : "-"; }

ShiftAmount CheckShiftValue(TimingMode mode, std::string_view valueText) {
  if (mode == TimingMode::Time) {
    CheckResult check = CheckTimeCode(valueText);
    // The conversion runs only after the check has passed; a refused value carries 0 together with
    // its message.
    const Millis amount = check ? TimeCodeToMillis(valueText).value_or(0) : 0;
    return {std::move(check), amount};
  }
  CheckResult check = CheckFrameValue(valueText);
  if (!check) return {std::move(check), 0};
  // The key filter lets only digits in, but a pasted or untyped field can hold anything; such a
  // value must be refused before any row changes.
  const auto frames = ParseFrameNumber(valueText);
  if (!frames || *frames > std::numeric_limits<std::int32_t>::max()) {
    return {CheckResult::Fail({"Hiba!", MessageKind::hiba, "Hiba az értékben!", "Üss be egy egész számot!"}), 0};
  }
  return {CheckResult::Pass(), *frames};
}

Message ZeroShiftMessage() { return {"Felhívás", MessageKind::info, "0-val nem lenne értelme módosítani!", ""}; }

ShiftAllResult ShiftAllRows(SubtitleTable& table, TimingMode mode, std::string_view valueText, ShiftSign sign,
                            const ProgressCallback& progress) {
  const ShiftAmount value = CheckShiftValue(mode, valueText);
  if (!value.check) return {ShiftOutcome::Refused, value.check.message};
  if (value.amount == 0) return {ShiftOutcome::ZeroValue, ZeroShiftMessage()};
  // The run starts at row 0 and goes down, so it covers the whole table whatever the current row
  // is.
  const RowRun everyRow{0, RunDirection::Down, std::nullopt, true, true};
  ShiftAllResult result{ShiftOutcome::Shifted, {}, {}};
  // The held rows are written straight into the result that is returned.
  ShiftFromCurrentRow(table, everyRow, mode, value.amount, sign, progress, &result.held);
  return result;
}

}  // namespace lumora
