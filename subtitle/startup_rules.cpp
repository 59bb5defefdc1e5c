/*
 * Turns screen sizes and command-line texts into start-up choices, each by its own fixed rule with
 * no shared state.
 */
#include "subtitle/startup_rules.h"

namespace lumora {

// The width decides alone except at exactly 800: 1280x720 gives Layout1024x768 and 900x400 gives
// Layout800x600.
LayoutMode ChooseLayoutMode(int width, int height) {
  if (width == 800 && height == 600) return LayoutMode::Layout800x600;
  if (width > 800 && width < 1024) return LayoutMode::Layout800x600;
  if (width >= 1024) return LayoutMode::Layout1024x768;
  if (width < 800) return LayoutMode::kicsi;
  return LayoutMode::None;
}

std::string JoinStartupArguments(std::string_view first, std::string_view second) {
  std::string joined(first);
  joined += second;
  return joined;
}

bool IsStartupSubtitle(std::string_view path) { return path.ends_with(".srt") || path.ends_with(".sub"); }

}  // namespace lumora
