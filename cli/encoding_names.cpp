/*
 * Turns the encoding names given on the command line into TextEncoding values. One table holds the
 * name the help shows for each encoding, and a second holds the other names iconv uses for them.
 * EncodingFromName searches the shown names first and then the others, with the given name
 * compared case-insensitively. KnownEncodingNames joins the shown names for the help and for a
 * refusal. EncodingOption reads an option's value through EncodingFromName and reports a name that
 * matches nothing.
 */
#include "cli/encoding_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <ostream>
#include <span>
#include <utility>

#include "subtitle/visible_text.h"

namespace lumora::cli {

namespace {

// The names the help shows, one per encoding.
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

// The other names iconv knows them by, so that a name taken from another tool works here too.
constexpr std::array<std::pair<std::string_view, TextEncoding>, 34> kOtherNames = {{
    {"utf8", TextEncoding::Utf8},
    {"utf16le", TextEncoding::Utf16LE},
    {"utf16be", TextEncoding::Utf16BE},
    {"windows-1250", TextEncoding::Windows1250},
    {"ms-ee", TextEncoding::Windows1250},
    {"iso8859-2", TextEncoding::Iso8859_2},
    {"iso88592", TextEncoding::Iso8859_2},
    {"iso_8859-2", TextEncoding::Iso8859_2},
    {"iso_8859-2:1987", TextEncoding::Iso8859_2},
    {"iso-ir-101", TextEncoding::Iso8859_2},
    {"latin2", TextEncoding::Iso8859_2},
    {"l2", TextEncoding::Iso8859_2},
    {"csisolatin2", TextEncoding::Iso8859_2},
    {"8859_2", TextEncoding::Iso8859_2},
    {"windows-1252", TextEncoding::Windows1252},
    {"ms-ansi", TextEncoding::Windows1252},
    {"iso8859-1", TextEncoding::Iso8859_1},
    {"iso88591", TextEncoding::Iso8859_1},
    {"iso_8859-1", TextEncoding::Iso8859_1},
    {"iso_8859-1:1987", TextEncoding::Iso8859_1},
    {"iso-ir-100", TextEncoding::Iso8859_1},
    {"latin1", TextEncoding::Iso8859_1},
    {"l1", TextEncoding::Iso8859_1},
    {"csisolatin1", TextEncoding::Iso8859_1},
    {"ibm819", TextEncoding::Iso8859_1},
    {"cp819", TextEncoding::Iso8859_1},
    {"8859_1", TextEncoding::Iso8859_1},
    {"iso8859-15", TextEncoding::Iso8859_15},
    {"iso885915", TextEncoding::Iso8859_15},
    {"iso_8859-15", TextEncoding::Iso8859_15},
    {"iso_8859-15:1998", TextEncoding::Iso8859_15},
    {"iso-ir-203", TextEncoding::Iso8859_15},
    {"latin-9", TextEncoding::Iso8859_15},
    {"latin9", TextEncoding::Iso8859_15},
}};

// Only the given name is lowered, so every table entry must be written in lowercase, or it never
// matches. Because ranges::equal also compares lengths, "utf-8-b" does not match "utf-8-bom".
bool SameIgnoringCase(std::string_view known, std::string_view name) {
  return std::ranges::equal(known, name,
                            [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

std::optional<TextEncoding> EncodingFromName(std::string_view name) {
  using Names = std::span<const std::pair<std::string_view, TextEncoding>>;
  // The first match wins. An empty name matches nothing, since no entry is empty.
  for (const Names names : {Names(kNames), Names(kOtherNames)}) {
    for (const auto& [known, encoding] : names) {
      if (SameIgnoringCase(known, name)) return encoding;
    }
  }
  return std::nullopt;
}

std::string KnownEncodingNames() {
  std::string names;
  // The separator goes only between names, giving "utf-8, utf-8-bom, utf-16le, ..." with no
  // trailing comma.
  for (const auto& [name, encoding] : kNames) {
    if (!names.empty()) names += ", ";
    names += name;
  }
  return names;
}

std::optional<TextEncoding> EncodingOption(const Arguments& arguments, std::string_view option, Streams streams,
                                           bool& ok) {
  const std::string* name = arguments.Option(option);
  // An option not given leaves ok untouched, so one ok set to true can collect the results of
  // several options.
  if (!name) return std::nullopt;
  const std::optional<TextEncoding> encoding = EncodingFromName(*name);
  // An unknown name also returns nothing, just like an option not given. Callers tell the two
  // apart only by ok.
  if (!encoding) {
    streams.err << "Hibás használat: ismeretlen kódolás a(z) " << option << " kapcsolónál: " << VisibleText(*name)
                << "\nIsmert kódolások: " << KnownEncodingNames() << '\n';
    ok = false;
  }
  return encoding;
}

}  // namespace lumora::cli
