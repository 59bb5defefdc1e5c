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
/// or skipped, so an all-empty row gives "{}{}". A failure's message is "Írásvédett file!"/hiba/
/// "Írásvédett a következő file: <name without its folder>"/"A kért mentés nem sikerült!"; the
/// outcome's numbering means nothing here.
WriteOutcome WriteTranslationSub(const std::string& path, const SubtitleTable& table, TextEncoding encoding,
                                 const ProgressCallback& progress = {});

/// SRT, row by row with an entry counter from 1: a separator row (all empty) gives an empty line;
/// a head row (both values) its number, "start --> end" and its text (an empty line when the text
/// is empty); any other row its text when not empty, nothing otherwise. No blank line is added
/// after an entry, and "|" is written as it stands. Entries are numbered 1, 2, 3 whatever numbers
/// the file had. Failure as WriteTranslationSub.
WriteOutcome WriteTranslationSrt(const std::string& path, const SubtitleTable& table, TextEncoding encoding,
                                 const ProgressCallback& progress = {});

/// The writer of the side's mode: SRT for Time, SUB for Frame.
WriteOutcome WriteTranslationFile(const std::string& path, const SubtitleTable& table, TimingMode mode,
                                  TextEncoding encoding, const ProgressCallback& progress = {});

/// The plain box of a save whose side has no timing mode (never read successfully): nothing is
/// written.
inline constexpr std::string_view kUnknownTypeText = "Ismeretlen típus! Nem mentettem el!";

/// The mode the file-name window asks a name for when an empty translation is saved: Time for a
/// side in Time mode, Frame otherwise (its extension then is ".srt" or ".sub").
inline TimingMode NameWindowMode(std::optional<TimingMode> sideMode) { return sideMode.value_or(TimingMode::Frame); }

/// "Mentés"/info/"A Feliratot elmentettem": the side was checked and written.
Message TranslationSavedMessage();

}  // namespace lumora
