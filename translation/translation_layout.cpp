/*
 * Holds the translation window's control places for two screen arrangements as compile-time tables
 * and hands one out by layout mode. The upper half is shared. Join appends each arrangement's
 * lower half to it, so one list holds every place. TranslationScrollBarOffered gives each
 * arrangement's row limit for the grids' scroll bars.
 */
#include "translation/translation_layout.h"

#include <array>

namespace lumora {

namespace {

// One place a line, so that the tables read as tables.
// clang-format off
// The upper half, the same in both arrangements: the original's name and encoding, buttons,
// search and quality check. The encoding's room holds the widest name, "Windows-1252".
constexpr std::array kUpperHalf = {
    ControlPlace{"Efe", 0, 0, 484, 21},
    ControlPlace{"LkodolasE", 490, 0, 80, 21},
    ControlPlace{"cb1", 576, 0, 100, 20},
    ControlPlace{"BitBtn2", 0, 22, 48, 27},
    ControlPlace{"Esave", 48, 22, 48, 27},
    ControlPlace{"BitBtn3", 96, 22, 48, 27},
    ControlPlace{"Button8", 144, 22, 24, 27},
    ControlPlace{"Esorbe", 168, 22, 48, 27},
    ControlPlace{"EsorDel", 216, 22, 48, 27},
    ControlPlace{"BEell", 264, 22, 48, 27},
    ControlPlace{"BkerE", 440, 22, 26, 27},
    ControlPlace{"EkerE", 312, 24, 124, 23},
    ControlPlace{"BEhiba", 468, 22, 60, 27},
    ControlPlace{"EEszazalek", 532, 32, 80, 12},
    ControlPlace{"Button1", 616, 31, 57, 19},
};

// Below it the 800x600 arrangement has lower grids and packs the rest up.
constexpr std::array kLower1024 = {
    ControlPlace{"Racsef", 0, 50, 673, 185},
    ControlPlace{"Edit0", 14, 234, 77, 24},
    ControlPlace{"Edit1", 90, 234, 77, 24},
    ControlPlace{"Edit2", 166, 234, 446, 24},
    ControlPlace{"Button2", 616, 234, 57, 24},
    ControlPlace{"Eff", 0, 262, 484, 21},
    ControlPlace{"LkodolasF", 490, 262, 80, 21},
    ControlPlace{"atlatszo2", 580, 264, 96, 18},
    ControlPlace{"BitBtn4", 0, 284, 48, 27},
    ControlPlace{"Fsave", 48, 284, 48, 27},
    ControlPlace{"Button9", 144, 284, 24, 27},
    ControlPlace{"Fsorbe", 168, 284, 48, 27},
    ControlPlace{"FsorDel", 216, 284, 48, 27},
    ControlPlace{"BFell", 264, 284, 48, 27},
    ControlPlace{"BkerF", 440, 284, 26, 27},
    ControlPlace{"BFhiba", 468, 284, 60, 27},
    ControlPlace{"EkerF", 312, 286, 124, 23},
    ControlPlace{"Button4", 617, 293, 57, 19},
    ControlPlace{"Racsff", 0, 312, 673, 185},
    ControlPlace{"Edit4", 14, 496, 77, 24},
    ControlPlace{"Edit5", 90, 496, 77, 24},
    ControlPlace{"Edit6", 166, 496, 439, 24},
    ControlPlace{"Button5", 609, 497, 64, 24},
    ControlPlace{"EFszazalek", 523, 523, 140, 12},
    ControlPlace{"Bfvissza", 8, 528, 120, 30},
    ControlPlace{"BfKilepes", 296, 528, 96, 30},
    ControlPlace{"ido1", 480, 540, 190, 16},
};

// These are the same 27 controls as kLower1024, with each grid 26 px shorter (159 against 185).
// The band between the grids sits 26 higher (Edit0 at 208 against 234), and the lower grid starts
// 24 higher (288 against 312). What lies below the lower grid sits 49 to 52 higher, and the client
// height is 52 less (510 against 562).
constexpr std::array kLower800 = {
    ControlPlace{"Racsef", 0, 50, 673, 159},
    ControlPlace{"Edit0", 14, 208, 77, 24},
    ControlPlace{"Edit1", 90, 208, 77, 24},
    ControlPlace{"Edit2", 166, 208, 446, 24},
    ControlPlace{"Button2", 616, 208, 57, 24},
    ControlPlace{"Eff", 0, 236, 484, 21},
    ControlPlace{"LkodolasF", 490, 236, 80, 21},
    ControlPlace{"atlatszo2", 580, 238, 96, 18},
    ControlPlace{"BitBtn4", 0, 258, 48, 27},
    ControlPlace{"Fsave", 48, 258, 48, 27},
    ControlPlace{"Button9", 144, 258, 24, 27},
    ControlPlace{"Fsorbe", 168, 258, 48, 27},
    ControlPlace{"FsorDel", 216, 258, 48, 27},
    ControlPlace{"BFell", 264, 258, 48, 27},
    ControlPlace{"BkerF", 440, 258, 26, 27},
    ControlPlace{"BFhiba", 468, 258, 60, 27},
    ControlPlace{"EkerF", 312, 260, 124, 23},
    ControlPlace{"Button4", 617, 267, 57, 19},
    ControlPlace{"Racsff", 0, 288, 673, 159},
    ControlPlace{"Edit4", 14, 447, 77, 24},
    ControlPlace{"Edit5", 90, 447, 77, 24},
    ControlPlace{"Edit6", 166, 447, 439, 24},
    ControlPlace{"Button5", 609, 447, 64, 24},
    ControlPlace{"EFszazalek", 523, 474, 140, 12},
    ControlPlace{"Bfvissza", 8, 476, 120, 30},
    ControlPlace{"BfKilepes", 296, 476, 96, 30},
    ControlPlace{"ido1", 480, 490, 190, 16},
};

// clang-format on

template <std::size_t Upper, std::size_t Lower>
constexpr std::array<ControlPlace, Upper + Lower> Join(const std::array<ControlPlace, Upper>& upper,
                                                       const std::array<ControlPlace, Lower>& lower) {
  // The upper places come first and then the lower ones, each in their table order.
  std::array<ControlPlace, Upper + Lower> all{};
  for (std::size_t i = 0; i < Upper; ++i) all[i] = upper[i];
  for (std::size_t i = 0; i < Lower; ++i) all[Upper + i] = lower[i];
  return all;
}

// Built at compile time: 15 upper places plus 27 lower ones, 42 in each arrangement.
constexpr auto kLayout1024 = Join(kUpperHalf, kLower1024);
constexpr auto kLayout800 = Join(kUpperHalf, kLower800);

}  // namespace

// The span points into the static tables, so it stays valid after the call. Only Layout800x600
// picks the smaller one; every other mode gets the 1024x768 arrangement at 676x562.
TranslationArrangement TranslationLayout(LayoutMode mode) {
  if (mode == LayoutMode::Layout800x600) return {676, 510, kLayout800};
  return {676, 562, kLayout1024};
}

// Unlike TranslationLayout, this gives no default. For example, 8 rows offer the bar in 800x600 (8
// > 7) but not in 1024x768 (8 <= 9), and any other mode yields nothing.
std::optional<bool> TranslationScrollBarOffered(LayoutMode mode, std::size_t rows) {
  if (mode == LayoutMode::Layout1024x768) return rows > 9;
  if (mode == LayoutMode::Layout800x600) return rows > 7;
  return std::nullopt;
}

}  // namespace lumora
