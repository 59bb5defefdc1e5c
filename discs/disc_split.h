#pragma once
// Splitting one subtitle into the files of a film's two discs: the rows before the chosen row go
// unchanged into the first file, the chosen row and every row after it into the second, moved so
// that the chosen row starts at the value the user gives. The table itself is only read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "subtitle/message.h"
#include "subtitle/progress_gauge.h"
#include "subtitle/row_tally.h"
#include "subtitle/subtitle_table.h"
#include "subtitle/text_encoding.h"
#include "subtitle/timing_mode.h"

namespace lumora {

/// The name of a disc's file (disc 1 or 2) in a timing mode: " cd1" or " cd2" before the name's
/// last four characters, its extension ("Film.srt" gives "Film cd1.srt", "FILM.SRT" gives
/// "FILM cd1.SRT"). A name without an extension that fits the mode (shorter than five characters,
/// without a "." among its last four, or not ending in the mode's letter) gets the suffix and the
/// mode's extension at its end ("nox" gives "nox cd1.srt", ".srt" gives ".srt cd1.srt"), so that
/// the merge always takes the two names back.
std::string DiscFileName(std::string_view name, int disc, TimingMode mode);

/// How much earlier the second disc's values are: the chosen row's start minus the new start, in
/// frames (Frame) or whole milliseconds (Time). Nothing when either is not a value of the mode.
/// A negative offset moves the second disc's values later.
std::optional<std::int64_t> SplitOffset(TimingMode mode, std::string_view chosenStart, std::string_view newStart);

/// The question asked before existing disc files are overwritten ("Létező file!" for one file,
/// "Létező file-ok!" for both), with the files' names; nothing when neither exists.
std::optional<Message> SplitOverwriteQuestion(bool firstExists, bool secondExists, std::string_view firstName,
                                              std::string_view secondName);

enum class SplitStatus {
  Written,       // both files are written
  FirstFailed,   // the first file could not be written; the second was not tried
  SecondFailed,  // the first file is written, the second could not be
};

struct SplitOutcome {
  SplitStatus status = SplitStatus::Written;
  /// For a failure: the save's message naming the file that failed ("Írásvédett file!", or
  /// "Betelt a lemez!" on a full disk) with the second line "A kért szétválasztás nem sikerült!".
  std::optional<Message> message;
  /// For a failure: the system's reason in Hungarian words (for lumora-cli).
  std::string reason;
  /// What moving the second file's values did that the files do not show, by the rows' places
  /// in the table.
  MoveTallies moves;
};

/// Writes the two disc files in the mode's layout (SRT blocks numbered from 1 in each file, or
/// SUB lines), in the given encoding with CR LF line ends, each through the safe save. Rows
/// [0, secondDiscRow) go to firstPath unchanged; rows from secondDiscRow on go to secondPath with
/// both values moved earlier by offset: frames floored at 0, times through OffsetTimeValue.
/// Rows without a start or an end value are left out of either file; a value that is not one of
/// the mode (or too large to move) is written as it stands. The second file is written only when
/// the first was. The gauge hears 0-100 over the whole table in Time mode.
SplitOutcome WriteSplitDiscs(const SubtitleTable& table, std::size_t secondDiscRow, TimingMode mode,
                             std::int64_t offset, const std::string& firstPath, const std::string& secondPath,
                             TextEncoding encoding, const ProgressCallback& progress = {});

}  // namespace lumora
