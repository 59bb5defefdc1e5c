#pragma once
// What every window that reads and writes subtitle files offers of their encodings: a menu of
// encodings to choose from, and the question before a save that would lose characters.
#include <functional>
#include <optional>
#include <span>

#include "subtitle/subtitle_table.h"
#include "subtitle/subtitle_writer.h"
#include "subtitle/text_encoding.h"

class QMenu;
class QString;

namespace lumora {

class MessageWindow;

/// Adds to `parent` a submenu named `name` that lists `encodings` by their names; choosing one
/// calls `chosen` with it.
QMenu* AddEncodingMenu(QMenu* parent, const char* name, const QString& caption, std::span<const TextEncoding> encodings,
                       std::function<void(TextEncoding)> chosen);

struct GuardedSave {
  WriteOutcome outcome;
  TextEncoding encoding;  // the encoding the file was written in
  bool lossy = false;     // "?" went to the file in place of characters the table holds
};

/// A save of `table` that loses nothing the user did not agree to. write(encoding, guard) saves;
/// where the guard stops it, the user is asked and it saves again. An encoding that cannot hold
/// every character: the question names the first row and the characters, and offers UTF-8
/// instead ("Igen"), the encoding with "?" in their place ("Nem"), or no save. U+FFFD in a table
/// whose read replaced bytes it could not decode (readReplaced): whether to write them ("Igen")
/// or not save. Nothing when no save was made ("Mégse", Escape or the close box).
std::optional<GuardedSave> SaveWithoutSilentLoss(MessageWindow& messages, const SubtitleTable& table,
                                                 TextEncoding encoding, bool readReplaced,
                                                 const std::function<WriteOutcome(TextEncoding, LossGuard)>& write);

}  // namespace lumora
