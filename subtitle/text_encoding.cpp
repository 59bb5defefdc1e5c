#include "subtitle/text_encoding.h"

#include <cstdint>
#include <cstring>

#include "subtitle/code_pages.h"
#include "subtitle/row_text.h"
#include "subtitle/simd/byte_blocks.h"
#include "subtitle/utf8.h"

namespace lumora {

namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// What becomes of the table's line separator "|": kept, or written as a CR LF line end.
enum class Bars { Kept, EndLines };

// Copies the plain ASCII bytes that start bytes[i] to p and advances both; stops at the first
// byte above 0x7F (or "|" when it ends lines). The blocks the vector step stores fit in the room
// EncodeText is given: the bytes before i took at most kMaxEncodedBytesPerByte each.
template <Bars bars>
void CopyAsciiRun(const unsigned char* d, std::size_t n, std::size_t& i, char*& p) {
  const std::size_t copied = simd::CopyAscii<bars == Bars::EndLines>(d + i, n - i, p, kLineSeparator);
  i += copied;
  p += copied;
  while (i < n && d[i] < 0x80 && (bars == Bars::Kept || d[i] != kLineSeparator)) *p++ = static_cast<char>(d[i++]);
}

// Decodes a sequence already known to be valid and of the given length.
char32_t DecodeValid(const unsigned char* p, int length) {
  switch (length) {
    case 1: return p[0];
    case 2: return (char32_t(p[0] & 0x1F) << 6) | (p[1] & 0x3F);
    case 3: return (char32_t(p[0] & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
    default:
      return (char32_t(p[0] & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12) | (char32_t(p[2] & 0x3F) << 6) |
             (p[3] & 0x3F);
  }
}

// Calls f(codePoint) for each character of a UTF-8 text; malformed bytes give U+FFFD each.
template <typename F>
void ForEachCodePoint(std::string_view utf8, F&& f) {
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  std::size_t i = 0;
  while (i < utf8.size()) {
    if (p[i] < 0x80) {
      f(char32_t(p[i]));
      ++i;
      continue;
    }
    const int length = Utf8SequenceLength(utf8, i);
    if (length <= 0) {
      f(kReplacement);
      ++i;
    } else {
      f(DecodeValid(p + i, length));
      i += static_cast<std::size_t>(length);
    }
  }
}

// The frame of the UTF-8 and code page encoders: ASCII goes out in runs, a "|" that ends a
// line as CR LF; writeChar(d, i, p) writes the other character at bytes[i] to p and steps both
// past it.
template <Bars bars, typename WriteChar>
std::size_t EncodeRuns(std::string_view utf8, char* out, WriteChar&& writeChar) {
  const auto* d = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t n = utf8.size();
  char* p = out;
  std::size_t i = 0;
  while (true) {
    CopyAsciiRun<bars>(d, n, i, p);
    if (i == n) break;
    if (bars == Bars::EndLines && d[i] == kLineSeparator) {
      *p++ = '\r';
      *p++ = '\n';
      ++i;
      continue;
    }
    writeChar(d, i, p);
  }
  return static_cast<std::size_t>(p - out);
}

// Writes the character at bytes[i] as it is, or U+FFFD for a malformed byte, and steps both past it.
void SanitizeChar(std::string_view utf8, std::size_t& i, char*& p, EncodingLosses& losses) {
  const int length = Utf8SequenceLength(utf8, i);
  if (length > 0) {
    if (length == 3 && utf8.compare(i, 3, "\xEF\xBF\xBD") == 0) losses.replacement = true;
    std::memcpy(p, utf8.data() + i, static_cast<std::size_t>(length));
    p += length;
    i += static_cast<std::size_t>(length);
  } else {
    std::memcpy(p, "\xEF\xBF\xBD", 3);
    losses.replacement = true;
    p += 3;
    ++i;
  }
}

// The byte of a character in the code page, "?" when it has none.
char ByteOrQuestionMark(const CodePage& page, char32_t codePoint, EncodingLosses& losses) {
  const int byte = page.ByteOf(codePoint);
  if (byte >= 0) return static_cast<char>(byte);
  losses.unwritable = true;
  return '?';
}

// Writes the character at bytes[i] in the code page and steps both past it: "?" for each byte of
// malformed input.
void EncodeCharInCodePage(const CodePage& page, std::string_view utf8, std::size_t& i, char*& p,
                          EncodingLosses& losses) {
  const int length = Utf8SequenceLength(utf8, i);
  if (length > 0) {
    *p++ =
        ByteOrQuestionMark(page, DecodeValid(reinterpret_cast<const unsigned char*>(utf8.data()) + i, length), losses);
    i += static_cast<std::size_t>(length);
  } else {
    *p++ = '?';
    losses.unwritable = true;
    ++i;
  }
}

// UTF-8 text with each malformed byte written as U+FFFD.
template <Bars bars>
std::size_t SanitizeUtf8(std::string_view utf8, char* out, EncodingLosses& losses) {
  return EncodeRuns<bars>(utf8, out,
                          [&](const unsigned char*, std::size_t& i, char*& p) { SanitizeChar(utf8, i, p, losses); });
}

template <Bars bars>
std::size_t EncodeInCodePage(std::string_view utf8, const CodePage& page, char* out, EncodingLosses& losses) {
  const std::size_t n = utf8.size();
  return EncodeRuns<bars>(utf8, out, [&](const unsigned char* d, std::size_t& i, char*& p) {
    // Accented letters take two bytes: take them without the general check.
    if (d[i] >= 0xC2 && d[i] <= 0xDF && i + 1 < n && (d[i + 1] & 0xC0) == 0x80) {
      *p++ = ByteOrQuestionMark(page, (char32_t(d[i] & 0x1F) << 6) | (d[i + 1] & 0x3F), losses);
      i += 2;
      return;
    }
    EncodeCharInCodePage(page, utf8, i, p, losses);
  });
}

template <Bars bars>
std::size_t EncodeUtf16(std::string_view utf8, bool bigEndian, char* out, EncodingLosses& losses) {
  char* p = out;
  const auto unit = [&](char32_t u) {
    const char hi = static_cast<char>((u >> 8) & 0xFF);
    const char lo = static_cast<char>(u & 0xFF);
    *p++ = bigEndian ? hi : lo;
    *p++ = bigEndian ? lo : hi;
  };
  ForEachCodePoint(utf8, [&](char32_t cp) {
    if (cp == kReplacement) losses.replacement = true;
    if (bars == Bars::EndLines && cp == kLineSeparator) {
      unit('\r');
      unit('\n');
    } else if (cp >= 0x10000) {
      cp -= 0x10000;
      unit(0xD800 + (cp >> 10));
      unit(0xDC00 + (cp & 0x3FF));
    } else {
      unit(cp);
    }
  });
  return static_cast<std::size_t>(p - out);
}

template <Bars bars>
std::size_t Encode(std::string_view utf8, TextEncoding encoding, char* out, EncodingLosses& losses) {
  if (const CodePage* page = CodePageOf(encoding)) return EncodeInCodePage<bars>(utf8, *page, out, losses);
  switch (encoding) {
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: return EncodeUtf16<bars>(utf8, encoding == TextEncoding::Utf16BE, out, losses);
    default: return SanitizeUtf8<bars>(utf8, out, losses);
  }
}

}  // namespace

bool IsSingleByte(TextEncoding encoding) { return CodePageOf(encoding) != nullptr; }

std::string_view EncodingName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Windows1250: return "Windows-1250";
    case TextEncoding::Utf8: return "UTF-8";
    case TextEncoding::Utf8Bom: return "UTF-8 BOM";
    case TextEncoding::Utf16LE: return "UTF-16LE";
    case TextEncoding::Utf16BE: return "UTF-16BE";
    case TextEncoding::Iso8859_2: return "ISO-8859-2";
    case TextEncoding::Windows1252: return "Windows-1252";
    case TextEncoding::Iso8859_1: return "ISO-8859-1";
    case TextEncoding::Iso8859_15: return "ISO-8859-15";
  }
  return "";
}

std::string_view ByteOrderMark(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8Bom: return "\xEF\xBB\xBF";
    case TextEncoding::Utf16LE: return "\xFF\xFE";
    case TextEncoding::Utf16BE: return "\xFE\xFF";
    default: return "";
  }
}

