// The bulk passes over a 100,000-row table against a plain copy of it: each timing pass should
// cost at most twice the copy; a search that finds nothing and a renumbering well under 0.1 s;
// the undo of a shift of all rows at most twice the shift; a sync of all rows at most the shift.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "bench/subtitle_generator.h"
#include "editor/row_operations.h"
#include "editor/text_search.h"
#include "subtitle/subtitle_table.h"
#include "subtitle/timecode.h"
#include "subtitle/undo_history.h"
#include "timing/frame_rate_change.h"
#include "timing/mode_switch.h"
#include "timing/sync.h"
#include "timing/time_shift.h"
#include "timing/timing_values.h"

namespace lumora {
namespace {

constexpr int kRows = 100'000;

const SubtitleTable& FrameTable() {
  static const SubtitleTable table = bench::GenerateTable(TimingMode::Frame, kRows);
  return table;
}

const SubtitleTable& TimeTable() {
  static const SubtitleTable table = bench::GenerateTable(TimingMode::Time, kRows);
  return table;
}

// Only the copy is timed, not freeing it again, as only the pass is timed below.
void BM_CopyTable(benchmark::State& state) {
  for (auto _ : state) {
    auto* copy = new SubtitleTable(FrameTable());
    benchmark::DoNotOptimize(copy);
    state.PauseTiming();
    delete copy;
    state.ResumeTiming();
  }
}

// Runs `pass` on a fresh copy of `source` each time; making and freeing the copy is not timed.
// Each copy is also timed on its own, so "vs_copy" compares the pass with a copy made moments
// before it, which a busy machine disturbs far less than two separate benchmarks.
template <typename Pass>
void TimePassOnCopy(benchmark::State& state, const SubtitleTable& source, Pass pass) {
  using Clock = std::chrono::steady_clock;
  Clock::duration copying{};
  Clock::duration passing{};
  for (auto _ : state) {
    state.PauseTiming();
    const auto beforeCopy = Clock::now();
    auto* table = new SubtitleTable(source);
    const auto beforePass = Clock::now();
    state.ResumeTiming();
    pass(*table);
    benchmark::DoNotOptimize(table);
    const auto afterPass = Clock::now();
    state.PauseTiming();
    delete table;
    state.ResumeTiming();
    copying += beforePass - beforeCopy;
    passing += afterPass - beforePass;
  }
  state.counters["vs_copy"] = std::chrono::duration<double>(passing) / std::chrono::duration<double>(copying);
}

void BM_ShiftAllRowsFrame(benchmark::State& state) {
  TimePassOnCopy(state, FrameTable(),
                 [](SubtitleTable& t) { ShiftAllRows(t, TimingMode::Frame, "25", ShiftSign::Add); });
}

void BM_ShiftAllRowsTime(benchmark::State& state) {
  TimePassOnCopy(state, TimeTable(),
                 [](SubtitleTable& t) { ShiftAllRows(t, TimingMode::Time, "00:00:01,500", ShiftSign::Subtract); });
}

// The mean milliseconds per iteration of a time summed over a benchmark's iterations.
double MillisPerIteration(const benchmark::State& state, std::chrono::steady_clock::duration total) {
  return std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
}

// In one iteration: the shift on a copy without a history, the shift on another copy with a
// history attached, then its undo, each timed on its own so the ratios compare neighbours.
void TimeShiftAndUndo(benchmark::State& state, const SubtitleTable& source, TimingMode mode, const char* value) {
  using Clock = std::chrono::steady_clock;
  Clock::duration plain{};
  Clock::duration shifting{};
  Clock::duration undoing{};
  for (auto _ : state) {
    state.PauseTiming();
    auto* bare = new SubtitleTable(source);
    auto* table = new SubtitleTable(source);
    auto* history = new UndoHistory;
    table->SetJournal(history);
    state.ResumeTiming();
    const auto start = Clock::now();
    ShiftAllRows(*bare, mode, value, ShiftSign::Add);
    const auto bareShifted = Clock::now();
    ShiftAllRows(*table, mode, value, ShiftSign::Add);
    history->EndStep();
    const auto shifted = Clock::now();
    history->Undo(*table);
    const auto undone = Clock::now();
    benchmark::DoNotOptimize(table);
    benchmark::DoNotOptimize(bare);
    state.PauseTiming();
    delete history;
    delete table;
    delete bare;
    state.ResumeTiming();
    plain += bareShifted - start;
    shifting += shifted - bareShifted;
    undoing += undone - shifted;
  }
  const auto ms = [&state](Clock::duration total) { return MillisPerIteration(state, total); };
  state.counters["plain_ms"] = ms(plain);
  state.counters["shift_ms"] = ms(shifting);
  state.counters["undo_ms"] = ms(undoing);
  state.counters["shift_vs_plain"] = ms(shifting) / ms(plain);
  state.counters["undo_vs_shift"] = ms(undoing) / ms(shifting);
}

void BM_ShiftAndUndoFrame(benchmark::State& state) { TimeShiftAndUndo(state, FrameTable(), TimingMode::Frame, "25"); }

void BM_ShiftAndUndoTime(benchmark::State& state) {
  TimeShiftAndUndo(state, TimeTable(), TimingMode::Time, "00:00:01,500");
}

// A line read off at three rows a few units off it, as a user reads points off a film:
// wanted = start × speed ÷ 100000 + offset.
std::vector<SyncPoint> PointsOnLine(const SubtitleTable& table, TimingMode mode, std::int64_t speed,
                                    std::int64_t offset) {
  std::vector<SyncPoint> points;
  for (const auto& [row, error] : {std::pair{1'000, 3}, std::pair{20'000, -2}, std::pair{27'000, 1}}) {
    const std::string_view start = table.At(row).Kezdes;
    const auto value = mode == TimingMode::Time ? StrictTimeCodeToMillis(start) : StrictParseFrameNumber(start);
    points.push_back({static_cast<std::size_t>(row), *value * speed / 100'000 + offset + error});
  }
  return points;
}

// The drift of a 25 fps subtitle on a 23,976 fps film: rows past the ceiling are held, as in the
// shift (the table's rows 3 s apart reach 83 hours and 7.5 million frames).
std::vector<SyncPoint> DriftPoints(const SubtitleTable& table, TimingMode mode) {
  return PointsOnLine(table, mode, 95'904, mode == TimingMode::Time ? 2'000 : 50);
}

// A speed that keeps every value inside the mode's range: each takes the sync's whole path, the
// line's multiplication and division, where the shift holds most of them.
std::vector<SyncPoint> InRangePoints(const SubtitleTable& table, TimingMode mode) {
  return PointsOnLine(table, mode, mode == TimingMode::Time ? 28'000 : 13'000, 500);
}

// In one iteration: the shift of all rows on one copy, then a sync of all rows (its plan and its
// pass) on another, each timed on its own so the ratio compares neighbours.
void TimeSyncAgainstShift(benchmark::State& state, const SubtitleTable& source, TimingMode mode, const char* value,
                          const std::vector<SyncPoint>& points) {
  using Clock = std::chrono::steady_clock;
  Clock::duration shifting{};
  Clock::duration syncing{};
  std::size_t held = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto* shifted = new SubtitleTable(source);
    auto* synced = new SubtitleTable(source);
    state.ResumeTiming();
    const auto start = Clock::now();
    ShiftAllRows(*shifted, mode, value, ShiftSign::Add);
    const auto shiftDone = Clock::now();
    const SyncPlan plan = PlanPointSync(*synced, mode, points, {});
    held = ApplySync(*synced, mode, plan.line, plan.rows).held.rows;
    const auto syncDone = Clock::now();
    benchmark::DoNotOptimize(shifted);
    benchmark::DoNotOptimize(synced);
    state.PauseTiming();
    delete synced;
    delete shifted;
    state.ResumeTiming();
    shifting += shiftDone - start;
    syncing += syncDone - shiftDone;
  }
  const auto ms = [&state](Clock::duration total) { return MillisPerIteration(state, total); };
  state.counters["shift_ms"] = ms(shifting);
  state.counters["sync_ms"] = ms(syncing);
  state.counters["sync_vs_shift"] = ms(syncing) / ms(shifting);
  state.counters["held_rows"] = static_cast<double>(held);
}

void BM_SyncDriftFrame(benchmark::State& state) {
  TimeSyncAgainstShift(state, FrameTable(), TimingMode::Frame, "25", DriftPoints(FrameTable(), TimingMode::Frame));
}

void BM_SyncDriftTime(benchmark::State& state) {
  TimeSyncAgainstShift(state, TimeTable(), TimingMode::Time, "00:00:01,500",
                       DriftPoints(TimeTable(), TimingMode::Time));
}

void BM_SyncInRangeFrame(benchmark::State& state) {
  TimeSyncAgainstShift(state, FrameTable(), TimingMode::Frame, "25", InRangePoints(FrameTable(), TimingMode::Frame));
}

void BM_SyncInRangeTime(benchmark::State& state) {
  TimeSyncAgainstShift(state, TimeTable(), TimingMode::Time, "00:00:01,500",
                       InRangePoints(TimeTable(), TimingMode::Time));
}

void BM_SwitchFrameToTime(benchmark::State& state) {
  TimePassOnCopy(state, FrameTable(),
                 [](SubtitleTable& t) { SwitchTimingMode(t, TimingMode::Frame, TimingMode::Time, "23,976"); });
}

void BM_SwitchTimeToFrame(benchmark::State& state) {
  TimePassOnCopy(state, TimeTable(),
                 [](SubtitleTable& t) { SwitchTimingMode(t, TimingMode::Time, TimingMode::Frame, "23,976"); });
}

void BM_ConvertFrameRateFrame(benchmark::State& state) {
  TimePassOnCopy(state, FrameTable(), [](SubtitleTable& t) { ConvertFrameRate(t, TimingMode::Frame, "15", "23,976"); });
}

void BM_ConvertFrameRateTime(benchmark::State& state) {
  TimePassOnCopy(state, TimeTable(), [](SubtitleTable& t) { ConvertFrameRate(t, TimingMode::Time, "25", "20"); });
}

void BM_QuickSearchNotFound(benchmark::State& state) {
  const SubtitleTable& table = FrameTable();
  for (auto _ : state) benchmark::DoNotOptimize(FindMatchingRow(table, 0, "NINCS ILYEN", {}));
}

void BM_DetailedSearchNotFound(benchmark::State& state) {
  const SubtitleTable& table = FrameTable();
  const SearchOptions wholeWordsBackwards{true, true, false};
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindMatchingRow(table, kRows - 1, "másodikként", wholeWordsBackwards));
  }
}

void BM_RenumberRows(benchmark::State& state) {
  SubtitleTable table = FrameTable();
  for (auto _ : state) {
    RenumberRows(table);
    benchmark::DoNotOptimize(table);
  }
}

double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

// Medians, and the fastest run as well: on a shared machine it shows the cost without the noise.
#define LUMORA_PASS(name)             \
  BENCHMARK(name)                     \
      ->Unit(benchmark::kMillisecond) \
      ->UseRealTime()                 \
      ->Repetitions(15)               \
      ->ReportAggregatesOnly(true)    \
      ->ComputeStatistics("min", Fastest)
LUMORA_PASS(BM_CopyTable);
LUMORA_PASS(BM_ShiftAllRowsFrame);
LUMORA_PASS(BM_ShiftAllRowsTime);
LUMORA_PASS(BM_SwitchFrameToTime);
LUMORA_PASS(BM_SwitchTimeToFrame);
LUMORA_PASS(BM_ConvertFrameRateFrame);
LUMORA_PASS(BM_ConvertFrameRateTime);
LUMORA_PASS(BM_QuickSearchNotFound);
LUMORA_PASS(BM_DetailedSearchNotFound);
LUMORA_PASS(BM_RenumberRows);
// Medians of 5: each repetition already times three passes over copies of their own.
BENCHMARK(BM_ShiftAndUndoFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ShiftAndUndoTime)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// Medians of 15: each repetition times a shift and a sync over copies of their own.
#define LUMORA_SYNC(name) \
  BENCHMARK(name)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(15)->ReportAggregatesOnly(true)
LUMORA_SYNC(BM_SyncDriftFrame);
LUMORA_SYNC(BM_SyncDriftTime);
LUMORA_SYNC(BM_SyncInRangeFrame);
LUMORA_SYNC(BM_SyncInRangeTime);

}  // namespace
}  // namespace lumora

BENCHMARK_MAIN();
