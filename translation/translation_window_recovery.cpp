// The translation window's unsaved work for the recovery file, and putting it back after a crash.
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include "translation/translation_window.h"
#include "translation/translation_window_side.h"
#include "ui/qt_text.h"

namespace lumora {

bool TranslationWindow::HasUnsavedWork() const { return isVisible() && (sideE_->Unsaved() || sideF_->Unsaved()); }

std::uint64_t TranslationWindow::WorkStamp() const {
  // Saving one side changes what the file must say of it, not its rows.
  return sideE_->table.Revision() * 31 + sideF_->table.Revision() * 7 + (sideE_->Unsaved() ? 2 : 0) +
         (sideF_->Unsaved() ? 1 : 0);
}

std::string TranslationWindow::RecoveryBytes() const {
  std::vector<RecoverySideView> sides;
  for (Side side : {Side::E, Side::F}) {
    const SideView& s = View(side);
    sides.push_back({s.path, s.encoding, SideMode(side), s.Unsaved(), &s.table});
  }
  return EncodeRecovery(RecoveryWindow::Translation, sides);
}

void TranslationWindow::RestoreOnShow(RecoveredWork work) { pendingRestore_ = std::move(work); }

void TranslationWindow::RestoreSide(Side side, const RecoveredSide& work) {
  SideView& s = View(side);
  s.grid->Detach();
  s.table.SetJournal(nullptr);
  s.table.ReplaceRows(work.rows);
  StartHistory(side);
  if (work.changed) s.history.ForgetSavedState();
  s.encoding = work.encoding;
  s.SetPath(work.path);
  s.SetTiming(work.mode);
  s.gauge->hide();
  SideLoaded(side);
  if (!s.table.IsEmpty()) s.table.SetRecNo(work.cursor + 1);
  s.ShowEditRow(true);
  UpdateGridScrollBar(side);
  RefreshEditRow(side);
  ShowEncodings();
}

}  // namespace lumora