MarkedEncoding EncodingFromMark(std::string_view lead) {
  if (lead.substr(0, 3) == "\xEF\xBB\xBF") return {TextEncoding::Utf8Bom, 3};
  if (lead.substr(0, 2) == "\xFF\xFE") return {TextEncoding::Utf16LE, 2};
  if (lead.substr(0, 2) == "\xFE\xFF") return {TextEncoding::Utf16BE, 2};
  return {};
}

int Utf8SequenceLength(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[pos + k]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  int length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
  } else {
    return -1;
  }
  const std::size_t available = text.size() - pos;
  for (int k = 1; k < length; ++k) {
    if (static_cast<std::size_t>(k) >= available) return 0;
    const unsigned char c = byte(static_cast<std::size_t>(k));
    const unsigned char lo = k == 1 ? low : 0x80;
    const unsigned char hi = k == 1 ? high : 0xBF;
    if (c < lo || c > hi) return -1;
  }
  return length;
}

bool IsAscii(std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t n = bytes.size();
  // Eight bytes at a time: subtitle text is mostly ASCII, and this is on every line's path.
  const auto highIn = [](const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    return (word & 0x8080808080808080ULL) != 0;
  };
  if (n >= 8) {
    for (; n > 8; p += 8, n -= 8) {
      if (highIn(p)) return false;
    }
    return !highIn(p + n - 8);  // the last eight bytes, some of them seen already
  }
  while (n > 0) {
    if (static_cast<unsigned char>(*p) >= 0x80) return false;
    ++p;
    --n;
  }
  return true;
}

