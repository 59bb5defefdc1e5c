#pragma once
// The editor's disc panel: one subtitle split into the files of two discs, two discs' files
// merged into one. It stands in the row fields' place while the editor's disc mode is chosen.
#include <QGroupBox>
#include <functional>
#include <string>

#include "discs/disc_merge.h"
#include "subtitle/subtitle_table.h"
#include "subtitle/text_encoding.h"
#include "subtitle/timing_mode.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace lumora {

struct AppContext;

/// What the disc panel needs of the editor it stands in.
class DiscPanelHost {
 public:
  virtual const SubtitleTable& Table() const = 0;
  virtual TimingMode CurrentTimingMode() const = 0;
  /// The editor is moving rows itself: the panel's start field does not follow them.
  virtual bool IsBusy() const = 0;
  /// The subtitle's file ("" for one never saved) and its encoding: the split writes beside it, in it.
  virtual const std::string& FilePath() const = 0;
  virtual TextEncoding Encoding() const = 0;
  /// Runs the split with the editor busy and its file name out of sight.
  virtual void WhileSplitting(const std::function<void()>& split) = 0;
  /// Runs one pass over the whole table with the grid detached; the first row is current after it.
  virtual void PassOverTable(const std::function<void()>& pass) = 0;
  /// The editor steps aside for the windows that choose the two discs' files.
  virtual void ChooseDiscFiles() = 0;
  virtual void ShowAgain() = 0;
  /// The chosen files become the editor's subtitle, saved under the result's name.
  virtual void MergeDiscsIntoEditor(const DiscMergeRequest& request) = 0;

 protected:
  ~DiscPanelHost() = default;
};

class DiscPanel : public QGroupBox {
  Q_OBJECT

 public:
  DiscPanel(AppContext& context, DiscPanelHost& host, QWidget* parent);

  /// Places the panel's controls for its width; the rows are the same in both arrangements.
  void Arrange(int width);
  /// The panel was chosen: it shows, at the split's first step where there are rows to split.
  void StartOver();
  /// Back from the merge windows: the merge side is chosen.
  void ChooseMergeSide();
  /// A grid click while the panel shows: on the split side it chooses the second disc's first row.
  void RowClicked();
  /// The current row moved: on the split side it becomes the second disc's first row (a row
  /// without values chooses none).
  void FollowCurrentRow();
  /// The editor's key preview: true when the key was the panel's and is swallowed.
  bool PreviewKey(QWidget* target, QKeyEvent* event);
  /// The two merge windows were completed: the editor comes back ready to merge.
  void ArmMerge(const DiscMergeRequest& request);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ChooseSplitRow();
  /// The split's second step (the new start value and "Végrehajtás") is open once a row is chosen.
  void ShowSplitRowChosen(bool chosen);
  void SplitSubtitle();
  /// The split's files from the second disc's first row on, named after discBase.
  void WriteSplitFiles(const std::string& discBase, const std::string& newStart);
  void Info(const std::string& line1, const std::string& line2 = {});

  AppContext& ctx_;
  DiscPanelHost& host_;
  QRadioButton* splitSide_;
  QRadioButton* mergeSide_;
  QGroupBox* splitGroup_;
  QLabel* chooseRowLabel_;
  QLabel* newStartLabel_;
  QLineEdit* chosenStart_;
  QLabel* arrowLabel_;
  QLineEdit* newStart_;
  QPushButton* splitButton_;
  QProgressBar* splitGauge_;
  QGroupBox* mergeGroup_;
  QPushButton* chooseFilesButton_;
  QPushButton* mergeButton_;
  // A split row is chosen: the row moves keep the start field on the current row.
  bool splitRowChosen_ = false;
  DiscMergeRequest pendingMerge_;
};

}  // namespace lumora
