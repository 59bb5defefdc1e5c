// The editor's side of its film panel (the full program only): the frame rate taken from an AVI
// file, the film's changes of the table and the arrangement around the panel.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "editor/editor_window.h"
#include "film/fps_match.h"
#include "ui/app_context.h"
#include "ui/qt_text.h"

namespace lumora {

bool EditorWindow::ApplyFrameRateText(const std::string& rateText) {
  std::vector<std::string> items;
  for (int i = 0; i < cbFps->count(); ++i) items.push_back(ToStd(cbFps->itemText(i)));
  const FpsMatch match = MatchFps(rateText, items);
  const bool applied = match.kind != FpsMatch::Kind::Refuse;
  if (match.kind == FpsMatch::Kind::Select) {
    if (match.added) cbFps->addItem(ToQt(match.item));
    cbFps->setCurrentText(ToQt(match.item));
  }
  // The film's rate is the text taken, and the list's once it is applied.
  if (filmPanel_) filmPanel_->TakeFrameRate(applied ? ToStd(cbFps->currentText()) : rateText);
  return applied;
}

bool EditorWindow::OpenFilm(const QString& path) { return filmPanel_->Open(path); }

std::optional<std::string> EditorWindow::FilmPositionValue() const {
  if (!filmPanel_) return std::nullopt;
  return filmPanel_->PositionValue();
}

std::string EditorWindow::ListedFrameRate() const { return ToStd(cbFps->currentText()); }

void EditorWindow::ChangeRows(const std::function<void(SubtitleTable&)>& change) {
  {
    const BusyScope busy(*this);
    change(cds);
  }
  RefreshRowFields();
}

void EditorWindow::MoveToRow(std::size_t index) { cds.SetRecNo(index + 1); }

void EditorWindow::ArrangeAroundFilm() {
  if (ctx_.state.LayoutMode == LayoutMode::Layout800x600) {
    PlaceControls800(width());
  } else {
    ArrangeEditor1024(false);
  }
  UpdateEditorScrollBar();
}

void EditorWindow::ChooseFilm() {
  const QString folder = filePath_.empty() ? QString() : ToQt(ctx_.state.LastDirectory);
  links_.showAviChooser(AviPurpose::OpenFilm, "Film megnyitása", folder);
}

void EditorWindow::FilmOpened() { BFPS->setEnabled(true); }

}  // namespace lumora
