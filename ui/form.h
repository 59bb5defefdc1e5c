#pragma once
// Base of every top-level window: shown once or modally, closed through one path that runs its
// closing hook, keys previewed before the focused control gets them, fixed sizes, translucency.
#include <QPointer>
#include <QWidget>
#include <vector>

namespace lumora {

struct AppContext;

class Form : public QWidget {
  Q_OBJECT

 public:
  Form(AppContext& context, const char* name, const QString& caption);

  /// Shows the window (without waiting) and runs its activation.
  void Show();
  /// Shows the window through the modal seam; returns when it has closed.
  void ShowModal();
  /// Shows the window without waiting, in front of `owner` and usable while `owner` is modal
  /// (a modal window blocks every window but its own).
  void ShowBeside(QWidget& owner);
  /// Lets go of the owner given to ShowBeside, so that the owner never destroys this window.
  void ReleaseOwner();
  /// While code moves rows itself (a BusyScope is open), row-change handlers do nothing.
  bool IsBusy() const { return busyDepth_ > 0; }
  /// Closes the window: the closing query may refuse; otherwise the closing hook runs and the
  /// window hides. Returns whether it closed.
  bool Close() { return close(); }

 signals:
  void Closed();

 protected:
  /// Runs each time the window is shown.
  virtual void FormActivate() {}
  /// Asked before every close; false keeps the window open (a save that the user wanted failed).
  virtual bool FormCloseQuery() { return true; }
  /// Runs for every way the window closes, before it hides.
  virtual void FormClose() {}
  /// Sees every key pressed in the window before the focused control; true swallows the key.
  virtual bool FormKeyPreview(QWidget* /*target*/, QKeyEvent* /*event*/) { return false; }

  /// The window's size with its frame: the real frame once shown, else the frame last seen.
  QSize FramedSize() const;
  /// Puts the window's frame (not only its client area) at `topLeft`, also before the window
  /// manager has framed it.
  void MoveFrameTo(const QPoint& topLeft);
  void SetFixedClientSize(int width, int height);
  void CentreOnScreen();
  /// Centres the window over another one that is shown (its frame), inside the screen; on the
  /// screen when there is none.
  void CentreOver(const QWidget* owner);
  /// Switches the window's translucency (opacity 210 of 255) on or off.
  void SetTranslucent(bool on);
  /// A small window with a close box only (no minimise or maximise); the close box does what
  /// the window's Escape does, through its closing hooks.
  void UseCloseBoxOnly();
  /// Routes the keys of every child control through FormKeyPreview, and keeps the Tab order in
  /// reading order as controls are shown, hidden and moved; call after building them.
  void EnableKeyPreview();
  /// The buttons that leave the window come last in the Tab order, wherever they stand.
  void PutLastInTabOrder(std::vector<QWidget*> leaving);

  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  /// Tab and Shift+Tab follow the window's reading order (Qt's own chain is not trusted with
  /// controls that hold children of their own, such as the grids).
  bool focusNextPrevChild(bool next) override;
  void moveEvent(QMoveEvent* event) override;

  AppContext& ctx_;

 private:
  friend class BusyScope;
  int busyDepth_ = 0;
  /// Puts the Tab order in reading order once the current event is handled (an arrangement moves
  /// many controls at once).
  void QueueTabOrder();
  bool tabOrderQueued_ = false;
  void UpdateTabOrder();
  std::vector<QPointer<QWidget>> tabOrder_;
  std::vector<QWidget*> lastInTabOrder_;
  bool IsFramed() const;
  static bool PressesFocusedButton(QObject* watched, const QKeyEvent& key);
  /// An undo or redo key in a text field with nothing of its own to take back or do again: the
  /// field lets it go, so the window's history gets it.
  static bool LeavesHistoryKeyToWindow(QObject* watched, const QKeyEvent& key);
};

}  // namespace lumora
