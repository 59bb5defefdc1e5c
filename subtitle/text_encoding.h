#pragma once
// The encodings a subtitle file may come in. The core holds UTF-8; a document remembers the
// encoding of its file and is written back in it, so nothing changes that the user did not change.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace lumora {

enum class TextEncoding {
  Windows1250,  // the default: every byte is one character, kept losslessly
  Utf8,         // valid UTF-8 with at least one multi-byte character, no byte-order mark
  Utf8Bom,      // UTF-8 after the mark EF BB BF
  Utf16LE,      // after the mark FF FE
  Utf16BE,      // after the mark FE FF
  // Further single-byte code pages, as lossless as Windows-1250. They come last so that a
  // recovery file's number of an encoding keeps its meaning.
  Iso8859_2,    // Latin-2: the Hungarian letters as in Windows-1250, without its quotes and dashes
  Windows1252,  // Western European: French, German, Spanish, Portuguese...
  Iso8859_1,    // Latin-1: Windows-1252 without its quotes, dashes and euro sign
  Iso8859_15,   // Latin-9: Latin-1 with the euro sign, Œ, Š and Ž
};

/// Every encoding, in the order a chooser lists them.
inline constexpr std::array<TextEncoding, 9> kAllEncodings = {
    TextEncoding::Utf8,        TextEncoding::Utf8Bom,     TextEncoding::Utf16LE,
    TextEncoding::Utf16BE,     TextEncoding::Windows1250, TextEncoding::Iso8859_2,
    TextEncoding::Windows1252, TextEncoding::Iso8859_1,   TextEncoding::Iso8859_15,
};

/// The encodings a save offers: the two Unicode forms every program reads, and the Hungarian code
/// pages.
inline constexpr std::array<TextEncoding, 5> kSaveEncodings = {TextEncoding::Utf8, TextEncoding::Utf8Bom,
                                                               TextEncoding::Utf16LE, TextEncoding::Windows1250,
                                                               TextEncoding::Iso8859_2};

/// True for the code pages, whose every byte is one character; false for UTF-8 and UTF-16.
bool IsSingleByte(TextEncoding encoding);

/// A short name for messages and lumora-cli: "Windows-1250", "UTF-8", "UTF-8 BOM", "UTF-16LE",
/// "UTF-16BE", "ISO-8859-2", "Windows-1252", "ISO-8859-1", "ISO-8859-15".
std::string_view EncodingName(TextEncoding encoding);

/// The byte-order mark a file in this encoding starts with ("" for the code pages and UTF-8).
std::string_view ByteOrderMark(TextEncoding encoding);

/// The encoding named by a file's leading bytes, when they are a byte-order mark, and the mark's length.
struct MarkedEncoding {
  TextEncoding encoding = TextEncoding::Windows1250;
  std::size_t markLength = 0;  // 0: no mark
};
MarkedEncoding EncodingFromMark(std::string_view leadingBytes);

/// Length of the valid UTF-8 sequence that starts text at pos: 1-4, 0 when the text ends inside
/// a sequence that is valid so far, -1 for a malformed, overlong or surrogate sequence.
int Utf8SequenceLength(std::string_view text, std::size_t pos);

/// True when every byte is below 0x80.
bool IsAscii(std::string_view bytes);

/// Appends the UTF-8 form of bytes in a single-byte encoding. Each byte maps to its own character;
/// a byte the code page leaves undefined maps to the control character of its value (U+0081...).
void AppendSingleByteAsUtf8(std::string& out, std::string_view bytes, TextEncoding codePage);

/// Appends bytes as valid UTF-8: each malformed byte becomes U+FFFD.
void AppendSanitizedUtf8(std::string& out, std::string_view bytes);

/// Appends the UTF-8 form of UTF-16 code units (no mark); an unpaired surrogate or an odd last
/// byte becomes U+FFFD. Returns how many did.
std::size_t AppendUtf16AsUtf8(std::string& out, std::string_view bytes, bool bigEndian);

/// The most bytes one byte of UTF-8 input becomes in any encoding: a "|" written as CR LF in
/// UTF-16 (see EncodeTextLines).
inline constexpr std::size_t kMaxEncodedBytesPerByte = 4;

/// True when the encoding can hold the character: UTF-8 and UTF-16 any, a code page those of its
/// table.
bool CanEncode(char32_t codePoint, TextEncoding encoding);

/// What an encoding pass wrote that differs from the text it was given, so that a save can stop
/// before its file takes the place of the old one and ask.
struct EncodingLosses {
  bool unwritable = false;  // a character the code page cannot hold, written as "?"
  // U+FFFD written in UTF-8 or UTF-16 (a code page writes it as "?"), which a read puts in place of
  // bytes it could not decode
  bool replacement = false;
};

/// Writes a UTF-8 text in the encoding (without its mark) to out, which must have room for
/// kMaxEncodedBytesPerByte x utf8.size() bytes; returns the number of bytes written. A character
/// a code page cannot hold is written as "?"; malformed UTF-8 input is written as U+FFFD (or
/// "?"). Each is noted in losses, which the pass only ever sets.
std::size_t EncodeText(std::string_view utf8, TextEncoding encoding, char* out, EncodingLosses& losses);
std::size_t EncodeText(std::string_view utf8, TextEncoding encoding, char* out);

/// The same with each "|", the table's line separator, written as a CR LF line end.
std::size_t EncodeTextLines(std::string_view utf8, TextEncoding encoding, char* out, EncodingLosses& losses);
std::size_t EncodeTextLines(std::string_view utf8, TextEncoding encoding, char* out);

/// The same, appended to out.
void AppendEncoded(std::string& out, std::string_view utf8, TextEncoding encoding);

}  // namespace lumora
