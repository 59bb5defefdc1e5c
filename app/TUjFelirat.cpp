/*
 * A two-choice window for a new subtitle: either timing button closes it and starts the editor in
 * seconds or frames, while "Vissza" or Escape sets the route to be2, closes it and shows the main
 * menu again. Any other close sets the route to ki, unless the editor is starting or be2 was
 * already set. Use must run before any button is pressed, because both clicks dereference the
 * pointers it stores.
 */
#include "app/TUjFelirat.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QRadioButton>

#include "app/TFoForm.h"
#include "editor/TFelirat.h"
#include "subtitle/timing_mode.h"
#include "ui/app_context.h"
#include "ui/qt_text.h"
#include "ui/widget_factory.h"

namespace lumora {

TUjFelirat::TUjFelirat(AppContext& context) : Form(context, kObjectName, "Új felirat készítése") {
  Label1 = MakeLabel(this, "Label1", "Válasszon egyet:");
  Label1->move(16, 16);
  Button1 = Placed(MakeButton(this, "Button1", "Másodperc alapú (.srt)"), {16, 56, 210, 32});
  Button2 = Placed(MakeButton(this, "Button2", "Képkocka alapján (.sub)"), {249, 56, 210, 32});
  Button3 = Placed(MakeButton(this, "Button3", "Vissza"), {182, 108, 110, 30});
  SetFixedClientSize(475, 155);
  CentreOnScreen();
  connect(Button1, &QPushButton::clicked, this, &TUjFelirat::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TUjFelirat::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TUjFelirat::Button3Click);
  // Key preview lets FormKeyPreview see Escape whichever of the buttons has focus.
  EnableKeyPreview();
}

void TUjFelirat::Use(TFelirat& editor, TFoForm& mainMenu) {
  editor_ = &editor;
  mainMenu_ = &mainMenu;
}

void TUjFelirat::StartEditor(TimingMode mode) {
  // This window closes to make way for the editor, which alone decides the route from here on.
  startingEditor_ = true;
  Close();
  // The flag is cleared before StartNew, so if the window is later closed some other way,
  // FormClose handles that close normally.
  startingEditor_ = false;
  editor_->StartNew(mode);
}

void TUjFelirat::Button1Click() { StartEditor(TimingMode::Time); }

void TUjFelirat::Button2Click() { StartEditor(TimingMode::Frame); }

void TUjFelirat::Button3Click() {
  // Set before Close so that FormClose finds be2 and does not overwrite it with ki.
  ctx_.state.RouteState = RouteState::be2;
  Close();
  mainMenu_->Show();
}

void TUjFelirat::FormClose() {
  if (!startingEditor_ && ctx_.state.RouteState != RouteState::be2) ctx_.state.RouteState = RouteState::ki;
}

// Escape is consumed and acts as "Vissza"; every other key returns false and goes on to the
// focused widget.
bool TUjFelirat::FormKeyPreview(QWidget*, QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return false;
  Button3Click();
  return true;
}

}  // namespace lumora
