#pragma once
// The file-name window: asks for the name a subtitle is saved under and guards against overwriting.
#include "subtitle/timing_mode.h"
#include "ui/form.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lumora {

class FolderBrowser;

class TFileneve : public Form {
  Q_OBJECT

 public:
  explicit TFileneve(AppContext& context);

  /// Asks modally for a name under which a subtitle of `mode` is saved.
  /// SaveCancelled tells whether a name was accepted.
  void AskFileName(TimingMode mode);
  /// The full path of the name last accepted: folder, name and the mode's extension.
  QString ChosenPath() const { return chosenPath_; }

  FolderBrowser* browser;

  void BokClick();

 protected:
  void FormActivate() override;
  bool FormKeyPreview(QWidget* target, QKeyEvent* event) override;

 private:
  QComboBox* DriveComboBox1;
  QListWidget* dlb;
  QListWidget* flb;
  QComboBox* fcb;
  QLineEdit* e1;
  QPushButton* Bok;
  QLineEdit* Edit1;  // hidden: the timing mode the name is asked for, as its word

  void FileClick(const QString& name);

  TimingMode mode_ = TimingMode::Frame;
  QString chosenPath_;
};

}  // namespace lumora
