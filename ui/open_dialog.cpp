/*
 * Lets the user pick a subtitle file through folder, file and filter lists that a FolderBrowser
 * keeps in step, or by typing a name or path in the name field. A click fills the field and
 * clickedPath_, while typing clears clickedPath_, so FileToOpen knows which one to use.
 * megnyitasClick resolves the file and, by target_, either keeps it for the editor, which is
 * opened through the SetEditorOpen function in FormClose once the dialog has closed, or hands it
 * to the translation or sync taker. For those, the dialog closes only when the taker accepts the
 * file. ShowFor and ShowBesideFor set target_ before showing.
 */
#include "ui/open_dialog.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "subtitle/row_text.h"
#include "ui/app_context.h"
#include "ui/folder_browser.h"
#include "ui/key_events.h"
#include "ui/qt_text.h"
#include "ui/widget_factory.h"

namespace lumora {

OpenDialog::OpenDialog(AppContext& context) : Form(context, kObjectName, "Felirat megnyitása") {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  DriveComboBox1 = Placed(Named(new QComboBox(this), "DriveComboBox1"), {8, 8, 200, 26});
  DirectoryListBox1 = Placed(Named(new QListWidget(this), "DirectoryListBox1"), {8, 40, 200, 266});
  e1 = Placed(MakeEdit(this, "e1"), {216, 8, 356, 26});
  filelistbox = Placed(Named(new QListWidget(this), "filelistbox"), {216, 40, 356, 198});
  FilterComboBox1 = Placed(Named(new QComboBox(this), "FilterComboBox1"), {216, 244, 356, 26});
  megnyitas = Placed(MakeButton(this, "megnyitas", "Megnyitás"), {452, 276, 120, 30});
  // Megnyitás stays disabled until a file is clicked or a name is typed.
  megnyitas->setEnabled(false);
  SetFixedClientSize(580, 314);
  CentreOnScreen();

  browser = new FolderBrowser(DriveComboBox1, DirectoryListBox1, filelistbox, FilterComboBox1, this);
  browser->ListDrives();
  browser->SetFilters({"Feliratok (*.srt,*.sub)|*.srt;*.sub", "Srt (*.srt)|*.srt", "Sub (*.sub)|*.sub"});
  // The folder the program was started in: where a user who types "lumora" keeps the films.
  browser->SetDirectory(QDir::currentPath());
  connect(browser, &FolderBrowser::FolderClicked, this, &OpenDialog::DirectoryClick);
  connect(browser, &FolderBrowser::FileClicked, this, &OpenDialog::FileClick);
  // Activating a file both selects it and opens it at once.
  connect(browser, &FolderBrowser::FileActivated, this, [this](const QString& name) {
    FileClick(name);
    megnyitasClick();
  });
  // A typed name or path is opened as a clicked file is.
  connect(e1, &QLineEdit::textEdited, this, [this](const QString& text) {
    // Dropping the clicked path makes FileToOpen go by the typed text instead.
    clickedPath_.clear();
    megnyitas->setEnabled(!text.isEmpty());
  });
  connect(megnyitas, &QPushButton::clicked, this, &OpenDialog::megnyitasClick);
  EnableKeyPreview();
}

void OpenDialog::FormActivate() {
  e1->clear();
  // Cleared so that a close without opening anything opens nothing in the editor.
  openedForEditor_.reset();
  // Folders made since the dialog was last shown appear too.
  browser->Refresh();
  // A name or a path can be typed at once; the arrows there walk the file list.
  e1->setFocus();
}

void OpenDialog::ShowFor(OpenTarget target) {
  target_ = target;
  ShowModal();
}

void OpenDialog::ShowBesideFor(OpenTarget target, QWidget& owner) {
  target_ = target;
  ShowBeside(owner);
}

void OpenDialog::ShowChosenName(const QString& name) { e1->setText(name); }

void OpenDialog::DirectoryClick() {
  e1->clear();
  clickedPath_.clear();
  megnyitas->setEnabled(false);
}

void OpenDialog::FileClick(const QString& name) {
  clickedPath_ = QDir(browser->Directory()).filePath(name);
  e1->setText(name);
  megnyitas->setEnabled(!name.isEmpty());
}

std::optional<QString> OpenDialog::FileToOpen() {
  const QString typed = e1->text();
  // A field still showing the clicked file's own name opens that file: after clicking "a.srt" in
  // /films, the field holds "a.srt" and /films/a.srt is returned; an empty field with nothing
  // clicked gives nothing.
  if (typed.isEmpty() || (!clickedPath_.isEmpty() && QFileInfo(clickedPath_).fileName() == typed)) {
    if (clickedPath_.isEmpty()) return std::nullopt;
    return clickedPath_;
  }
  // A typed relative name is taken from the browser's folder; an absolute path is kept as it is.
  const QString path = QDir(browser->Directory()).filePath(QDir::fromNativeSeparators(typed));
  const QFileInfo info(path);
  if (info.isDir()) {
    browser->SetDirectory(info.absoluteFilePath());
    e1->clear();
    megnyitas->setEnabled(false);
    return std::nullopt;
  }
  // The typed file becomes the clicked one, so opening again reuses it.
  clickedPath_ = info.absoluteFilePath();
  return clickedPath_;
}

void OpenDialog::megnyitasClick() {
  AppState& state = ctx_.state;
  const std::optional<QString> path = FileToOpen();
  if (!path) return;
  if (target_ == OpenTarget::Subtitle) {
    RememberFolder(state, ExtractDirOnly(ToStd(*path)));
    openedForEditor_ = ToStd(*path);
    Close();
  } else if (TakeChosen(ToStd(*path))) {
    RememberFolder(state, ExtractDirOnly(ToStd(*path)));
    Close();
  }
}

bool OpenDialog::TakeChosen(const std::string& path) {
  // With no taker set, nothing is taken and the dialog stays open.
  if (target_ == OpenTarget::SyncSource) return takeSyncSource_ && takeSyncSource_(path);
  return target_ != OpenTarget::None && takeTranslation_ && takeTranslation_(target_, path);
}

void OpenDialog::FormClose() {
  // The chosen file is read once the dialog is out of the way.
  if (!openedForEditor_) return;
  // The stored path is cleared before the editor opens it, so a later close opens nothing twice.
  const std::string path = *std::exchange(openedForEditor_, std::nullopt);
  openForEditor_(path);
}

bool OpenDialog::FormKeyPreview(QWidget* target, QKeyEvent* event) {
  if (target == e1 && IsEnterKey(event->key())) {
    megnyitasClick();
    return true;
  }
  if (target == e1 && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) && filelistbox->count() > 0) {
    const int step = event->key() == Qt::Key_Down ? 1 : -1;
    // Moves by one row and stays at the ends: with no current row (-1), Down selects row 0, and Up
    // from row 0 stays at 0.
    const int row = std::clamp(filelistbox->currentRow() + step, 0, filelistbox->count() - 1);
    filelistbox->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    return true;
  }
  if (event->key() != Qt::Key_Escape) return false;
  // Escape closes the dialog only when one of its own controls has the focus.
  if (target == DirectoryListBox1 || target == filelistbox || target == FilterComboBox1 || target == megnyitas ||
      target == DriveComboBox1 || target == e1) {
    Close();
    return true;
  }
  return false;
}

}  // namespace lumora
