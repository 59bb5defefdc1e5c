/*
 * A two-choice window for a new subtitle: either timing button closes it and starts the editor in
 * seconds or frames. Otherwise its closing is reported through Left, as Back after "Vissza" or
 * Escape, and as Quit for any other close. The main menu listens to Left and either shows again or
 * ends the program. Use must run before a timing button is pressed, since StartEditor dereferences
 * the editor.
 */
#include "app/new_subtitle_window.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QRadioButton>

#include "app/main_menu_window.h"
#include "editor/editor_window.h"
#include "subtitle/timing_mode.h"
#include "ui/app_context.h"
#include "ui/qt_text.h"
#include "ui/widget_factory.h"

namespace lumora {

NewSubtitleWindow::NewSubtitleWindow(AppContext& context) : Form(context, kObjectName, "Új felirat készítése") {
  Label1 = MakeLabel(this, "Label1", "Válasszon egyet:");
  Label1->move(16, 16);
  Button1 = Placed(MakeButton(this, "Button1", "Másodperc alapú (.srt)"), {16, 56, 210, 32});
  Button2 = Placed(MakeButton(this, "Button2", "Képkocka alapján (.sub)"), {249, 56, 210, 32});
  Button3 = Placed(MakeButton(this, "Button3", "Vissza"), {182, 108, 110, 30});
  SetFixedClientSize(475, 155);
  CentreOnScreen();
  connect(Button1, &QPushButton::clicked, this, &NewSubtitleWindow::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &NewSubtitleWindow::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &NewSubtitleWindow::Button3Click);
  EnableKeyPreview();
}

void NewSubtitleWindow::StartEditor(TimingMode mode) {
  // This window closes to make way for the editor, which alone decides the route from here on.
  startingEditor_ = true;
  Close();
  // The flag is cleared before StartNew, so if the window is later closed some other way, it
  // reports Left again.
  startingEditor_ = false;
  editor_->StartNew(mode);
}

void NewSubtitleWindow::Button1Click() { StartEditor(TimingMode::Time); }

void NewSubtitleWindow::Button2Click() { StartEditor(TimingMode::Frame); }

void NewSubtitleWindow::Button3Click() {
  // Set before Close so that FormClose reports Back; a close from the title bar leaves the default
  // Quit.
  leaving_ = Leaving::Back;
  Close();
}

void NewSubtitleWindow::FormClose() {
  // The exchange resets leaving_ to Quit after each close, so a Back does not carry over to the
  // next one.
  const Leaving how = std::exchange(leaving_, Leaving::Quit);
  // No Left while the editor is starting, so the main menu stays hidden.
  if (!startingEditor_) emit Left(how);
}

bool NewSubtitleWindow::FormKeyPreview(QWidget*, QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return false;
  Button3Click();
  return true;
}

}  // namespace lumora
