// Row operations of the editor: append, insert before and after, delete, renumber, formatting
// tags, the row clipboard and the two searches.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>

#include "editor/detailed_search_window.h"
#include "editor/editor_window.h"
#include "editor/row_formatting.h"
#include "editor/row_operations.h"
#include "editor/text_search.h"
#include "ui/app_context.h"
#include "ui/message_window.h"
#include "ui/qt_text.h"
#include "ui/table_grid.h"

namespace lumora {

void EditorWindow::ConnectRowOperations() {
  connect(Bbeszuras, &QPushButton::clicked, this, &EditorWindow::BbeszurasClick);
  connect(pmsorele, &QAction::triggered, this, &EditorWindow::pmsoreleClick);
  connect(soreleRacs, &QAction::triggered, this, &EditorWindow::pmsoreleClick);
  connect(pmsormoge, &QAction::triggered, this, &EditorWindow::pmsormogeClick);
  connect(sormogeRacs, &QAction::triggered, this, &EditorWindow::pmsormogeClick);
  connect(Btorles, &QPushButton::clicked, this, &EditorWindow::BtorlesClick);
  // The mouse opens the menu on the press; a key opens it below the button.
  connect(Belemoge, &QPushButton::clicked, this,
          [this] { PopupMenuEM->popup(Belemoge->mapToGlobal(QPoint(0, Belemoge->height()))); });
  connect(Bujra, &QPushButton::clicked, this, &EditorWindow::BujraClick);
  connect(dolt, &QAction::triggered, this, [this] { ToggleTags(kItalicTags); });
  connect(Vastagitott, &QAction::triggered, this, [this] { ToggleTags(kBoldTags); });
  connect(Alahuzott, &QAction::triggered, this, [this] { ToggleTags(kUnderlineTags); });
  connect(osszesel, &QAction::triggered, this, &EditorWindow::osszeselClick);
  connect(Kivagas, &QAction::triggered, this, &EditorWindow::KivagasClick);
  connect(Masolas, &QAction::triggered, this, &EditorWindow::MasolasClick);
  connect(Beillesztes, &QAction::triggered, this, &EditorWindow::BeillesztesClick);
  connect(Bkeresok, &QPushButton::clicked, this, &EditorWindow::BkeresokClick);
  connect(BKreszletes, &QPushButton::clicked, this, [this] { links_.searchWindow->ShowBeside(*this); });
}

void EditorWindow::BbeszurasClick() {
  AppendNewRow(cds, CurrentTimingMode(), cburessor->isChecked());
  Belemoge->setEnabled(true);
  Btorles->setEnabled(true);
  if (cds.RecordCount() == 1) EnableRowEditing();
  // After EnableRowEditing, which would otherwise leave the new row unsaved without a way to save.
  RefreshRowFields();
  UpdateEditorScrollBar();
  // The new row is there to be written: typing goes straight into its text.
  szoveg->setFocus();
}

void EditorWindow::BelemogeMouseDown() { PopupMenuEM->popup(QCursor::pos()); }

void EditorWindow::pmsoreleClick() {
  if (!InsertRowBefore(cds, CurrentTimingMode(), cburessor->isChecked())) return;
  RefreshRowFields();
  szoveg->setFocus();  // as after "+": the new row is there to be written
}

void EditorWindow::pmsormogeClick() {
  bool inserted = false;
  {
    const BusyScope busy(*this);
    inserted = InsertRowAfter(cds, CurrentTimingMode(), cburessor->isChecked());
  }
  if (!inserted) return;
  RefreshRowFields();
  szoveg->setFocus();
}

void EditorWindow::BtorlesClick() {
  {
    const BusyScope busy(*this);
    const std::optional<Message> refusal = DeleteCurrentRow(cds);
    if (refusal) ctx_.messages->ShowMessage(*refusal);
    if (cds.IsEmpty()) {
      Btorles->setEnabled(false);
      Belemoge->setEnabled(false);
    }
  }
  RefreshRowFields();
}

void EditorWindow::BujraClick() {
  szoveg->clear();
  // The numbers are written anew at every save, so renumbering a saved table leaves it saved.
  const bool wasSaved = !HasUnsavedChanges();
  {
    const BulkPass pass(*this, BulkPass::Gauge::Hidden);
    RenumberRows(cds);
    if (wasSaved) history_.MarkSaved();
  }
  ShowRowValuesEdited(false);
  RefreshRowFields();
  racs->setFocus();
}

void EditorWindow::ToggleTags(TagPair tags) {
  ToggleTagPair(cds, tags);
  RefreshRowFields();
  UpdateFormatMarks();
}

void EditorWindow::osszeselClick() {
  StripAllTags(cds);
  RefreshRowFields();
  UpdateFormatMarks();
}

void EditorWindow::KivagasClick() {
  if (!CutRowText(cds, ctx_.state.RowClipboard)) return;
  Beillesztes->setEnabled(true);
  RefreshRowFields();
}

void EditorWindow::MasolasClick() {
  if (CopyRowText(cds, ctx_.state.RowClipboard)) Beillesztes->setEnabled(true);
}

void EditorWindow::BeillesztesClick() {
  if (!PasteRowText(cds, ctx_.state.RowClipboard)) return;
  RefreshRowFields();
}

void EditorWindow::BkeresokClick() { SearchRows(Ekereses->text(), SearchOptions{}); }

void EditorWindow::ConnectShortcuts() {
  // Ctrl+F goes to the quick search; F3 searches on from the current row, as the button does.
  auto* find = new QShortcut(QKeySequence::Find, this);
  connect(find, &QShortcut::activated, this, [this] {
    Ekereses->setFocus();
    Ekereses->selectAll();
  });
  auto* findNext = new QShortcut(QKeySequence(Qt::Key_F3), this);
  connect(findNext, &QShortcut::activated, this, [this] {
    Bkeresok->click();  // does nothing while the search is off
  });
}

void EditorWindow::SearchRows(const QString& text, const SearchOptions& options) {
  if (text.isEmpty()) return;
  SearchOutcome outcome;
  {
    const BulkPass pass(*this, BulkPass::Gauge::Hidden);
    outcome = SearchFromCurrentRow(cds, ToStd(text), options);
  }
  if (outcome == SearchOutcome::NotFound) ctx_.messages->ShowMessage(NotFoundMessage(ToStd(text)));
  RefreshRowFields();
}

}  // namespace lumora
