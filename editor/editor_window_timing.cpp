// The editor's timing tools: the shift of the whole subtitle, a run of rows, the Frame/Time switch
// and the frame-rate change. The passes themselves are core functions; these handlers detach the
// grid, show the gauge and bring the fields up to date.
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

#include "editor/editor_window.h"
#include "subtitle/key_filters.h"
#include "subtitle/timing_mode.h"
#include "timing/frame_rate_change.h"
#include "timing/mode_switch.h"
#include "timing/move_notes.h"
#include "timing/sync.h"
#include "ui/app_context.h"
#include "ui/key_events.h"
#include "ui/message_window.h"
#include "ui/qt_text.h"

namespace lumora {

void EditorWindow::ConnectTimingTools() {
  connect(Bmodok, &QPushButton::clicked, this, [this] { ShiftAllRowsInEditor(); });
  connect(Breszletes, &QPushButton::clicked, this, &EditorWindow::BreszletesClick);
  connect(Bszinkron, &QPushButton::clicked, this, &EditorWindow::BszinkronClick);
  connect(Batvaltas, &QPushButton::clicked, this, [this] { links_.showFrameRateChange(); });
  connect(BFPS, &QPushButton::clicked, this, [this] {
    links_.showAviChooser(AviPurpose::TakeFrameRate, "Fps érték kinyerése Avi file-ból",
                          ToQt(ctx_.state.LastDirectory));
  });
  // Only the user's choice switches the mode; the program sets the box without converting.
  connect(beosztas, &QComboBox::textActivated, this, &EditorWindow::beosztasChange);
}

ShiftAllResult EditorWindow::ShiftAll(const std::string& valueText, ShiftSign sign, const ProgressCallback& progress) {
  Emodositas->setText(ToQt(valueText));
  CbPM->setCurrentText(ToQt(ShiftSignText(sign)));
  return ShiftAllRowsInEditor(progress);
}

ShiftAllResult EditorWindow::ShiftAllRowsInEditor(const ProgressCallback& progress) {
  const TimingMode mode = CurrentTimingMode();
  ShiftAllResult result;
  {
    const BulkPass pass(*this, BulkPass::Gauge::Shown);
    const ProgressCallback gauge = pass.Progress();
    result = ShiftAllRows(cds, mode, ToStd(Emodositas->text()), ShiftSignOf(ToStd(CbPM->currentText())),
                          [&gauge, &progress](int value) {
                            gauge(value);
                            if (progress) progress(value);
                          });
  }
  if (result.outcome == ShiftOutcome::Refused) {
    // The field keeps the refused text so that the user can mend it.
    ctx_.messages->ShowMessage(result.message);
    return result;
  }
  if (result.outcome == ShiftOutcome::ZeroValue) {
    ctx_.messages->ShowMessage(result.message);
  } else {
    RefreshRowFields();
    // Values held at zero or at the ceiling are said, as the command line says them.
    const std::vector<std::string> notes = MoveNoteLines(result.held, mode);
    if (!notes.empty()) {
      std::string rest;
      for (std::size_t i = 1; i < notes.size(); ++i) rest += (i > 1 ? " " : "") + notes[i];
      ctx_.messages->ShowMessage(Message{"Módosítás", MessageKind::info, notes.front(), rest});
    }
  }
  Emodositas->setText(ToQt(ZeroValue(mode)));
  return result;
}

void EditorWindow::ShiftRun(const RowRun& runFromCurrent, TimingMode mode, std::int64_t amount, ShiftSign sign,
                            const ProgressCallback& progress) {
  if (cds.IsEmpty()) return;
  RowRun run = runFromCurrent;
  run.startIndex = cds.CurrentIndex();
  {
    const BulkPass pass(*this, BulkPass::Gauge::Hidden);
    ShiftFromCurrentRow(cds, run, mode, amount, sign, progress);
  }
  // The fields show the shifted values, so that a later apply cannot write the old ones back.
  RefreshRowFields();
}

void EditorWindow::BreszletesClick() {
  hide();
  Emodositas->setText(ToQt(DetailedShiftStartValue(CurrentTimingMode(), ToStd(Emodositas->text()))));
  links_.showDetailedShift(Emodositas->text());
}

void EditorWindow::BszinkronClick() {
  hide();
  links_.showSync();
}

SyncApplied EditorWindow::SyncByPlan(const SyncPlan& plan, bool asRateChange) {
  SyncApplied applied;
  {
    const BulkPass pass(*this, BulkPass::Gauge::Shown);
    applied = ApplySyncPlan(cds, CurrentTimingMode(), plan, asRateChange, pass.Progress());
  }
  RefreshRowFields();
  return applied;
}

SyncApplied EditorWindow::SyncFromSubtitle(const SubtitleTable& theirs, const SubtitleSyncPlan& plan) {
  SyncApplied applied;
  {
    const BulkPass pass(*this, BulkPass::Gauge::Shown);
    applied = ApplySubtitleSync(cds, CurrentTimingMode(), theirs, plan, pass.Progress());
  }
  RefreshRowFields();
  return applied;
}

std::size_t EditorWindow::CurrentRowIndex() const { return cds.IsEmpty() ? 0 : cds.CurrentIndex(); }

SubtitleRow EditorWindow::CurrentRow() const { return cds.IsEmpty() ? SubtitleRow{} : cds.Current().ToRow(); }

void EditorWindow::beosztasChange(const QString& newMode) {
  const std::optional<TimingMode> chosen = ParseTimingMode(ToStd(newMode));
  if (!chosen || chosen == loadedMode_) return;
  for (QLineEdit* field : {kezdes, befejezes, kulonbseg}) field->clear();
  QPalette colours = kulonbseg->palette();
  colours.setColor(QPalette::Base, Qt::white);
  kulonbseg->setPalette(colours);
  szoveg->clear();
  bool switched = false;
  {
    const BulkPass pass(*this, BulkPass::Gauge::Shown);
    switched = SwitchTimingMode(cds, loadedMode_, *chosen, ToStd(cbFps->currentText()), pass.Progress());
  }
  if (switched) {
    history_.NoteMode(loadedMode_, chosen);
    loadedMode_ = chosen;
    ApplyTimingModeToEditor(*chosen);
    Btorles->setEnabled(true);
    if (filmPanel_) filmPanel_->ResetCounter();  // the film's counter now counts in the new mode
  }
  RefreshRowFields();
}

FrameRateChangeResult EditorWindow::ChangeFrameRate(const std::string& fromRate, const std::string& toRate,
                                                    const ProgressCallback& progress) {
  FrameRateChangeResult result;
  {
    const BulkPass pass(*this, BulkPass::Gauge::Hidden);
    result = ConvertFrameRate(cds, CurrentTimingMode(), fromRate, toRate, progress);
  }
  RefreshRowFields();
  return result;
}

bool EditorWindow::ShiftFieldKeyPress(QKeyEvent* event) {
  if (IsEnterKey(event->key())) {
    ShiftAllRowsInEditor();
    return true;
  }
  if (IsShiftArrow(event)) return true;  // no keyboard selection
  const auto caret = static_cast<std::size_t>(Emodositas->cursorPosition());
  if (event->key() == Qt::Key_Delete) return !DeleteAllowedAt(caret);
  const char32_t typed = TypedCharacter(event);
  return typed != 0 && !FilterValueKey(CurrentTimingMode(), typed, caret);
}

}  // namespace lumora
