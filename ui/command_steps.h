#pragma once
// Where one command of the user ends and the next begins, for a window's undo history: what a
// key or click changed becomes one step once the event's handlers have run, and changes still
// open when the next key or click comes (made meanwhile by another window, a modal one) are
// closed before it, as a step of their own.
#include <QEvent>
#include <QObject>
#include <functional>

namespace lumora {

class CommandSteps {
 public:
  /// endSteps(typing) closes the window's open steps; typing: the event was a key of the text
  /// whose typing counts as one step per row.
  CommandSteps(QObject& owner, std::function<void(bool typing)> endSteps)
      : owner_(owner), endSteps_(std::move(endSteps)) {}

  /// Every event of the window's controls passes here; inTypedText: the control is the text
  /// whose typing counts as one step per row (only its keys are typing, not its clicks). A
  /// modifier key alone (Shift for a capital letter) is no command.
  void Observe(const QEvent& event, bool inTypedText);

 private:
  QObject& owner_;
  std::function<void(bool)> endSteps_;
  bool endPending_ = false;
};

}  // namespace lumora
