/*
 * Holds the editor's designed control places as constant tables keyed by control name: one full
 * table for each arrangement, and two short tables whose entries stand instead of the same-named
 * ones while the film panel shows. EditorLayout and EditorPlacesBesideFilm choose a table by
 * layout mode; any mode other than 1024x768 gets the 800 tables. PlaceInRoom turns one designed
 * place into a rectangle by adding or subtracting the EditorRoom values that the place's give
 * flags select. ExtraHeight1024 supplies the extra height of the 1024 room, and ScrollBarOffered
 * and GridColumnWidths give the grid's per-mode numbers.
 */
#include "editor/editor_arrangement.h"

#include <array>

#include "subtitle/startup_rules.h"

namespace lumora {

namespace {

// One place a line, so that the tables read as tables.
// clang-format off
// Designed for 1024 x 768; the grid and the row group make room for the extra height.
constexpr std::array kPlaces1024 = {
    // The window's own controls.
    EditorPlace{"ido", 8, 6, 200, 16, kBelowMenu},
    EditorPlace{"Lfeliratnev", 312, 10, 0, 0, kBelowMenu},
    EditorPlace{"Efilenev", 408, 8, 206, 22, kBelowMenu},
    EditorPlace{"Lkodolas", 618, 10, 92, 18, kBelowMenu},
    EditorPlace{"Btallozas", 712, 6, 84, 26, kBelowMenu},
    EditorPlace{"Fszazalek", 810, 10, 159, 16, kBelowMenu},
    EditorPlace{"GbBeallitas", 8, 48, 193, 153, kBelowMenu},
    EditorPlace{"GbTevekenyseg", 8, 200, 193, 193, kBelowMenu},
    EditorPlace{"atlatszo", 8, 400, 180, 20, kBelowMenu},
    EditorPlace{"Lugras", 8, 422, 0, 0, kBelowMenu},
    EditorPlace{"Eugras", 8, 440, 62, 24, kBelowMenu},
    EditorPlace{"Bugras", 74, 440, 44, 24, kBelowMenu},
    EditorPlace{"Bvissza", 56, 560, 150, 30, kBelowMenu},
    EditorPlace{"Bki", 72, 640, 118, 30, kBelowMenu},
    EditorPlace{"racs", 224, 32, 745, 487, kBelowMenu | kTallerByExtra},
    EditorPlace{"Belso", 921, 10, 72, 22, kBelowMenu},
    EditorPlace{"Butolso", 913, 519, 80, 17, kBelowMenu | kDownByExtra},
    EditorPlace{"Bvegelso", 200, 260, 22, 24, kBelowMenu},
    EditorPlace{"RB1", 224, 520, 240, 16, kBelowMenu | kDownByExtra},
    EditorPlace{"RB12", 784, 520, 120, 16, kBelowMenu | kDownByExtra},
    EditorPlace{"GB1", 224, 536, 745, 154, kBelowMenu | kDownByExtra},
    EditorPlace{"GB12", 224, 536, 745, 154, kBelowMenu | kDownByExtra},
    // The timing groups' controls, and the row group's: values, text, measures, buttons.
    EditorPlace{"Lbeosztas", 8, 26, 0, 0, kFixed},
    EditorPlace{"beosztas", 100, 24, 85, 24, kFixed},
    EditorPlace{"Lfps", 8, 58, 0, 0, kFixed},
    EditorPlace{"cbFps", 100, 56, 85, 24, kFixed},
    EditorPlace{"BFPS", 8, 88, 177, 26, kFixed},
    EditorPlace{"Batvaltas", 8, 118, 177, 26, kFixed},
    EditorPlace{"Lmodositas", 8, 22, 0, 0, kFixed},
    EditorPlace{"CbPM", 8, 48, 40, 24, kFixed},
    EditorPlace{"Emodositas", 52, 48, 100, 24, kFixed},
    EditorPlace{"Bmodok", 156, 48, 29, 24, kFixed},
    EditorPlace{"Breszletes", 8, 78, 86, 26, kFixed},
    EditorPlace{"Bszinkron", 99, 78, 86, 26, kFixed},
    EditorPlace{"Lkereses", 8, 112, 0, 0, kFixed},
    EditorPlace{"Ekereses", 8, 136, 144, 24, kFixed},
    EditorPlace{"Bkeresok", 156, 136, 29, 24, kFixed},
    EditorPlace{"BKreszletes", 8, 162, 177, 24, kFixed},
    EditorPlace{"Lkezdes", 10, 12, 0, 0, kFixed},
    EditorPlace{"kezdes", 62, 8, 100, 24, kFixed},
    EditorPlace{"Lbefejezes", 174, 12, 0, 0, kFixed},
    EditorPlace{"befejezes", 240, 8, 100, 24, kFixed},
    EditorPlace{"Lkulonbseg", 352, 12, 0, 0, kFixed},
    EditorPlace{"kulonbseg", 420, 8, 100, 24, kFixed},
    EditorPlace{"szoveg", 10, 36, 510, 80, kFixed},
    EditorPlace{"Label3", 10, 118, 0, 0, kFixed},
    EditorPlace{"sordarab", 96, 118, 110, 16, kFixed},
    EditorPlace{"sorminoseg", 210, 118, 310, 16, kFixed},
    EditorPlace{"Cbtobb", 10, 134, 150, 18, kFixed},
    EditorPlace{"CB3sor", 166, 134, 140, 18, kFixed},
    EditorPlace{"CbMinoseg", 312, 134, 90, 18, kFixed},
    EditorPlace{"Bertek", 535, 14, 202, 26, kFixed},
    EditorPlace{"Bmentes", 535, 44, 80, 26, kFixed},
    EditorPlace{"BMMN", 619, 44, 118, 26, kFixed},
    EditorPlace{"Bbeszuras", 535, 76, 32, 26, kFixed},
    EditorPlace{"Belemoge", 571, 76, 32, 26, kFixed},
    EditorPlace{"Btorles", 607, 76, 32, 26, kFixed},
    EditorPlace{"Bujra", 535, 106, 202, 24, kFixed},
    EditorPlace{"cburessor", 535, 132, 202, 18, kFixed},
};

// Designed for an 808-pixel window; on an 800-pixel screen the grid, the row group and the
// controls at their right edge give up the difference.
constexpr std::array kPlaces800 = {
    // The window's own controls.
    EditorPlace{"ido", 16, 2, 170, 16, kBelowMenu},
    EditorPlace{"Lfeliratnev", 200, 10, 0, 0, kBelowMenu},
    EditorPlace{"Efilenev", 296, 8, 206, 22, kBelowMenu},
    EditorPlace{"Lkodolas", 506, 10, 92, 18, kBelowMenu},
    EditorPlace{"Btallozas", 600, 6, 84, 26, kBelowMenu},
    EditorPlace{"Fszazalek", 620, 32, 120, 12, kBelowMenu},
    EditorPlace{"GbBeallitas", 0, 48, 193, 113, kBelowMenu},
    EditorPlace{"GbTevekenyseg", 0, 160, 193, 155, kBelowMenu},
    EditorPlace{"atlatszo", 1, 328, 180, 20, kBelowMenu},
    EditorPlace{"Lugras", 1, 350, 0, 0, kBelowMenu},
    EditorPlace{"Eugras", 1, 368, 64, 24, kBelowMenu},
    EditorPlace{"Bugras", 70, 368, 40, 24, kBelowMenu},
    EditorPlace{"Bki", 24, 416, 84, 28, kBelowMenu},
    EditorPlace{"Bvissza", 4, 472, 104, 28, kBelowMenu},
    EditorPlace{"racs", 192, 48, 609, 273, kBelowMenu | kNarrowerByNarrowing},
    EditorPlace{"Belso", 736, 24, 66, 22, kBelowMenu | kLeftByNarrowing},
    EditorPlace{"Butolso", 724, 322, 78, 22, kBelowMenu | kLeftByNarrowing},
    EditorPlace{"Bvegelso", 458, 322, 22, 20, kBelowMenu},
    EditorPlace{"RB1", 112, 344, 240, 16, kBelowMenu},
    EditorPlace{"RB12", 672, 344, 130, 16, kBelowMenu | kLeftByNarrowing},
    EditorPlace{"GB1", 112, 360, 690, 162, kBelowMenu | kNarrowerByNarrowing},
    EditorPlace{"GB12", 112, 360, 690, 162, kBelowMenu | kNarrowerByNarrowing},
    // The timing groups' controls, and the row group's: values, text, measures, buttons.
    EditorPlace{"Lbeosztas", 6, 22, 0, 0, kFixed},
    EditorPlace{"beosztas", 96, 18, 89, 22, kFixed},
    EditorPlace{"Lfps", 6, 46, 0, 0, kFixed},
    EditorPlace{"cbFps", 96, 42, 89, 22, kFixed},
    EditorPlace{"BFPS", 6, 66, 181, 22, kFixed},
    EditorPlace{"Batvaltas", 6, 88, 181, 22, kFixed},
    EditorPlace{"Lmodositas", 6, 18, 0, 0, kFixed},
    EditorPlace{"CbPM", 6, 38, 40, 22, kFixed},
    EditorPlace{"Emodositas", 50, 38, 102, 22, kFixed},
    EditorPlace{"Bmodok", 156, 38, 29, 22, kFixed},
    EditorPlace{"Breszletes", 6, 64, 88, 22, kFixed},
    EditorPlace{"Bszinkron", 97, 64, 90, 22, kFixed},
    EditorPlace{"Lkereses", 6, 88, 0, 0, kFixed},
    EditorPlace{"Ekereses", 6, 106, 146, 22, kFixed},
    EditorPlace{"Bkeresok", 156, 106, 29, 22, kFixed},
    EditorPlace{"BKreszletes", 6, 130, 181, 22, kFixed},
    EditorPlace{"Lkezdes", 8, 12, 0, 0, kFixed},
    EditorPlace{"kezdes", 56, 8, 84, 22, kFixed},
    EditorPlace{"Lbefejezes", 146, 12, 0, 0, kFixed},
    EditorPlace{"befejezes", 212, 8, 84, 22, kFixed},
    EditorPlace{"Lkulonbseg", 302, 12, 0, 0, kFixed},
    EditorPlace{"kulonbseg", 370, 8, 100, 22, kFixed},
    EditorPlace{"szoveg", 8, 34, 462, 84, kNarrowerByNarrowing},
    EditorPlace{"Label3", 8, 121, 0, 0, kFixed},
    EditorPlace{"sordarab", 84, 121, 94, 16, kFixed},
    EditorPlace{"sorminoseg", 180, 121, 290, 16, kNarrowerByNarrowing},
    EditorPlace{"Cbtobb", 8, 140, 144, 18, kFixed},
    EditorPlace{"CB3sor", 156, 140, 132, 18, kFixed},
    EditorPlace{"CbMinoseg", 292, 140, 90, 18, kFixed},
    EditorPlace{"Bertek", 480, 14, 202, 26, kLeftByNarrowing},
    EditorPlace{"Bmentes", 480, 44, 80, 26, kLeftByNarrowing},
    EditorPlace{"BMMN", 564, 44, 118, 26, kLeftByNarrowing},
    EditorPlace{"Bbeszuras", 480, 76, 32, 26, kLeftByNarrowing},
    EditorPlace{"Belemoge", 516, 76, 32, 26, kLeftByNarrowing},
    EditorPlace{"Btorles", 552, 76, 32, 26, kLeftByNarrowing},
    EditorPlace{"Bujra", 480, 106, 202, 24, kLeftByNarrowing},
    EditorPlace{"cburessor", 480, 134, 202, 18, kLeftByNarrowing},
};
// While the film panel shows, the player takes the top of the grid's place at 1024x768 and its
// left at 800x600; the grid and the buttons at its edges stand here instead.
constexpr std::array kBesideFilm1024 = {
    EditorPlace{"racs", 224, 288, 745, 231, kBelowMenu | kTallerByExtra},
    EditorPlace{"Belso", 921, 272, 72, 22, kBelowMenu},
    EditorPlace{"Bvegelso", 200, 380, 22, 24, kBelowMenu | kDownByExtra},
};

// Each beside-film table keeps one edge of the grid where the full table puts it. At 1024 the grid
// starts lower but ends at the same bottom, since 288 + 231 = 32 + 487 = 519. Here it starts
// further right but ends at the same right edge, since 400 + 401 = 192 + 609 = 801. Belso has no
// entry here, so at 800 it keeps its ordinary place while the film shows.
constexpr std::array kBesideFilm800 = {
    EditorPlace{"racs", 400, 48, 401, 273, kBelowMenu | kNarrowerByNarrowing},
    EditorPlace{"Bvegelso", 402, 322, 22, 20, kBelowMenu},
};
// clang-format on

}  // namespace

// The exact 1024 x 768 test comes first. A screen larger in only one direction gets 0: 1280 x 768
// fails the strict height test, and 1024 x 800 fails the width test. A 1280 x 1024 screen gets 28.
int ExtraHeight1024(int screenWidth, int screenHeight) {
  if (screenWidth == 1024 && screenHeight == 768) return 26;
  if (screenWidth > 1024 && screenHeight > 768) return 28;
  return 0;
}

// The counts are strict, so 15 rows at 1024x768 give false and 16 give true; at 800x600 the change
// comes at 11 rows. Any other mode yields no value rather than false, so callers must handle the
// empty optional.
std::optional<bool> ScrollBarOffered(LayoutMode layoutMode, std::size_t rows) {
  if (layoutMode == LayoutMode::Layout1024x768) return rows > 15;
  if (layoutMode == LayoutMode::Layout800x600) return rows > 10;
  return std::nullopt;
}

// Any mode that is not exactly 1024x768 falls through to the 800 table, including any further
// LayoutMode value.
std::span<const EditorPlace> EditorLayout(LayoutMode mode) {
  if (mode == LayoutMode::Layout1024x768) return kPlaces1024;
  return kPlaces800;
}

// This uses the same fallback as EditorLayout, so the replacement places always belong to the same
// arrangement as the full table.
std::span<const EditorPlace> EditorPlacesBesideFilm(LayoutMode mode) {
  if (mode == LayoutMode::Layout1024x768) return kBesideFilm1024;
  return kBesideFilm800;
}

// Only the case beside the film and not in 1024x768 gets the narrower set. At 1024 the grid keeps
// its full width beside the film, so its columns stay as they are. In the 401-pixel grid at 800,
// the default set would take 64 + 96 + 96 = 256 pixels, and the narrower set takes 216.
std::array<int, 3> GridColumnWidths(LayoutMode mode, bool besideFilm) {
  if (besideFilm && mode != LayoutMode::Layout1024x768) return {56, 80, 80};
  return {64, 96, 96};
}

// Each flag adds its room value or adds nothing; kBelowMenu and kDownByExtra can both add to y.
// For example, "racs" at 1024 with a 20-pixel menu and an extra height of 26 gives x 224, y 32 +
// 20 = 52, width 745 and height 487 + 26 = 513. At 800 with a narrowing of 8, "racs" keeps x 192
// and becomes 601 wide, while "Belso" moves to 728, so both still end near 793. kFixed places come
// back unchanged, because their coordinates are inside their group.
PlaceRect PlaceInRoom(const EditorPlace& place, const EditorRoom& room) {
  // The flag test yields either the room's pixels or zero, so the four sums below apply every
  // adjustment and the flags decide which ones count.
  const auto given = [&place](unsigned flag, int pixels) { return (place.give & flag) != 0 ? pixels : 0; };
  return {place.x - given(kLeftByNarrowing, room.narrowing),
          place.y + given(kBelowMenu, room.menuHeight) + given(kDownByExtra, room.extraHeight),
          place.width - given(kNarrowerByNarrowing, room.narrowing),
          place.height + given(kTallerByExtra, room.extraHeight)};
}

}  // namespace lumora
