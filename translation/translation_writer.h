#pragma once
// Writing one side of the translation window back to a file, line per row as it was read: SUB for
// a side in Frame mode, SRT for a side in Time mode. The file is replaced safely (safe_file.h), in
// the encoding the side was read in, with CR LF line ends. The table is not changed.
#include <optional>
#include <string>
#include <string_view>

#include "subtitle/message.h"
#include "subtitle/progress_gauge.h"
#include "subtitle/subtitle_table.h"
#include "subtitle/subtitle_writer.h"
#include "subtitle/text_encoding.h"
#include "subtitle/timing_mode.h"

namespace lumora {

/// SUB: "{start}{end}text" for every row in table order, "|" kept; nothing is checked, filled in
/// or skipped, so an all-empty row gives "{}{}". A failure's message is the editor
/// save's (WriteOutcome); the outcome's numbering means nothing here.
WriteOutcome WriteTranslationSub(const std::string& path, const SubtitleTable& table, TextEncoding encoding,
                                 const ProgressCallback& progress = {}, LossGuard guard = {});

/// SRT, entry by entry with a counter from 1: a head row (both values) starts an entry with its
/// number and "start --> end"; then come the entry's non-empty texts (the head's first), then one
/// blank line for every other row of the entry, so that a read gives back the same number of rows
/// whichever texts are empty. Trailing all-empty rows are not written (a read drops them); "|" is
/// written as it stands; entries are numbered 1, 2, 3 whatever numbers the file had. Failure as
/// WriteTranslationSub.
WriteOutcome WriteTranslationSrt(const std::string& path, const SubtitleTable& table, TextEncoding encoding,
                                 const ProgressCallback& progress = {}, LossGuard guard = {});

/// The first row (from 0) that a read of WriteTranslationSrt's file would not give back in its
/// place: a row before the first head row, an empty row of an entry with a text under it (the
/// text moves up into it), or a head row after an entry with no empty row to end it (the blank line
/// that must end it adds a row). Nothing when the whole table reads back as it is.
std::optional<std::size_t> FirstMisplacedSrtRow(const SubtitleTable& table);

/// Asked before a save whose file would not read back row for row from `row` (from 0) on:
/// "Mentés"/kerdes/"A 12. sortól újranyitáskor elcsúszik a fordítás!"/"Elmenti így is?".
Message MisplacedRowQuestion(std::size_t row);

/// The writer of the side's mode: SRT for Time, SUB for Frame.
WriteOutcome WriteTranslationFile(const std::string& path, const SubtitleTable& table, TimingMode mode,
                                  TextEncoding encoding, const ProgressCallback& progress = {}, LossGuard guard = {});

/// The plain box of a save whose side has no timing mode (never read successfully): nothing is
/// written.
inline constexpr std::string_view kUnknownTypeText = "Ismeretlen típus! Nem mentettem el!";

/// The mode the file-name window asks a name for when an empty translation is saved: Time for a
/// side in Time mode, Frame otherwise (its extension then is ".srt" or ".sub").
inline TimingMode NameWindowMode(std::optional<TimingMode> sideMode) { return sideMode.value_or(TimingMode::Frame); }

/// "Mentés"/info/"A Feliratot elmentettem": the side was checked and written.
Message TranslationSavedMessage();

}  // namespace lumora
