// The editor's two arrangements: for screens of 1024 x 768 or more, and for 800 x 600.
#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "editor/editor_arrangement.h"
#include "editor/editor_window.h"
#include "subtitle/startup_rules.h"
#include "ui/app_context.h"
#include "ui/layout_switch.h"
#include "ui/message_window.h"
#include "ui/qt_text.h"
#include "ui/table_grid.h"

namespace lumora {

namespace {

void SetPointSize(std::initializer_list<QWidget*> widgets, int points) {
  for (QWidget* w : widgets) {
    QFont font = w->font();
    font.setPointSize(points);
    w->setFont(font);
  }
}

constexpr int kContentHeight1024 = 690;  // below the menu bar, without the extra height
constexpr int kWindowWidth1024 = 1012;
constexpr int kContentHeight800 = 522;
constexpr int kWindowWidth800 = 808;

}  // namespace

void EditorWindow::SetClientSize(int width, int height) {
  const int menuHeight = menu->sizeHint().height();
  menu->setGeometry(0, 0, width, menuHeight);
  setFixedSize(width, height + menuHeight);
}

void EditorWindow::ArrangeEditor1024(bool switching) {
  const QSize screen = ctx_.screen.ScreenSize();
  const int b = ExtraHeight1024(screen.width(), screen.height());
  const int top = menu->sizeHint().height();
  SetPointSize({Lbeosztas, Lfps, Lmodositas, Lkereses}, 12);
  PlaceControls(LayoutMode::Layout1024x768, {top, b, 0});
  discPanel_->Arrange(745);
  if (filmPanel_) filmPanel_->Arrange(true, top);
  gridPlace_ = racs->geometry();
  FitRepairBar();
  SetClientSize(kWindowWidth1024, kContentHeight1024 + b);
  if (screen == QSize(1024, 768)) {
    move(0, 0);
  } else {
    CentreOnScreen();
  }
  if (switching) UpdateEditorScrollBar();
}

void EditorWindow::ArrangeEditor800(bool switching) {
  const QSize screen = ctx_.screen.ScreenSize();
  // Rearranging a shown window is done out of sight, so it does not flicker through the moves.
  const bool wasVisible = isVisible();
  if (switching && wasVisible) hide();
  SetPointSize({Lbeosztas, Lfps, Lmodositas, Lkereses}, 10);
  if (screen == QSize(800, 600)) {
    FillScreen800();
  } else {
    PlaceControls800(kWindowWidth800);
    SetClientSize(kWindowWidth800, kContentHeight800);
    CentreOnScreen();
  }
  if (switching) {
    UpdateEditorScrollBar();
    if (wasVisible) show();
  }
}

void EditorWindow::FillScreen800() {
  const QSize frame = FramedSize() - size();
  const QRect area = ctx_.screen.AvailableArea();
  const QSize client = area.size() - frame;
  if (size() != client) {
    PlaceControls800(client.width());
    setFixedSize(client);
  }
  if (pos() != area.topLeft()) MoveFrameTo(area.topLeft());
}

bool EditorWindow::FillsScreen800() const {
  return ctx_.state.LayoutMode != LayoutMode::Layout1024x768 && ctx_.screen.ScreenSize() == QSize(800, 600);
}

void EditorWindow::moveEvent(QMoveEvent* event) {
  Form::moveEvent(event);
  // The window manager has framed the window: fill the screen again with the real frame.
  if (FillsScreen800() && isVisible()) FillScreen800();
}

void EditorWindow::PlaceControls800(int clientWidth) {
  // On an 800-pixel screen the window fills the screen and is narrower than the designed 808
  // pixels: the grid, the lower panel and the controls at their right edge give up the difference.
  const int dx = std::clamp(kWindowWidth800 - clientWidth, 0, 20);
  const int top = menu->sizeHint().height();
  menu->setGeometry(0, 0, clientWidth, top);
  PlaceControls(LayoutMode::Layout800x600, {top, 0, dx});
  discPanel_->Arrange(690 - dx);
  if (filmPanel_) filmPanel_->Arrange(false, top);
  gridPlace_ = racs->geometry();
  FitRepairBar();
}

void EditorWindow::PlaceControls(LayoutMode mode, const EditorRoom& room) {
  const auto place = [this, &room](std::span<const EditorPlace> places) {
    for (const EditorPlace& designed : places) {
      QWidget* control = findChild<QWidget*>(ToQt(designed.name));
      const PlaceRect at = PlaceInRoom(designed, room);
      if (at.width == 0) {
        control->adjustSize();
        control->move(at.x, at.y);
      } else {
        control->setGeometry(at.x, at.y, at.width, at.height);
      }
    }
  };
  place(EditorLayout(mode));
  const bool besideFilm = filmPanel_ && filmPanel_->IsShown();
  if (besideFilm) place(EditorPlacesBesideFilm(mode));
  const std::array<int, 3> columns = GridColumnWidths(mode, besideFilm);
  for (int column = 0; column < 3; ++column) racs->setColumnWidth(column, columns[column]);
}

void EditorWindow::SetLayoutMenuItems(bool layout800InForce) {
  Felbonts1->setEnabled(!layout800InForce);
  Felbonts2->setEnabled(layout800InForce);
}

void EditorWindow::Felbonts1Click() {
  if (!SwitchLayout(ctx_, LayoutMode::Layout800x600)) return;
  SetLayoutMenuItems(true);
  ArrangeEditor800(true);
}

void EditorWindow::Felbonts2Click() {
  if (!SwitchLayout(ctx_, LayoutMode::Layout1024x768)) return;
  SetLayoutMenuItems(false);
  ArrangeEditor1024(true);
}

void EditorWindow::UpdateEditorScrollBar() {
  if (!cds.IsOpen()) return;
  const std::optional<bool> offered = ScrollBarOffered(ctx_.state.LayoutMode, cds.RecordCount());
  if (!offered) return;
  // The view still hides an offered bar when nothing is left to scroll.
  racs->setVerticalScrollBarPolicy(*offered ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

}  // namespace lumora
