#pragma once
// Writing the editor's table as an SRT or a SUB file, in the encoding its file came in, with
// CR LF line ends. The file is replaced safely (see safe_file.h): a failed save changes nothing,
// except in the few files that can only be written in place.
#include <functional>
#include <optional>
#include <string>

#include "subtitle/message.h"
#include "subtitle/progress_gauge.h"
#include "subtitle/subtitle_table.h"
#include "subtitle/text_encoding.h"

namespace lumora {

/// The numbers a successful save gives the rows: SRT numbers the rows it wrote, SUB every row.
enum class SavedNumbering { WrittenRows, Positions };

struct WriteOutcome {
  bool ok = false;
  SavedNumbering numbering = SavedNumbering::Positions;
  /// For a failure: "Írásvédett file!" / "hiba" / "Írásvédett a következő file: <name>" /
  /// "A kért mentés nem sikerült!"; on a full disk "Betelt a lemez!" / "hiba" /
  /// "Nincs elég hely a lemezen a következő file-hoz: <name>" and the same second line.
  std::optional<Message> message;
  /// For a failure: the system's reason in Hungarian words (for lumora-cli; the window shows
  /// the message above).
  std::string reason;
};

/// SRT: for each row with both values, numbered 1, 2, 3... over the rows written: the number, the
/// time line, the text's non-empty "|"-separated parts, one per line (a text without any gives
/// one empty line; an empty line inside a block would end it), an empty line. The table is not
/// changed: the caller applies the outcome's numbering (ApplySavedNumbering) once the save is done.
WriteOutcome WriteSrtFile(const std::string& path, const SubtitleTable& table,
                          TextEncoding encoding = TextEncoding::Windows1250, ProgressCallback progress = {});

/// SUB: "{start}{end}text" for each row with both values, "|" kept. As WriteSrtFile otherwise.
WriteOutcome WriteSubFile(const std::string& path, const SubtitleTable& table,
                          TextEncoding encoding = TextEncoding::Windows1250, ProgressCallback progress = {});

/// What a successful save does to the table: WrittenRows numbers the rows with both values 1, 2,
/// 3... (rows left out keep their numbers); Positions numbers every row by its position. Only the
/// numbers that differ are stored; the cursor stays. Linear; the observers are not told of each number.
void ApplySavedNumbering(SubtitleTable& table, SavedNumbering numbering);

}  // namespace lumora
