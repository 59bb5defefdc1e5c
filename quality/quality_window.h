#pragma once
// The "Hibák" window: the findings of one table's quality check, one line each, following every
// edit. A double click or Enter on a line takes the table's window to that row; the two fixes
// show what they will change first. Shown beside the window it checks, without blocking it.
#include "quality/quality_watch.h"
#include "ui/form.h"

class QBoxLayout;
class QLabel;
class QPushButton;
class QTableView;

namespace lumora {

class FindingsModel;
class FixPreviewWindow;
class QualitySettingsStore;
class QualitySettingsWindow;
class QualityTarget;

class QualityWindow : public Form, private QualityListener {
  Q_OBJECT

 public:
  /// The window of the editor's check; the translation window has one per side.
  static constexpr const char* kObjectName = "THibak";

  QualityWindow(AppContext& context, const char* name, const QString& caption);
  ~QualityWindow() override;

  /// The window whose table it checks, the settings it checks by, and the windows it opens.
  void Use(QualityTarget& target, QualitySettingsStore& store, QualitySettingsWindow& settingsWindow,
           FixPreviewWindow& preview);

 protected:
  /// The check starts when the window shows, and ends when it closes.
  void FormActivate() override;
  void FormClose() override;
  bool FormKeyPreview(QWidget* target, QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  enum class Fix { Overlaps, ShortRows };

  void FindingsChanged(const FindingsChange& change) override;
  void PlaceBesideTarget();
  void ArrangeButtons();
  void GoToLine(const QModelIndex& line);
  /// The current line's finding in full below the list: a long detail is cut in its column.
  void ShowCurrentFinding();
  void RunFix(Fix fix);

  QLabel* Hibaszam;
  QTableView* HibaLista;
  QLabel* Hibaleiras;
  QPushButton* Batfedes;
  QPushButton* Bnyujtas;
  QPushButton* Bbeallitas;
  QPushButton* Bbezaras;
  QBoxLayout* buttons_;  // side by side, or one under the other in a narrow place

  FindingsModel* model_;
  QualityTarget* target_ = nullptr;
  QualitySettingsStore* store_ = nullptr;
  QualitySettingsWindow* settingsWindow_ = nullptr;
  FixPreviewWindow* preview_ = nullptr;
};

}  // namespace lumora
