// The editor's history: every change to the table can be taken back and done again, a command
// at a time; typing in the text field is one step per row.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "editor/editor_window.h"
#include "ui/app_context.h"
#include "ui/qt_text.h"
#include "ui/widget_factory.h"

namespace lumora {

void EditorWindow::BuildEditMenu() {
  Szerkesztes = menu->addMenu("Szerkesztés");
  Szerkesztes->setObjectName("Szerkesztes");
  Visszavonas = MakeAction(Szerkesztes, "Visszavonas", "Visszavonás");
  Visszavonas->setShortcut(QKeySequence::Undo);
  Ujra = MakeAction(Szerkesztes, "Ujra", "Újra");
  Ujra->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  connect(Visszavonas, &QAction::triggered, this, &EditorWindow::VisszavonasClick);
  connect(Ujra, &QAction::triggered, this, &EditorWindow::UjraClick);
  UpdateHistoryCommands();
}

// An empty table has nothing a file could keep: an empty subtitle file reads as no subtitle at all.
bool EditorWindow::HasUnsavedChanges() const {
  return cds.IsOpen() && !cds.IsEmpty() && !history_.AtSavedState();
}

void EditorWindow::UpdateHistoryCommands() {
  Visszavonas->setEnabled(history_.CanUndo());
  Ujra->setEnabled(history_.CanRedo());
  // "Mentés" shows whether the table differs from its file; nothing else enables it.
  const bool unsaved = HasUnsavedChanges();
  Bmentes->setEnabled(unsaved);
  Mentes1->setEnabled(unsaved);
}

void EditorWindow::VisszavonasClick() {
  const bool offered = RepairOffer().has_value();
  UndoResult result;
  {
    const BulkPass pass(*this, BulkPass::Gauge::Hidden);
    result = history_.Undo(cds);
  }
  ShowHistoryStep(result, offered);
}

void EditorWindow::UjraClick() {
  const bool offered = RepairOffer().has_value();
  UndoResult result;
  {
    const BulkPass pass(*this, BulkPass::Gauge::Hidden);
    result = history_.Redo(cds);
  }
  ShowHistoryStep(result, offered);
}

void EditorWindow::ShowHistoryStep(const UndoResult& result, bool repairOffered) {
  if (result.done) {
    if (result.modeSwitched) {
      loadedMode_ = result.mode;
      if (result.mode) {
        beosztas->setCurrentText(ToQt(TimingModeText(*result.mode)));
        ApplyTimingModeToEditor(*result.mode);
      }
      if (filmPanel_) filmPanel_->ResetCounter();
    }
    if (!cds.IsEmpty()) cds.SetRecNo(std::min(result.row, cds.RecordCount() - 1) + 1);
    RefreshRowFields();
    UpdateFormatMarks();
    UpdateEditorScrollBar();
    // The repair's offer follows the table: an undone repair is offered again, bar and item.
    ShowEncoding();
    if (!repairOffered && RepairOffer()) OfferRepair();
  }
  UpdateHistoryCommands();
}

}  // namespace lumora
