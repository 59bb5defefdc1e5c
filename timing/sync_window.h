#pragma once
// The sync window: points the user places (a row and the value it should start at), or another
// subtitle of the same film, move every row or the rows from the editor's current row down. The
// fitted line, the frame-rate mismatch behind it and a preview show before anything changes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "timing/sync.h"
#include "timing/timing_target.h"
#include "ui/form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace lumora {

class SyncWindow : public Form {
  Q_OBJECT

 public:
  /// The object name the window is found by.
  static constexpr const char* kObjectName = "TSzinkron";

  explicit SyncWindow(AppContext& context);

  /// The window whose rows it moves, and how the other subtitle is chosen (the open dialog,
  /// which hands the file back through TakeOtherFile).
  void Use(TimingTarget& target, std::function<void()> chooseOther) {
    target_ = &target;
    chooseOther_ = std::move(chooseOther);
  }
  /// Reads the other subtitle chosen in the open dialog; false, with the reason shown, when it
  /// cannot be read, so the dialog stays open.
  bool TakeOtherFile(const std::string& path);

  void BhozzaadClick();
  void EsorChange(int row);
  void BtorlesClick();
  void BmasikClick();
  void BvegrehajtClick();
  void BvisszaClick();

 protected:
  void FormActivate() override;
  bool FormKeyPreview(QWidget* target, QKeyEvent* event) override;

 private:
  QLabel* Lpontok;
  QListWidget* Pontok;
  QLabel* Lsor;
  QSpinBox* Esor;
  QLabel* Lido;
  QLineEdit* Eido;      // the point's value, in the editor's timing mode
  QSpinBox* Emasiksor;  // instead of Eido with another subtitle: the row of it paired
  QPushButton* Bhozzaad;
  QPushButton* Btorles;
  QLabel* Lmasik;  // the other subtitle's name and rows
  QGroupBox* GBeredmeny;
  QLabel* Lallapot;  // why nothing can be done yet, or that the rows go by position
  QLabel* Lsebesseg;
  QLabel* Leltolas;
  QLabel* Lhiba;
  QLabel* Lfps;
  QCheckBox* cbFps;
  QTableWidget* Elonezet;
  QGroupBox* GBsorok;
  QRadioButton* RBmind;
  QRadioButton* RBlefele;
  QPushButton* Bmasik;
  QPushButton* Bvegrehajt;
  QPushButton* Bvissza;

  // Another subtitle of the same film, once chosen.
  struct OtherSubtitle {
    std::string name;
    TimingMode mode = TimingMode::Frame;
    std::unique_ptr<SubtitleTable> table;
  };

  void BuildControls();
  /// Adds the typed point (or pair); reportRefusal shows why a typed value is refused.
  void AddTypedPoint(bool reportRefusal);
  SyncRows ChosenRows() const;
  /// Works out the plan for the points (or the other subtitle) and shows it.
  void Replan();
  /// Whether the plan worked out last can be carried out, and why not.
  const CheckResult& PlanCheck() const;
  /// The plan's line, through the points or the pairs; nothing when the rows go by position.
  const SyncPlan* LinePlan() const;
  void ShowPoints();
  void ShowLine(const SyncPlan& plan);
  void ShowPreview(const std::vector<PreviewRow>& preview);
  void ShowOtherControls();
  void BackToEditor();

  TimingTarget* target_ = nullptr;
  std::function<void()> chooseOther_;
  // The target's timing mode when the window was shown.
  TimingMode mode_ = TimingMode::Frame;
  std::vector<SyncPoint> points_;
  std::optional<OtherSubtitle> other_;
  std::vector<RowPair> pairs_;
  SyncPlan pointPlan_;
  SubtitleSyncPlan otherPlan_;
};

}  // namespace lumora
