#pragma once
// Repairs of texts that another program damaged on their way to this one. Each is counted first,
// for the bar that offers it, then applied in one pass through the table's setters, so that a
// history attached to the table takes it back as one step (the window ends the step). Only the
// texts change, never the values.
#include <optional>
#include <string>
#include <string_view>

#include "subtitle/row_tally.h"
#include "subtitle/subtitle_table.h"

namespace lumora {

/// The rows (by 1-based position) whose ő ű Ő Ű a Latin-1 detour turned into õ û Õ Û. Only in a
/// Hungarian table, whose texts hold the other Hungarian letters (á é í ó ö ú ü, either case, and
/// ő ű) ten times as often as letters Hungarian lacks (à ç ñ ã and the like; õ û not counted),
/// and one of á é í ó ú ő ű û (Estonian, with its own õ, has ö ü but none of these); there only
/// rows without such a letter, and in them no known foreign word (Camões, sûr): a French,
/// Portuguese or Estonian text with a real õ or û stays.
RowTally CountDamagedHungarianLetters(const SubtitleTable& table);
/// Replaces õ û Õ Û by ő ű Ő Ű in the rows CountDamagedHungarianLetters counts; returns them.
RowTally RepairDamagedHungarianLetters(SubtitleTable& table);

/// The rows with UTF-8 that was read once more in a code page: "Ã¡" for "á", "Å‘" for "ő",
/// "â€ž" for "„" (through Windows-1252 or Latin-1), "Ăˇ" and "Ĺ‘" (through Windows-1250).
RowTally CountDoubleEncodedRows(const SubtitleTable& table);
/// Turns each such sequence back into its character in the rows CountDoubleEncodedRows counts;
/// returns them.
RowTally RepairDoubleEncodedRows(SubtitleTable& table);

/// The text with each double-encoded sequence turned back, as often as it was doubled; nothing
/// when it has none. A sequence counts only where it stands for a letter or sign of U+00A0-U+017F
/// (the Latin letters of Western and Central Europe), punctuation of U+2000-U+206F or the euro
/// sign, so that a real "Ó…" is left alone; and a text is turned back only when one of its
/// sequences could not stand in correct text ("Ã©", "â€"), since a capital followed by closing
/// punctuation or by another capital ("Ä…", "HYVÄ–PAHA", "PĂŞI") is ordinary text.
std::optional<std::string> UndoDoubleEncoding(std::string_view text);

}  // namespace lumora
