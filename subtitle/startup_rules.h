#pragma once
// Start-up decisions that depend only on numbers and texts.
#include <string>
#include <string_view>

namespace lumora {

/// The window arrangement that the screen allows.
enum class LayoutMode {
  None,            // no rule matched
  Layout1024x768,  // "1024x768"
  Layout800x600,   // "800x600"
  kicsi,           // the screen is too small for the program
};

/// The window arrangement for a screen of width x height pixels. A screen exactly 800 wide
/// whose height is not 600 matches no rule and gives None.
LayoutMode ChooseLayoutMode(int width, int height);

/// The first two command-line arguments joined with nothing between them (either may be empty).
std::string JoinStartupArguments(std::string_view first, std::string_view second);

/// Whether a command-line file opens the editor at start: its name ends in ".srt" or ".sub",
/// in lower case exactly.
bool IsStartupSubtitle(std::string_view path);

}  // namespace lumora
