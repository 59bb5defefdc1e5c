#pragma once
// Texts and file names as a terminal shows them without obeying them: a control character in a
// subtitle or a name must not clear the screen, set the window title or write the clipboard, and
// a TAB must not add a column to tab-separated output.
#include <string>
#include <string_view>

namespace lumora {

/// The text with each C0 control character, DEL and C1 control character (U+0080-U+009F, or a
/// byte 0x80-0x9F that is no part of a UTF-8 letter) written as a visible escape: "\t", "\n",
/// "\r", or "\x" and two hexadecimal digits ("\x1b"). Everything else is kept as it is.
std::string VisibleText(std::string_view text);

}  // namespace lumora
