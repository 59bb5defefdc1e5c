/*
 * Keeps the four lists of a file chooser in step. Choosing a drive or opening a folder goes
 * through SetDirectory, which lists the chain of folders down to the current one and its
 * subfolders, then reads the files that match the chosen filter's masks. User clicks, keyboard
 * moves and Enter in the lists become the FolderClicked, FileClicked and FileActivated signals.
 * While a list is refilled, the listing_ flag stops the widget's own current-item changes from
 * being reported as choices.
 */
#include "ui/folder_browser.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QStorageInfo>
#include <QStyle>

#include "subtitle/drive_rules.h"

namespace lumora {

namespace {

// Drive and folder items keep their full path under this role, so their shown text (a display
// name, or indentation) is never parsed back into a path.
constexpr int kPathRole = Qt::UserRole;

// Strips trailing digits until a /sys/block entry exists, then reads its removable flag; a flag
// that cannot be read counts as not removable.
bool IsRemovableDevice(const QByteArray& device) {
  // /dev/sdb1 -> /sys/block/sdb/removable
  QString name = QFileInfo(QString::fromLocal8Bit(device)).fileName();
  while (!name.isEmpty() && name.back().isDigit() && !QFile::exists("/sys/block/" + name)) name.chop(1);
  // For nvme0n1p1 the loop chops only the final 1, stopping at the p; this chop then gives
  // nvme0n1.
  if (name.endsWith('p') && !QFile::exists("/sys/block/" + name)) name.chop(1);  // nvme0n1p1
  QFile flag("/sys/block/" + name + "/removable");
  return flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}

// Empty parts are dropped, so an empty mask string gives no masks and QDir then lists every file.
QStringList MasksOf(const QString& masks) { return masks.split(';', Qt::SkipEmptyParts); }

}  // namespace

FolderBrowser::FolderBrowser(QComboBox* drives, QListWidget* folders, QListWidget* files, QComboBox* filters,
                             QObject* parent)
    : QObject(parent), drives_(drives), folders_(folders), files_(files), filters_(filters) {
  // activated fires only on the user's choice, so SetDirectory moving the current drive does not
  // call SetDirectory again.
  connect(drives_, &QComboBox::activated, this,
          [this](int index) { SetDirectory(drives_->itemData(index, kPathRole).toString()); });
  connect(folders_, &QListWidget::itemClicked, this, [this] { emit FolderClicked(); });
  connect(folders_, &QListWidget::itemActivated, this, &FolderBrowser::FolderActivated);
  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { emit FileClicked(item->text()); });
  // A file or folder reached with the keyboard counts as clicked, and Enter opens as a double click does.
  // A list that gets the focus takes a current item of its own without selecting it: that is no
  // choice, and must not fill the name field.
  connect(files_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item && !listing_ && item->isSelected()) emit FileClicked(item->text());
  });
  connect(folders_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item && !listing_) emit FolderClicked();
  });
  // The filter lets Enter on a selected file open it, as a double click does.
  files_->installEventFilter(this);
  connect(files_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { emit FileActivated(item->text()); });
  connect(filters_, &QComboBox::activated, this, &FolderBrowser::RereadFiles);
}

bool FolderBrowser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == files_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // An unselected current item is no choice: Enter then passes on to the list.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && files_->currentItem() &&
        files_->currentItem()->isSelected()) {
      emit FileActivated(files_->currentItem()->text());
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

// Each drive item shows its root path and display name, and keeps the root path as data for
// SetDirectory to match.
void FolderBrowser::ListDrives() {
  drives_->clear();
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady()) continue;
    const QByteArray device = volume.device();
    const QByteArray type = volume.fileSystemType();
    const DriveFacts facts{std::string_view(device.constData(), static_cast<std::size_t>(device.size())),
                           std::string_view(type.constData(), static_cast<std::size_t>(type.size())),
                           IsRemovableDevice(device)};
    if (!IsChooserDrive(facts)) continue;
    drives_->addItem(volume.rootPath() + "  [" + volume.displayName() + "]");
    drives_->setItemData(drives_->count() - 1, volume.rootPath(), kPathRole);
  }
}

void FolderBrowser::SetFilters(const QStringList& filters) {
  filters_->clear();
  // The list shows each filter's description and keeps its masks behind it.
  for (const QString& filter : filters) filters_->addItem(filter.section('|', 0, 0), filter.section('|', 1));
  RereadFiles();
}

void FolderBrowser::SetDirectory(const QString& path) {
  QDir dir(path);
  // An empty or missing path falls back to the working folder.
  if (path.isEmpty() || !dir.exists()) dir = QDir::current();
  directory_ = dir.absolutePath();
  const QString root = QStorageInfo(directory_).rootPath();
  for (int i = 0; i < drives_->count(); ++i) {
    // The drive holding the folder becomes current, matched by root path; with no match the drive
    // list stays as it was.
    if (drives_->itemData(i, kPathRole).toString() == root) drives_->setCurrentIndex(i);
  }
  ListFolders();
  RereadFiles();
}

void FolderBrowser::ListFolders() {
  const QScopedValueRollback quiet(listing_, true);
  folders_->clear();
  // The folders from the root down to the current one, then the current one's subfolders.
  QStringList chain;
  // Walks up to the root, prepending each folder: /home/a gives /, /home, /home/a.
  for (QDir dir(directory_);; dir.cdUp()) {
    chain.prepend(dir.absolutePath());
    if (dir.isRoot()) break;
  }
  const QIcon openIcon = folders_->style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closedIcon = folders_->style()->standardIcon(QStyle::SP_DirClosedIcon);
  int depth = 0;
  for (const QString& folder : chain) {
    // The root shows its full path; each deeper folder shows only its name, indented two spaces
    // per level: /, then home after two spaces, a after four, and a's subfolders after six.
    const QString name = depth == 0 ? folder : QFileInfo(folder).fileName();
    auto* item = new QListWidgetItem(openIcon, QString(depth * 2, ' ') + name, folders_);
    item->setData(kPathRole, folder);
    ++depth;
  }
  // The current folder is the last row of the chain.
  folders_->setCurrentRow(folders_->count() - 1);
  const QDir current(directory_);
  for (const QString& sub : current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    auto* item = new QListWidgetItem(closedIcon, QString(depth * 2, ' ') + sub, folders_);
    item->setData(kPathRole, current.filePath(sub));
  }
}

void FolderBrowser::FolderActivated(QListWidgetItem* item) { SetDirectory(item->data(kPathRole).toString()); }

void FolderBrowser::RereadFiles() {
  const QScopedValueRollback quiet(listing_, true);
  files_->clear();
  // Before any folder is set, the file list stays empty.
  if (directory_.isEmpty()) return;
  QDir dir(directory_);
  dir.setNameFilters(MasksOf(filters_->currentData().toString()));
  dir.setFilter(QDir::Files);
  dir.setSorting(QDir::Name | QDir::IgnoreCase);
  files_->addItems(dir.entryList());
}

QStringList FolderBrowser::FileNames() const {
  QStringList names;
  for (int i = 0; i < files_->count(); ++i) names << files_->item(i)->text();
  return names;
}

}  // namespace lumora
