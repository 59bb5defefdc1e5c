#pragma once
// The shared message window: every message, warning, error and yes/no question of the program.
#include <QFlags>
#include <functional>

#include "subtitle/message.h"
#include "ui/app_state.h"
#include "ui/form.h"

class QLabel;
class QPushButton;

namespace lumora {

/// The buttons a message shows: OK for a message, Igen and Nem for a question.
enum class MessageButton { Ok = 0x1, Yes = 0x2, No = 0x4 };
Q_DECLARE_FLAGS(MessageButtons, MessageButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MessageButtons)

class TKiszoveg : public Form {
  Q_OBJECT

 public:
  explicit TKiszoveg(AppContext& context);

  /// Fills the window and shows it modally, unless messages are muted. A question's answer is
  /// left in DialogAnswer.
  void ShowMessageBox(const QString& caption, MessageKind kind, const QString& line1, MessageButtons buttons,
                      const QString& line2);
  /// A plain message with the OK button only.
  void ShowMessage(const Message& message);
  /// A yes/no question: stores the pending word, asks, and returns DialogAnswer afterwards.
  DialogAnswer Ask(DialogAnswer pendingWord, const QString& caption, const QString& line1, const QString& line2);

  /// What "Igen" does for "felulir": close the file-name window.
  void SetOverwriteAcceptedAction(std::function<void()> action) { overwriteAccepted_ = std::move(action); }
  /// What "Igen" does for "mentes2": save the editor's subtitle, its messages muted; true when it
  /// was written. A failure or a cancelled name leaves DialogAnswer::nemmentett.
  void SetSaveOnCloseAction(std::function<bool()> action) { saveOnClose_ = std::move(action); }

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

  void BokClick();
  void BigenClick();
  void BmegseClick();
  void EndAnswer();
  void EndMuting();
  bool HandleKey(QKeyEvent* event);

  std::function<void()> overwriteAccepted_;
  std::function<bool()> saveOnClose_;
  // True while the save started by "Igen" to the closing question runs: its messages stay muted
  // even when the overwrite question is answered in between.
  bool mutedSaveRunning_ = false;
};

}  // namespace lumora
