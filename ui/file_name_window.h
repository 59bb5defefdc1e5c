#pragma once
// The file-name window: asks for the name a subtitle is saved under and guards against overwriting.
#include <optional>
#include <string>

#include "subtitle/timing_mode.h"
#include "ui/form.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lumora {

class FolderBrowser;

class FileNameWindow : public Form {
  Q_OBJECT

 public:
  explicit FileNameWindow(AppContext& context);

  /// The object name the window is found by.
  static constexpr const char* kObjectName = "TFileneve";

  /// Asks modally, starting in `folder`, for a name under which a subtitle of `mode` is saved.
  /// Returns the full path (folder, name and the mode's extension), or nothing when the window
  /// was left without a name.
  std::optional<std::string> AskFileName(TimingMode mode, const std::string& folder);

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
  QString folder_;
  std::optional<std::string> chosen_;
};

}  // namespace lumora
