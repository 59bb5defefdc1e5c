// Reading a file into the editor and writing it back: the load step, the save decision, the save
// handlers, the closing question and the browse action.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>

#include "editor/TFelirat.h"
#include "subtitle/subtitle_reader.h"
#include "subtitle/subtitle_writer.h"
#include "subtitle/timing_mode.h"
#include "ui/TFileneve.h"
#include "ui/TKereses.h"
#include "ui/TKiszoveg.h"
#include "ui/app_context.h"
#include "ui/film_player.h"
#include "ui/qt_text.h"
#include "ui/subtitle_table_model.h"

namespace lumora {

void TFelirat::SetGaugeValue(int value) {
  Fszazalek->setValue(value);
  // The pass runs inside one handler: paint the gauge now, the event loop will not get to it.
  Fszazalek->repaint();
}

void TFelirat::PrepareEditorForLoad(const QString& chosenName) {
  ctx_.state.LoadPending = true;
  LoadedFlag = false;
  Efilenev->setText(chosenName);
  for (QWidget* w : std::initializer_list<QWidget*>{racs, Ekereses, Bkeresok, Bmodok, BKreszletes, Breszletes, RB1}) {
    w->setEnabled(true);
  }
  RB1->setChecked(true);
}

void TFelirat::LoadIntoEditor() {
  AppState& state = ctx_.state;
  if (!state.LoadPending) return;
  state.LoadErrorReason.clear();
  if (FilmOpen()) player_->Pause();
  ReadOutcome outcome;
  // A read starts a new history: the table it replaces is not kept for undo.
  cds.SetJournal(nullptr);
  {
    const BulkPass pass(*this, BulkPass::Gauge::Shown);
    if (!cds.IsOpen()) cds.Create();
    cds.Empty();
    ReadOptions options;
    options.progress = pass.Progress();
    outcome = ReadSubtitleFile(state.SubtitlePath, cds, options);
    cds.First();
  }
  // The fields are brought up to date below without the row observer doing it again.
  const BusyScope busy(state);
  encoding = outcome.encoding;
  state.LoadErrorReason = outcome.loadErrorReason;
  state.RowClipboard.clear();

  if (outcome.status == ReadStatus::Unreadable) {
    // Nothing was read: the editor goes back to its empty state and says why.
    ClearEditorWindow();
    Efilenev->clear();
    szoveg->clear();
    SetCounter("0=0 betű");
    MentM1->setEnabled(false);
    BMMN->setEnabled(false);
    if (outcome.message) ctx_.messages->ShowMessage(*outcome.message);
  } else if (outcome.kind != FormatKind::NoneRecognised) {
    const TimingMode mode = outcome.loadedKind.value_or(TimingMode::Frame);
    beosztas->setCurrentText(ToQt(TimingModeText(mode)));
    ApplyTimingModeToEditor(mode);
    state.LoadedKind = outcome.loadedKind;
    MentM1->setEnabled(true);
    if (outcome.message) ctx_.messages->ShowMessage(*outcome.message);
    EnterLoadedState();
    if (FilmOpen()) {
      // A film is open: its subtitle items and buttons now have rows to act on.
      Feliratshow->setEnabled(true);
      FilmFelirat->setEnabled(true);
      if (!cds.IsEmpty()) ShowFilmButtons();
    }
  } else {
    szoveg->clear();
    kezdes->clear();
    befejezes->clear();
    RB1->setEnabled(false);
    Batvaltas->setEnabled(false);
    for (QAction* item :
         {dolt, Vastagitott, Alahuzott, osszesel, soreleRacs, sormogeRacs, Kivagas, Masolas, Beillesztes}) {
      item->setEnabled(false);
    }
    if (outcome.message) ctx_.messages->ShowMessage(*outcome.message);
  }
  UpdateEditorScrollBar();
  // The file as read is what "unchanged" means.
  cds.SetJournal(&history_);
  history_.Clear();
  UpdateUndoItems();
}

void TFelirat::EnterLoadedState() {
  AppState& state = ctx_.state;
  RefreshRowFields();
  UpdateFormatMarks();
  EnableRowEditing();
  const bool hasRows = !cds.IsEmpty();
  Btorles->setEnabled(hasRows);
  Belemoge->setEnabled(hasRows);
  if (hasRows) {
    for (QAction* item : {dolt, Vastagitott, Alahuzott, osszesel, soreleRacs, sormogeRacs, Kivagas, Masolas}) {
      item->setEnabled(true);
    }
  }
  Bbeszuras->setEnabled(true);
  cburessor->setEnabled(true);
  LoadedFlag = true;
  state.RouteState = RouteState::felvitt;
  state.EditorEntry = EditorEntry::megnyitas;
  BMMN->setEnabled(true);
  cds.First();
  racs->setFocus();
}

bool TFelirat::RunWriter(TimingMode mode) {
  AppState& state = ctx_.state;
  WriteOutcome outcome;
  {
    // The saved numbering reaches the grid when it is attached again.
    const BulkPass pass(*this, BulkPass::Gauge::Shown);
    outcome = mode == TimingMode::Frame ? WriteSubFile(state.SubtitlePath, cds, encoding, pass.Progress())
                                        : WriteSrtFile(state.SubtitlePath, cds, encoding, pass.Progress());
    if (outcome.ok) ApplySavedNumbering(cds, outcome.numbering);
  }
  if (!outcome.ok) {
    if (outcome.message) ctx_.messages->ShowMessage(*outcome.message);
    Bmentes->setEnabled(true);
  }
  return outcome.ok;
}

bool TFelirat::SaveSubtitle(bool askName, bool showSaved) {
  AppState& state = ctx_.state;
  state.SaveCancelled = false;
  szoveg->clear();
  kezdes->clear();
  befejezes->clear();
  kulonbseg->clear();
  state.SaveTarget = SaveTarget::Felirat;
  bool saved = false;
  if (askName) AskFileName();
  if (!state.SaveCancelled) {
    Bmentes->setEnabled(false);
    const TimingMode mode = CurrentTimingMode();
    bool written = false;
    bool ok = false;
    if (NameFitsMode(state.SubtitlePath, mode)) {
      ok = RunWriter(mode);
      written = true;
      if (mode == TimingMode::Frame) Mentes1->setEnabled(false);
    } else {
      state.SaveCancelled = true;
      ShowMessage("Eltérés!", MessageKind::info, "A file neve nem egyezik meg a típussal!",
                  "Következmény: filenév bekérés");
      state.SaveTarget = SaveTarget::Felirat;
      AskFileName();
      if (!state.SaveCancelled) {
        ok = RunWriter(mode);
        written = true;
      }
    }
    Efilenev->setText(ToQt(state.SubtitleName));
    saved = written && ok && !state.SaveCancelled;
    if (saved) {
      history_.EndStep();
      history_.MarkSaved();
      if (ctx_.recovery) ctx_.recovery->Forget(RecoveryWindow::Editor);
      if (showSaved) ShowMessage("Mentés", MessageKind::info, "A file-t elmentettem!");
      Mentes1->setEnabled(false);
      Bertek->setEnabled(false);
    }
  }
  RefreshRowFields();
  if (state.SaveCancelled) Bmentes->setEnabled(true);
  return saved;
}

void TFelirat::AskFileName() {
  links_.nameWindow->AskFileName(CurrentTimingMode());
  if (!ctx_.state.SaveCancelled) MentM1->setEnabled(true);
}

void TFelirat::Mentes1Click() {
  const std::size_t remembered = cds.RecNo();
  SaveSubtitle(Efilenev->text().isEmpty(), Efilenev->text().isEmpty());
  cds.SetRecNo(remembered);
  RefreshRowFields();
  UpdateEditorScrollBar();
}

void TFelirat::BmentesClick() { SaveSubtitle(true, true); }

bool TFelirat::SaveOnClose() { return SaveSubtitle(Efilenev->text().isEmpty(), true); }

void TFelirat::MarkSubtitleChanged() {
  Bmentes->setEnabled(true);
  Mentes1->setEnabled(true);
  BMMN->setEnabled(true);
  MentM1->setEnabled(true);
}

bool TFelirat::FormCloseQuery() {
  AppState& state = ctx_.state;
  state.DialogAnswer = DialogAnswer::mentes2;
  if (Bmentes->isEnabled()) {
    ctx_.messages->ShowMessageBox("A felirat mentése!", MessageKind::kerdes, "A felirat módosítva lett!",
                                  MessageButton::Yes | MessageButton::No, "Elmenti?");
  }
  // "Igen" whose save failed or was cancelled: the changes would be lost, so the editor stays.
  return state.DialogAnswer != DialogAnswer::nemmentett;
}

void TFelirat::FormClose() {
  // Whatever was not saved by now, the user chose to leave.
  if (ctx_.recovery) ctx_.recovery->Forget(RecoveryWindow::Editor);
  Timer1.stop();
  if (Timer2) Timer2->stop();
  if (ctx_.state.RouteState != RouteState::be2) ctx_.state.RouteState = RouteState::ki;
}

void TFelirat::BtallozasClick() {
  AppState& state = ctx_.state;
  state.LoadPending = false;
  Ekereses->clear();
  state.OpenTarget = OpenTarget::Felirat;
  links_.openDialog->ShowBeside(*this);
}

}  // namespace lumora
