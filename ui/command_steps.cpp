#include "ui/command_steps.h"

#include <QTimer>

namespace lumora {

void CommandSteps::Observe(QEvent::Type type, bool inTypedText) {
  const bool typing = inTypedText && (type == QEvent::KeyPress || type == QEvent::KeyRelease);
  if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
    endSteps_(typing);
  } else if ((type == QEvent::KeyRelease || type == QEvent::MouseButtonRelease) && !endPending_) {
    // After the handlers of this event have run, so that a whole command is one step.
    endPending_ = true;
    QTimer::singleShot(0, &owner_, [this, typing] {
      endPending_ = false;
      endSteps_(typing);
    });
  }
}

}  // namespace lumora
