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
#include "ui/table_grid.h"

namespace lumora {

namespace {

struct Place {
  QWidget* widget;
  QRect rect;  // a zero size keeps the control's own size hint
};

void Apply(std::initializer_list<Place> places) {
  for (const Place& p : places) {
    if (p.rect.width() == 0) {
      p.widget->adjustSize();
      p.widget->move(p.rect.topLeft());
    } else {
      p.widget->setGeometry(p.rect);
    }
  }
}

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
  const auto at = [top](int x, int y, int w = 0, int h = 0) { return QRect(x, y + top, w, h); };
  SetPointSize({Lbeosztas, Lfps, Lmodositas, Lkereses}, 12);
  Apply({{ido, at(8, 6, 200, 16)},
         {Lfeliratnev, at(312, 10)},
         {Efilenev, at(408, 8, 206, 22)},
         {encodingLabel_, at(618, 10, 92, 18)},
         {Btallozas, at(712, 6, 84, 26)},
         {Fszazalek, at(810, 10, 159, 16)},
         {GbBeallitas, at(8, 48, 193, 153)},
         {GbTevekenyseg, at(8, 200, 193, 193)},
         {atlatszo, at(8, 400, 180, 20)},
         {Lugras, at(8, 422)},
         {Eugras, at(8, 440, 62, 24)},
         {Bugras, at(74, 440, 44, 24)},
         {Bvissza, at(56, 560, 150, 30)},
         {Bki, at(72, 640, 118, 30)},
         {racs, at(224, 32, 745, 487 + b)},
         {Belso, at(921, 10, 72, 22)},
         {Butolso, at(913, 519 + b, 80, 17)},  // low enough to end where the row group starts
         {Bvegelso, at(200, 260, 22, 24)},
         {RB1, at(224, 520 + b, 240, 16)},
         {RB12, at(784, 520 + b, 120, 16)},  // ends before "Utolsó sor"
         {GB1, at(224, 536 + b, 745, kContentHeight1024 - 536)},
         {discPanel_, at(224, 536 + b, 745, kContentHeight1024 - 536)}});
  discPanel_->Arrange(745);
  if (filmPanel_) {
    filmPanel_->Arrange(true, top);
    if (filmPanel_->IsShown()) {
      // The grid and the buttons at its edges give the player the top of the grid's place.
      racs->setGeometry(at(224, 288, 745, 231 + b));
      Belso->move(921, 272 + top);
      Bvegelso->move(200, 380 + b + top);
    }
  }
  Apply({{Lbeosztas, {8, 26, 0, 0}},
         {beosztas, {100, 24, 85, 24}},
         {Lfps, {8, 58, 0, 0}},
         {cbFps, {100, 56, 85, 24}},
         {BFPS, {8, 88, 177, 26}},
         {Batvaltas, {8, 118, 177, 26}},
         {Lmodositas, {8, 22, 0, 0}},
         {CbPM, {8, 48, 40, 24}},
         {Emodositas, {52, 48, 100, 24}},
         {Bmodok, {156, 48, 29, 24}},
         {Breszletes, {8, 78, 86, 26}},
         {Bszinkron, {99, 78, 86, 26}},
         {Lkereses, {8, 112, 0, 0}},
         {Ekereses, {8, 136, 144, 24}},
         {Bkeresok, {156, 136, 29, 24}},
         {BKreszletes, {8, 162, 177, 24}}});
  // The row's values, its text, the counter with the row's measures, and the check items.
  Apply({{Lkezdes, {10, 12, 0, 0}},         {kezdes, {62, 8, 100, 24}},     {Lbefejezes, {174, 12, 0, 0}},
         {befejezes, {240, 8, 100, 24}},    {Lkulonbseg, {352, 12, 0, 0}},  {kulonbseg, {420, 8, 100, 24}},
         {szoveg, {10, 36, 510, 80}},       {Label3, {10, 118, 0, 0}},      {sordarab, {96, 118, 110, 16}},
         {sorminoseg, {210, 118, 310, 16}}, {Cbtobb, {10, 134, 150, 18}},   {CB3sor, {166, 134, 140, 18}},
         {CbMinoseg, {312, 134, 90, 18}},   {Bertek, {535, 14, 202, 26}},   {Bmentes, {535, 44, 80, 26}},
         {BMMN, {619, 44, 118, 26}},        {Bbeszuras, {535, 76, 32, 26}}, {Belemoge, {571, 76, 32, 26}},
         {Btorles, {607, 76, 32, 26}},      {Bujra, {535, 106, 202, 24}},   {cburessor, {535, 132, 202, 18}}});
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
  const auto at = [top](int x, int y, int w = 0, int h = 0) { return QRect(x, y + top, w, h); };
  Apply({{ido, at(16, 2, 170, 16)},
         {Lfeliratnev, at(200, 10)},
         {Efilenev, at(296, 8, 206, 22)},
         {encodingLabel_, at(506, 10, 92, 18)},
         {Btallozas, at(600, 6, 84, 26)},
         {Fszazalek, at(620, 32, 120, 12)},
         {GbBeallitas, at(0, 48, 193, 113)},
         {GbTevekenyseg, at(0, 160, 193, 155)},
         {atlatszo, at(1, 328, 180, 20)},
         {Lugras, at(1, 350)},
         {Eugras, at(1, 368, 64, 24)},
         {Bugras, at(70, 368, 40, 24)},
         {Bki, at(24, 416, 84, 28)},
         {Bvissza, at(4, 472, 104, 28)},
         {racs, at(192, 48, 609 - dx, 273)},
         {Belso, at(736 - dx, 24, 66, 22)},
         {Butolso, at(724 - dx, 322, 78, 22)},
         {Bvegelso, at(458, 322, 22, 20)},
         {RB1, at(112, 344, 240, 16)},
         {RB12, at(672 - dx, 344, 130, 16)},
         {GB1, at(112, 360, 690 - dx, kContentHeight800 - 360)},
         {discPanel_, at(112, 360, 690 - dx, kContentHeight800 - 360)}});
  discPanel_->Arrange(690 - dx);
  if (filmPanel_) {
    filmPanel_->Arrange(false, top);
    // The player takes the left of the grid's place.
    if (filmPanel_->IsShown()) racs->setGeometry(at(456, 48, 345 - dx, 273));
  }
  Apply({{Lbeosztas, {6, 22, 0, 0}},
         {beosztas, {96, 18, 89, 22}},
         {Lfps, {6, 46, 0, 0}},
         {cbFps, {96, 42, 89, 22}},
         {BFPS, {6, 66, 181, 22}},
         {Batvaltas, {6, 88, 181, 22}},
         {Lmodositas, {6, 18, 0, 0}},
         {CbPM, {6, 38, 40, 22}},
         {Emodositas, {50, 38, 102, 22}},
         {Bmodok, {156, 38, 29, 22}},
         {Breszletes, {6, 64, 88, 22}},
         {Bszinkron, {97, 64, 90, 22}},
         {Lkereses, {6, 88, 0, 0}},
         {Ekereses, {6, 106, 146, 22}},
         {Bkeresok, {156, 106, 29, 22}},
         {BKreszletes, {6, 130, 181, 22}}});
  Apply({{Lkezdes, {8, 12, 0, 0}},
         {kezdes, {56, 8, 84, 22}},
         {Lbefejezes, {146, 12, 0, 0}},
         {befejezes, {212, 8, 84, 22}},
         {Lkulonbseg, {302, 12, 0, 0}},
         {kulonbseg, {370, 8, 100, 22}},
         {szoveg, {8, 34, 462 - dx, 84}},
         {Label3, {8, 121, 0, 0}},
         {sordarab, {84, 121, 94, 16}},
         {sorminoseg, {180, 121, 290 - dx, 16}},
         {Cbtobb, {8, 140, 144, 18}},
         {CB3sor, {156, 140, 132, 18}},
         {CbMinoseg, {292, 140, 90, 18}},
         {Bertek, {480 - dx, 14, 202, 26}},
         {Bmentes, {480 - dx, 44, 80, 26}},
         {BMMN, {564 - dx, 44, 118, 26}},
         {Bbeszuras, {480 - dx, 76, 32, 26}},
         {Belemoge, {516 - dx, 76, 32, 26}},
         {Btorles, {552 - dx, 76, 32, 26}},
         {Bujra, {480 - dx, 106, 202, 24}},
         {cburessor, {480 - dx, 134, 202, 18}}});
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
