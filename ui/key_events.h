#pragma once
// Reading a key event the way the key rules of the windows need it.
#include <QKeyEvent>

namespace lumora {

/// The character a key types into a field (Backspace included), or 0 for a key that types
/// nothing: Tab, Enter, Escape, Delete and the Ctrl and Alt shortcuts pass the key filters.
inline char32_t TypedCharacter(const QKeyEvent* event) {
  // Ctrl and Alt together are AltGr on some systems, which types "|" on a Hungarian keyboard.
  const Qt::KeyboardModifiers held = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
  if (held == Qt::ControlModifier || held == Qt::AltModifier) return 0;
  const QList<uint> codes = event->text().toUcs4();
  if (codes.isEmpty()) return 0;
  const auto typed = static_cast<char32_t>(codes.front());
  const bool control = (typed < U' ' && typed != U'\b') || typed == 0x7F;
  return control ? 0 : typed;
}

inline bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

/// Shift with an arrow key: keyboard selection, which the value fields refuse.
inline bool IsShiftArrow(const QKeyEvent* event) {
  const int key = event->key();
  const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
  return arrow && (event->modifiers() & Qt::ShiftModifier);
}

}  // namespace lumora
