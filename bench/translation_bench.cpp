// The translation window on a 100,000-entry subtitle: the project load with the empty translation
// built beside it (both tables filled) against the editor's read of the same file; the check of a
// side against a plain walk over its rows; the save of a side against the editor's writer on the
// same content; a search that finds nothing. Each pair runs in the same process.
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/bench_main.h"
#include "bench/subtitle_generator.h"
#include "subtitle/subtitle_reader.h"
#include "subtitle/subtitle_writer.h"
#include "translation/translation_check.h"
#include "translation/translation_edit.h"
#include "translation/translation_reader.h"
#include "translation/translation_writer.h"

namespace lumora::bench {
namespace {

const std::filesystem::path& WorkDir() { return BenchWorkDir("translation"); }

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

// The same 100,000 entries, Windows-1250, as the editor and a side of the translation hold them:
// 0 the SRT (Time mode, 300,000 rows on the side), 1 the SUB (Frame mode, one row an entry).
struct Sides {
  SubtitleTable editor;
  SubtitleTable side{TableShape::Translation()};
  TimingMode mode = TimingMode::Time;
};

const Sides& SidesOf(std::int64_t layoutArg) {
  static std::unique_ptr<Sides> sides[2];
  std::unique_ptr<Sides>& s = sides[layoutArg];
  if (!s) {
    s = std::make_unique<Sides>();
    const bool sub = layoutArg == 1;
    const std::string path = sub ? (WorkDir() / "in.sub").string() : SrtFile(0);
    if (sub) {
      std::ofstream(path, std::ios::binary)
          << GenerateSubtitleFile(FormatKind::SubFrames, 100'000, TextEncoding::Windows1250);
    }
    ReadSubtitleFile(path, s->editor);
    ReadTranslationFile(path, s->side);
    s->mode = sub ? TimingMode::Frame : TimingMode::Time;
  }
  return *s;
}

// What any pass over a side costs at least: each row's three fields looked at.
void BM_PlainWalk(benchmark::State& state) {
  const SubtitleTable& side = SidesOf(state.range(0)).side;
  for (auto _ : state) {
    std::size_t heads = 0, textBytes = 0;
    for (const TableRow& row : side.Rows()) {
      heads += !row.Kezdes.empty() && !row.Befejezes.empty();
      textBytes += row.Szoveg.size();
    }
    benchmark::DoNotOptimize(heads);
    benchmark::DoNotOptimize(textBytes);
  }
  state.counters["rows"] = static_cast<double>(side.RecordCount());
}

void BM_CheckSide(benchmark::State& state) {
  const Sides& s = SidesOf(state.range(0));
  for (auto _ : state) {
    if (!CheckTranslationSide(s.side, s.mode).ok) state.SkipWithError("the check failed");
  }
  state.counters["rows"] = static_cast<double>(s.side.RecordCount());
}

std::string OutPath(const char* name, std::int64_t layoutArg) {
  return (WorkDir() / (name + std::string(layoutArg == 1 ? ".sub" : ".srt"))).string();
}

void BM_EditorWrite(benchmark::State& state) {
  const Sides& s = SidesOf(state.range(0));
  const std::string out = OutPath("editor", state.range(0));
  for (auto _ : state) {
    const WriteOutcome written =
        s.mode == TimingMode::Frame ? WriteSubFile(out, s.editor) : WriteSrtFile(out, s.editor);
    if (!written.ok) state.SkipWithError("the write failed");
  }
}

void BM_SaveSide(benchmark::State& state) {
  const Sides& s = SidesOf(state.range(0));
  const std::string out = OutPath("side", state.range(0));
  for (auto _ : state) {
    if (!WriteTranslationFile(out, s.side, s.mode, TextEncoding::Windows1250).ok)
      state.SkipWithError("the save failed");
  }
}

// From the first row to the end of the 300,000-row side.
void BM_SearchFindingNothing(benchmark::State& state) {
  const SubtitleTable& side = SidesOf(0).side;
  for (auto _ : state) {
    if (FindTranslationText(side, "nincs ilyen")) state.SkipWithError("found a row");
  }
}

// A warm-up before each: the first reads in a process also pay for fresh memory.
#define ARGS ->Arg(0)->Arg(1)->MinWarmUpTime(0.3)->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(BM_EditorRead) ARGS;
BENCHMARK(BM_ProjectLoadWithEmptyTranslation) ARGS;
BENCHMARK(BM_PlainWalk) ARGS;
BENCHMARK(BM_CheckSide) ARGS;
BENCHMARK(BM_EditorWrite) ARGS;
BENCHMARK(BM_SaveSide) ARGS;
BENCHMARK(BM_SearchFindingNothing)->MinWarmUpTime(0.3)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace lumora::bench

int main(int argc, char** argv) {
  return lumora::bench::RunBenchmarks(argc, argv, "translation", lumora::bench::FreedMemory::ReturnedToSystem);
}
