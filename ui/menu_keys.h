#pragma once
// Keyboard access to a window's menus: each menu and item gets an underlined letter (Alt+letter
// in the bar, the letter inside an open menu), and F10 opens the first menu, as desktop
// programs do.
#include <QString>

class QMenu;
class QMenuBar;
class QWidget;

namespace lumora {

/// The text with an underlined letter ("&" before it) that none of `taken` has: a letter that
/// starts a word before any other, a plain ASCII letter before an accented one (which not every
/// keyboard has), a digit last. A text that already has one keeps it. `taken` gains the letter
/// chosen (in lower case); a text with no free letter is left without one.
QString WithMnemonic(const QString& text, QString& taken);

/// Gives every menu of the bar, every item of those menus and of their submenus, a letter of its
/// own among its neighbours. Call once the bar is complete.
void GiveMenuMnemonics(QMenuBar& bar);
/// The same for a pop-up menu's items.
void GiveMenuMnemonics(QMenu& popup);

/// F10 in the window opens the bar's first menu.
void OpenFirstMenuOnF10(QWidget& window, QMenuBar& bar);

}  // namespace lumora
