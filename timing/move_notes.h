#pragma once
// The words for rows a pass changed or left without a message of its own, shared by the
// command line and the editor: "Figyelem: 2 sor értéke 00:00:00,000 elé került volna,
// 00:00:00,000 lett (első: 1. sor)."
#include <string>
#include <string_view>
#include <vector>

#include "subtitle/row_tally.h"
#include "subtitle/timing_mode.h"

namespace lumora {

/// "Figyelem: N sor <what> (első: K. sor)."; empty when there are no rows.
std::string NoteLine(const RowTally& rows, std::string_view what);

/// The lines that tell what moving the values of a mode did without a word, one per kind: values
/// left as they were (unreadable), values held at zero, values held at the ceiling (24:00:00,000
/// or the largest frame a shift writes).
std::vector<std::string> MoveNoteLines(const MoveTallies& moves, TimingMode mode);

}  // namespace lumora
