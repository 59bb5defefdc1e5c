/*
 * Builds a small tool window with a search field, three option boxes and a back button. On
 * activation it places itself clear of the editor's grid and takes over the editor's quick-search
 * text. The button, Return or Enter sends the text and the options to the editor's SearchRows,
 * while Escape or the back button closes it. Use must have been called before it is activated or
 * searches, since editor_ starts null.
 */
#include "editor/detailed_search_window.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "editor/editor_window.h"
#include "editor/text_search.h"
#include "ui/app_context.h"
#include "ui/widget_factory.h"
#include "ui/window_placement.h"

namespace lumora {

DetailedSearchWindow::DetailedSearchWindow(AppContext& context) : Form(context, kObjectName, "Részletes keresés") {
  // Only a title and a close button are asked for, so the window has no minimise or maximise
  // controls.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  Label7 = MakeLabel(this, "Label7", "Keresés:");
  Label7->move(12, 16);
  ERkereses = Placed(MakeEdit(this, "ERkereses"), {80, 12, 220, 24});
  Bkeresok = Placed(MakeButton(this, "Bkeresok", "Keresés"), {308, 11, 90, 26});
  cbteljes = Placed(MakeCheck(this, "cbteljes", "Csak teljes szó"), {12, 48, 300, 20});
  cbvissza = Placed(MakeCheck(this, "cbvissza", "Keresés visszafelé"), {12, 72, 300, 20});
  cbkisnagy = Placed(MakeCheck(this, "cbkisnagy", "Kis- és nagybetű megkülönböztetése"), {12, 96, 300, 20});
  Button1 = Placed(MakeButton(this, "Button1", "<<< Vissza"), {308, 126, 90, 26});
  SetFixedClientSize(410, 162);
  CentreOnScreen();
  connect(Bkeresok, &QPushButton::clicked, this, &DetailedSearchWindow::BkeresokClick);
  connect(Button1, &QPushButton::clicked, this, &Form::Close);
  EnableKeyPreview();
}

void DetailedSearchWindow::FormActivate() {
  const EditorWindow& editor = *editor_;
  // Beside or below the grid, so that the row it finds stays in sight.
  MoveFrameTo(PlaceClearOf(editor.GridOnScreen(), FramedSize(), ctx_.screen.AvailableArea()));
  ERkereses->setText(editor.QuickSearchText());
  ERkereses->setFocus();
}

void DetailedSearchWindow::BkeresokClick() {
  SearchOptions options;
  options.wholeWords = cbteljes->isChecked();
  options.backwards = cbvissza->isChecked();
  options.caseSensitive = cbkisnagy->isChecked();
  editor_->SearchRows(ERkereses->text(), options);
}

// True means the key was used here; any other key goes on to the focused control.
bool DetailedSearchWindow::FormKeyPreview(QWidget*, QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape: Close(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: BkeresokClick(); return true;
    default: return false;
  }
}

}  // namespace lumora
