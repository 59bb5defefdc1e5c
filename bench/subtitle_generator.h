#pragma once
// Deterministic subtitle files of any size for the benchmarks: the same N always gives the same
// bytes. Texts mix plain and accented words, one to three lines per entry, CR LF line ends.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "subtitle/format_detect.h"
#include "subtitle/subtitle_table.h"
#include "subtitle/text_encoding.h"
#include "subtitle/timing_mode.h"

namespace lumora::bench {

/// A file of `entries` subtitles in the layout (SubFrames, SrtBlocks or TimeRanges), encoded as
/// Windows-1250 or UTF-8 (Hungarian words), or Windows-1252 (French words).
std::string GenerateSubtitleFile(FormatKind layout, std::size_t entries, TextEncoding encoding);

/// A table of `rows` entries two to four seconds long, three seconds apart, each with a two-line
/// text of ordinary length (its first line in italics when asked), in either mode (Frame at 25 fps).
SubtitleTable GenerateTable(TimingMode mode, int rows, bool italicFirstLine = false);

/// The folder for one benchmark's files, made on first use: on memory-backed storage when there
/// is some (or LUMORA_BENCH_DIR), so a write measures the program and not the disk's flush. The
/// benchmark removes it when it ends. A program has one such folder: the first name given is its.
const std::filesystem::path& BenchWorkDir(std::string_view benchName);

/// The whole file, read with plain system calls and no conversion: the yardstick a benchmark
/// measures the program's reads against.
std::string PlainRead(const std::string& path);

}  // namespace lumora::bench
