#include "subtitle/visible_text.h"

#include "subtitle/utf8.h"

namespace lumora {

namespace {

void AppendEscape(std::string& out, unsigned code) {
  switch (code) {
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    default: break;
  }
  constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[code >> 4];
  out += kHex[code & 0xF];
}

bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F); }

}  // namespace

std::string VisibleText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t at = pos;
    const char32_t c = DecodeUtf8At(text, pos);
    // A byte that is no part of a letter comes back as U+FFFD one byte on: it is judged alone.
    const bool lone = c == U'\uFFFD' && pos - at == 1;
    const char32_t judged = lone ? static_cast<unsigned char>(text[at]) : c;
    if (IsControl(judged)) {
      AppendEscape(out, static_cast<unsigned>(judged));
    } else {
      out.append(text.substr(at, pos - at));
    }
  }
  return out;
}

}  // namespace lumora
