// The translation window's history: each side takes back and redoes its own changes, with the
// usual keys acting on the side that has the focus.
#include <QShortcut>
#include <QTableView>

#include "translation/translation_window.h"
#include "translation/translation_window_side.h"

namespace lumora {

void TranslationWindow::BuildHistoryKeys() {
  for (SideView* s : {sideE_.get(), sideF_.get()}) s->table.SetJournal(&s->history);
  // One shortcut per key for the whole window: two with the same key would each stay silent.
  const auto onFocusedSide = [this](const QKeySequence& keys, bool undo) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this, [this, undo] {
      if (const std::optional<Side> side = FocusedSide()) StepHistory(*side, undo);
    });
  };
  onFocusedSide(QKeySequence::Undo, true);
  onFocusedSide(QKeySequence(Qt::CTRL | Qt::Key_Y), false);
  onFocusedSide(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), false);
}

std::optional<TranslationWindow::Side> TranslationWindow::FocusedSide() const {
  const QWidget* focus = focusWidget();
  for (Side side : {Side::E, Side::F}) {
    if (View(side).Holds(focus)) return side;
  }
  return std::nullopt;
}

void TranslationWindow::EndHistoryStep(Side side) { View(side).history.EndStep(); }

void TranslationWindow::StartHistory(Side side) {
  SideView& s = View(side);
  s.table.SetJournal(&s.history);
  s.history.Clear();
}

void TranslationWindow::StepHistory(Side side, bool undo) {
  SideView& s = View(side);
  if (!s.table.IsOpen() || !(undo ? s.history.CanUndo() : s.history.CanRedo())) return;
  s.grid->Detach();
  const UndoResult result = undo ? s.history.Undo(s.table) : s.history.Redo(s.table);
  if (!s.table.IsEmpty()) s.table.SetRecNo(std::min(result.row, s.table.RecordCount() - 1) + 1);
  s.grid->Attach();
  UpdateGridScrollBar(side);
  RefreshEditRow(side);
  FollowRowNumber(side);
}

}  // namespace lumora
