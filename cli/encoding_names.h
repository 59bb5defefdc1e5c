#pragma once
// The encodings as the command line names them: --encoding NAME and --to-encoding NAME.
#include <optional>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "subtitle/text_encoding.h"

namespace lumora::cli {

/// The encoding of a name, ignoring case: utf-8, utf-8-bom, utf-16le, utf-16be, cp1250,
/// iso-8859-2, cp1252, iso-8859-1, iso-8859-15, or another name iconv gives one of them
/// (windows-1250, latin2, ISO8859-2, UTF8...).
std::optional<TextEncoding> EncodingFromName(std::string_view name);

/// Every name, as the help and the refusal list them: "utf-8, utf-8-bom, ...".
std::string KnownEncodingNames();

/// The encoding an option names; nothing when the option is not given. Sets ok to false, with the
/// refusal and the known names on the error stream, for a name no encoding has.
std::optional<TextEncoding> EncodingOption(const Arguments& arguments, std::string_view option, Streams streams,
                                           bool& ok);

}  // namespace lumora::cli
