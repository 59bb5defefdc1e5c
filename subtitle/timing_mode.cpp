/*
 * Maps TimingMode to its stored word and back, to its editor field rule and zero value, and tests
 * or fixes a path's extension by its last letter against SavedFormat's extension.
 */
#include "subtitle/timing_mode.h"

#include <string>

#include "subtitle/subtitle_format.h"
#include "subtitle/timecode.h"

namespace lumora {

std::string_view TimingModeText(TimingMode mode) { return mode == TimingMode::Time ? "Time" : "Frame"; }

std::optional<TimingMode> ParseTimingMode(std::string_view text) {
  if (text == "Time") return TimingMode::Time;
  if (text == "Frame") return TimingMode::Frame;
  return std::nullopt;
}

EditorModeRule TimingModeRule(TimingMode mode) {
  // Time fields hold a full 12-character TimeCode; Frame fields take up to six characters and
  // reset to "0".
  return mode == TimingMode::Time ? EditorModeRule{kZeroTimeCode, 12} : EditorModeRule{"0", 6};
}

namespace {

// The last letter of a name, which the loose extension test looks at, in either case.
char LastLetter(std::string_view path) {
  const char c = path.empty() ? '\0' : path.back();
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool NameFitsMode(std::string_view path, TimingMode mode) {
  return !path.empty() && LastLetter(path) == SavedFormat(mode).extension.back();
}

std::optional<std::string> PathWithModeExtension(std::string_view path, TimingMode mode) {
  if (path.empty() || LastLetter(path) != (mode == TimingMode::Time ? 'b' : 't')) return std::nullopt;
  // The last four characters are taken as the old extension: "film.SUB" in Time mode becomes
  // "film" plus the Time extension; a shorter path is dropped whole.
  std::string fixed(path.substr(0, path.size() < 4 ? 0 : path.size() - 4));
  fixed += SavedFormat(mode).extension;
  return fixed;
}

std::string_view ZeroValue(TimingMode mode) { return mode == TimingMode::Time ? kZeroTimeCode : "0"; }

}  // namespace lumora
