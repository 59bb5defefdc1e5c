// The bulk passes over a 100,000-row table against a plain copy of it: each timing pass should
// cost at most twice the copy; a search that finds nothing and a renumbering well under 0.1 s;
// the undo of a shift of all rows at most twice the shift.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/subtitle_generator.h"
#include "editor/row_operations.h"
#include "editor/text_search.h"
#include "subtitle/subtitle_table.h"
#include "subtitle/timecode.h"
#include "subtitle/undo_history.h"
#include "timing/frame_rate_change.h"
#include "timing/mode_switch.h"
#include "timing/time_shift.h"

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
  const auto ms = [&](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
  };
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

}  // namespace
}  // namespace lumora

BENCHMARK_MAIN();
