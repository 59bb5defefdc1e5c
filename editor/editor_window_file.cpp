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
#include <QTextEdit>

#include "editor/editor_window.h"
#include "subtitle/read_messages.h"
#include "subtitle/row_text.h"
#include "subtitle/subtitle_format.h"
#include "subtitle/subtitle_reader.h"
#include "subtitle/subtitle_writer.h"
#include "subtitle/timing_mode.h"
#include "subtitle/unwritable_text.h"
#include "ui/app_context.h"
#include "ui/encoding_choice.h"
#include "ui/file_name_window.h"
#include "ui/film_player.h"
#include "ui/message_window.h"
#include "ui/open_dialog.h"
#include "ui/qt_text.h"
#include "ui/table_grid.h"

namespace lumora {

void EditorWindow::SetGaugeValue(int value) {
  Fszazalek->setValue(value);
  // The pass runs inside one handler: paint the gauge now, the event loop will not get to it.
  Fszazalek->repaint();
}

void EditorWindow::SetFilePath(const std::string& path) {
  if (path != filePath_) partialRows_.reset();
  filePath_ = path;
  Efilenev->setText(ToQt(ExtractNameOnly(path)));
}

void EditorWindow::PrepareEditorForLoad(const std::string& path) {
  LoadedFlag = false;
  SetFilePath(path);
  for (QWidget* w :
       std::initializer_list<QWidget*>{racs, Ekereses, Bkeresok, Bmodok, BKreszletes, Breszletes, Bszinkron, RB1}) {
    w->setEnabled(true);
  }
  RB1->setChecked(true);
}

void EditorWindow::OpenFile(const std::string& path) {
  PrepareEditorForLoad(path);
  LoadIntoEditor();
}

void EditorWindow::LoadIntoEditor(std::optional<TextEncoding> chosen) {
  AppState& state = ctx_.state;
  if (filmPanel_) filmPanel_->Pause();
  ReadOutcome outcome;
  // A read starts a new history: the table it replaces is not kept for undo.
  cds.SetJournal(nullptr);
  {
    const BulkPass pass(*this, BulkPass::Gauge::Shown);
    if (!cds.IsOpen()) cds.Create();
    cds.Empty();
    ReadOptions options;
    options.progress = pass.Progress();
    options.encoding = chosen;
    outcome = ReadSubtitleFile(filePath_, cds, options);
    cds.First();
  }
  // The fields are brought up to date below without the row observer doing it again.
  const BusyScope busy(*this);
  encoding = outcome.encoding;
  encodingBasis_ = EncodingBasisText(outcome.encodingOrigin, outcome.brokenMark);
  readReplaced_ = outcome.replacedBytes;
  state.RowClipboard.clear();
  partialRows_.reset();
  if (outcome.status == ReadStatus::StoppedAtBadLine) partialRows_ = cds.RecordCount();

  if (outcome.status == ReadStatus::Unreadable) {
    // Nothing was read: the editor goes back to its empty state and says why.
    ClearEditorWindow();
    SetFilePath({});
    szoveg->clear();
    SetCounter("0=0 betű");
    MentM1->setEnabled(false);
    BMMN->setEnabled(false);
    if (outcome.message) ctx_.messages->ShowMessage(*outcome.message);
  } else if (outcome.kind != FormatKind::NoneRecognised) {
    const TimingMode mode = outcome.loadedKind.value_or(TimingMode::Frame);
    beosztas->setCurrentText(ToQt(TimingModeText(mode)));
    ApplyTimingModeToEditor(mode);
    loadedMode_ = outcome.loadedKind;
    MentM1->setEnabled(true);
    if (outcome.message) ctx_.messages->ShowMessage(*outcome.message);
    EnterLoadedState();
    if (filmPanel_) filmPanel_->SubtitleLoaded();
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
  UpdateHistoryCommands();
  ShowEncoding();
  OfferRepair();
}

void EditorWindow::EnterLoadedState() {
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
  BMMN->setEnabled(true);
  cds.First();
  racs->setFocus();
}

bool EditorWindow::RunWriter(TimingMode mode, const std::string& path) {
  const auto write = [&](TextEncoding written, LossGuard guard) {
    // The saved numbering reaches the grid when it is attached again.
    const BulkPass pass(*this, BulkPass::Gauge::Shown);
    WriteOutcome outcome = SavedFormat(mode).writer(path, cds, written, pass.Progress(), guard);
    if (outcome.ok) {
      // The new numbers belong to the change saved: one undo takes back both.
      history_.ContinueNewestStep();
      ApplySavedNumbering(cds, outcome.numbering);
    }
    return outcome;
  };
  const std::optional<GuardedSave> save = SaveWithoutSilentLoss(*ctx_.messages, cds, encoding, readReplaced_, write);
  if (!save) return false;
  if (!save->outcome.ok) {
    if (save->outcome.message) ctx_.messages->ShowMessage(*save->outcome.message);
    return false;
  }
  if (save->encoding != encoding) {
    encoding = save->encoding;
    encodingBasis_ = EncodingOriginText({EncodingSource::Chosen, std::nullopt});
  }
  readReplaced_ = false;  // what the file now holds, the user agreed to
  if (save->lossy) {
    // The table shows what the file holds: "?" in place of what the encoding has no byte for, as
    // a step of its own.
    history_.EndStep();
    {
      const BulkPass pass(*this, BulkPass::Gauge::Hidden);
      ReplaceUnwritableText(cds, encoding);
    }
    history_.EndStep();
  }
  return true;
}

bool EditorWindow::SaveSubtitle(bool askName, SaveNotice notice) {
  szoveg->clear();
  kezdes->clear();
  befejezes->clear();
  kulonbseg->clear();
  const TimingMode mode = CurrentTimingMode();
  std::optional<std::string> target = askName ? AskFileName() : std::optional<std::string>(filePath_);
  bool saved = false;
  if (target) {
    if (!NameFitsMode(*target, mode)) {
      if (notice != SaveNotice::ErrorsOnly) {
        ShowMessage("Eltérés!", MessageKind::info, "A file neve nem egyezik meg a típussal!",
                    "Következmény: filenév bekérés");
      }
      target = AskFileName();
    }
    // Over a file read only in part, the rows not read would be lost: the user decides.
    if (target && partialRows_ && *target == filePath_ &&
        !ctx_.messages->Confirm(PartialFileSaveQuestion(*partialRows_))) {
      target.reset();
    }
    saved = target && RunWriter(mode, *target);
  }
  if (saved) {
    SetFilePath(*target);
    partialRows_.reset();
    history_.EndStep();
    history_.MarkSaved();
    if (ctx_.recovery) ctx_.recovery->Forget(RecoveryWindow::Editor);
    if (notice == SaveNotice::All) ShowMessage("Mentés", MessageKind::info, "A file-t elmentettem!");
    ShowRowValuesEdited(false);
    ShowEncoding();
  }
  RefreshRowFields();
  UpdateHistoryCommands();
  return saved;
}

std::optional<std::string> EditorWindow::AskFileName() {
  std::optional<std::string> path = links_.nameWindow->AskFileName(CurrentTimingMode(), ctx_.state.LastDirectory);
  if (path) MentM1->setEnabled(true);
  return path;
}

void EditorWindow::Mentes1Click() {
  const bool unnamed = Efilenev->text().isEmpty();
  SaveSubtitle(unnamed, unnamed ? SaveNotice::All : SaveNotice::NoSavedNotice);
  UpdateEditorScrollBar();
}

void EditorWindow::BmentesClick() { SaveSubtitle(true, SaveNotice::All); }

bool EditorWindow::FormCloseQuery() {
  if (!HasUnsavedChanges()) return true;
  switch (ctx_.messages->AskSaveFirst("A felirat mentése!", "A felirat módosítva lett!", "Elmenti?")) {
    case MessageAnswer::Yes:
      // A save that failed or was cancelled would lose the changes: the editor then stays.
      return SaveSubtitle(Efilenev->text().isEmpty(), SaveNotice::ErrorsOnly);
    case MessageAnswer::No: return true;
    default: return false;  // "Mégse", Escape or the close box: the user stays with the work
  }
}

void EditorWindow::FormClose() {
  // Whatever was not saved by now, the user chose to leave.
  if (ctx_.recovery) ctx_.recovery->Forget(RecoveryWindow::Editor);
  Timer1.stop();
  if (filmPanel_) filmPanel_->StopCounter();
  CbMinoseg->setChecked(false);
  emit Left(std::exchange(leaving_, Leaving::Quit));
}

void EditorWindow::BtallozasClick() {
  Ekereses->clear();
  links_.openDialog->ShowBesideFor(OpenTarget::Subtitle, *this);
}

}  // namespace lumora
