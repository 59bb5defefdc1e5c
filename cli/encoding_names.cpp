#include "cli/encoding_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <ostream>
#include <utility>

#include "subtitle/visible_text.h"

namespace lumora::cli {

namespace {

constexpr std::array<std::pair<std::string_view, TextEncoding>, 9> kNames = {{
    {"utf-8", TextEncoding::Utf8},
    {"utf-8-bom", TextEncoding::Utf8Bom},
    {"utf-16le", TextEncoding::Utf16LE},
    {"utf-16be", TextEncoding::Utf16BE},
    {"cp1250", TextEncoding::Windows1250},
    {"iso-8859-2", TextEncoding::Iso8859_2},
    {"cp1252", TextEncoding::Windows1252},
    {"iso-8859-1", TextEncoding::Iso8859_1},
    {"iso-8859-15", TextEncoding::Iso8859_15},
}};

}  // namespace

std::optional<TextEncoding> EncodingFromName(std::string_view name) {
  for (const auto& [known, encoding] : kNames) {
    const bool same = std::ranges::equal(
        known, name, [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    if (same) return encoding;
  }
  return std::nullopt;
}

std::string KnownEncodingNames() {
  std::string names;
  for (const auto& [name, encoding] : kNames) {
    if (!names.empty()) names += ", ";
    names += name;
  }
  return names;
}

std::optional<TextEncoding> EncodingOption(const Arguments& arguments, std::string_view option, Streams streams,
                                           bool& ok) {
  const std::string* name = arguments.Option(option);
  if (!name) return std::nullopt;
  const std::optional<TextEncoding> encoding = EncodingFromName(*name);
  if (!encoding) {
    streams.err << "Hibás használat: ismeretlen kódolás a(z) " << option << " kapcsolónál: " << VisibleText(*name)
                << "\nIsmert kódolások: " << KnownEncodingNames() << '\n';
    ok = false;
  }
  return encoding;
}

}  // namespace lumora::cli
