// The editor's quality check: "Minőség" shows the "Hibák" window beside the editor and marks the
// grid's rows that break a rule; the row fields show the current row's measures all the time.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>

#include "editor/editor_window.h"
#include "quality/finding_text.h"
#include "subtitle/frame_rate.h"
#include "ui/qt_text.h"
#include "ui/table_grid.h"

namespace lumora {

void EditorWindow::Use(EditorLinks links) {
  links_ = std::move(links);
  // The "Hibák" window closed by itself (its close box, Escape, "Bezárás"): the check is off.
  connect(links_.qualityWindow, &Form::Closed, this, [this] { CbMinoseg->setChecked(false); });
  CbMinoseg->SetList(links_.qualityWindow);
}

void EditorWindow::ConnectQuality() {
  connect(CbMinoseg, &QCheckBox::toggled, this, [this](bool on) {
    if (on) {
      links_.qualityWindow->ShowBeside(*this);
    } else if (links_.qualityWindow->isVisible()) {
      links_.qualityWindow->Close();
    }
  });
  // The mode and the frame rate are read from their lists, whoever sets them.
  connect(beosztas, &QComboBox::currentTextChanged, this, [this] { UpdateQualityTiming(); });
  connect(cbFps, &QComboBox::currentTextChanged, this, [this] { UpdateQualityTiming(); });
  UpdateQualityTiming();
}

void EditorWindow::UpdateQualityTiming() {
  quality_.SetTiming(CurrentTimingMode(), ParseFrameRate(ToStd(cbFps->currentText())).value_or(FrameRate{0, 1}));
  ShowRowMeasures();
}

void EditorWindow::ShowRowMeasures() {
  if (cds.IsEmpty()) {
    sorminoseg->clear();
    return;
  }
  sorminoseg->setText(ToQt(RowMeasuresText(MeasureRowQuality(cds.Current(), quality_.Rules()))));
}

void EditorWindow::StartCheck(const QualitySettings& settings) {
  quality_.SetSettings(settings);
  quality_.Start();
}

// Left of the grid and above the row fields: the timing tools (and the film at 800 x 600) wait
// while the user goes through the findings; the rows they name and their fields stay in view.
QRect EditorWindow::SpareArea() const {
  const QRect grid = GridOnScreen();
  // The row fields' choice ("Sor módosítása és felvitele") stands just above them.
  const int rowFieldsTop = std::min(GB1->mapToGlobal(QPoint(0, 0)).y(), RB1->mapToGlobal(QPoint(0, 0)).y());
  return {QPoint(frameGeometry().left(), grid.top()), QPoint(grid.left() - 1, rowFieldsTop - 1)};
}

void EditorWindow::GoToRow(std::size_t row) {
  if (row >= cds.RecordCount()) return;
  cds.SetRecNo(row + 1);
  RefreshRowFields();
  UpdateFormatMarks();
  activateWindow();
  raise();
  racs->setFocus();
}

void EditorWindow::ApplyEndValues(std::span<const EndValueChange> changes) {
  // Whatever the user did before is a step of its own; the fix is the next one.
  history_.EndStep();
  {
    const BulkPass pass(*this, BulkPass::Gauge::Hidden);
    ApplyEndValueChanges(cds, changes);
  }
  history_.EndStep();
  UpdateHistoryCommands();
  RefreshRowFields();
}

}  // namespace lumora
