/*
 * Builds each single-byte code page's two-way lookup once from its 256-entry table: the
 * constructor fills the per-byte UTF-8 forms and lengths that ToUtf8 copies, and the reverse index
 * ByteOf searches, a direct array below kDirectLimit and a sorted list above it. CodePageOf hands
 * out one shared instance per code page, and nullptr for the Unicode encodings.
 */
#include "subtitle/code_pages.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "subtitle/utf8.h"

namespace lumora {

CodePage::CodePage(const CodePageTable& table) : table_(table) {
  // -1 marks a character below U+0300 that no byte encodes, so ByteOf answers -1 for it.
  direct_.fill(-1);
  for (std::size_t b = 0; b < 256; ++b) {
    const char32_t c = table[b];
    std::string form;
    AppendUtf8(form, c);
    lengths_[b] = static_cast<std::uint8_t>(form.size());
    std::memcpy(forms_[b].data(), form.data(), form.size());
    if (c < kDirectLimit) {
      direct_[c] = static_cast<std::int16_t>(b);
    } else {
      above_.push_back({c, static_cast<unsigned char>(b)});
    }
  }
  // Sorted by code point, because ByteAbove's lower_bound needs that order.
  std::sort(above_.begin(), above_.end(), [](const Coded& a, const Coded& b) { return a.codePoint < b.codePoint; });
}

int CodePage::ByteAbove(char32_t codePoint) const {
  const auto found = std::lower_bound(above_.begin(), above_.end(), codePoint,
                                      [](const Coded& c, char32_t cp) { return c.codePoint < cp; });
  return found != above_.end() && found->codePoint == codePoint ? found->byte : -1;
}

std::size_t CodePage::ToUtf8(std::string_view bytes, char* out) const {
  // One table copy per byte, no branch (a vector copy of ASCII runs loses to it when every few
  // letters carry an accent).
  const auto* d = reinterpret_cast<const unsigned char*>(bytes.data());
  char* p = out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Always four bytes, though only lengths_ of them count: an ASCII byte writes four and
    // advances one, the next copy overwriting the rest, which is why out needs room past the text.
    std::memcpy(p, forms_[d[i]].data(), 4);
    p += lengths_[d[i]];
  }
  return static_cast<std::size_t>(p - out);
}

const CodePage* CodePageOf(TextEncoding encoding) {
  // Built together on the first use of any: a few microseconds for all five.
  static const CodePage windows1250(kWindows1250), iso8859_2(kIso8859_2), windows1252(kWindows1252),
      iso8859_1(kIso8859_1), iso8859_15(kIso8859_15);
  switch (encoding) {
    case TextEncoding::Windows1250: return &windows1250;
    case TextEncoding::Iso8859_2: return &iso8859_2;
    case TextEncoding::Windows1252: return &windows1252;
    case TextEncoding::Iso8859_1: return &iso8859_1;
    case TextEncoding::Iso8859_15: return &iso8859_15;
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bom:
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: return nullptr;
  }
  return nullptr;
}

}  // namespace lumora
