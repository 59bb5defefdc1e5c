/*
 * Asks before switching the program's arrangement between 800x600 and 1024x768, and records the
 * choice in the shared state only when the user agrees.
 */
#include "ui/layout_switch.h"

#include "ui/message_window.h"

namespace lumora {

bool SwitchLayout(AppContext& context, LayoutMode target) {
  const bool to1024 = target == LayoutMode::Layout1024x768;
  const QSize screen = context.screen.ScreenSize();
  // A side at or below 800 or 600 refuses the larger arrangement: 1024 x 600 is refused because of
  // its height. The smaller one needs no check.
  if (to1024 && (screen.width() <= 800 || screen.height() <= 600)) {
    context.messages->ShowMessageBox("Felbontás átállítása!", MessageKind::info,
                                     "Túl kicsi a képernyő felbontása ahhoz,", MessageButton::Ok,
                                     "hogy átállítsam a program felbontását!");
    return false;
  }
  const QString question = to1024 ? "Biztos át akar térni a 1024x768-as programbéli felbontásra?"
                                  : "Biztos át akar térni a 800x600-as programbéli felbontásra?";
  if (!context.messages->AskYesNo("Felbontás átállítása!", question, QString())) return false;
  // The program's mode changes only after a yes.
  context.state.LayoutMode = target;
  return true;
}

}  // namespace lumora
