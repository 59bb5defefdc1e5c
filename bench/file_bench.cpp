// Reading and writing 100,000-entry subtitle files, each against a plain read of the same file
// into memory in the same run, and a 1,000,000-entry read to show the passes stay linear.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "bench/bench_main.h"
#include "bench/subtitle_generator.h"
#include "subtitle/encoding_detection.h"
#include "subtitle/recovery_file.h"
#include "subtitle/safe_file.h"
#include "subtitle/subtitle_reader.h"
#include "subtitle/subtitle_writer.h"

namespace lumora::bench {
namespace {

const std::filesystem::path& WorkDir() { return BenchWorkDir("files"); }

struct FileShape {
  FormatKind layout;
  std::size_t entries;
  TextEncoding encoding;
};

enum FileId { kSrt1250, kSrtUtf8, kSub1250, kRanges1250, kSrt1250Million, kSub1250Million, kSrt1252 };
const std::map<int, FileShape> kFiles = {
    {kSrt1250, {FormatKind::SrtBlocks, 100'000, TextEncoding::Windows1250}},
    {kSrtUtf8, {FormatKind::SrtBlocks, 100'000, TextEncoding::Utf8}},
    {kSub1250, {FormatKind::SubFrames, 100'000, TextEncoding::Windows1250}},
    {kRanges1250, {FormatKind::TimeRanges, 100'000, TextEncoding::Windows1250}},
    {kSrt1250Million, {FormatKind::SrtBlocks, 1'000'000, TextEncoding::Windows1250}},
    {kSub1250Million, {FormatKind::SubFrames, 1'000'000, TextEncoding::Windows1250}},
    {kSrt1252, {FormatKind::SrtBlocks, 100'000, TextEncoding::Windows1252}},
};

const std::string& FileFor(int id) {
  static std::map<int, std::string> paths;
  auto found = paths.find(id);
  if (found != paths.end()) return found->second;
  const FileShape& shape = kFiles.at(id);
  const std::string path = (WorkDir() / ("in-" + std::to_string(id))).string();
  std::ofstream(path, std::ios::binary) << GenerateSubtitleFile(shape.layout, shape.entries, shape.encoding);
  return paths[id] = path;
}

void SetBytes(benchmark::State& state, const std::string& path) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

void BM_PlainRead(benchmark::State& state) {
  const std::string& path = FileFor(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(PlainRead(path));
  SetBytes(state, path);
}

void BM_ReadIntoTable(benchmark::State& state) {
  const int id = static_cast<int>(state.range(0));
  const std::string& path = FileFor(id);
  std::size_t rows = 0;
  for (auto _ : state) {
    auto table = std::make_unique<SubtitleTable>();
    const ReadOutcome outcome = ReadSubtitleFile(path, *table);
    if (outcome.status != ReadStatus::Complete) state.SkipWithError("the read stopped");
    // A file found in another encoding would time another path than the one meant.
    if (outcome.encoding != kFiles.at(id).encoding) state.SkipWithError("read in another encoding");
    rows = table->RecordCount();
    state.PauseTiming();  // freeing the table is not part of reading it
    table.reset();
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(rows);
  SetBytes(state, path);
}

// What finding the encoding adds to a read: the file read with its encoding found (the UTF-8 check,
// the letters, the detector) and with it given, as a reopen in a chosen encoding does, by turns in
// one loop and each first every other time, so that the machine's changing load and the caches
// the first read leaves fall on both alike. Counters: each read's mean and their ratio.
void BM_FindingTheEncoding(benchmark::State& state) {
  const int id = static_cast<int>(state.range(0));
  const std::string& path = FileFor(id);
  ReadOptions given;
  given.encoding = kFiles.at(id).encoding;
  using Clock = std::chrono::steady_clock;
  Clock::duration found{}, known{};
  bool foundFirst = true;
  for (auto _ : state) {
    Clock::duration both{};
    for (const bool find : {foundFirst, !foundFirst}) {
      auto table = std::make_unique<SubtitleTable>();
      const Clock::time_point start = Clock::now();
      const ReadOutcome outcome = ReadSubtitleFile(path, *table, find ? ReadOptions{} : given);
      const Clock::duration took = Clock::now() - start;
      (find ? found : known) += took;
      both += took;
      if (outcome.status != ReadStatus::Complete || outcome.encoding != kFiles.at(id).encoding) {
        state.SkipWithError("the read stopped or found another encoding");
      }
      table.reset();  // freeing the table is not part of reading it
    }
    state.SetIterationTime(std::chrono::duration<double>(both).count());
    foundFirst = !foundFirst;
  }
  const auto meanMs = [&state](Clock::duration total) {
    return std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
  };
  state.counters["found_ms"] = meanMs(found);
  state.counters["given_ms"] = meanMs(known);
  state.counters["ratio"] = meanMs(found) / meanMs(known);
}

// The finding of the code page alone, on the sample the reader gives it: the letters' look, and for
// the French file the detector.
void BM_DetectCodePage(benchmark::State& state) {
  const int id = static_cast<int>(state.range(0));
  const std::string sample = PlainRead(FileFor(id)).substr(0, kDetectionSampleBytes);
  for (auto _ : state) {
    if (DetectCodePage(sample).encoding != kFiles.at(id).encoding) state.SkipWithError("another code page");
  }
}

void BM_Write(benchmark::State& state) {
  const int id = static_cast<int>(state.range(0));
  const std::string& path = FileFor(id);
  SubtitleTable table;
  const ReadOutcome read = ReadSubtitleFile(path, table);
  const std::string out = (WorkDir() / "out").string();
  const bool frames = read.loadedKind == TimingMode::Frame;
  for (auto _ : state) {
    const WriteOutcome written =
        frames ? WriteSubFile(out, table, read.encoding) : WriteSrtFile(out, table, read.encoding);
    if (!written.ok) state.SkipWithError("the write failed");
  }
  SetBytes(state, path);
}

// What the editor does every half a minute while work is unsaved: the recovery file of the whole
// table, through the safe save; it should cost no more than saving the subtitle itself.
void BM_RecoveryWrite(benchmark::State& state) {
  const std::string& path = FileFor(static_cast<int>(state.range(0)));
  SubtitleTable table;
  const ReadOutcome read = ReadSubtitleFile(path, table);
  const std::string out = (WorkDir() / "out.lrec").string();
  for (auto _ : state) {
    SafeFileWriter file(out);
    const std::string bytes =
        EncodeRecovery(RecoveryWindow::Editor, {{path, read.encoding, read.loadedKind, true, &table}});
    if (!file.Open() || !file.Write(bytes) || !file.Commit()) state.SkipWithError("the write failed");
  }
  SetBytes(state, path);
}

#define FILE_ARGS ->Arg(kSrt1250)->Arg(kSrtUtf8)->Arg(kSub1250)->Arg(kRanges1250)
// Wall time: what a user waits for, whatever runs on other threads.
#define WALL_MS ->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(BM_PlainRead) FILE_ARGS->Arg(kSrt1250Million)->Arg(kSub1250Million)->Arg(kSrt1252) WALL_MS;
BENCHMARK(BM_ReadIntoTable) FILE_ARGS->Arg(kSrt1250Million)->Arg(kSub1250Million)->Arg(kSrt1252) WALL_MS;
BENCHMARK(BM_FindingTheEncoding)
    ->Arg(kSrt1250)
    ->Arg(kSrtUtf8)
    ->Arg(kSrt1252)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_DetectCodePage)->Arg(kSrt1250)->Arg(kSrt1252) WALL_MS;
BENCHMARK(BM_Write)->Arg(kSrt1250)->Arg(kSrtUtf8)->Arg(kSub1250)->Arg(kSrt1250Million) WALL_MS;
BENCHMARK(BM_RecoveryWrite)->Arg(kSrt1250)->Arg(kSub1250) WALL_MS;

}  // namespace
}  // namespace lumora::bench

int main(int argc, char** argv) {
  return lumora::bench::RunBenchmarks(argc, argv, "files", lumora::bench::FreedMemory::KeptInProcess);
}
