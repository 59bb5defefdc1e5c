/*
 * Implements the AVI chooser window. A FolderBrowser drives the drive, folder, file and filter
 * widgets; clicking a file puts its name into the read-only e11 field, and e11's text enables the
 * buttons. Both action buttons sit in the same place, and FormActivate shows only the one for the
 * purpose given to ShowFor. ActionButton picks whichever button is visible when a file is
 * activated. Use must be called before either button is clicked, because both handlers call the
 * stored callbacks.
 */
#include "film/avi_chooser_window.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>

#include "film/avi_header.h"
#include "film/fps_match.h"
#include "ui/app_context.h"
#include "ui/folder_browser.h"
#include "ui/message_window.h"
#include "ui/qt_text.h"
#include "ui/widget_factory.h"

namespace lumora {

AviChooserWindow::AviChooserWindow(AppContext& context)
    : Form(context, kObjectName, "Fps érték kinyerése Avi file-ból") {
  DriveComboBox2 = Placed(Named(new QComboBox(this), "DriveComboBox2"), {8, 8, 220, 26});
  DirectoryListBox2 = Placed(Named(new QListWidget(this), "DirectoryListBox2"), {8, 40, 220, 274});
  e11 = Placed(MakeEdit(this, "e11"), {236, 8, 369, 26});
  // The name can only come from the file list, never from typing.
  e11->setReadOnly(true);
  e11->setFocusPolicy(Qt::ClickFocus);
  filelistbox2 = Placed(Named(new QListWidget(this), "filelistbox2"), {236, 40, 369, 206});
  FilterComboBox2 = Placed(Named(new QComboBox(this), "FilterComboBox2"), {236, 252, 369, 26});
  Bmegnyitas = Placed(MakeButton(this, "Bmegnyitas", "FPS kinyerése"), {455, 284, 150, 30});
  Bmegnyitas->setEnabled(false);
  // Same geometry as Bmegnyitas; only one of the two is ever visible.
  BopenFilm = Placed(MakeButton(this, "BopenFilm", "Film megnyitása"), {455, 284, 150, 30});
  BopenFilm->hide();
  SetFixedClientSize(613, 322);
  CentreOnScreen();

  browser_ = new FolderBrowser(DriveComboBox2, DirectoryListBox2, filelistbox2, FilterComboBox2, this);
  browser_->ListDrives();
  browser_->SetFilters({"Feliratok (*.avi)|*.avi"});
  browser_->SetDirectory(QDir::currentPath());
  // Clearing on a folder click keeps an old file name from being joined with the new folder in
  // ChosenPath.
  connect(browser_, &FolderBrowser::FolderClicked, e11, &QLineEdit::clear);
  connect(browser_, &FolderBrowser::FileClicked, this, &AviChooserWindow::filelistbox2Click);
  connect(browser_, &FolderBrowser::FileActivated, this, [this](const QString& name) {
    filelistbox2Click(name);
    // Activating a file acts at once, through whichever button the purpose made visible.
    ActionButton()->click();
  });
  connect(e11, &QLineEdit::textChanged, this, &AviChooserWindow::e11Change);
  connect(Bmegnyitas, &QPushButton::clicked, this, &AviChooserWindow::BmegnyitasClick);
  connect(BopenFilm, &QPushButton::clicked, this, &AviChooserWindow::BopenFilmClick);
  EnableKeyPreview();
}

void AviChooserWindow::Use(std::function<bool(const std::string&)> applyFrameRate,
                           std::function<bool(const QString&)> openFilm) {
  applyFrameRate_ = std::move(applyFrameRate);
  openFilm_ = std::move(openFilm);
}

void AviChooserWindow::ShowFor(AviPurpose purpose, const QString& caption, const QString& folder) {
  purpose_ = purpose;
  setWindowTitle(caption);
  // An empty folder keeps the directory of the last showing.
  if (!folder.isEmpty()) browser_->SetDirectory(folder);
  ShowModal();
}

void AviChooserWindow::FormActivate() {
  browser_->Refresh();
  e11->clear();
  const bool openingFilm = purpose_ == AviPurpose::OpenFilm;
  BopenFilm->setVisible(openingFilm);
  Bmegnyitas->setVisible(!openingFilm);
  // Called directly because clear on an already empty field emits no textChanged, so the button
  // states would otherwise be left from the last showing.
  e11Change();
  filelistbox2->setFocus();
}

QPushButton* AviChooserWindow::ActionButton() const { return BopenFilm->isVisible() ? BopenFilm : Bmegnyitas; }

QString AviChooserWindow::ChosenPath() const { return QDir(browser_->Directory()).filePath(e11->text()); }

void AviChooserWindow::filelistbox2Click(const QString& name) {
  e11->setText(name);
  // The folder is remembered in the shared state on every file click, not only after a successful
  // read.
  RememberFolder(ctx_.state, ToStd(browser_->Directory()));
}

void AviChooserWindow::e11Change() {
  // Without a chosen name neither button has anything to act on.
  const bool chosen = !e11->text().isEmpty();
  Bmegnyitas->setEnabled(chosen);
  BopenFilm->setEnabled(chosen);
}

bool AviChooserWindow::ReadFrameRate() {
  // Lets pending events run before the blocking read under the wait cursor.
  QApplication::processEvents();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::optional<AviRate> rate = ReadAviFrameRate(ToStd(ChosenPath()));
  QApplication::restoreOverrideCursor();
  if (!rate) {
    ctx_.messages->ShowMessageBox("Sikertlen kísérlet!", MessageKind::hiba, "Hiba a file megnyitásakor!",
                                  MessageButton::Ok, "Valami nincs rendben a file-lal!");
    return false;
  }
  const std::string rateText = FrameRateText(rate->rate, rate->scale);
  // A readable file can still fail here when the editor cannot use the rate, which gives the
  // second message.
  if (!applyFrameRate_(rateText)) {
    ctx_.messages->ShowMessageBox("Sikertlen kísérlet!", MessageKind::hiba,
                                  "Ehhez a file-hoz nem tudok FPS-t rendelni!", MessageButton::Ok, QString());
    return false;
  }
  return true;
}

void AviChooserWindow::BmegnyitasClick() {
  if (e11->text().isEmpty()) return;
  // The window stays open after a failure, so another file can be chosen.
  if (ReadFrameRate()) Close();
}

void AviChooserWindow::BopenFilmClick() {
  if (e11->text().isEmpty()) return;
  // Disabled while reading, because processEvents in ReadFrameRate could otherwise deliver a
  // second click into this handler.
  BopenFilm->setEnabled(false);
  // A film whose frame rate cannot be read still opens; the message has said why.
  ReadFrameRate();
  const bool mayClose = openFilm_(ChosenPath());
  // When openFilm refuses to close, the name is cleared, so the button stays disabled until
  // another file is picked.
  if (!mayClose) e11->clear();
  BopenFilm->setEnabled(!e11->text().isEmpty());
  if (mayClose) Close();
}

bool AviChooserWindow::FormKeyPreview(QWidget* /*target*/, QKeyEvent* event) {
  // Only Escape is consumed; every other key is passed on.
  if (event->key() != Qt::Key_Escape) return false;
  Close();
  return true;
}

}  // namespace lumora
