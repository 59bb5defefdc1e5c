/*
 * Asks for the name of a subtitle file to save. A folder browser lists the existing files of the
 * mode being saved, a click on one copies its name without the extension, and OK joins the folder,
 * the name and the mode's extension. AskFileName sets the mode and folder and shows the window
 * modally, and FormActivate resets it on each show. The result is empty unless OK was accepted.
 */
#include "ui/file_name_window.h"

#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QRegularExpressionValidator>

#include "subtitle/subtitle_format.h"
#include "subtitle/timing_mode.h"
#include "ui/app_context.h"
#include "ui/folder_browser.h"
#include "ui/message_window.h"
#include "ui/qt_text.h"
#include "ui/widget_factory.h"

namespace lumora {

FileNameWindow::FileNameWindow(AppContext& context) : Form(context, kObjectName, "File nevének megadása") {
  DriveComboBox1 = Placed(Named(new QComboBox(this), "DriveComboBox1"), {8, 8, 220, 26});
  dlb = Placed(Named(new QListWidget(this), "dlb"), {8, 40, 220, 306});
  auto* nameLabel = MakeLabel(this, "Lnev", "A file neve (kiterjesztés nélkül):");
  nameLabel->move(236, 8);
  e1 = Placed(MakeEdit(this, "e1"), {236, 28, 250, 26});
  // The window adds the extension itself, so a name never holds a full stop.
  e1->setValidator(new QRegularExpressionValidator(QRegularExpression("[^.]*"), e1));
  flb = Placed(Named(new QListWidget(this), "flb"), {236, 60, 250, 214});
  fcb = Placed(Named(new QComboBox(this), "fcb"), {236, 280, 250, 26});
  Bok = Placed(MakeButton(this, "Bok", "Ok"), {386, 314, 100, 30});
  // OK stays enabled only while the name field holds text.
  Bok->setEnabled(false);
  // A hidden field that holds the timing mode's text for the current request.
  Edit1 = MakeEdit(this, "Edit1");
  Edit1->hide();
  SetFixedClientSize(494, 354);
  CentreOnScreen();

  browser = new FolderBrowser(DriveComboBox1, dlb, flb, fcb, this);
  browser->ListDrives();
  // A first filter for set-up only; FormActivate replaces it with the mode's own.
  browser->SetFilters({"All files (*.srt;*.sub)|*.srt;*.sub"});
  connect(browser, &FolderBrowser::FileClicked, this, &FileNameWindow::FileClick);
  connect(e1, &QLineEdit::textChanged, this, [this](const QString& text) { Bok->setEnabled(!text.isEmpty()); });
  connect(Bok, &QPushButton::clicked, this, &FileNameWindow::BokClick);
  EnableKeyPreview();
}

void FileNameWindow::FormActivate() {
  browser->SetDirectory(folder_);
  // Only files of the mode being saved are listed, so only they count as existing.
  const QString pattern = "*" + ToQt(SavedFormat(mode_).extension);
  browser->SetFilters({"Feliratok (" + pattern + ")|" + pattern});
  chosen_.reset();
  e1->clear();
  e1->setFocus();
}

std::optional<std::string> FileNameWindow::AskFileName(TimingMode mode, const std::string& folder) {
  mode_ = mode;
  folder_ = ToQt(folder);
  Edit1->setText(ToQt(TimingModeText(mode)));
  chosen_.reset();
  ShowModal();
  return chosen_;
}

// Drops the last four characters, the extension: "film.srt" becomes "film".
void FileNameWindow::FileClick(const QString& name) { e1->setText(name.left(name.size() - 4)); }

void FileNameWindow::BokClick() {
  if (e1->text().isEmpty()) return;
  const QString wanted = e1->text() + ToQt(SavedFormat(mode_).extension);
  // The list is read again so that a file written since it was shown still counts as existing.
  browser->RereadFiles();
  // The match is exact and case-sensitive: "Film.srt" does not match "film.srt".
  if (browser->FileNames().contains(wanted, Qt::CaseSensitive) &&
      !ctx_.messages->AskYesNo("Létező file", "Már létezik a file!", "Felülírjam?")) {
    return;  // the window stays open for another name
  }
  chosen_ = ToStd(QDir(browser->Directory()).filePath(wanted));
  Close();
}

bool FileNameWindow::FormKeyPreview(QWidget* target, QKeyEvent* event) {
  const int key = event->key();
  if (target == e1 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
    // Enter accepts the name, as in every dialog; without a name it does nothing.
    BokClick();
    return true;
  }
  if (key == Qt::Key_Escape) {
    // Escape leaves chosen_ empty, so AskFileName returns nothing.
    Close();
    return true;
  }
  return false;
}

}  // namespace lumora
