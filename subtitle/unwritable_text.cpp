/*
 * Finds and handles what a single-byte encoding cannot store before a save. FindUnwritableText
 * walks every row's start, end and text, and collects each character that cannot be encoded once,
 * a count of every occurrence and the rows that hold them. UnwritableTextMessage turns that into
 * the question put to the user. ReplaceUnwritableText writes "?" into the texts the way a lossy
 * save would. FindReplacementCharacters and its message cover the U+FFFD that a read left in the
 * texts.
 */
#include "subtitle/unwritable_text.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "subtitle/hungarian_text.h"
#include "subtitle/utf8.h"

namespace lumora {

namespace {

// At most this many distinct characters are named in the message; the rest are summed up as a
// count.
constexpr std::size_t kCharactersShown = 10;

// Adds the characters of one field the encoding cannot hold; true when there was one.
bool AddUnwritable(std::string_view field, TextEncoding encoding, UnwritableText& found) {
  if (IsAscii(field)) return false;  // every encoding holds ASCII
  const std::size_t before = found.count;
  for (std::size_t at = 0; at < field.size();) {
    const char32_t c = DecodeUtf8At(field, at);
    // DecodeUtf8At has already moved at past the character, so continue goes on to the next one; a
    // malformed byte comes back as U+FFFD and goes to CanEncode like any other character.
    if (CanEncode(c, encoding)) continue;
    ++found.count;
    // The linear search keeps the order of first appearance and lists each character once, while
    // count grows at every occurrence.
    if (std::find(found.characters.begin(), found.characters.end(), c) == found.characters.end()) {
      found.characters.push_back(c);
    }
  }
  // Comparing with the count on entry tells whether this field added any, even when all its
  // characters were already listed.
  return found.count > before;
}

// "à (U+00E0)": the character and its number, which also names one that shows nothing.
std::string Shown(char32_t c) {
  std::string text;
  AppendUtf8(text, c);
  char number[16];
  // %04X pads to at least four hex digits, so U+00E0 rather than U+E0; 16 bytes hold the longest
  // form a 32-bit value can take.
  std::snprintf(number, sizeof number, " (U+%04X)", static_cast<unsigned>(c));
  return text + number;
}

// "A Windows-1250", "Az ISO-8859-2": the name read aloud starts with a vowel or not.
std::string NameAtSentenceStart(TextEncoding encoding) {
  const std::string_view name = EncodingName(encoding);
  return (name.starts_with('I') || name.starts_with('U') ? "Az " : "A ") + std::string(name);
}

}  // namespace

std::optional<UnwritableText> FindUnwritableText(const SubtitleTable& table, TextEncoding encoding) {
  // Encodings that are not single-byte are not searched, and nothing is returned for them.
  if (!IsSingleByte(encoding)) return std::nullopt;
  UnwritableText found;
  const RowVector& rows = table.Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TableRow& row = rows[i];
    bool unwritable = false;
    for (const std::string_view field : {std::string_view(row.Kezdes), std::string_view(row.Befejezes), row.Szoveg}) {
      // AddUnwritable comes first so that it runs for every field; with the flag first, || would
      // skip the later fields after a hit, and their characters would go uncounted.
      unwritable = AddUnwritable(field, encoding, found) || unwritable;
    }
    // Rows are numbered from 1 for the message: the row at index 2 is reported as row 3.
    if (unwritable) found.rows.Add(i + 1);
  }
  // With nothing found the caller gets no value at all rather than an empty record.
  if (found.rows.rows == 0) return std::nullopt;
  return found;
}

RowTally ReplaceUnwritableText(SubtitleTable& table, TextEncoding encoding) {
  RowTally rows;
  if (!IsSingleByte(encoding)) return rows;
  const SubtitleTable::BulkChange change(table);
  // Reused for every row, so that its storage is kept from one row to the next.
  std::string written;
  for (std::size_t i = 0; i < table.RecordCount(); ++i) {
    // Only each row's text is rewritten; the start and end values are not touched here.
    const std::string_view text = table.At(i).Szoveg;
    if (IsAscii(text)) continue;
    written.clear();
    bool lost = false;
    // Each encodable character is copied as its original bytes, and each one that is not becomes a
    // single '?' whatever its byte length: "àb", in an encoding without à, becomes "?b".
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t start = at;
      const char32_t c = DecodeUtf8At(text, at);
      if (CanEncode(c, encoding)) {
        written.append(text.substr(start, at - start));
      } else {
        written += '?';
        lost = true;
      }
    }
    // A text with nothing replaced is not written back and not counted.
    if (!lost) continue;
    table.SetSzovegAt(i, written);
    rows.Add(i + 1);
  }
  return rows;
}

RowTally FindReplacementCharacters(const SubtitleTable& table) {
  RowTally rows;
  for (std::size_t i = 0; i < table.RecordCount(); ++i) {
    if (table.At(i).Szoveg.find("\xEF\xBF\xBD") != std::string_view::npos) rows.Add(i + 1);
  }
  return rows;
}

Message UnwritableTextMessage(const UnwritableText& found, TextEncoding encoding) {
  std::string list;
  // Names the first kCharactersShown characters in order of first appearance; with 13 found, 10
  // are shown and "és még 3" follows.
  for (std::size_t i = 0; i < std::min(found.characters.size(), kCharactersShown); ++i) {
    if (i > 0) list += ", ";
    list += Shown(found.characters[i]);
  }
  if (found.characters.size() > kCharactersShown) {
    list += " és még " + std::to_string(found.characters.size() - kCharactersShown);
  }
  // firstRow is already 1-based, as FindUnwritableText added it.
  const std::size_t first = found.rows.firstRow;
  return Message{"Kódolás", MessageKind::kerdes,
                 NameAtSentenceStart(encoding) + " kódolás nem tudja tárolni ezeket a karaktereket: " + list,
                 "Először " + std::string(ArticleBefore(first)) + " " + std::to_string(first) + ". sorban, összesen " +
                     std::to_string(found.rows.rows) + " sorban; mentéskor „?” kerülne a helyükre."};
}

Message ReplacementCharacterMessage(const RowTally& rows) {
  const std::size_t first = rows.firstRow;
  return Message{"Mentés", MessageKind::kerdes,
                 "A file olvasásakor olvashatatlan bájtok helyére „\xEF\xBF\xBD” (U+FFFD) került: először " +
                     std::string(ArticleBefore(first)) + " " + std::to_string(first) + ". sorban, összesen " +
                     std::to_string(rows.rows) + " sorban.",
                 "Mentéskor a „\xEF\xBF\xBD” kerülne a file-ba az eredeti bájtok helyett."};
}

}  // namespace lumora
