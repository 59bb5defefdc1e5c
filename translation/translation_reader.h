#pragma once
// Reading a subtitle file into one side of the translation window. The window's tables hold a
// file line by line: a head row per entry (its start, end and first text line), a continuation
// row per further text line and a separator row per blank line after an entry.
#include <optional>
#include <string>
#include <string_view>

#include "subtitle/encoding_detection.h"
#include "subtitle/format_detect.h"
#include "subtitle/message.h"
#include "subtitle/progress_gauge.h"
#include "subtitle/subtitle_reader.h"
#include "subtitle/subtitle_table.h"
#include "subtitle/text_encoding.h"
#include "subtitle/timing_mode.h"

namespace lumora {

/// What reading one file into a side of the translation window gives.
struct TranslationReadOutcome {
  ReadStatus status = ReadStatus::NothingRecognised;  // Complete, StoppedAtBadLine, NothingRecognised, Unreadable
  FormatKind kind = FormatKind::NoneRecognised;
  /// Frame for SUB lines, Time for SRT and time ranges; nothing when no layout was recognised.
  std::optional<TimingMode> mode;
  TextEncoding encoding = TextEncoding::Windows1250;  // the encoding the file was read in
  EncodingOrigin encodingOrigin;                      // and how it was found
  bool replacedBytes = false;                         // U+FFFD stands for bytes the chosen encoding does not allow
  std::optional<TextEncoding> brokenMark;             // a mark the bytes after it broke (see EncodingBasisText)
  /// The message the window shows:
  ///   a bad SUB line or time-range line: "Hiba"/hiba/"Hiba a file-ban!"/"Csak eddig tudtam betölteni a file-t!";
  ///   an SRT error: "Hiba"/hiba/"Hiba a file-ban! Csak eddig tudtam betölteni a file-t!"/<reason>;
  ///   nothing recognised: "Hiba"/hiba/"Hiba a file-ban! Lehet, hogy nem nincs a file-ban semmi!"/
  ///     "Vagy a file értelmezhetetlen típust tartalmaz!";
  ///   unreadable: "Hiba"/hiba/"Nem sikerült beolvasni a következő file-t: <name>"/<reason>, as the editor says it.
  std::optional<Message> message;
  /// The SRT (or time-range) reason, also when the time-range message does not show it.
  std::string loadErrorReason;
};

/// Reads a subtitle file line per row into `side` (a table of the translation shape, emptied
/// first): head, continuation and separator rows. With `emptyTranslation` (also emptied first),
/// every row read gets its twin there: the same start and end, an empty text. Trailing all-empty
/// rows are trimmed from the side and their twins with them, so both end with exactly as many
/// rows (the twin of a last entry's further text line is all empty, yet stays). The gauge hears
/// 0-100 as the file's line count divided by 100 says. The file is read in `encoding` when one is
/// given (the side reopened in an encoding the user chose), otherwise in the one found from it.
/// The tables change in one reset each, with the cursor on the first row; an unreadable file
/// leaves both empty.
TranslationReadOutcome ReadTranslationFile(const std::string& path, SubtitleTable& side,
                                           SubtitleTable* emptyTranslation = nullptr,
                                           const ProgressCallback& progress = {},
                                           std::optional<TextEncoding> encoding = std::nullopt);

/// The same over bytes in memory.
TranslationReadOutcome ReadTranslationBytes(std::string_view bytes, SubtitleTable& side,
                                            SubtitleTable* emptyTranslation = nullptr,
                                            const ProgressCallback& progress = {},
                                            std::optional<TextEncoding> encoding = std::nullopt);

/// Deletes the table's trailing rows whose start, end and text are all empty.
void TrimTrailingEmptyRows(SubtitleTable& table);

}  // namespace lumora
