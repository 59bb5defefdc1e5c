// The disc tools on a 100,000-entry subtitle, each next to what the editor does with the same
// rows anyway: a split against one write of the table, a merge of two 50,000-entry discs against
// reading and writing the 100,000-entry result.
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bench/bench_main.h"
#include "bench/subtitle_generator.h"
#include "discs/disc_merge.h"
#include "discs/disc_split.h"
#include "subtitle/subtitle_reader.h"
#include "subtitle/subtitle_writer.h"

namespace lumora::bench {
namespace {

const std::filesystem::path& WorkDir() { return BenchWorkDir("discs"); }

constexpr std::size_t kEntries = 100'000;

// The whole subtitle, its table, and its two halves as disc files (split at the middle without a
// move, so the merge of the halves gives the whole again).
struct Film {
  std::string whole;
  std::string firstDisc;
  std::string secondDisc;
  std::string secondStart;
  SubtitleTable table;
  TimingMode mode = TimingMode::Time;
  TextEncoding encoding = TextEncoding::Windows1250;
};

std::string Path(const std::string& name) { return (WorkDir() / name).string(); }

WriteOutcome WriteTable(const std::string& path, const SubtitleTable& table, TimingMode mode, TextEncoding encoding) {
  return mode == TimingMode::Frame ? WriteSubFile(path, table, encoding) : WriteSrtFile(path, table, encoding);
}

const Film& FilmFor(FormatKind layout) {
  static std::map<FormatKind, Film> films;
  auto found = films.find(layout);
  if (found != films.end()) return found->second;
  Film& film = films[layout];
  const std::string extension = layout == FormatKind::SubFrames ? ".sub" : ".srt";
  const std::string generated = Path("generated" + extension);
  std::ofstream(generated, std::ios::binary) << GenerateSubtitleFile(layout, kEntries, TextEncoding::Windows1250);
  const ReadOutcome read = ReadSubtitleFile(generated, film.table);
  film.mode = read.loadedKind.value_or(TimingMode::Time);
  film.encoding = read.encoding;
  // The whole file and the discs as the editor writes them, so the merge reads what the read of
  // the whole does.
  film.whole = Path("whole" + extension);
  WriteTable(film.whole, film.table, film.mode, film.encoding);
  film.firstDisc = Path("cd1" + extension);
  film.secondDisc = Path("cd2" + extension);
  film.secondStart = film.table.At(kEntries / 2).Kezdes.str();
  WriteSplitDiscs(film.table, kEntries / 2, film.mode, 0, film.firstDisc, film.secondDisc, film.encoding);
  return film;
}

FormatKind LayoutOf(benchmark::State& state) {
  const auto layout = static_cast<FormatKind>(state.range(0));
  state.SetLabel(layout == FormatKind::SubFrames ? "SUB" : "SRT");
  return layout;
}

void BM_WriteTable(benchmark::State& state) {
  const Film& film = FilmFor(LayoutOf(state));
  const std::string out = Path("out");
  for (auto _ : state) {
    if (!WriteTable(out, film.table, film.mode, film.encoding).ok) state.SkipWithError("the write failed");
  }
}

void BM_SplitAtMiddle(benchmark::State& state) {
  const Film& film = FilmFor(LayoutOf(state));
  const auto offset = SplitOffset(film.mode, film.secondStart, ZeroValue(film.mode));
  const std::string first = Path("split-cd1");
  const std::string second = Path("split-cd2");
  for (auto _ : state) {
    const SplitOutcome outcome =
        WriteSplitDiscs(film.table, kEntries / 2, film.mode, *offset, first, second, film.encoding);
    if (outcome.status != SplitStatus::Written) state.SkipWithError("the split failed");
  }
}

void BM_ReadAndWriteWhole(benchmark::State& state) {
  const Film& film = FilmFor(LayoutOf(state));
  const std::string out = Path("out");
  SubtitleTable table;
  for (auto _ : state) {
    table.Empty();
    const ReadOutcome read = ReadSubtitleFile(film.whole, table);
    if (!WriteTable(out, table, film.mode, read.encoding).ok) state.SkipWithError("the write failed");
  }
  state.counters["rows"] = static_cast<double>(table.RecordCount());
}

void BM_MergeAndWrite(benchmark::State& state) {
  const Film& film = FilmFor(LayoutOf(state));
  const std::string out = Path("out");
  SubtitleTable table;
  for (auto _ : state) {
    const MergeOutcome merged = MergeDiscs(film.firstDisc, film.secondDisc, film.secondStart, table);
    if (merged.status != MergeStatus::Merged || !WriteTable(out, table, merged.mode, merged.encoding).ok) {
      state.SkipWithError("the merge failed");
    }
  }
  state.counters["rows"] = static_cast<double>(table.RecordCount());
}

#define LAYOUTS ->Arg(static_cast<int>(FormatKind::SrtBlocks))->Arg(static_cast<int>(FormatKind::SubFrames))
// Wall time: what a user waits for.
#define WALL_MS ->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(BM_WriteTable) LAYOUTS WALL_MS;
BENCHMARK(BM_SplitAtMiddle) LAYOUTS WALL_MS;
BENCHMARK(BM_ReadAndWriteWhole) LAYOUTS WALL_MS;
BENCHMARK(BM_MergeAndWrite) LAYOUTS WALL_MS;

}  // namespace
}  // namespace lumora::bench

int main(int argc, char** argv) {
  return lumora::bench::RunBenchmarks(argc, argv, "discs", lumora::bench::FreedMemory::KeptInProcess);
}
