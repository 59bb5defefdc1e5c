#pragma once
// What the benchmarks of the windows share: the platform's seams with nothing asked of a user, the
// generated 100,000-entry SRT, and a main on the offscreen platform.
#include <benchmark/benchmark.h>
#include <QApplication>

#include <filesystem>
#include <fstream>
#include <string_view>

#include "bench/subtitle_generator.h"
#include "ui/form.h"
#include "ui/seams.h"

namespace lumora::bench {

// Modal windows are shown and left to the benchmark, which acts on them directly.
class ShowOnlyModal : public ModalSeam {
 public:
  void RunModal(Form& form) override { form.Show(); }
  void PlainMessage(const QString&, const QString&, PlainKind) override {}
};
class FixedScreen : public ScreenInfo {
 public:
  QSize ScreenSize() const override { return {1280, 1024}; }
  QRect AvailableArea() const override { return {0, 0, 1280, 1024}; }
};
class NoClock : public ClockSource {
 public:
  QString NowText() const override { return {}; }
};

/// The 100,000-entry SRT in Windows-1250, written once into the benchmark's work folder.
inline std::filesystem::path WriteBigSrt(std::string_view benchName) {
  const auto file = BenchWorkDir(benchName) / "film.srt";
  std::ofstream(file, std::ios::binary) << GenerateSubtitleFile(FormatKind::SrtBlocks, 100'000,
                                                                TextEncoding::Windows1250);
  return file;
}

/// Runs the benchmarks chosen on the command line in one application on the offscreen platform,
/// then removes the benchmark's work folder.
inline int RunWindowBenchmarks(int argc, char** argv, std::string_view benchName) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(BenchWorkDir(benchName));
  return 0;
}

}  // namespace lumora::bench
