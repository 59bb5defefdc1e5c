// lumora-bench-generate LAYOUT ENTRIES ENCODING OUT: writes one generated file, for the
// whole-process measurements (hyperfine, peak memory).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/subtitle_generator.h"

// Writes one generated subtitle file from four command-line arguments (layout, entry count,
// encoding, output path), so whole processes can be measured from outside.
int main(int argc, char** argv) {
  using lumora::FormatKind;
  using lumora::TextEncoding;
  // Any other argument count prints the usage line and exits with 2.
  if (argc != 5) {
    std::cerr << "Használat: lumora-bench-generate srt|sub|ranges DARAB 1250|1252|utf8 KIMENET\n";
    return 2;
  }
  const std::string layoutName = argv[1];
  // An unknown layout name falls back to time ranges, and an unknown encoding below falls back to
  // Windows-1250.
  const FormatKind layout = layoutName == "srt"   ? FormatKind::SrtBlocks
                            : layoutName == "sub" ? FormatKind::SubFrames
                                                  : FormatKind::TimeRanges;
  const std::string encodingName = argv[3];
  const TextEncoding encoding = encodingName == "utf8"   ? TextEncoding::Utf8
                                : encodingName == "1252" ? TextEncoding::Windows1252
                                                         : TextEncoding::Windows1250;
  // strtoul gives 0 for a non-numeric count, which yields an empty file.
  const std::string bytes = lumora::bench::GenerateSubtitleFile(layout, std::strtoul(argv[2], nullptr, 10), encoding);
  std::ofstream(argv[4], std::ios::binary) << bytes;
  return 0;
}
