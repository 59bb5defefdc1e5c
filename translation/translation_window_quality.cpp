// The quality check of each side: its "Hibák" button shows the side's list beside the window and
// marks the side's rows that break a rule.
#include <QPushButton>
#include <QTableView>

#include "quality/severity_colours.h"
#include "translation/translation_window.h"
#include "translation/translation_window_side.h"

namespace lumora {

void TranslationWindow::Use(TranslationLinks links) {
  links_ = std::move(links);
  for (Side side : {Side::E, Side::F}) {
    // The list closed by itself (its close box, Escape, "Bezárás"): the button comes up.
    connect(QualityWindowOf(side), &Form::Closed, this, [this, side] { View(side).qualityButton->setChecked(false); });
    View(side).qualityButton->SetList(QualityWindowOf(side));
  }
}

Form* TranslationWindow::QualityWindowOf(Side side) const {
  return side == Side::E ? links_.qualityWindowE : links_.qualityWindowF;
}

void TranslationWindow::ConnectQuality(Side side) {
  SideView& s = View(side);
  s.qualityTarget = std::make_unique<SideQuality>(*this, side);
  s.quality.AddListener(s.qualityTarget.get());
  // Every row of an entry with a finding is marked, its further text lines too.
  s.grid->Model().SetRowMark([&s](std::size_t row) {
    const std::optional<std::size_t> entry = s.entries.EntryOfRow(row);
    return MarkColour(entry ? s.qualityTarget->marks.Of(*entry) : std::nullopt);
  });
  connect(s.qualityButton, &QPushButton::toggled, this, [this, side](bool down) {
    Form* list = QualityWindowOf(side);
    if (down) {
      list->ShowBeside(*this);
    } else if (list->isVisible()) {
      list->Close();
    }
  });
}

void TranslationWindow::GoToRow(Side side, std::size_t row) {
  SideView& s = View(side);
  if (row >= s.table.RecordCount()) return;
  s.table.SetRecNo(row + 1);
  activateWindow();
  raise();
  s.grid->setFocus();
}

void TranslationWindow::ApplyEndValues(Side side, std::span<const EndValueChange> changes) {
  SideView& s = View(side);
  // Whatever the user did before is a step of its own; the fix is the next one.
  EndHistoryStep(side);
  s.grid->Detach();
  ApplyEndValueChanges(s.table, changes);
  s.grid->Attach();
  EndHistoryStep(side);
  RefreshEditRow(side);
}

}  // namespace lumora
