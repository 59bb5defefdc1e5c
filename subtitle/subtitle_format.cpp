/*
 * Keeps the known subtitle formats in one constant table and answers lookups by layout, by timing
 * mode and by file name, each as a linear scan in table order. Entries without a writer can only
 * be read, so both save lookups pass over them.
 */
#include "subtitle/subtitle_format.h"

#include <array>

namespace lumora {

namespace {

// One line a format; a format only read has no writer.
constexpr std::array kFormats{
    SubtitleFormat{"SRT", FormatKind::SrtBlocks, ".srt", TimingMode::Time, &WriteSrtFile},
    SubtitleFormat{"SUB", FormatKind::SubFrames, ".sub", TimingMode::Frame, &WriteSubFile},
    SubtitleFormat{"időtartomány", FormatKind::TimeRanges, ".sub", TimingMode::Time, nullptr},
};

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) return false;
  const std::string_view tail = text.substr(text.size() - end.size());
  for (std::size_t i = 0; i < end.size(); ++i) {
    // Only ASCII A-Z is folded, so "X.SRT" matches ".srt", while end is compared as given and must
    // already be lower case.
    const char c = tail[i] >= 'A' && tail[i] <= 'Z' ? static_cast<char>(tail[i] - 'A' + 'a') : tail[i];
    if (c != end[i]) return false;
  }
  return true;
}

}  // namespace

std::span<const SubtitleFormat> SubtitleFormats() { return kFormats; }

const SubtitleFormat* FormatOfLayout(FormatKind layout) {
  for (const SubtitleFormat& format : kFormats) {
    if (format.layout == layout) return &format;
  }
  return nullptr;
}

const SubtitleFormat& SavedFormat(TimingMode mode) {
  for (const SubtitleFormat& format : kFormats) {
    if (format.writer != nullptr && format.mode == mode) return format;
  }
  // Every timing mode has a written format in the table above.
  return kFormats.front();
}

const SubtitleFormat* SavedFormatForFileName(std::string_view path) {
  for (const SubtitleFormat& format : kFormats) {
    if (format.writer != nullptr && EndsWithIgnoringCase(path, format.extension)) return &format;
  }
  return nullptr;
}

}  // namespace lumora
