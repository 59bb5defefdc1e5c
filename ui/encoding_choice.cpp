/*
 * Gives windows a submenu of text encodings, and a save routine that repeats a write whenever its
 * loss guard stops it, after asking the user. The guard stops once for characters the encoding
 * cannot hold and once for U+FFFD characters from a read that replaced bytes. Each answer either
 * changes the encoding or turns that guard off and writes again, or else ends with no save.
 */
#include "ui/encoding_choice.h"

#include <QAction>
#include <QMenu>

#include "subtitle/unwritable_text.h"
#include "ui/message_window.h"
#include "ui/qt_text.h"
#include "ui/widget_factory.h"

namespace lumora {

QMenu* AddEncodingMenu(QMenu* parent, const char* name, const QString& caption, std::span<const TextEncoding> encodings,
                       std::function<void(TextEncoding)> chosen) {
  QMenu* menu = Named(parent->addMenu(caption), name);
  for (const TextEncoding choice : encodings) {
    QAction* item = menu->addAction(ToQt(EncodingName(choice)));
    // Each item holds its own copy of the encoding. The menu is the connection's context, so the
    // connection ends with the menu.
    QObject::connect(item, &QAction::triggered, menu, [chosen, choice] { chosen(choice); });
  }
  return menu;
}

namespace {

// The encoding to save in when `encoding` cannot hold every character of the table.
std::optional<TextEncoding> AskWritableEncoding(MessageWindow& messages, const SubtitleTable& table,
                                                TextEncoding encoding) {
  const std::optional<UnwritableText> found = FindUnwritableText(table, encoding);
  // When nothing unwritable is found, the encoding is kept as it is.
  if (!found) return encoding;
  const Message question = UnwritableTextMessage(*found, encoding);
  switch (messages.ShowMessageBox(ToQt(question.caption), question.kind, ToQt(question.line1),
                                  MessageButton::Yes | MessageButton::No | MessageButton::Cancel,
                                  ToQt(question.line2) + " Menti inkább UTF-8 kódolással?")) {
    // Igen switches to UTF-8, Nem keeps the encoding, and Mégse or a closed window gives nothing.
    case MessageAnswer::Yes: return TextEncoding::Utf8;
    case MessageAnswer::No: return encoding;  // the user wants this encoding, "?" and all
    default: return std::nullopt;
  }
}

bool AskWriteReplacements(MessageWindow& messages, const SubtitleTable& table) {
  const Message question = ReplacementCharacterMessage(FindReplacementCharacters(table));
  return messages.ShowMessageBox(ToQt(question.caption), question.kind, ToQt(question.line1),
                                 MessageButton::Yes | MessageButton::Cancel,
                                 ToQt(question.line2) + " Elmenti így?") == MessageAnswer::Yes;
}

}  // namespace

std::optional<GuardedSave> SaveWithoutSilentLoss(MessageWindow& messages, const SubtitleTable& table,
                                                 TextEncoding encoding, bool readReplaced,
                                                 const std::function<WriteOutcome(TextEncoding, LossGuard)>& write) {
  // The unwritable check is on at first; the replacement check is on only when the read replaced
  // bytes.
  LossGuard guard{true, readReplaced};
  GuardedSave save{{}, encoding, false};
  while (true) {
    save.outcome = write(save.encoding, guard);
    if (save.outcome.stoppedAt.unwritable) {
      const std::optional<TextEncoding> chosen = AskWritableEncoding(messages, table, save.encoding);
      if (!chosen) return std::nullopt;
      // lossy is true when the answer kept the encoding as it was, so "?" goes into the file.
      save.lossy = *chosen == save.encoding;
      save.encoding = *chosen;
      // The check is off for the next write, so the same question is not asked again in this save.
      guard.unwritable = false;
    } else if (save.outcome.stoppedAt.replacement) {
      // A declined answer returns nothing, and the caller takes it as no save.
      if (!AskWriteReplacements(messages, table)) return std::nullopt;
      guard.replacement = false;
    } else {
      return save;
    }
  }
}

}  // namespace lumora
