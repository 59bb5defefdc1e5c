#pragma once
// The shared message window: every message, warning, error and question of the program. It only
// asks: a question returns the button pressed, and the caller acts on it.
#include <QFlags>

#include "subtitle/message.h"
#include "ui/form.h"

class QLabel;
class QPushButton;

namespace lumora {

/// The buttons a message shows: OK for a message, Igen and Nem for a question, and Mégse for a
/// question about unsaved work.
enum class MessageButton { Ok = 0x1, Yes = 0x2, No = 0x4, Cancel = 0x8 };
Q_DECLARE_FLAGS(MessageButtons, MessageButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MessageButtons)

/// The button that closed the message window. Escape and the close box give the window's way
/// back: Mégse where it is shown, else Nem, else OK.
enum class MessageAnswer { Ok, Yes, No, Cancel };

class MessageWindow : public Form {
  Q_OBJECT

 public:
  /// The object name the window is found by.
  static constexpr const char* kObjectName = "TKiszoveg";

  explicit MessageWindow(AppContext& context);

  /// Fills the window, shows it modally and returns the button that closed it.
  MessageAnswer ShowMessageBox(const QString& caption, MessageKind kind, const QString& line1, MessageButtons buttons,
                               const QString& line2);
  /// A plain message with the OK button only.
  void ShowMessage(const Message& message);
  /// A question with "Igen" and "Nem": true only for "Igen".
  bool AskYesNo(const QString& caption, const QString& line1, const QString& line2);
  /// Whether to save work before it is left: "Igen", "Nem" or "Mégse". Only "Nem" gives the work up.
  MessageAnswer AskSaveFirst(const QString& caption, const QString& line1, const QString& line2);
  /// A question from the core with "Igen" and "Mégse": true only for "Igen".
  bool Confirm(const Message& question);

 protected:
  bool FormKeyPreview(QWidget* target, QKeyEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* szoveg;
  QLabel* szoveg2;
  QLabel* InfoI;
  QLabel* KerdesI;
  QLabel* HibaI;
  QPushButton* Bok;
  QPushButton* Bigen;
  QPushButton* Bmegse;
  QPushButton* cancelButton_;

  void Answer(MessageAnswer answer);
  MessageAnswer WayBack() const;
  bool HandleKey(QKeyEvent* event);

  MessageAnswer answer_ = MessageAnswer::Ok;
};

}  // namespace lumora
