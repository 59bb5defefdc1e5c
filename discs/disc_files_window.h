#pragma once
// The first window of the two-discs-to-one merge: the user double-clicks the first disc's file
// and then the second's, and goes on to the start value and the result name.
#include <functional>

#include "ui/form.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QComboBox;
class QPushButton;

namespace lumora {

class FolderBrowser;
class DiscMergeValuesWindow;

class DiscFilesWindow : public Form {
  Q_OBJECT

 public:
  /// The object name the window is found by.
  static constexpr const char* kObjectName = "TCd2cd1";

  explicit DiscFilesWindow(AppContext& context);

  /// The start-value window it goes on to, and how it goes back to the editor.
  void Use(DiscMergeValuesWindow& startValueWindow, std::function<void()> showEditor);
  /// Shows it in a folder (the last one the user worked in), modally.
  void ShowIn(const QString& folder);
  /// The two chosen files, kept for the start-value window.
  QString FirstPath() const { return firstPath_; }
  QString SecondPath() const { return secondPath_; }
  /// Shown again from the start-value window's "<<< Vissza": the choices start afresh.
  void ShowAgain() { Show(); }
  /// The start-value window was completed: closes, keeping the choices.
  void Finish();

 protected:
  void FormActivate() override;
  void FormClose() override;
  bool FormKeyPreview(QWidget* target, QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void filelistboxClick(const QString& name);
  void filelistboxDblClick(const QString& name);
  void EelsofileChange();
  void BervenyesitClick();
  void Button2Click();

  QLabel* Label3;
  QComboBox* DriveComboBox1;
  QListWidget* DirectoryListBox1;
  QListWidget* filelistbox;
  QComboBox* FilterComboBox1;
  QLabel* Label1;
  QLineEdit* Eelsofile;
  QLabel* Label2;
  QLineEdit* Emasodikfile;
  QPushButton* Bervenyesit;
  QPushButton* Button2;
  QLineEdit* e1;  // hidden: the name of the file last clicked

  FolderBrowser* browser_;
  DiscMergeValuesWindow* startValueWindow_ = nullptr;
  std::function<void()> showEditor_;
  bool secondIsNext_ = false;
  bool finishing_ = false;
  QString firstPath_;
  QString secondPath_;
};

}  // namespace lumora
