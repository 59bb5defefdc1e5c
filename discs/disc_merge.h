#pragma once
// Joining the subtitle files of a film's two discs: the rows of the first file, then the rows of
// the second, numbered on, the second file's values moved so that its first row starts at a
// target given in the first disc's time.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "subtitle/format_detect.h"
#include "subtitle/message.h"
#include "subtitle/progress_gauge.h"
#include "subtitle/row_tally.h"
#include "subtitle/subtitle_table.h"
#include "subtitle/text_encoding.h"
#include "subtitle/timing_mode.h"

namespace lumora {

/// Whether two chosen files are of one type: their paths end in the same letter, in either case
/// (the split writes "FILM cd1.SRT" for "FILM.SRT"). Otherwise the message "Hiba" / "hiba" /
/// "Csak azonos típusú file-t lehet kiválasztani!".
CheckResult CheckSameDiscType(std::string_view firstPath, std::string_view secondPath);

/// Whether two paths name one file: the same path, or the same file by device and inode (a link).
bool SameDiscFile(const std::string& firstPath, const std::string& secondPath);

/// Whether the second disc's file is another file than the first (not SameDiscFile). Otherwise
/// "Duplikáció" / "info" / "Ezt a feliratot már betöltötte az első file-hoz!".
CheckResult CheckDifferentDiscFiles(const std::string& firstPath, const std::string& secondPath);

/// The timing mode their names ask of two chosen files: Time when both paths end in "t", Frame
/// when both end in "b" (either case), nothing otherwise.
std::optional<TimingMode> DiscTargetMode(std::string_view firstPath, std::string_view secondPath);

/// The timing mode of the start value for two chosen files: that of the layout their lines hold
/// (Frame for SUB lines, Time for SRT and time-range blocks), the first file's where it has one;
/// the one their names ask where neither file's layout is recognised.
std::optional<TimingMode> DiscFilesMode(const std::string& firstPath, const std::string& secondPath);

/// The check of a start value of the mode, as the value windows check it: a TimeCode (CheckTimeCode)
/// in Time mode; in Frame mode a frame number (CheckFrameValue) of digits only that the merge can
/// add ("Hiba!" / "Hiba az értékben!" / "Üss be egy egész számot!" otherwise).
CheckResult CheckDiscStartValue(TimingMode mode, std::string_view value);

/// What the two merge windows hand to the editor: the two discs' files, the start of the second
/// disc in the first disc's time, and the file the result is saved in.
struct DiscMergeRequest {
  std::string firstPath;
  std::string secondPath;
  std::string target;
  std::string resultPath;
};

enum class MergeStatus {
  Merged,             // the table holds both files' rows
  RefusedValue,       // the target is no start value of the first file's mode: the table is untouched
  DifferentLayouts,   // "Stílushiba!": the table is untouched
  NothingRecognised,  // a file has no line of a known layout: the table is untouched
  Unreadable,         // a file cannot be opened or read: the table is untouched
};

struct MergeOutcome {
  MergeStatus status = MergeStatus::Merged;
  /// The layout both files share, and the timing mode of the result: Frame for SUB lines, Time for
  /// SRT and time-range blocks (which are saved as SRT).
  FormatKind kind = FormatKind::NoneRecognised;
  TimingMode mode = TimingMode::Time;
  /// The encoding the result is saved in: the first file's, or the second's when the first is in a
  /// single-byte code page and the second is not; of two code pages, the first's when it holds
  /// every character of the result, else the second's when that does, else UTF-8.
  TextEncoding encoding = TextEncoding::Windows1250;
  /// Merged: the reader's messages for a file that stopped at a bad line (first file first); the
  /// rows read before the stop are kept. Otherwise the one message that says why nothing changed:
  /// the value check's, "Stílushiba!", the reader's "nothing recognised" message, or "Hiba" /
  /// "hiba" / "Nem sikerült beolvasni a következő file-t: <name>" with the reason.
  std::vector<Message> messages;
  /// Merged: rows of the result changed without a word, by their place in it: times read as
  /// zero, and what the move of the second file's values did.
  RowTally zeroedTimes;
  MoveTallies moves;
  /// For Unreadable: the system's reason in Hungarian words (for lumora-cli).
  std::string reason;
};

/// Reads the first file and then the second into the table (emptied first), the second in the
/// reader's merge mode towards target, its rows numbered on from the first file's last. The
/// target is checked with CheckDiscStartValue for the mode of what the first file holds (a frame
/// number for SUB lines, a TimeCode for SRT and time-range blocks), whatever the names say. The
/// table changes only when the outcome is Merged, then in one reset with the cursor on the first row.
/// Both files are read in `encoding` when one is given, otherwise each in the one found from it.
MergeOutcome MergeDiscs(const std::string& firstPath, const std::string& secondPath, std::string_view target,
                        SubtitleTable& table, const ProgressCallback& progress = {},
                        std::optional<TextEncoding> encoding = std::nullopt);

}  // namespace lumora
