// The film panel's core on big inputs: the AVI header read of a 2 GB film (it must not read the
// body), and one tick of the film counter with the subtitle overlay on a 100,000-row table (the
// lookup must not scan the rows), with the overlay's one-off build beside it.
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_main.h"
#include "bench/subtitle_generator.h"
#include "film/avi_header.h"
#include "film/film_values.h"
#include "film/subtitle_overlay.h"
#include "subtitle/subtitle_table.h"
#include "tests/support/avi_writer.h"

namespace lumora {
namespace {

// A film of `bytes`: the header lists of a 25 fps 720x576 film, then one movi list to the end,
// left sparse.
std::string FilmOfSize(std::uint64_t bytes) {
  using namespace test_avi;
  const Film film{25, 1, static_cast<std::uint32_t>(bytes / (720 * 576 * 3)), 720, 576};
  const std::string headerList = List("hdrl", MainHeader(film, 40000) + VideoStreamList(film));
  std::string start = "RIFF" + U32(static_cast<std::uint32_t>(bytes - 8)) + "AVI " + headerList;
  start += "LIST" + U32(static_cast<std::uint32_t>(bytes - start.size() - 8)) + "movi";
  // A sparse file takes no memory on memory-backed storage.
  const std::string path = (bench::BenchWorkDir("film") / (std::to_string(bytes) + ".avi")).string();
  WriteFile(path, start);
  std::filesystem::resize_file(path, bytes);
  return path;
}

void BM_ReadAviFrameRate(benchmark::State& state) {
  const std::string path = FilmOfSize(static_cast<std::uint64_t>(state.range(0)));
  for (auto _ : state) {
    const auto rate = ReadAviFrameRate(path);
    if (!rate || rate->rate != 25) state.SkipWithError("the rate was not read");
    benchmark::DoNotOptimize(rate);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReadAviFrameRate)->Arg(64 << 10)->Arg(std::int64_t{2} << 30)->Unit(benchmark::kMicrosecond)->UseRealTime();

constexpr int kRows = 100'000;

// The first line in italics, as the overlay turns tags into its own markup.
const SubtitleTable& Table(TimingMode mode) {
  static const SubtitleTable time = bench::GenerateTable(TimingMode::Time, kRows, true);
  static const SubtitleTable frames = bench::GenerateTable(TimingMode::Frame, kRows, true);
  return mode == TimingMode::Time ? time : frames;
}

TimingMode ModeOf(const benchmark::State& state) { return state.range(0) == 0 ? TimingMode::Time : TimingMode::Frame; }

// What the core does in one 100 ms tick: the counter's text and the overlay's text as rich text.
void BM_OverlayTick(benchmark::State& state) {
  const TimingMode mode = ModeOf(state);
  const SubtitleTable& table = Table(mode);
  const FrameRate fps{25, 1};
  const Millis length = Millis{kRows} * 3000;
  SubtitleOverlay overlay;
  overlay.TextAt(table, mode, fps, 0);  // built once, outside the timing
  Millis position = 0;
  std::size_t shown = 0;
  for (auto _ : state) {
    position = (position + 100 + 37) % length;  // a tick, and a little more, so every part of a row is met
    const std::string counter = CounterText(mode, fps, position, length);
    const std::string html = OverlayHtml(overlay.TextAt(table, mode, fps, position));
    shown += !html.empty();
    benchmark::DoNotOptimize(counter);
    benchmark::DoNotOptimize(html);
  }
  state.counters["shown"] = benchmark::Counter(static_cast<double>(shown) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_OverlayTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The overlay's build after the table changed, as in the editor: one store into a row, and the
// next tick rebuilds the same overlay. Once per change, not per tick.
void BM_OverlayRebuild(benchmark::State& state) {
  const TimingMode mode = ModeOf(state);
  SubtitleTable table = Table(mode);
  SubtitleOverlay overlay;
  overlay.TextAt(table, mode, FrameRate{25, 1}, 1000);
  for (auto _ : state) {
    table.SetSzovegAt(0, "Az első felirat, átírva");
    benchmark::DoNotOptimize(overlay.TextAt(table, mode, FrameRate{25, 1}, 1000));
  }
}
BENCHMARK(BM_OverlayRebuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first build, when a film is opened over the table: a new overlay, its memory new too.
void BM_OverlayFirstBuild(benchmark::State& state) {
  const TimingMode mode = ModeOf(state);
  const SubtitleTable& table = Table(mode);
  for (auto _ : state) {
    SubtitleOverlay overlay;
    benchmark::DoNotOptimize(overlay.TextAt(table, mode, FrameRate{25, 1}, 1000));
  }
}
BENCHMARK(BM_OverlayFirstBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
  return lumora::bench::RunBenchmarks(argc, argv, "film", lumora::bench::FreedMemory::ReturnedToSystem);
}
