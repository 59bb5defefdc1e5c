// The quality check of a 100,000-entry subtitle: the full check at most twice one plain read of
// the file, and the check again after an edit of one row at most 0.1 ms with the whole table loaded.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_main.h"
#include "bench/subtitle_generator.h"
#include "quality/quality_report.h"
#include "quality/quality_rules.h"
#include "subtitle/subtitle_reader.h"

namespace lumora::bench {
namespace {

constexpr int kRows = 100'000;

struct LoadedFile {
  std::string path;
  SubtitleTable table;
  QualityRules rules;
};

// The generated 100,000-entry file in Windows-1250 (0: SRT, Time mode; 1: SUB, Frame mode at 25),
// read into a table as the editor reads it.
const LoadedFile& File(int layout) {
  static LoadedFile files[2];
  LoadedFile& file = files[layout];
  if (!file.path.empty()) return file;
  const FormatKind kind = layout == 0 ? FormatKind::SrtBlocks : FormatKind::SubFrames;
  file.path = (BenchWorkDir("quality") / (layout == 0 ? "in.srt" : "in.sub")).string();
  std::ofstream(file.path, std::ios::binary) << GenerateSubtitleFile(kind, kRows, TextEncoding::Windows1250);
  const ReadOutcome read = ReadSubtitleFile(file.path, file.table);
  file.rules.mode = read.loadedKind.value_or(TimingMode::Time);
  return file;
}

void BM_PlainRead(benchmark::State& state) {
  const LoadedFile& file = File(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(PlainRead(file.path));
}

// Runs `check` and, before each run, one plain read of the file, each timed on its own:
// "vs_plain_read" compares the check with a read made moments before it, which a busy machine
// disturbs far less than two separate benchmarks.
template <typename Check>
void TimeAgainstPlainRead(benchmark::State& state, const LoadedFile& file, Check check) {
  using Clock = std::chrono::steady_clock;
  Clock::duration reading{};
  Clock::duration checking{};
  std::size_t findings = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto beforeRead = Clock::now();
    benchmark::DoNotOptimize(PlainRead(file.path));
    const auto beforeCheck = Clock::now();
    state.ResumeTiming();
    findings = check();
    const auto afterCheck = Clock::now();
    reading += beforeCheck - beforeRead;
    checking += afterCheck - beforeCheck;
  }
  state.counters["findings"] = static_cast<double>(findings);
  state.counters["vs_plain_read"] = std::chrono::duration<double>(checking) / std::chrono::duration<double>(reading);
}

// What lumora-cli lint does: every finding into one list.
void BM_CheckTable(benchmark::State& state) {
  const LoadedFile& file = File(static_cast<int>(state.range(0)));
  TimeAgainstPlainRead(state, file, [&] { return CheckTable(file.table, file.rules).size(); });
}

// What a window does on a load: every finding into the report it keeps.
void BM_ReportCheckAll(benchmark::State& state) {
  const LoadedFile& file = File(static_cast<int>(state.range(0)));
  QualityReport report(file.rules);
  TimeAgainstPlainRead(state, file, [&] {
    report.CheckAll(file.table);
    return report.Count();
  });
}

// A keystroke's worth: one row's text stored, and the report told of it, on the generated
// 100,000-row table (0: Time, 1: Frame at 25) whose every row the report has checked.
void BM_RecheckAfterEdit(benchmark::State& state) {
  const TimingMode mode = state.range(0) == 0 ? TimingMode::Time : TimingMode::Frame;
  SubtitleTable table = GenerateTable(mode, kRows, true);
  QualityRules rules;
  rules.mode = mode;
  QualityReport report(rules);
  report.CheckAll(table);
  const std::string texts[2] = {"<i>Ez a  javított sor</i>|és a második, hosszabb sora egy",
                                "Rövid.|-Gyere!|Harmadik sor, túl hosszú ahhoz, hogy elférjen"};
  std::size_t edits = 0;
  for (auto _ : state) {
    const std::size_t row = (edits * 7919) % kRows;  // rows all over the table
    table.SetSzovegAt(row, texts[edits % 2]);
    benchmark::DoNotOptimize(report.RowChanged(table, row));
    ++edits;
  }
  state.counters["findings"] = static_cast<double>(report.Count());
}

#define WALL ->UseRealTime()
BENCHMARK(BM_PlainRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond) WALL;
BENCHMARK(BM_CheckTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond) WALL;
BENCHMARK(BM_ReportCheckAll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond) WALL;
BENCHMARK(BM_RecheckAfterEdit)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond) WALL;

}  // namespace
}  // namespace lumora::bench

int main(int argc, char** argv) {
  return lumora::bench::RunBenchmarks(argc, argv, "quality", lumora::bench::FreedMemory::KeptInProcess);
}
