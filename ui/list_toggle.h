#pragma once
// A check box or push button that shows a list window while it is down ("Minőség", "Hibák").
// Pressed again from the keyboard while the list is shown, it brings the list forward and gives
// it the focus instead of closing it: a keyboard user who went from the list to a row gets back
// to the list with the same key. A mouse click still closes it, as the list stands in view.
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace lumora {

template <class Button>
class ListToggle : public Button {
 public:
  using Button::Button;
  void SetList(QWidget* list) { list_ = list; }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    byMouse_ = true;
    Button::mouseReleaseEvent(event);
    byMouse_ = false;
  }
  void nextCheckState() override {
    if (!byMouse_ && this->isChecked() && list_ && list_->isVisible()) {
      list_->raise();
      list_->activateWindow();
      return;
    }
    Button::nextCheckState();
  }

 private:
  QPointer<QWidget> list_;
  bool byMouse_ = false;
};

}  // namespace lumora
