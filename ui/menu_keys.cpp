#include "ui/menu_keys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <functional>

namespace lumora {

namespace {

bool IsAsciiLetter(QChar c) { return c.unicode() < 128 && c.isLetter(); }

// Where a text already marks its letter: an "&" before a letter or digit ("&&" is a plain "&").
int MarkedAt(const QString& text) {
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1].isLetterOrNumber()) return i + 1;
    if (text[i + 1] == '&') ++i;
  }
  return -1;
}

void GiveMnemonics(const QList<QAction*>& actions) {
  QString taken;
  // Letters a text already marks are nobody else's.
  for (const QAction* action : actions) {
    if (const int at = MarkedAt(action->text()); at >= 0) taken += action->text()[at].toLower();
  }
  for (QAction* action : actions) {
    if (action->isSeparator() || action->text().isEmpty()) continue;
    action->setText(WithMnemonic(action->text(), taken));
    if (QMenu* submenu = action->menu()) GiveMnemonics(submenu->actions());
  }
}

}  // namespace

QString WithMnemonic(const QString& text, QString& taken) {
  if (MarkedAt(text) >= 0) return text;
  const auto free = [&taken](QChar c) { return c.isLetterOrNumber() && !taken.contains(c.toLower()); };
  const auto wordStart = [&text](int i) { return i == 0 || !text[i - 1].isLetterOrNumber(); };
  // In order of preference: an ASCII letter starting a word, any ASCII letter, any letter
  // starting a word, then any letter or digit.
  const std::function<bool(int)> passes[] = {
      [&](int i) { return wordStart(i) && IsAsciiLetter(text[i]); },
      [&](int i) { return IsAsciiLetter(text[i]); },
      [&](int i) { return wordStart(i) && text[i].isLetter(); },
      [](int) { return true; },
  };
  for (const auto& pass : passes) {
    for (int i = 0; i < text.size(); ++i) {
      if (!free(text[i]) || !pass(i)) continue;
      taken += text[i].toLower();
      QString marked = text;
      marked.replace("&", "&&");
      // Each "&" before i became two.
      const int shift = static_cast<int>(text.left(i).count('&'));
      return marked.insert(i + shift, '&');
    }
  }
  return QString(text).replace("&", "&&");
}

void GiveMenuMnemonics(QMenuBar& bar) { GiveMnemonics(bar.actions()); }
void GiveMenuMnemonics(QMenu& popup) { GiveMnemonics(popup.actions()); }

void OpenFirstMenuOnF10(QWidget& window, QMenuBar& bar) {
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
  f10->setContext(Qt::WindowShortcut);
  QObject::connect(f10, &QShortcut::activated, &bar, [&bar] {
    for (QAction* menu : bar.actions()) {
      if (menu->isVisible() && menu->isEnabled()) {
        bar.setActiveAction(menu);
        return;
      }
    }
  });
}

}  // namespace lumora
