#pragma once
// How the sync passes move one value: read in the mode, moved by a map (a value to its new
// value), held within the range a move of values leaves, and noted when held or left. The
// plans' previews and the passes share it, so a preview shows what the pass will write.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "subtitle/progress_gauge.h"
#include "subtitle/subtitle_table.h"
#include "subtitle/timecode.h"
#include "subtitle/timing_mode.h"
#include "timing/sync.h"
#include "timing/time_shift.h"
#include "timing/timing_values.h"
#include "timing/value_pass.h"

// Each file that includes this gets its own copy (an unnamed namespace): the compiler then sees
// the pass along the line as the only user in its file and inlines the reading of each value
// into the loop, which it does not do for a helper shared between files.
namespace lumora::sync_moves {
namespace {

// A mode known when the code is compiled: a pass over many values gets its reading and writing
// inlined instead of a choice and a call for each value.
template <TimingMode kMode>
using ModeTag = std::integral_constant<TimingMode, kMode>;

template <typename F>
decltype(auto) InMode(TimingMode mode, F&& f) {
  if (mode == TimingMode::Time) return f(ModeTag<TimingMode::Time>{});
  return f(ModeTag<TimingMode::Frame>{});
}

template <TimingMode kMode>
std::optional<std::int64_t> ReadValue(std::string_view text) {
  if constexpr (kMode == TimingMode::Time) {
    return StrictTimeCodeToMillis(text);
  } else {
    return StrictParseFrameNumber(text);
  }
}

template <TimingMode kMode>
void WriteValue(std::int64_t value, ValueText& text) {
  if constexpr (kMode == TimingMode::Time) {
    text.SetTime(value);
  } else {
    text.SetFrames(value);
  }
}

// The run a sync covers: `first` and the rows after it, held at the table's end.
ValueRun RunOf(const SubtitleTable& table, SyncRows rows) {
  const std::size_t available = rows.first < table.RecordCount() ? table.RecordCount() - rows.first : 0;
  return {rows.first, std::min(rows.count.value_or(available), available), false, true, true};
}

enum class Moved { Unreadable, Inside, AtFloor, AtCeiling };

// One value moved by `map` (a value ≥ 0 to its new value, any number) and held within the range
// a move of values leaves.
template <TimingMode kMode, typename Map>
Moved MoveValue(const Map& map, std::string_view text, ValueText& out) {
  const auto value = ReadValue<kMode>(text);
  if (!value) return Moved::Unreadable;
  constexpr std::int64_t kCeiling = MovedValueCeiling(kMode);
  const std::int64_t moved = map(*value);
  if (static_cast<std::uint64_t>(moved) <= static_cast<std::uint64_t>(kCeiling)) {
    WriteValue<kMode>(moved, out);
    return Moved::Inside;
  }
  WriteValue<kMode>(moved < 0 ? 0 : kCeiling, out);
  return moved < 0 ? Moved::AtFloor : Moved::AtCeiling;
}

// Notes a value of the row at index that was held or left as it was: the seldom way out of a move.
void NoteMove(SyncApplied& applied, std::size_t index, std::string_view text, Moved moved) {
  const std::size_t place = index + 1;
  if (moved == Moved::Unreadable) {
    if (!text.empty()) applied.moves.unmoved.Add(place);
    return;
  }
  (moved == Moved::AtFloor ? applied.moves.atZero : applied.moves.atDayEnd).Add(place);
  applied.held.Add(place);
}

// ApplyToValues's rule moving values by `map`; with `applied`, it notes there what it held or left.
template <TimingMode kMode, typename Map>
auto MoveRule(const Map& map, SyncApplied* applied) {
  return [&map, applied](std::size_t index, ValueField, std::string_view text, ValueText& out) {
    const Moved moved = MoveValue<kMode>(map, text, out);
    if (moved != Moved::Inside && applied != nullptr) NoteMove(*applied, index, text, moved);
    return moved != Moved::Unreadable;
  };
}

template <typename Map>
SyncApplied MoveRows(SubtitleTable& table, TimingMode mode, const Map& map, SyncRows rows,
                     const ProgressCallback& progress) {
  const ValueRun run = RunOf(table, rows);
  SyncApplied applied;
  applied.rows = run.count;
  InMode(mode, [&](auto tag) { ApplyToValues(table, run, progress, MoveRule<decltype(tag)::value>(map, &applied)); });
  return applied;
}

}  // namespace
}  // namespace lumora::sync_moves
