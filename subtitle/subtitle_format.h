#pragma once
// The file formats the program knows, in one table: what the reader calls a file's lines, the
// extensions, how its values count time, and the writer that saves a table in it. The command
// line, the file-name choosers and the editor's save find a format here instead of deciding
// between two writers by the timing mode each on its own.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "subtitle/format_detect.h"
#include "subtitle/subtitle_writer.h"
#include "subtitle/timing_mode.h"

namespace lumora {

using SubtitleWriter = WriteOutcome (*)(const std::string& path, const SubtitleTable& table, TextEncoding encoding,
                                        ProgressCallback progress, LossGuard guard);

struct SubtitleFormat {
  std::string_view name;
  /// What the reader recognises the format by; it reads each layout its own way.
  FormatKind layout;
  /// The extension a save in this format writes, with its dot.
  std::string_view extension;
  TimingMode mode;
  /// Nothing for a format the program reads but does not write.
  SubtitleWriter writer;
};

/// Every format, the ones a save writes first.
std::span<const SubtitleFormat> SubtitleFormats();

/// The format a file of this layout is in; nothing for NoneRecognised.
const SubtitleFormat* FormatOfLayout(FormatKind layout);

/// The format a table in this timing mode is saved in.
const SubtitleFormat& SavedFormat(TimingMode mode);

/// The written format whose extension the name ends in (either case); nothing for another name.
const SubtitleFormat* SavedFormatForFileName(std::string_view path);

}  // namespace lumora
