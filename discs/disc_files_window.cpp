/*
 * A modal window lets the user pick two .srt or .sub files for merging by double-clicking in a
 * folder browser. Double-clicks fill the first and second fields in turn, and a file already in
 * the other field is refused. The validate button is enabled only while both fields hold a path.
 * Validation checks that both files are of the same type, remembers the folder, hides this window
 * and opens the start-value window. Use must be called before the window is shown, because
 * validating and closing call through the pointer and function it stores. Closing returns to the
 * editor, except when Finish closes the window.
 */
#include "discs/disc_files_window.h"

#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>

#include "discs/disc_merge.h"
#include "discs/disc_merge_values_window.h"
#include "ui/app_context.h"
#include "ui/folder_browser.h"
#include "ui/key_events.h"
#include "ui/message_window.h"
#include "ui/qt_text.h"
#include "ui/widget_factory.h"

namespace lumora {

DiscFilesWindow::DiscFilesWindow(AppContext& context) : Form(context, kObjectName, "File-ok kiválasztása") {
  UseCloseBoxOnly();
  Label3 = Placed(MakeLabel(this, "Label3", "Dupla kattintással válassza ki a file-okat:"), {8, 8, 564, 16});
  DriveComboBox1 = Placed(Named(new QComboBox(this), "DriveComboBox1"), {8, 30, 200, 26});
  DirectoryListBox1 = Placed(Named(new QListWidget(this), "DirectoryListBox1"), {8, 62, 200, 200});
  filelistbox = Placed(Named(new QListWidget(this), "filelistbox"), {216, 30, 356, 200});
  FilterComboBox1 = Placed(Named(new QComboBox(this), "FilterComboBox1"), {216, 236, 356, 26});
  Label1 = Placed(MakeLabel(this, "Label1", "Az első file:"), {8, 278, 96, 16});
  Eelsofile = Placed(MakeEdit(this, "Eelsofile"), {104, 274, 468, 24});
  Label2 = Placed(MakeLabel(this, "Label2", "A második file:"), {8, 308, 96, 16});
  Emasodikfile = Placed(MakeEdit(this, "Emasodikfile"), {104, 304, 468, 24});
  Button2 = Placed(MakeButton(this, "Button2", "<<< Vissza"), {8, 342, 120, 30});
  Bervenyesit = Placed(MakeButton(this, "Bervenyesit", "Érvényesítés"), {452, 342, 120, 30});
  Bervenyesit->setEnabled(false);
  // The hidden e1 holds the name last clicked or double-clicked.
  e1 = MakeEdit(this, "e1");
  e1->hide();
  for (QLineEdit* field : {Eelsofile, Emasodikfile}) {
    // Filled only by double-clicks: a click on a field goes on to the file list.
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::ClickFocus);
    field->installEventFilter(this);
    connect(field, &QLineEdit::textChanged, this, &DiscFilesWindow::EelsofileChange);
  }
  SetFixedClientSize(580, 380);
  CentreOnScreen();

  browser_ = new FolderBrowser(DriveComboBox1, DirectoryListBox1, filelistbox, FilterComboBox1, this);
  browser_->ListDrives();
  browser_->SetFilters({"Srt (*.srt)|*.srt", "Sub (*.sub)|*.sub"});
  browser_->SetDirectory(QDir::currentPath());
  connect(browser_, &FolderBrowser::FileClicked, this, &DiscFilesWindow::filelistboxClick);
  connect(browser_, &FolderBrowser::FileActivated, this, &DiscFilesWindow::filelistboxDblClick);
  connect(Bervenyesit, &QPushButton::clicked, this, &DiscFilesWindow::BervenyesitClick);
  connect(Button2, &QPushButton::clicked, this, &DiscFilesWindow::Button2Click);
  EnableKeyPreview();
}

// The window is kept by pointer, not owned, and must outlive this one.
void DiscFilesWindow::Use(DiscMergeValuesWindow& startValueWindow, std::function<void()> showEditor) {
  startValueWindow_ = &startValueWindow;
  showEditor_ = std::move(showEditor);
}

void DiscFilesWindow::ShowIn(const QString& folder) {
  if (!folder.isEmpty()) browser_->SetDirectory(folder);
  ShowModal();
}

// Each activation starts over: the listing is refreshed, both fields, e1 and the button are reset,
// and the next double-click fills the first field.
void DiscFilesWindow::FormActivate() {
  browser_->Refresh();
  Eelsofile->clear();
  Emasodikfile->clear();
  e1->clear();
  Bervenyesit->setEnabled(false);
  secondIsNext_ = false;
  filelistbox->setFocus();
}

void DiscFilesWindow::filelistboxClick(const QString& name) { e1->setText(name); }

// With secondIsNext_ false the first field is filled and compared with the second. For example,
// a.srt goes to the first field, b.srt to the second, and c.srt replaces a.srt. A duplicate leaves
// the alternation where it was.
void DiscFilesWindow::filelistboxDblClick(const QString& name) {
  e1->setText(name);
  const QString path = QDir(browser_->Directory()).filePath(name);
  QLineEdit* other = secondIsNext_ ? Eelsofile : Emasodikfile;
  // The same file under another name (a link) is the same file too.
  if (!other->text().isEmpty() && SameDiscFile(ToStd(path), ToStd(other->text()))) {
    ctx_.messages->ShowMessageBox("Duplikáció", MessageKind::info,
                                  secondIsNext_ ? "Ezt a feliratot már betöltötte az első file-hoz!"
                                                : "Ezt a feliratot már betöltötte a második file-hoz!",
                                  MessageButton::Ok, QString());
    return;
  }
  (secondIsNext_ ? Emasodikfile : Eelsofile)->setText(path);
  secondIsNext_ = !secondIsNext_;
}

// Connected to both fields, so either change re-evaluates the button.
void DiscFilesWindow::EelsofileChange() {
  Bervenyesit->setEnabled(!Eelsofile->text().isEmpty() && !Emasodikfile->text().isEmpty());
}

// The paths are stored before the type check. A mismatch shows the message and leaves this window
// open.
void DiscFilesWindow::BervenyesitClick() {
  firstPath_ = Eelsofile->text();
  secondPath_ = Emasodikfile->text();
  RememberFolder(ctx_.state, ToStd(browser_->Directory()));
  const CheckResult sameType = CheckSameDiscType(ToStd(firstPath_), ToStd(secondPath_));
  if (!sameType) {
    ctx_.messages->ShowMessage(sameType.message);
    return;
  }
  hide();
  startValueWindow_->ShowModal();
}

void DiscFilesWindow::Button2Click() { Close(); }

// While finishing_ is set, FormClose does not show the editor.
void DiscFilesWindow::Finish() {
  finishing_ = true;
  Close();
  finishing_ = false;
}

void DiscFilesWindow::FormClose() {
  if (finishing_) return;
  // "<<< Vissza", Escape or the window manager's close: back to the editor, which is hidden.
  showEditor_();
}

// Other keys return false and are handled as usual.
bool DiscFilesWindow::FormKeyPreview(QWidget* /*target*/, QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return false;
  Button2Click();  // Escape goes back as "<<< Vissza" and the close box do
  return true;
}

// Returning false lets the focus event still reach the field after the focus has moved to the file
// list.
bool DiscFilesWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && (watched == Eelsofile || watched == Emasodikfile)) {
    filelistbox->setFocus();
    return false;
  }
  return Form::eventFilter(watched, event);
}

}  // namespace lumora
