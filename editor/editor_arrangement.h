#pragma once
// The editor's two arrangements: where each control stands, by its name, and the numbers that
// follow from the screen and the table.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "subtitle/startup_rules.h"

namespace lumora {

/// Extra height of the 1024x768 arrangement, in pixels: 26 on a screen of exactly 1024 x 768
/// (the window fills it), 28 on a screen larger in both directions, 0 otherwise.
int ExtraHeight1024(int screenWidth, int screenHeight);

/// Whether the grid may show its vertical scroll bar: when the table has more rows than the
/// arrangement shows (15 in "1024x768", 10 in "800x600"). Nothing for any other layout.
std::optional<bool> ScrollBarOffered(LayoutMode layoutMode, std::size_t rows);

/// How a control's place follows the room the window has beyond its design, as flags.
enum EditorGive : unsigned {
  kFixed = 0,
  kBelowMenu = 1,             // a control of the window itself, not of a group: below the menu bar
  kDownByExtra = 2,           // moves down by the 1024x768 arrangement's extra height
  kTallerByExtra = 4,         // grows by that extra height
  kLeftByNarrowing = 8,       // moves left by the pixels a narrowed 800x600 window lacks
  kNarrowerByNarrowing = 16,  // gives up those pixels of its width
};

/// A control's designed place; a zero width keeps the control's own size.
struct EditorPlace {
  std::string_view name;
  int x;
  int y;
  int width;
  int height;
  unsigned give = kFixed;
};

/// The room of one arrangement: the menu bar's height, the extra height (1024x768) and the
/// narrowing (800x600) of the window.
struct EditorRoom {
  int menuHeight = 0;
  int extraHeight = 0;
  int narrowing = 0;
};

struct PlaceRect {
  int x;
  int y;
  int width;
  int height;
  friend bool operator==(const PlaceRect&, const PlaceRect&) = default;
};

/// The controls' designed places: the 1024x768 arrangement for "1024x768", the 800x600 one for
/// anything else. The film and disc panels place their own controls.
std::span<const EditorPlace> EditorLayout(LayoutMode mode);
/// The places that differ while the film panel shows, in the same arrangements.
std::span<const EditorPlace> EditorPlacesBesideFilm(LayoutMode mode);
/// The widths of the grid's number, start and end columns; the text column takes the rest. Beside
/// the film at 800 x 600 they are narrower, so that the text keeps room to be read.
std::array<int, 3> GridColumnWidths(LayoutMode mode, bool besideFilm);
/// Where a control stands in a window with this room.
PlaceRect PlaceInRoom(const EditorPlace& place, const EditorRoom& room);

}  // namespace lumora
