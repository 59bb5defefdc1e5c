/*
 * Builds the project input window with fixed places and lets the caller supply, through Use, how a
 * file is chosen and how a project is loaded. The path fields are filled through SetOriginalPath
 * and SetTranslatedPath. Every text change runs EefChange, which enables "Betöltés" just when
 * LoadAllowed holds. The radio pair decides whether a translation path is needed, and Ferb2
 * empties and greys the translation field. Loading closes the window first and then hands both
 * paths to the load callback.
 */
#include "translation/translation_project_window.h"

#include <QEvent>
#include <QKeyEvent>

#include "ui/app_context.h"
#include "ui/pictures.h"
#include "ui/widget_factory.h"

namespace lumora {

TranslationProjectWindow::TranslationProjectWindow(AppContext& context)
    : Form(context, kObjectName, "Feliratok bekérése") {
  // Its close box goes back, as "<<< Vissza" and Escape do.
  UseCloseBoxOnly();
  Label1 = Placed(MakeLabel(this, "Label1", "Eredeti felirat:"), {12, 14, 130, 16});
  Eef = Placed(MakeEdit(this, "Eef"), {12, 34, 420, 24});
  K1 = Placed(MakeButton(this, "K1", QString()), {438, 32, 32, 28});
  K1->setIcon(ButtonGlyphIcon(ButtonGlyph::Open));
  Ferb1 = Placed(MakeRadio(this, "Ferb1", "Fordított felirat:"), {12, 72, 160, 20});
  Ferb1->setChecked(true);
  Ferb2 = Placed(MakeRadio(this, "Ferb2", "Üres felirat"), {190, 72, 160, 20});
  Eff = Placed(MakeEdit(this, "Eff"), {12, 96, 420, 24});
  K2 = Placed(MakeButton(this, "K2", QString()), {438, 94, 32, 28});
  K2->setIcon(ButtonGlyphIcon(ButtonGlyph::Open));
  Button1 = Placed(MakeButton(this, "Button1", "<<< Vissza"), {12, 136, 120, 30});
  BFetovabb = Placed(MakeButton(this, "BFetovabb", "Betöltés"), {350, 136, 120, 30});
  BFetovabb->setEnabled(false);
  for (QLineEdit* field : {Eef, Eff}) {
    // The paths come from the open dialog only.
    ShowOnly(field);
    field->installEventFilter(this);
    connect(field, &QLineEdit::textChanged, this, &TranslationProjectWindow::EefChange);
  }
  SetFixedClientSize(482, 176);
  CentreOnScreen();

  // chooseFile_ and load_ are empty until Use runs, so Use must come before the buttons can be
  // clicked.
  connect(K1, &QPushButton::clicked, this, [this] { chooseFile_(OpenTarget::ProjectOriginal); });
  connect(K2, &QPushButton::clicked, this, [this] { chooseFile_(OpenTarget::ProjectTranslation); });
  connect(Ferb1, &QRadioButton::clicked, this, &TranslationProjectWindow::Ferb1Click);
  connect(Ferb2, &QRadioButton::clicked, this, &TranslationProjectWindow::Ferb2Click);
  connect(BFetovabb, &QPushButton::clicked, this, &TranslationProjectWindow::BFetovabbClick);
  connect(Button1, &QPushButton::clicked, this, [this] { Close(); });
  EnableKeyPreview();
}

void TranslationProjectWindow::Use(std::function<void(OpenTarget)> chooseFile,
                                   std::function<void(const QString&, const QString&)> load) {
  chooseFile_ = std::move(chooseFile);
  load_ = std::move(load);
}

void TranslationProjectWindow::ShowForNewProject() {
  Eef->clear();
  // Clearing Eef has already disabled "Betöltés" through textChanged. setChecked does not emit
  // clicked, so Ferb1Click is called by hand to re-enable the translation field and its button.
  // The translation path itself is kept.
  if (!Ferb1->isChecked()) {
    Ferb1->setChecked(true);
    Ferb1Click();
  }
  ShowModal();
}

QString TranslationProjectWindow::OriginalPath() const { return Eef->text(); }
QString TranslationProjectWindow::TranslatedPath() const { return Eff->text(); }
void TranslationProjectWindow::SetOriginalPath(const QString& path) {
  Eef->setText(path);
  EefChange();
}
void TranslationProjectWindow::SetTranslatedPath(const QString& path) {
  Eff->setText(path);
  EefChange();
}

void TranslationProjectWindow::FormActivate() { EefChange(); }

bool TranslationProjectWindow::LoadAllowed() const {
  // With the original set, Ferb2 allows a load without a translation path. With Ferb1, both paths
  // must be non-empty.
  return !Eef->text().isEmpty() && ((Ferb1->isChecked() && !Eff->text().isEmpty()) || Ferb2->isChecked());
}

void TranslationProjectWindow::EefChange() { BFetovabb->setEnabled(LoadAllowed()); }

void TranslationProjectWindow::Ferb1Click() {
  Eff->setEnabled(true);
  QPalette white = Eff->palette();
  white.setColor(QPalette::Base, Qt::white);
  Eff->setPalette(white);
  K2->setEnabled(true);
  BFetovabb->setEnabled(LoadAllowed());
}

void TranslationProjectWindow::Ferb2Click() {
  Eff->setEnabled(false);
  QPalette silver = Eff->palette();
  silver.setColor(QPalette::Base, QColor(192, 192, 192));
  Eff->setPalette(silver);
  // Clearing fires textChanged, which already runs EefChange; the explicit call below repeats it.
  Eff->clear();
  K2->setEnabled(false);
  EefChange();
}

void TranslationProjectWindow::BFetovabbClick() {
  const QString original = Eef->text();
  // Both paths are read before Close. With Ferb2 the translation path is passed empty.
  const QString translated = Ferb1->isChecked() ? Eff->text() : QString();
  Close();
  load_(original, translated);
}

bool TranslationProjectWindow::FormKeyPreview(QWidget* /*target*/, QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Close();
    return true;
  }
  return false;
}

bool TranslationProjectWindow::eventFilter(QObject* watched, QEvent* event) {
  // A press on the translation field is swallowed and focus moves to its open button. Presses on
  // Eef go on to the base filter.
  if (watched == Eff && event->type() == QEvent::MouseButtonPress) {
    K2->setFocus();
    return true;
  }
  return Form::eventFilter(watched, event);
}

}  // namespace lumora
