/*
 * Builds the Hungarian messages and reason strings that a stopped or failed read shows, each
 * Message being a title, a kind and two lines of text. SrtStopMessage gives every SRT stop one
 * shared first line, so LongLineMessage is just that message with LongLineReason as its second
 * line.
 */
#include "subtitle/read_messages.h"

#include "subtitle/format_detect.h"
#include "subtitle/hungarian_text.h"
#include "subtitle/system_error_text.h"
#include "subtitle/text_lines.h"
#include "subtitle/utf8.h"

namespace lumora {

std::string EncodingBasisText(const EncodingOrigin& origin, std::optional<TextEncoding> brokenMark) {
  if (!brokenMark) return EncodingOriginText(origin);
  // A broken Utf8Bom mark is named by Utf8's name, so the text says which encoding the mark
  // claimed rather than naming the marked variant.
  const TextEncoding named = *brokenMark == TextEncoding::Utf8Bom ? TextEncoding::Utf8 : *brokenMark;
  return "a bájtsorrend-jel (BOM) szerint " + std::string(EncodingName(named)) + ", de a bájtok nem azok; " +
         EncodingOriginText(origin);
}

Message BadLineMessage() {
  return {"Hiba", MessageKind::hiba, "Hiba a file-ban!", "Csak eddig tudtam betölteni a file-t!"};
}

Message SrtStopMessage(std::string reason) {
  return {"Hiba", MessageKind::hiba, "Hiba a file-ban! Csak eddig tudtam betölteni a file-t!", std::move(reason)};
}

std::string LongLineReason(std::int64_t lineNumber) {
  // The shift turns kLongestLine into whole MiB, rounded down: 1 << 20 gives "1", and 1.5 MiB
  // would also read "1".
  return "A hiba oka: " + RowAtSentenceStart(static_cast<std::uint64_t>(lineNumber)) + " hosszabb " +
         std::to_string(kLongestLine >> 20) + " MiB-nál: ilyen hosszú sor feliratban nincs, a file sérült.";
}

Message LongLineMessage(std::int64_t lineNumber) { return SrtStopMessage(LongLineReason(lineNumber)); }

Message NothingRecognisedMessage() {
  return {"Hiba", MessageKind::hiba, "Hiba a file-ban! Lehet, hogy nem nincs a file-ban semmi!",
          "Vagy a file értelmezhetetlen típust tartalmaz!"};
}

Message UnreadableMessage(std::string_view name, int error) {
  return {"Hiba", MessageKind::hiba, "Nem sikerült beolvasni a következő file-t: " + std::string(name),
          SystemErrorText(error)};
}

std::string SrtNumberReason(std::string_view line) {
  return "A hiba oka: A következő sor sorszáma ez:'" +
         (CountChars(line) > 10 ? ShortenForMessage(line) : std::string(line)) +
         "', ami talán rossz!\r\n                       (vagy a 2. sor üres)";
}

std::string QuoteLine(std::string_view line) {
  constexpr std::size_t kMaxQuotedChars = 200;
  // A line of at most 200 bytes cannot hold more than 200 characters, so it is returned without a
  // cut.
  if (line.size() <= kMaxQuotedChars) return std::string(line);
  const std::string cut = CutToChars(line, kMaxQuotedChars);
  // The "..." is added only when the cut dropped bytes: a line of more than 200 bytes but at most
  // 200 characters comes back whole, with no "...".
  return cut.size() < line.size() ? cut + "..." : cut;
}

Message PartialFileSaveQuestion(std::size_t rowsRead) {
  return {"Mentés", MessageKind::kerdes, "A file-t csak részben töltöttem be (" + std::to_string(rowsRead) + " sor).",
          "A mentés a többit törli. Elmenti?"};
}

}  // namespace lumora