void AppendSingleByteAsUtf8(std::string& out, std::string_view bytes, TextEncoding codePage) {
  const std::size_t start = out.size();
  out.resize(start + bytes.size() * 3 + 16);
  out.resize(start + CodePageOf(codePage)->ToUtf8(bytes, out.data() + start));
}

void AppendSanitizedUtf8(std::string& out, std::string_view bytes) {
  const std::size_t start = out.size();
  out.resize(start + kMaxEncodedBytesPerByte * bytes.size());
  EncodingLosses losses;
  out.resize(start + SanitizeUtf8<Bars::Kept>(bytes, out.data() + start, losses));
}

std::size_t AppendUtf16AsUtf8(std::string& out, std::string_view bytes, bool bigEndian) {
  const auto unitAt = [&](std::size_t i) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (char32_t(a) << 8 | b) : (char32_t(b) << 8 | a);
  };
  std::size_t replaced = 0;
  std::size_t i = 0;
  while (i + 1 < bytes.size()) {
    const char32_t unit = unitAt(i);
    i += 2;
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < bytes.size()) {
      const char32_t next = unitAt(i);
      if (next >= 0xDC00 && next <= 0xDFFF) {
        AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
        i += 2;
        continue;
      }
    }
    const bool unpaired = unit >= 0xD800 && unit <= 0xDFFF;
    if (unpaired) ++replaced;
    AppendUtf8(out, unpaired ? kReplacement : unit);
  }
  if (i < bytes.size()) {
    AppendUtf8(out, kReplacement);
    ++replaced;
  }
  return replaced;
}

bool CanEncode(char32_t codePoint, TextEncoding encoding) {
  const CodePage* page = CodePageOf(encoding);
  return page == nullptr || page->ByteOf(codePoint) >= 0;
}

std::size_t EncodeText(std::string_view utf8, TextEncoding encoding, char* out, EncodingLosses& losses) {
  return Encode<Bars::Kept>(utf8, encoding, out, losses);
}

std::size_t EncodeText(std::string_view utf8, TextEncoding encoding, char* out) {
  EncodingLosses ignored;
  return Encode<Bars::Kept>(utf8, encoding, out, ignored);
}

std::size_t EncodeTextLines(std::string_view utf8, TextEncoding encoding, char* out, EncodingLosses& losses) {
  return Encode<Bars::EndLines>(utf8, encoding, out, losses);
}

std::size_t EncodeTextLines(std::string_view utf8, TextEncoding encoding, char* out) {
  EncodingLosses ignored;
  return Encode<Bars::EndLines>(utf8, encoding, out, ignored);
}

void AppendEncoded(std::string& out, std::string_view utf8, TextEncoding encoding) {
  const std::size_t start = out.size();
  out.resize(start + kMaxEncodedBytesPerByte * utf8.size());
  out.resize(start + EncodeText(utf8, encoding, out.data() + start));
}

}  // namespace lumora
