#pragma once
// The two ways a subtitle counts time, as the texts the program stores and compares.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

/// How a subtitle counts time.
enum class TimingMode {
  Frame,  // SUB: values are frame numbers
  Time,   // SRT: values are TimeCodes
};

/// The mode's word as the program shows and compares it: "Frame" or "Time".
std::string_view TimingModeText(TimingMode mode);

/// The mode a word names ("Frame" or "Time", exactly); nothing for any other text.
std::optional<TimingMode> ParseTimingMode(std::string_view text);

/// What the editor's shift field and value fields take in one timing mode.
struct EditorModeRule {
  std::string_view shiftZeroText;  // the shift field's text after a reset
  std::size_t maxLength;           // the shift, start and end fields' length limit
};

/// The rule of a timing mode.
EditorModeRule TimingModeRule(TimingMode mode);

/// The zero value of a mode: "0" in Frame mode, "00:00:00,000" in Time mode.
std::string_view ZeroValue(TimingMode mode);

/// Whether a save may write a file of this mode under this name without asking for another one:
/// the name ends in the extension's last letter ("t" for Time, "b" for Frame), in either case. The
/// loose test is the program's own: a name like "film.txt" passes as an SRT name.
bool NameFitsMode(std::string_view path, TimingMode mode);

/// The disc split's fix-up of a name that carries the other mode's extension: a path ending in
/// "b" in Time mode or in "t" in Frame mode (either case) gets the mode's extension in place of
/// its last four characters. Nothing for a path that needs no fix.
std::optional<std::string> PathWithModeExtension(std::string_view path, TimingMode mode);

}  // namespace lumora
