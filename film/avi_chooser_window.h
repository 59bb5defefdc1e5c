#pragma once
// The AVI chooser: takes the frame rate of an AVI file for the editor's frame-rate list, or, in
// the full program, picks the film to play.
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

class AviChooserWindow : public Form {
  Q_OBJECT

 public:
  /// The object name the window is found by.
  static constexpr const char* kObjectName = "TAviKi";

  explicit AviChooserWindow(AppContext& context);

  /// What the chooser hands on. applyFrameRate sets the editor's frame-rate list from a rate text
  /// and says whether a rate could be given; openFilm opens the chosen film and says whether the
  /// chooser may close (not when that film is already open).
  void Use(std::function<bool(const std::string& rateText)> applyFrameRate,
           std::function<bool(const QString& path)> openFilm);
  /// Shows it modally for a purpose, with its caption, in a folder ("" keeps the last one).
  void ShowFor(AviPurpose purpose, const QString& caption, const QString& folder);

 protected:
  void FormActivate() override;
  bool FormKeyPreview(QWidget* target, QKeyEvent* event) override;

 private:
  void filelistbox2Click(const QString& name);
  void e11Change();
  void BmegnyitasClick();
  void BopenFilmClick();
  /// Reads the chosen file's frame rate into the editor's list; false after a message.
  bool ReadFrameRate();
  QPushButton* ActionButton() const;
  QString ChosenPath() const;

  QComboBox* DriveComboBox2;
  QListWidget* DirectoryListBox2;
  QListWidget* filelistbox2;
  QComboBox* FilterComboBox2;
  QLineEdit* e11;
  QPushButton* Bmegnyitas;
  QPushButton* BopenFilm;

  FolderBrowser* browser_;
  AviPurpose purpose_ = AviPurpose::TakeFrameRate;
  std::function<bool(const std::string&)> applyFrameRate_;
  std::function<bool(const QString&)> openFilm_;
};

}  // namespace lumora
