#pragma once
// What every window that reads and writes subtitle files offers of their encodings: a menu of
// encodings to choose from, and the question before a save that would lose characters.
#include <functional>
#include <optional>
#include <span>

#include "subtitle/subtitle_table.h"
#include "subtitle/text_encoding.h"

class QMenu;
class QString;

namespace lumora {

class MessageWindow;

/// Adds to `parent` a submenu named `name` that lists `encodings` by their names; choosing one
/// calls `chosen` with it.
QMenu* AddEncodingMenu(QMenu* parent, const char* name, const QString& caption, std::span<const TextEncoding> encodings,
                       std::function<void(TextEncoding)> chosen);

/// The encoding a save of `table` writes in: `encoding` when it holds every character; else the
/// user is asked, naming the first row and the characters it cannot hold: UTF-8 instead
/// ("Igen"), `encoding` with "?" in their place ("Nem"), or no save at all (nothing: "Mégse",
/// Escape or the close box).
std::optional<TextEncoding> AskWritableEncoding(MessageWindow& messages, const SubtitleTable& table,
                                                TextEncoding encoding);

}  // namespace lumora
