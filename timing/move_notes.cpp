/*
 * Turns the tallies of a value pass into "Figyelem" lines, with the zero and ceiling words chosen
 * by timing mode.
 */
#include "timing/move_notes.h"

#include "subtitle/timecode.h"
#include "timing/time_shift.h"

namespace lumora {

std::string NoteLine(const RowTally& rows, std::string_view what) {
  // MoveNoteLines drops an empty line, so a kind with no rows gives no line.
  if (rows.rows == 0) return {};
  return "Figyelem: " + std::to_string(rows.rows) + " sor " + std::string(what) +
         " (első: " + std::to_string(rows.firstRow) + ". sor).";
}

std::vector<std::string> MoveNoteLines(const MoveTallies& moves, TimingMode mode) {
  const bool time = mode == TimingMode::Time;
  const std::string zero(time ? kZeroTimeCode : "0");
  const std::string below = time ? " elé" : " alá";
  // A shift holds frames at 999999, times at the end of the day.
  const std::string ceiling = time ? "24:00:00,000 utánra került volna, 24:00:00,000 lett"
                                   : std::to_string(kLargestShiftedFrame) + " fölé került volna, " +
                                         std::to_string(kLargestShiftedFrame) + " lett";
  std::vector<std::string> lines;
  // Lines come in a fixed order (unreadable, zero, ceiling) with empty ones left out, so there are
  // zero to three lines. Two Time rows held at zero, the first being row 1, give the header's
  // example.
  for (const std::string& line : {NoteLine(moves.unmoved, "hibás értékét nem toltam el"),
                                  NoteLine(moves.atZero, "értéke " + zero + below + " került volna, " + zero + " lett"),
                                  NoteLine(moves.atDayEnd, "értéke " + ceiling)}) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

}  // namespace lumora
