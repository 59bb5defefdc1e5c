#pragma once
// The second window of the two-discs-to-one merge: the second disc's start in the first disc's
// time, and the name of the result file.
#include <functional>

#include "discs/disc_merge.h"
#include "subtitle/timing_mode.h"
#include "ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lumora {

class DiscFilesWindow;
class FileNameWindow;

class DiscMergeValuesWindow : public Form {
  Q_OBJECT

 public:
  /// The object name the window is found by.
  static constexpr const char* kObjectName = "TErtek2cd";

  explicit DiscMergeValuesWindow(AppContext& context);

  /// The file window it came from, the file-name window, and what receives the completed merge.
  void Use(DiscFilesWindow& filesWindow, FileNameWindow& nameWindow,
           std::function<void(const DiscMergeRequest&)> mergeReady);

 protected:
  void FormActivate() override;
  void FormClose() override;
  bool FormKeyPreview(QWidget* target, QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  /// Both the start value and the new file's name are filled in, so the merge can go on.
  bool ValuesGiven() const;
  void Edit2Change();
  void BtallozClick();
  void B2ervenyesitClick();
  void Button2Click();
  TimingMode Mode() const;

  QLabel* Label1;
  QLabel* Label3;
  QLineEdit* Edit2;
  QLabel* Label4;
  QLineEdit* E2cdfilenev;
  QPushButton* Btalloz;
  QPushButton* B2ervenyesit;
  QPushButton* Button2;
  QLineEdit* Edit4;                 // hidden: shows the two files' timing mode as its word
  std::optional<TimingMode> mode_;  // the two files' timing mode

  DiscFilesWindow* filesWindow_ = nullptr;
  FileNameWindow* nameWindow_ = nullptr;
  std::function<void(const DiscMergeRequest&)> mergeReady_;
  bool completing_ = false;
};

}  // namespace lumora
