#pragma once
// The translation window's two arrangements: where each control stands, by its name.
#include <optional>
#include <span>
#include <string_view>

#include "subtitle/startup_rules.h"

namespace lumora {

struct ControlPlace {
  std::string_view name;
  int x;
  int y;
  int width;
  int height;
};

/// The window's client size below its menu bar, and its controls' places there: the 800x600
/// arrangement for "800x600", the 1024x768 one for anything else.
struct TranslationArrangement {
  int clientWidth;
  int clientHeight;
  std::span<const ControlPlace> places;
};
TranslationArrangement TranslationLayout(LayoutMode mode);

/// Whether a grid of the window may show its vertical scroll bar: more than 9 rows in
/// "1024x768", more than 7 in "800x600"; nothing for any other layout.
std::optional<bool> TranslationScrollBarOffered(LayoutMode mode, std::size_t rows);

}  // namespace lumora
