// The editor's unsaved work for the recovery file, and putting it back after a crash.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "editor/editor_window.h"
#include "subtitle/row_text.h"
#include "ui/app_context.h"
#include "ui/qt_text.h"

namespace lumora {

// True only while the window is shown and HasUnsavedChanges holds, so a hidden editor or an empty
// or saved table never leaves anything to recover.
bool EditorWindow::HasUnsavedWork() const { return isVisible() && HasUnsavedChanges(); }

std::string EditorWindow::RecoveryBytes() const {
  // One side is written: the mode the table was loaded in wins, and the list's current mode is
  // used only when none was loaded.
  return EncodeRecovery(RecoveryWindow::Editor,
                        {{filePath_, encoding, loadedMode_.value_or(CurrentTimingMode()), true, &cds}});
}

void EditorWindow::RestoreRecovered(const RecoveredSide& work) {
  ResetForOpening();
  // The journal is detached while the rows are put back, so the restored table does not become a
  // step that could be undone.
  cds.SetJournal(nullptr);
  {
    const BulkPass pass(*this, BulkPass::Gauge::Hidden);
    if (!cds.IsOpen()) cds.Create();
    cds.ReplaceRows(work.rows);
  }
  const BusyScope busy(*this);
  encoding = work.encoding;
  if (!work.path.empty()) RememberFolder(ctx_.state, ExtractDirOnly(work.path));
  PrepareEditorForLoad(work.path);
  // A side without a mode is shown in Frame mode, but loadedMode_ keeps the absent value.
  const TimingMode mode = work.mode.value_or(TimingMode::Frame);
  beosztas->setCurrentText(ToQt(TimingModeText(mode)));
  ApplyTimingModeToEditor(mode);
  loadedMode_ = work.mode;
  MentM1->setEnabled(true);
  EnterLoadedState();
  // The stored cursor counts from 0; SetRecNo counts from 1.
  if (!cds.IsEmpty()) cds.SetRecNo(work.cursor + 1);
  RefreshRowFields();
  UpdateEditorScrollBar();
  // The history starts empty, with no saved state, once the journal is attached again.
  cds.SetJournal(&history_);
  history_.Clear();
  history_.ForgetSavedState();
  UpdateHistoryCommands();
  ShowEncoding();
}

}  // namespace lumora
