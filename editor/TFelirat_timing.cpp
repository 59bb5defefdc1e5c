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

#include "editor/TFelirat.h"
#include "ui/TKiszoveg.h"
#include "ui/app_context.h"
#include "ui/key_events.h"
#include "ui/qt_text.h"
#include "subtitle/key_filters.h"
#include "subtitle/timing_mode.h"
#include "timing/frame_rate_change.h"
#include "timing/mode_switch.h"

namespace lumora {

// Bmodok shifts every row with no progress callback, and Batvaltas only opens the frame-rate
// change window through links_.
void TFelirat::ConnectTimingTools() {
  connect(Bmodok, &QPushButton::clicked, this, [this] { ShiftAllRowsInEditor(); });
  connect(Breszletes, &QPushButton::clicked, this, &TFelirat::BreszletesClick);
  connect(Batvaltas, &QPushButton::clicked, this, [this] { links_.showFrameRateChange(); });
  // Only the user's choice switches the mode; the program sets the box without converting.
  connect(beosztas, &QComboBox::textActivated, this, &TFelirat::beosztasChange);
}

// The value and sign go through the same fields the user fills, so afterwards the fields show what
// ShiftAllRowsInEditor leaves in them.
ShiftAllResult TFelirat::ShiftAll(const std::string& valueText, ShiftSign sign, const ProgressCallback& progress) {
  Emodositas->setText(ToQt(valueText));
  CbPM->setCurrentText(sign == ShiftSign::Add ? "+" : "-");
  return ShiftAllRowsInEditor(progress);
}

// The busy flag and the gauge cover the pass while the grid is detached. Each gauge value is
// painted and also passed to the caller's progress when one is given. A refused value returns
// early and keeps its text. A zero value only shows its message. A real shift refreshes the row
// fields and enables both save items.
ShiftAllResult TFelirat::ShiftAllRowsInEditor(const ProgressCallback& progress) {
  AppState& state = ctx_.state;
  const std::string mode = ToStd(TimingMode());
  state.BusyFlag = true;
  Fszazalek->setValue(0);
  Fszazalek->show();
  DetachGrid();
  const ShiftAllResult result = ShiftAllRows(cds, mode, ToStd(Emodositas->text()), ToStd(CbPM->currentText()),
                                             [this, &progress](int gauge) {
                                               SetGaugeValue(gauge);
                                               if (progress) progress(gauge);
                                             });
  Fszazalek->hide();
  // Only a shift that happened moves to the first row, and that happens before the grid is
  // attached again.
  if (result.outcome == ShiftOutcome::Shifted) cds.First();
  AttachGrid();
  if (result.outcome == ShiftOutcome::Refused) {
    // The field keeps the refused text so that the user can mend it.
    state.BusyFlag = false;
    ctx_.messages->ShowMessage(result.message);
    return result;
  }
  if (result.outcome == ShiftOutcome::ZeroValue) {
    ctx_.messages->ShowMessage(result.message);
  } else {
    RefreshRowFields();
    Bmentes->setEnabled(true);
    Mentes1->setEnabled(true);
  }
  // After a zero value and after a shift alike, the field goes back to the mode's zero value.
  Emodositas->setText(ToQt(ZeroValue(mode)));
  state.BusyFlag = false;
  return result;
}

void TFelirat::ShiftRun(const RowRun& runFromCurrent, const std::string& mode, std::int64_t amount,
                                ShiftSign sign, const ProgressCallback& progress) {
  // With no rows nothing is done, not even setting the busy flag.
  if (cds.IsEmpty()) return;
  ctx_.state.BusyFlag = true;
  RowRun run = runFromCurrent;
  // Whatever start the caller put in the run, the shift begins at the current row.
  run.startIndex = cds.CurrentIndex();
  DetachGrid();
  ShiftFromCurrentRow(cds, run, mode, amount, sign, progress);
  AttachGrid();
  ctx_.state.BusyFlag = false;
  Bmentes->setEnabled(true);
  // The fields show the shifted values, so that a later apply cannot write the old ones back.
  RefreshRowFields();
}

void TFelirat::BreszletesClick() {
  hide();
  // In Time mode a field whose text is not 12 characters long is replaced by the zero time code
  // before the detailed window gets it.
  if (TimingMode() == QLatin1String(kTimeMode.data()) && Emodositas->text().size() != 12) {
    Emodositas->setText(ToQt(kZeroTimeCode));
  }
  links_.showDetailedShift(Emodositas->text());
}

std::string TFelirat::CurrentTimingMode() const { return ToStd(TimingMode()); }

// An empty table gives a default-constructed row.
SubtitleRow TFelirat::CurrentRow() const { return cds.IsEmpty() ? SubtitleRow{} : cds.Current().ToRow(); }

void TFelirat::beosztasChange(const QString& newMode) {
  AppState& state = ctx_.state;
  // Choosing the mode that is already loaded changes nothing, not even the fields.
  if (ToStd(newMode) == state.LoadedKind) return;
  for (QLineEdit* field : {kezdes, befejezes, kulonbseg}) field->clear();
  QPalette colours = kulonbseg->palette();
  colours.setColor(QPalette::Base, Qt::white);
  kulonbseg->setPalette(colours);
  szoveg->clear();
  DetachGrid();
  state.BusyFlag = true;
  Fszazalek->setValue(0);
  Fszazalek->show();
  // The conversion gets the loaded kind, the chosen mode and the frame rate shown in cbFps.
  const bool switched = SwitchTimingMode(cds, state.LoadedKind, ToStd(newMode), ToStd(cbFps->currentText()),
                                         [this](int gauge) { SetGaugeValue(gauge); });
  // When the switch fails, the loaded kind stays as it was, but the fields are still refreshed and
  // the grid attached again.
  if (switched) {
    state.LoadedKind = ToStd(newMode);
    cds.First();
    ApplyTimingModeToEditor(newMode);
    Bmentes->setEnabled(true);
    Btorles->setEnabled(true);
  }
  RefreshRowFields();
  AttachGrid();
  state.BusyFlag = false;
  Fszazalek->hide();
}

FrameRateChangeResult TFelirat::ChangeFrameRate(const std::string& fromRate, const std::string& toRate,
                                                const ProgressCallback& progress) {
  ctx_.state.BusyFlag = true;
  DetachGrid();
  const FrameRateChangeResult result =
      ConvertFrameRate(cds, ToStd(TimingMode()), fromRate, toRate, progress);
  ctx_.state.BusyFlag = false;
  // The first row becomes current whether or not the rates were converted; only a conversion
  // enables the save items.
  cds.First();
  AttachGrid();
  if (result.converted) {
    Bmentes->setEnabled(true);
    Mentes1->setEnabled(true);
  }
  RefreshRowFields();
  return result;
}

// Returning true swallows the key. Enter shifts every row. Delete is swallowed where
// DeleteAllowedAt refuses the caret position. A typed character is swallowed when FilterValueKey
// rejects it for the mode at the caret, and keys with no character pass on.
bool TFelirat::ShiftFieldKeyPress(QKeyEvent* event) {
  if (IsEnterKey(event->key())) {
    ShiftAllRowsInEditor();
    return true;
  }
  if (IsShiftArrow(event)) return true;  // no keyboard selection
  const auto caret = static_cast<std::size_t>(Emodositas->cursorPosition());
  if (event->key() == Qt::Key_Delete) return !DeleteAllowedAt(caret);
  const char32_t typed = TypedCharacter(event);
  return typed != 0 && !FilterValueKey(ToStd(TimingMode()), typed, caret);
}

}  // namespace lumora
