#pragma once
// The messages and reasons of a stopped or failed read, shared by the editor's reader and the
// translation window's.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "subtitle/encoding_detection.h"
#include "subtitle/message.h"
#include "subtitle/text_encoding.h"

namespace lumora {

/// How a read found its encoding, in the words of "Kódolás alapja": EncodingOriginText, after a
/// mark whose encoding the bytes broke "a bájtsorrend-jel (BOM) szerint UTF-8, de a bájtok nem
/// azok; " first.
std::string EncodingBasisText(const EncodingOrigin& origin, std::optional<TextEncoding> brokenMark);

/// A bad SUB line or time-range line: "Hiba a file-ban!" / "Csak eddig tudtam betölteni a file-t!".
Message BadLineMessage();

/// An SRT stop, its reason on the second line.
Message SrtStopMessage(std::string reason);

/// A line longer than kLongestLine (see text_lines.h), the line's number counted from 1:
/// "Hiba a file-ban! Csak eddig tudtam betölteni a file-t!" / its reason, LongLineReason.
Message LongLineMessage(std::int64_t lineNumber);
/// "A hiba oka: A 12. sor hosszabb 1 MiB-nál: ilyen hosszú sor feliratban nincs, a file sérült."
std::string LongLineReason(std::int64_t lineNumber);

/// No line of the file announces a layout.
Message NothingRecognisedMessage();

/// The file cannot be opened or read: its name, and the system's reason for the errno value.
Message UnreadableMessage(std::string_view name, int error);

/// The reason of a bad time-range line (kept, though its message does not show it).
inline constexpr std::string_view kTimeRangeReason = "Az idő intervalluma rosszul van megadva a sorban!";

/// The reason of an SRT counter line that is not a whole number: the line, shortened when it is
/// longer than 10 characters.
std::string SrtNumberReason(std::string_view line);

/// Asked before a save over a file whose read stopped early: the save would drop the rest of it.
/// "Mentés"/kerdes/"A file-t csak részben töltöttem be (N sor)."/"A mentés a többit törli. Elmenti?"
Message PartialFileSaveQuestion(std::size_t rowsRead);

/// A line quoted whole in a message; a runaway line (a binary file) is cut so the window stays usable.
std::string QuoteLine(std::string_view line);

}  // namespace lumora
