/*
 * Splits the user's input into undo steps for a window. A press closes the steps still open at
 * once, and a release closes them after its own handlers have run.
 */
#include "ui/command_steps.h"

#include <QKeyEvent>
#include <QTimer>

namespace lumora {

void CommandSteps::Observe(const QEvent& event, bool inTypedText) {
  const QEvent::Type type = event.type();
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    switch (static_cast<const QKeyEvent&>(event).key()) {
      case Qt::Key_Shift:
      case Qt::Key_Control:
      case Qt::Key_Alt:
      case Qt::Key_AltGr:
      case Qt::Key_Meta:
      // A modifier alone changes nothing, so Shift before a capital letter does not split the
      // typing.
      case Qt::Key_CapsLock: return;
      default: break;
    }
  }
  const bool typing = inTypedText && (type == QEvent::KeyPress || type == QEvent::KeyRelease);
  if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
    endSteps_(typing);
  } else if ((type == QEvent::KeyRelease || type == QEvent::MouseButtonRelease) && !endPending_) {
    // After the handlers of this event have run, so that a whole command is one step.
    endPending_ = true;
    // endPending_ lets several releases before the queued call share that one call. The call is
    // dropped if the owner is destroyed first.
    QTimer::singleShot(0, &owner_, [this, typing] {
      endPending_ = false;
      endSteps_(typing);
    });
  }
}

}  // namespace lumora
