/*
 * A stay-on-top dialog for picking a subtitle file to open. Its folder browser drives the drive
 * box, folder list, file list and filter box, and reports clicks back here. A file click writes
 * the chosen folder, full path and name into the shared app state and enables "Megnyitás". For the
 * Felirat target, opening calls the editor's prepare step, sets the outcome to megnyit and closes;
 * the load itself runs in FormClose. Other targets go to takeTranslation_, and the dialog closes
 * only if that accepts. SetEditorLoad must be called before a Felirat open, since both stored
 * calls are used without a check.
 */
#include "ui/TKereses.h"

#include <QDir>
#include <QKeyEvent>
#include <QListWidget>

#include "ui/app_context.h"
#include "ui/folder_browser.h"
#include "ui/qt_text.h"
#include "ui/widget_factory.h"

namespace lumora {

TKereses::TKereses(AppContext& context) : Form(context, "TKereses", "Felirat megnyitása") {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  DriveComboBox1 = Placed(Named(new QComboBox(this), "DriveComboBox1"), {8, 8, 200, 26});
  DirectoryListBox1 = Placed(Named(new QListWidget(this), "DirectoryListBox1"), {8, 40, 200, 266});
  e1 = Placed(MakeEdit(this, "e1"), {216, 8, 356, 26});
  e1->setReadOnly(true);
  e1->setFocusPolicy(Qt::ClickFocus);  // skipped by Tab
  filelistbox = Placed(Named(new QListWidget(this), "filelistbox"), {216, 40, 356, 198});
  FilterComboBox1 = Placed(Named(new QComboBox(this), "FilterComboBox1"), {216, 244, 356, 26});
  megnyitas = Placed(MakeButton(this, "megnyitas", "Megnyitás"), {452, 276, 120, 30});
  megnyitas->setEnabled(false);
  SetFixedClientSize(580, 314);
  CentreOnScreen();

  browser = new FolderBrowser(DriveComboBox1, DirectoryListBox1, filelistbox, FilterComboBox1, this);
  browser->ListDrives();
  browser->SetFilters({"Feliratok (*.srt,*.sub)|*.srt;*.sub", "Srt (*.srt)|*.srt", "Sub (*.sub)|*.sub"});
  // The folder the program was started in: where a user who types "lumora" keeps the films.
  browser->SetDirectory(QDir::currentPath());
  connect(browser, &FolderBrowser::FolderClicked, this, &TKereses::DirectoryClick);
  connect(browser, &FolderBrowser::FileClicked, this, &TKereses::FileClick);
  // Activating a file, as by a double-click, records the choice as a click would and then opens it
  // at once.
  connect(browser, &FolderBrowser::FileActivated, this, [this](const QString& name) {
    FileClick(name);
    megnyitasClick();
  });
  connect(megnyitas, &QPushButton::clicked, this, &TKereses::megnyitasClick);
  EnableKeyPreview();
}

void TKereses::FormActivate() {
  e1->clear();
  // Each showing starts from ki, so closing without opening leaves FormClose with nothing to load.
  ctx_.state.OpenOutcome = OpenOutcome::ki;
  browser->RereadFiles();
}

void TKereses::SetEditorLoad(std::function<void(const QString&)> prepareLoad, std::function<void()> load) {
  prepareLoad_ = std::move(prepareLoad);
  load_ = std::move(load);
}

void TKereses::ShowChosenName(const QString& name) { e1->setText(name); }

void TKereses::DirectoryClick() {
  e1->clear();
  // A folder click drops the earlier choice from view and disables opening until a file is
  // clicked.
  megnyitas->setEnabled(false);
}

void TKereses::FileClick(const QString& name) {
  AppState& state = ctx_.state;
  state.LastDirectory = ToStd(browser->Directory());
  state.SubtitlePath = ToStd(QDir(browser->Directory()).filePath(name));
  state.SubtitleName = ToStd(name);
  e1->setText(name);
  // An empty name still overwrites the state's path and name but keeps "Megnyitás" disabled.
  megnyitas->setEnabled(!name.isEmpty());
}

void TKereses::megnyitasClick() {
  AppState& state = ctx_.state;
  if (state.OpenTarget == OpenTarget::Felirat) {
    // The chosen file's own name: the name field is empty when the dialog reopens on the last choice.
    prepareLoad_(ToQt(state.SubtitleName));
    state.BusyFlag = false;
    state.OpenOutcome = OpenOutcome::megnyit;
    Close();
  } else if (state.OpenTarget != OpenTarget::None && takeTranslation_ && takeTranslation_(state.OpenTarget)) {
    Close();
  }
}

void TKereses::FormClose() {
  // The chosen file is read once the dialog is out of the way.
  if (ctx_.state.OpenOutcome == OpenOutcome::megnyit) load_();
}

bool TKereses::FormKeyPreview(QWidget* target, QKeyEvent* event) {
  // Escape closes only when one of the listed controls has focus; otherwise the key is not
  // consumed and passes on.
  if (event->key() != Qt::Key_Escape) return false;
  if (target == DirectoryListBox1 || target == filelistbox || target == FilterComboBox1 || target == megnyitas ||
      target == DriveComboBox1) {
    Close();
    return true;
  }
  return false;
}

}  // namespace lumora
