#pragma once
// Moving start and end values earlier or later: the value rules, the check of a typed shift
// value, and the pass over the whole table ("Módosítás").
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "subtitle/frame_rate.h"
#include "subtitle/message.h"
#include "subtitle/progress_gauge.h"
#include "subtitle/row_tally.h"
#include "subtitle/subtitle_table.h"
#include "subtitle/timecode.h"
#include "subtitle/timing_mode.h"
#include "timing/timing_values.h"

namespace lumora {

enum class ShiftSign { Add, Subtract };

/// The sign box's rule: "+" adds, any other text subtracts.
ShiftSign ShiftSignOf(std::string_view text);
/// The sign box's text of a sign: "+" or "-".
std::string_view ShiftSignText(ShiftSign sign);

/// The largest frame value a shift leaves: a result of seven or more digits becomes this.
inline constexpr Frames kLargestShiftedFrame = 999'999;

/// The highest value a move of values leaves in a mode: 24:00:00,000 in Time mode, 999999 frames
/// otherwise. The lowest is 0 in both.
constexpr std::int64_t MovedValueCeiling(TimingMode mode) {
  return mode == TimingMode::Time ? kMillisPerDay : kLargestShiftedFrame;
}

/// Whether a shift held a value at the edge of its range instead of moving it all the way.
enum class ShiftHold { None, AtZero, AtCeiling };

/// The hold of a value that a shift would move to `moved`, in a range from 0 to `ceiling`.
constexpr ShiftHold HoldOf(std::int64_t moved, std::int64_t ceiling) {
  return moved < 0 ? ShiftHold::AtZero : moved > ceiling ? ShiftHold::AtCeiling : ShiftHold::None;
}

/// A frame value moved by `amount` frames into `result`: below 0 gives "0", above 999999 gives
/// "999999" (and `hold`, when given, says so). False, so the value stays as it is, when the text
/// is empty or not made of digits.
inline bool ShiftFrameValue(std::string_view frameText, Frames amount, ShiftSign sign, ValueText& result,
                            ShiftHold* hold = nullptr) {
  const auto value = StrictParseFrameNumber(frameText);
  if (!value) return false;
  const Frames moved = sign == ShiftSign::Add ? *value + amount : *value - amount;
  if (hold != nullptr) *hold = HoldOf(moved, kLargestShiftedFrame);
  result.SetFrames(std::min(moved, kLargestShiftedFrame));
  return true;
}

/// A TimeCode moved by `amount` milliseconds, exactly, into `result`: below 0 gives 00:00:00,000,
/// 24 hours or more gives 24:00:00,000 (and `hold`, when given, says so). False, so the value
/// stays as it is, when the text is not a TimeCode.
inline bool ShiftTimeValue(std::string_view timeCode, Millis amount, ShiftSign sign, ValueText& result,
                           ShiftHold* hold = nullptr) {
  const auto value = StrictTimeCodeToMillis(timeCode);
  if (!value) return false;
  const Millis moved = sign == ShiftSign::Add ? *value + amount : *value - amount;
  if (hold != nullptr) *hold = HoldOf(moved, kMillisPerDay);
  result.SetTime(std::min(moved, kMillisPerDay));
  return true;
}

/// A typed shift value after its check: the amount in frames (Frame mode) or milliseconds (Time
/// mode), or the check's message.
struct ShiftAmount {
  CheckResult check;
  std::int64_t amount = 0;
};

/// Time mode: CheckTimeCode. Any other mode counts frames: CheckFrameValue, then the text must be
/// made of digits only and fit a 32-bit number, or it is refused with "Hiba az értékben!".
ShiftAmount CheckShiftValue(TimingMode mode, std::string_view valueText);

/// The "Felhívás" notice for a zero shift value.
Message ZeroShiftMessage();

enum class ShiftOutcome { Refused, ZeroValue, Shifted };

struct ShiftAllResult {
  ShiftOutcome outcome = ShiftOutcome::Refused;
  Message message;  // the check's message (Refused) or the zero-value notice (ZeroValue)
  /// Shifted: the rows with a value held at 0 or at the ceiling (24:00:00,000, 999999 frames).
  MoveTallies held{};

  /// True when the value passed its check but was zero, so no row changed.
  bool NotShifted() const { return outcome == ShiftOutcome::ZeroValue; }
};

/// Shifts Kezdes and Befejezes of every row by the typed value in the given direction, and notes
/// the rows whose values it held at 0 or at the ceiling. A refused value or a zero value changes
/// no row. Empty or malformed row values stay as they are.
/// Linear; the cursor does not move (the window goes to the first row afterwards).
ShiftAllResult ShiftAllRows(SubtitleTable& table, TimingMode mode, std::string_view valueText, ShiftSign sign,
                            const ProgressCallback& progress = {});

}  // namespace lumora
