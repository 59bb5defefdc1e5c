// The translation window's project load of a 100,000-entry SRT with the empty translation built
// beside it (both tables filled), against the editor's read of the same file in the same run.
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/subtitle_generator.h"
#include "subtitle/subtitle_reader.h"
#include "translation/translation_reader.h"

namespace lumora::bench {
namespace {

std::filesystem::path WorkDir() {
  static const std::filesystem::path dir = [] {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    std::filesystem::path d = base / ("lumora-translation-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

// 0: Windows-1250, 1: UTF-8.
const std::string& SrtFile(std::int64_t encodingArg) {
  static std::string paths[2];
  std::string& path = paths[encodingArg];
  if (path.empty()) {
    const TextEncoding encoding = encodingArg == 0 ? TextEncoding::Windows1250 : TextEncoding::Utf8;
    path = (WorkDir() / ("in-" + std::to_string(encodingArg) + ".srt")).string();
    std::ofstream(path, std::ios::binary) << GenerateSubtitleFile(FormatKind::SrtBlocks, 100'000, encoding);
  }
  return path;
}

void BM_EditorRead(benchmark::State& state) {
  const std::string& path = SrtFile(state.range(0));
  for (auto _ : state) {
    auto table = std::make_unique<SubtitleTable>();
    if (ReadSubtitleFile(path, *table).status != ReadStatus::Complete) state.SkipWithError("the read stopped");
    state.counters["rows"] = static_cast<double>(table->RecordCount());
    state.PauseTiming();  // freeing the table is not part of reading it
    table.reset();
    state.ResumeTiming();
  }
}

void BM_ProjectLoadWithEmptyTranslation(benchmark::State& state) {
  const std::string& path = SrtFile(state.range(0));
  for (auto _ : state) {
    auto side = std::make_unique<SubtitleTable>(TableShape::Translation());
    auto twin = std::make_unique<SubtitleTable>(TableShape::Translation());
    if (ReadTranslationFile(path, *side, twin.get()).status != ReadStatus::Complete) {
      state.SkipWithError("the read stopped");
    }
    state.counters["rows"] = static_cast<double>(side->RecordCount());
    state.PauseTiming();
    side.reset();
    twin.reset();
    state.ResumeTiming();
  }
}

// A warm-up before each: the first reads in a process also pay for fresh memory.
#define ARGS ->Arg(0)->Arg(1)->MinWarmUpTime(0.3)->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(BM_EditorRead) ARGS;
BENCHMARK(BM_ProjectLoadWithEmptyTranslation) ARGS;

}  // namespace
}  // namespace lumora::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(lumora::bench::WorkDir());
  return 0;
}
