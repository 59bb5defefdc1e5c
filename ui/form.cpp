#include "ui/form.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include "ui/app_context.h"
#include "ui/reading_order.h"
#include "ui/window_placement.h"

namespace lumora {

Form::Form(AppContext& context, const char* name, const QString& caption) : QWidget(nullptr), ctx_(context) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(caption);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void Form::Show() {
  if (!isVisible()) show();
  activateWindow();
  FormActivate();
}

void Form::ShowModal() { ctx_.modal.RunModal(*this); }

void Form::ShowBeside(QWidget& owner) {
  if (parentWidget() != &owner) setParent(&owner, windowFlags());
  Show();
}

void Form::ReleaseOwner() {
  if (parentWidget()) setParent(nullptr, windowFlags());
}

void Form::SetFixedClientSize(int width, int height) { setFixedSize(width, height); }

bool Form::IsFramed() const { return frameGeometry() != geometry(); }

QSize Form::FramedSize() const {
  if (IsFramed()) return frameGeometry().size();
  const QMargins& frame = ctx_.frameMargins;
  return size() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

void Form::MoveFrameTo(const QPoint& topLeft) {
  // Until the window manager has framed a window, a position places its client area.
  move(IsFramed() ? topLeft : topLeft + QPoint(ctx_.frameMargins.left(), ctx_.frameMargins.top()));
}

void Form::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // A window is moved when the window manager frames it: remember the frame, so that windows not
  // yet framed can be placed with their frame inside the screen.
  if (isVisible() && IsFramed()) {
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    ctx_.frameMargins = QMargins(client.left() - frame.left(), client.top() - frame.top(),
                                 frame.right() - client.right(), frame.bottom() - client.bottom());
    // A frame larger than the one guessed before framing can push the window over the screen's
    // edge: every window lies wholly on the screen, its title bar first.
    const QRect area = ctx_.screen.AvailableArea();
    if (!area.contains(frame)) {
      const QPoint inside = PullInside(frame, area);
      if (inside != frame.topLeft()) move(inside);
    }
  }
}

void Form::CentreOnScreen() {
  const QSize screen = ctx_.screen.ScreenSize();
  const QRect centred(QPoint((screen.width() - width()) / 2, (screen.height() - height()) / 2), FramedSize());
  MoveFrameTo(PullInside(centred, ctx_.screen.AvailableArea()));
}

void Form::CentreOver(const QWidget* owner) {
  if (owner == nullptr || owner == this || !owner->isVisible()) {
    CentreOnScreen();
    return;
  }
  const QSize framed = FramedSize();
  const QPoint centre = owner->frameGeometry().center();
  const QRect centred(centre - QPoint(framed.width() / 2, framed.height() / 2), framed);
  MoveFrameTo(PullInside(centred, ctx_.screen.AvailableArea()));
}

void Form::UseCloseBoxOnly() {
  setWindowFlags((windowFlags() & Qt::WindowStaysOnTopHint) | Qt::Dialog | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void Form::SetTranslucent(bool on) { setWindowOpacity(on ? 210.0 / 255.0 : 1.0); }

void Form::EnableKeyPreview() {
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  UpdateTabOrder();
}

void Form::PutLastInTabOrder(std::vector<QWidget*> leaving) {
  lastInTabOrder_ = std::move(leaving);
  UpdateTabOrder();
}

void Form::UpdateTabOrder() {
  std::vector<QWidget*> order = ReadingTabOrder(*this);
  const auto isLast = [this](QWidget* w) {
    return std::find(lastInTabOrder_.begin(), lastInTabOrder_.end(), w) != lastInTabOrder_.end();
  };
  order.erase(std::remove_if(order.begin(), order.end(), isLast), order.end());
  order.insert(order.end(), lastInTabOrder_.begin(), lastInTabOrder_.end());
  tabOrder_.assign(order.begin(), order.end());
}

void Form::QueueTabOrder() {
  if (tabOrderQueued_) return;
  tabOrderQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    tabOrderQueued_ = false;
    UpdateTabOrder();
  });
}

bool Form::focusNextPrevChild(bool next) {
  // The control the key came to; the window's own record lags while another window is active.
  QWidget* current = QApplication::focusWidget();
  if (!current || current->window() != this) current = focusWidget();
  const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), current);
  if (tabOrder_.empty() || at == tabOrder_.end()) return QWidget::focusNextPrevChild(next);
  const std::size_t count = tabOrder_.size();
  std::size_t i = static_cast<std::size_t>(at - tabOrder_.begin());
  for (std::size_t step = 1; step < count; ++step) {
    i = next ? (i + 1) % count : (i + count - 1) % count;
    QWidget* candidate = tabOrder_[i];
    if (candidate && TabMayStopAt(*candidate, *this)) {
      candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return true;
}

bool Form::LeavesHistoryKeyToWindow(QObject* watched, const QKeyEvent& key) {
  const QKeyCombination pressed = key.keyCombination();
  const bool undo = pressed == QKeyCombination(Qt::ControlModifier, Qt::Key_Z);
  const bool redo = pressed == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
                    pressed == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
  if (!undo && !redo) return false;
  if (const auto* line = qobject_cast<QLineEdit*>(watched)) {
    return undo ? !line->isUndoAvailable() : !line->isRedoAvailable();
  }
  if (const auto* text = qobject_cast<QTextEdit*>(watched)) return !text->isUndoRedoEnabled();
  return false;
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::Resize: QueueTabOrder(); break;
    default: break;
  }
  // Not taking the shortcut's override lets the window's own shortcut have the key.
  if (event->type() == QEvent::ShortcutOverride && LeavesHistoryKeyToWindow(watched, *static_cast<QKeyEvent*>(event))) {
    return true;
  }
  // An open menu, pop-up or combo-box list is a window of its own and takes its keys first:
  // Escape there closes only it.
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() && !QApplication::activePopupWidget() &&
      static_cast<QWidget*>(watched)->window() == this) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Tab and Shift+Tab move the focus in every window, whatever a control's key rules say.
    const bool tab = (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                     !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!tab && FormKeyPreview(static_cast<QWidget*>(watched), key)) return true;
    if (PressesFocusedButton(watched, *key)) return true;
  }
  return QWidget::eventFilter(watched, event);
}

bool Form::PressesFocusedButton(QObject* watched, const QKeyEvent& key) {
  // Enter presses a focused button as Space does, so the Enter chains of the fields end in a press.
  if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
  auto* button = qobject_cast<QPushButton*>(watched);
  if (!button || !button->hasFocus() || !button->isEnabled()) return false;
  if (!key.isAutoRepeat()) button->click();
  return true;
}

void Form::closeEvent(QCloseEvent* event) {
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
  emit Closed();
}

}  // namespace lumora
