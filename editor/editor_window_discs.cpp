// The editor's side of its disc panel: the switch to the panel, the split's pass over the table,
// the merge windows and the merged subtitle taken into the editor.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "editor/editor_window.h"
#include "ui/app_context.h"
#include "ui/message_window.h"
#include "ui/qt_text.h"

namespace lumora {

void EditorWindow::RB12Click() {
  GB1->hide();
  discPanel_->StartOver();
}

void EditorWindow::WhileSplitting(const std::function<void()>& split) {
  const BusyScope busy(*this);
  Efilenev->hide();
  split();
  Efilenev->show();
}

void EditorWindow::PassOverTable(const std::function<void()>& pass) {
  const BulkPass bulk(*this, BulkPass::Gauge::Hidden);
  pass();
  cds.First();
}

void EditorWindow::ChooseDiscFiles() {
  backFromDiscs_ = true;
  hide();
  links_.showDiscFiles(ToQt(ctx_.state.LastDirectory));
}

void EditorWindow::ArmDiscMerge(const DiscMergeRequest& request) { discPanel_->ArmMerge(request); }

void EditorWindow::MergeDiscsIntoEditor(const DiscMergeRequest& request) {
  AppState& state = ctx_.state;
  MergeOutcome outcome;
  {
    const BulkPass pass(*this, BulkPass::Gauge::Shown);
    if (!cds.IsOpen()) cds.Create();
    outcome = MergeDiscs(request.firstPath, request.secondPath, request.target, cds, pass.Progress());
    if (outcome.status == MergeStatus::Merged) cds.First();
  }
  if (outcome.status != MergeStatus::Merged) {
    // The table and the panel stay as they were; the message says which file and why.
    if (!outcome.messages.empty()) ctx_.messages->ShowMessage(outcome.messages.front());
    return;
  }
  const BusyScope busy(*this);
  beosztas->setCurrentText(ToQt(TimingModeText(outcome.mode)));
  ApplyTimingModeToEditor(outcome.mode);
  loadedMode_ = outcome.mode;
  encoding = outcome.encoding;
  state.RowClipboard.clear();
  for (const Message& message : outcome.messages) ctx_.messages->ShowMessage(message);

  SetFilePath(request.resultPath);
  const bool saved = SaveSubtitle(false, SaveNotice::All);
  PrepareEditorForLoad(filePath_);
  discPanel_->hide();
  GB1->show();
  EnterLoadedState();
  MentM1->setEnabled(true);
  // A result that could not be saved is unsaved work: the closing question must still ask.
  if (!saved) history_.ForgetSavedState();
  UpdateHistoryCommands();
  UpdateEditorScrollBar();
}

}  // namespace lumora
