#pragma once
// The open dialog: picks an existing subtitle file for the editor or for a side of the
// translation window. A file counts as chosen only when it is opened, never when it is merely
// clicked: only then is its path handed to the caller.
#include <functional>
#include <string>

#include "ui/app_state.h"
#include "ui/form.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lumora {

class FolderBrowser;

class OpenDialog : public Form {
  Q_OBJECT

 public:
  /// The object name the window is found by.
  static constexpr const char* kObjectName = "TKereses";

  explicit OpenDialog(AppContext& context);

  /// What opening a file for the editor does; it runs once the dialog has closed.
  void SetEditorOpen(std::function<void(const std::string& path)> open) { openForEditor_ = std::move(open); }
  /// How a file opened for one of the translation targets is taken: true closes the dialog.
  void SetTranslationChoice(std::function<bool(OpenTarget target, const std::string& path)> take) {
    takeTranslation_ = std::move(take);
  }
  /// How the other subtitle of a sync is taken: true closes the dialog.
  void SetSyncSourceChoice(std::function<bool(const std::string& path)> take) { takeSyncSource_ = std::move(take); }
  /// Shows the dialog modally to open a file for `target`.
  void ShowFor(OpenTarget target);
  /// Shows the dialog beside `owner`, which stays usable, to open a file for `target`.
  void ShowBesideFor(OpenTarget target, QWidget& owner);
  /// Shows a name chosen elsewhere (the command-line file) in the name field.
  void ShowChosenName(const QString& name);

  FolderBrowser* browser;

  void megnyitasClick();

 protected:
  void FormActivate() override;
  void FormClose() override;
  bool FormKeyPreview(QWidget* target, QKeyEvent* event) override;

 private:
  QComboBox* DriveComboBox1;
  QListWidget* DirectoryListBox1;
  QListWidget* filelistbox;
  QComboBox* FilterComboBox1;
  QLineEdit* e1;
  QPushButton* megnyitas;

  void DirectoryClick();
  void FileClick(const QString& name);
  /// The file that "Megnyitás" opens: a typed name or path when the name field holds one, else
  /// the file clicked last. A typed folder is shown instead, and gives nothing to open.
  std::optional<QString> FileToOpen();
  /// Hands a file opened for a window other than the editor to its taker: true when taken.
  bool TakeChosen(const std::string& path);

  OpenTarget target_ = OpenTarget::None;
  // The file clicked last; kept between showings, so "Megnyitás" opens it again.
  QString clickedPath_;
  // The file opened for the editor, read when the dialog has closed.
  std::optional<std::string> openedForEditor_;
  std::function<void(const std::string&)> openForEditor_;
  std::function<bool(OpenTarget, const std::string&)> takeTranslation_;
  std::function<bool(const std::string&)> takeSyncSource_;
};

}  // namespace lumora
