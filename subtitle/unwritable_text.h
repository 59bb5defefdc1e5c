#pragma once
// What a table holds that an encoding cannot: found before a save, so that the window can ask and
// lumora-cli can refuse, and a save never turns a character into "?" without a word.
#include <cstddef>
#include <optional>
#include <vector>

#include "subtitle/message.h"
#include "subtitle/row_tally.h"
#include "subtitle/subtitle_table.h"
#include "subtitle/text_encoding.h"

namespace lumora {

struct UnwritableText {
  /// The rows (by 1-based position) with a character the encoding cannot hold: how many, the first.
  RowTally rows;
  /// Each such character once, in the order they first appear in the table.
  std::vector<char32_t> characters;
  /// How many there are in the table, each place counted: the "?"s a lossy save writes.
  std::size_t count = 0;
};

/// The characters of the table's values and texts that the encoding cannot hold, every row
/// counted (also one a writer leaves out for want of a value); nothing when it holds them all, as
/// UTF-8 and UTF-16 always do. A save finds out that there are some in its own encoding pass
/// (LossGuard); this names them for the question.
std::optional<UnwritableText> FindUnwritableText(const SubtitleTable& table, TextEncoding encoding);

/// Puts "?" in place of each character of the texts that the encoding cannot hold, as a save in it
/// wrote them, in one bulk change (one undo step); returns the rows changed.
RowTally ReplaceUnwritableText(SubtitleTable& table, TextEncoding encoding);

/// The rows whose text holds U+FFFD, the character a read puts in place of bytes it could not
/// decode.
RowTally FindReplacementCharacters(const SubtitleTable& table);

/// The message before such a save: "Kódolás" / "kerdes" / "A Windows-1250 kódolás nem tudja tárolni
/// ezeket a karaktereket: à (U+00E0), ñ (U+00F1)" (at most ten, then "és még N") / "Először a 3.
/// sorban, összesen 2 sorban; mentéskor „?” kerülne a helyükre."
Message UnwritableTextMessage(const UnwritableText& found, TextEncoding encoding);

/// The message before a save that would write U+FFFD that a read put in the table: "Mentés" /
/// "kerdes" / "A file olvasásakor olvashatatlan bájtok helyére „�” (U+FFFD) került: először a 3.
/// sorban, összesen 2 sorban." / "Mentéskor a „�” kerülne a file-ba az eredeti bájtok helyett."
Message ReplacementCharacterMessage(const RowTally& rows);

}  // namespace lumora
