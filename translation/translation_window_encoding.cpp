// The translation window's encodings: each side's shown beside its file name, and a reopen or a
// save of one side in a chosen one.
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "translation/translation_window.h"
#include "translation/translation_window_side.h"
#include "ui/encoding_choice.h"
#include "ui/qt_text.h"
#include "ui/widget_factory.h"

namespace lumora {

void TranslationWindow::BuildEncodingMenu() {
  // Each item names its side as the "Megnyitás" and "Mentés" items do: the sides' encodings
  // differ as often as not, an original from abroad beside a Hungarian translation.
  QMenu* encodings = Named(menu->addMenu("Kódolás"), "KodolasMenu");
  struct Captions {
    Side side;
    const char* reopenName;
    const char* reopen;
    const char* saveName;
    const char* save;
  };
  for (const Captions& c : {Captions{Side::E, "UjranyitasKodolassalE", "Eredeti felirat újranyitása kódolással…",
                                     "MentesKodolassalE", "Eredeti felirat mentése kódolással…"},
                            Captions{Side::F, "UjranyitasKodolassalF", "Fordított felirat újranyitása kódolással…",
                                     "MentesKodolassalF", "Fordított felirat mentése kódolással…"}}) {
    SideView& s = View(c.side);
    const Side side = c.side;
    s.reopenMenu = AddEncodingMenu(encodings, c.reopenName, QString::fromUtf8(c.reopen), kAllEncodings,
                                   [this, side](TextEncoding chosen) { ReopenInEncoding(side, chosen); });
    s.saveInMenu = AddEncodingMenu(encodings, c.saveName, QString::fromUtf8(c.save), kSaveEncodings,
                                   [this, side](TextEncoding chosen) { SaveSide(side, chosen); });
    if (side == Side::E) encodings->addSeparator();
  }
  ShowEncodings();
}

void TranslationWindow::ShowEncodings() {
  for (SideView* s : {sideE_.get(), sideF_.get()}) {
    // An empty translation has no file, only the encoding its first save will use.
    const bool hasFile = !s->path.empty();
    s->encodingLabel->setText(hasFile ? ToQt(EncodingName(s->encoding)) : QString());
    s->encodingLabel->setToolTip(hasFile ? "Kódolás alapja: " + ToQt(s->encodingBasis) : QString());
    s->reopenMenu->setEnabled(hasFile);
    s->saveInMenu->setEnabled(s->loaded);
  }
}

void TranslationWindow::ReopenInEncoding(Side side, TextEncoding chosen) {
  const std::string path = View(side).path;
  // The side's changes are asked about as before any other read over it.
  if (path.empty() || !SaveChangedSide(side)) return;
  LoadOneSide(side, path, chosen);
}

}  // namespace lumora
