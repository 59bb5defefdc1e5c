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
  std::size_t kept = 0;  // the bytes from here to the next escape are copied as they are, in one go
  for (std::size_t pos = 0; pos < text.size();) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte >= 0x20 && byte < 0x7F) {  // printable ASCII, most of any text
      ++pos;
      continue;
    }
    const std::size_t at = pos;
    const char32_t c = DecodeUtf8At(text, pos);
    // A byte that is no part of a letter comes back as U+FFFD one byte on: it is judged alone.
    const bool lone = c == U'\uFFFD' && pos - at == 1;
    const char32_t judged = lone ? byte : c;
    if (IsControl(judged)) {
      out.append(text.substr(kept, at - kept));
      AppendEscape(out, static_cast<unsigned>(judged));
      kept = pos;
    }
  }
  out.append(text.substr(kept));
  return out;
}

}  // namespace lumora
