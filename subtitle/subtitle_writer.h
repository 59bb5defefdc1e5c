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

/// What a save stops at before its file takes the place of the old one, so that the window can
/// ask first (a save decodes each text once: the encoding pass itself finds these): a character
/// the encoding can only write as "?", and U+FFFD, which a read put in place of bytes it could not
/// decode. Nothing set: the file is written whatever it loses.
struct LossGuard {
  bool unwritable = false;
  bool replacement = false;
};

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
  /// What the guard stopped the save at; nothing was written then, and there is no message.
  EncodingLosses stoppedAt;
};

/// SRT: for each row with both values, numbered 1, 2, 3... over the rows written: the number, the
/// time line, the text's non-empty "|"-separated parts, one per line (a text without any gives
/// one empty line; an empty line inside a block would end it), an empty line. The table is not
/// changed: the caller applies the outcome's numbering (ApplySavedNumbering) once the save is done.
WriteOutcome WriteSrtFile(const std::string& path, const SubtitleTable& table,
                          TextEncoding encoding = TextEncoding::Windows1250, ProgressCallback progress = {},
                          LossGuard guard = {});

/// SUB: "{start}{end}text" for each row with both values, "|" kept. As WriteSrtFile otherwise.
WriteOutcome WriteSubFile(const std::string& path, const SubtitleTable& table,
                          TextEncoding encoding = TextEncoding::Windows1250, ProgressCallback progress = {},
                          LossGuard guard = {});

/// What a successful save does to the table: WrittenRows numbers the rows with both values 1, 2,
/// 3... (rows left out keep their numbers); Positions numbers every row by its position. Only the
/// numbers that differ are stored; the cursor stays. Linear; the observers are not told of each number.
void ApplySavedNumbering(SubtitleTable& table, SavedNumbering numbering);

}  // namespace lumora
