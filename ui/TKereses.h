#pragma once
// The open dialog: picks an existing subtitle file for the editor.
#include <functional>

#include "ui/app_state.h"
#include "ui/form.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lumora {

class FolderBrowser;

class TKereses : public Form {
  Q_OBJECT

 public:
  explicit TKereses(AppContext& context);

  /// What opening a file for the editor does: prepare the editor with the file's name when it is
  /// chosen, and read it once the dialog has closed.
  void SetEditorLoad(std::function<void(const QString&)> prepareLoad, std::function<void()> load);
  /// How a file chosen for one of the translation targets is taken: true closes the dialog.
  void SetTranslationChoice(std::function<bool(OpenTarget target)> take) { takeTranslation_ = std::move(take); }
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

  std::function<void(const QString&)> prepareLoad_;
  std::function<void()> load_;
  std::function<bool(OpenTarget)> takeTranslation_;
};

}  // namespace lumora
