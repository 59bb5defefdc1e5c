#pragma once
// The main of the benchmarks that write files: runs the benchmarks chosen on the command line,
// then removes the benchmark's work folder.
#include <benchmark/benchmark.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "bench/subtitle_generator.h"

namespace lumora::bench {

enum class FreedMemory { ReturnedToSystem, KeptInProcess };

/// KeptInProcess: freed memory stays in the process, so every size runs on memory it has touched
/// before, as the 100,000-entry runs do anyway; otherwise the large runs also time the kernel
/// clearing fresh pages, which says nothing about the passes. LUMORA_BENCH_COLD_MEMORY=1 keeps
/// glibc's defaults.
inline int RunBenchmarks(int argc, char** argv, std::string_view workDirName, FreedMemory freed) {
#if defined(__GLIBC__)
  if (freed == FreedMemory::KeptInProcess && std::getenv("LUMORA_BENCH_COLD_MEMORY") == nullptr) {
    ::mallopt(M_MMAP_THRESHOLD, 1 << 30);
    ::mallopt(M_TRIM_THRESHOLD, 1 << 30);
  }
#endif
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(BenchWorkDir(workDirName));
  return 0;
}

}  // namespace lumora::bench
