/*
 * Builds one fixed-height, always-on-top message window whose icons, two text lines and four
 * buttons are all made once and then reshaped by each ShowMessageBox call. That call sets the
 * title, text, width and which icon and buttons show, seeds answer_ with the Escape answer, shows
 * the window modally and returns answer_. Button clicks, Enter and Escape all end in Answer, which
 * stores the answer and closes the window. WayBack reads which buttons are hidden, so it only
 * gives the right answer after the buttons' visibility has been set for the current message.
 */
#include "ui/message_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "ui/app_context.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"

namespace lumora {

namespace {

constexpr int kHeight = 135;
constexpr int kMinWidth = 330;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// Igen, Nem and Mégse stand 92 pixels apart: a 75-pixel button and a 17-pixel gap.
constexpr int kYesLeft = 68;
constexpr int kNoLeft = 160;
constexpr int kCancelLeft = 252;

// Every icon label fills the same 65 x 65 top-left corner, the size MessageIconPixmap draws, so
// the three overlap and only one is shown at a time.
QLabel* IconLabel(QWidget* parent, const char* name, MessageIcon icon) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(0, 0, 65, 65);
  label->setPixmap(MessageIconPixmap(icon));
  return label;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int left, int top) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(left, top, kButtonWidth, kButtonHeight);
  return button;
}

}  // namespace

MessageWindow::MessageWindow(AppContext& context) : Form(context, kObjectName, QString()) {
  // Stays on top; its close box is the way back, as Escape is.
  setWindowFlag(Qt::WindowStaysOnTopHint);
  UseCloseBoxOnly();
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(31, 106, 152));
  colours.setColor(QPalette::WindowText, Qt::white);
  setPalette(colours);
  setAutoFillBackground(true);

  // All three icons exist from the start; ShowMessageBox shows only the one that matches the
  // message kind.
  InfoI = IconLabel(this, "InfoI", MessageIcon::Info);
  KerdesI = IconLabel(this, "KerdesI", MessageIcon::Question);
  HibaI = IconLabel(this, "HibaI", MessageIcon::Error);
  szoveg = new QLabel(this);
  szoveg->setObjectName("szoveg");
  szoveg->move(68, 20);
  szoveg2 = new QLabel(this);
  szoveg2->setObjectName("szoveg2");
  szoveg2->move(68, 36);
  // OK sits lower than the question buttons and is moved to the centre when it is the only button
  // shown.
  Bok = Button(this, "Bok", "OK", 72, 74);
  Bigen = Button(this, "Bigen", "Igen", kYesLeft, 66);
  Bmegse = Button(this, "Bmegse", "Nem", kNoLeft, 66);
  cancelButton_ = Button(this, "Bmegszakitas", "Mégse", kCancelLeft, 66);
  connect(Bok, &QPushButton::clicked, this, [this] { Answer(MessageAnswer::Ok); });
  connect(Bigen, &QPushButton::clicked, this, [this] { Answer(MessageAnswer::Yes); });
  connect(Bmegse, &QPushButton::clicked, this, [this] { Answer(MessageAnswer::No); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { Answer(MessageAnswer::Cancel); });
  // A starting size only; ShowMessageBox sets the size again for every message.
  setFixedSize(kMinWidth, kHeight);
  EnableKeyPreview();
}

MessageAnswer MessageWindow::ShowMessageBox(const QString& caption, MessageKind kind, const QString& line1,
                                            MessageButtons buttons, const QString& line2) {
  const bool showOk = buttons.testFlag(MessageButton::Ok);
  const bool showYes = buttons.testFlag(MessageButton::Yes);
  const bool showNo = buttons.testFlag(MessageButton::No);
  const bool showCancel = buttons.testFlag(MessageButton::Cancel);
  setWindowTitle(caption);
  szoveg->setText(line1);
  szoveg->adjustSize();
  szoveg2->setText(line2);
  szoveg2->adjustSize();

  // The label is chosen by character count, the width by that label's pixel width.
  const QLabel* widest = line1.size() > line2.size() ? szoveg : szoveg2;
  // A third button needs room for itself and a margin like the window's other edges.
  const int minWidth = showCancel && showNo ? kCancelLeft + kButtonWidth + 16 : kMinWidth;
  // The width leaves 100 pixels beside the text for the icon and margins: a 300-pixel line gives
  // 400; a 200-pixel line gives the minimum, 330, or 343 when Nem and Mégse both show (252 + 75 +
  // 16).
  const int width = std::max(widest->fontMetrics().horizontalAdvance(widest->text()) + 100, minWidth);
  setFixedSize(width, kHeight);

  Bok->setVisible(showOk);
  Bigen->setVisible(showYes);
  Bmegse->setVisible(showNo);
  cancelButton_->setVisible(showCancel);
  // A lone OK is centred: at width 330 it moves to (330 - 75) / 2 = 127.
  if (showOk && !showYes && !showNo && !showCancel) Bok->move((width - kButtonWidth) / 2, Bok->y());

  // One line sits at 20; with two, the first moves up to 18 and the second sits below it at 36.
  if (line2.isEmpty()) {
    szoveg->move(68, 20);
  } else {
    szoveg->move(68, 18);
    szoveg2->move(68, 36);
  }

  InfoI->setVisible(kind == MessageKind::info);
  KerdesI->setVisible(kind == MessageKind::kerdes);
  HibaI->setVisible(kind == MessageKind::hiba);
  Bigen->move(kYesLeft, Bigen->y());
  Bmegse->move(kNoLeft, Bmegse->y());
  // Mégse stands after the buttons shown before it.
  cancelButton_->move(showNo ? kCancelLeft : kNoLeft, cancelButton_->y());

  // A window closed by its close box answers as Escape would.
  answer_ = WayBack();
  // Over the window that asks, whatever the window manager would choose.
  CentreOver(QApplication::activeWindow());
  // answer_ is read once ShowModal returns, by then set by Answer or still the Escape answer set
  // above.
  ShowModal();
  return answer_;
}

void MessageWindow::ShowMessage(const Message& message) {
  ShowMessageBox(ToQt(message.caption), message.kind, ToQt(message.line1), MessageButton::Ok, ToQt(message.line2));
}

bool MessageWindow::AskYesNo(const QString& caption, const QString& line1, const QString& line2) {
  return ShowMessageBox(caption, MessageKind::kerdes, line1, MessageButton::Yes | MessageButton::No, line2) ==
         MessageAnswer::Yes;
}

MessageAnswer MessageWindow::AskSaveFirst(const QString& caption, const QString& line1, const QString& line2) {
  return ShowMessageBox(caption, MessageKind::kerdes, line1,
                        MessageButton::Yes | MessageButton::No | MessageButton::Cancel, line2);
}

// The core's own kind picks the icon; with Igen and Mégse only, Mégse moves to Nem's place and
// Escape answers Cancel.
bool MessageWindow::Confirm(const Message& question) {
  return ShowMessageBox(ToQt(question.caption), question.kind, ToQt(question.line1),
                        MessageButton::Yes | MessageButton::Cancel, ToQt(question.line2)) == MessageAnswer::Yes;
}

void MessageWindow::Answer(MessageAnswer answer) {
  answer_ = answer;
  Close();
}

// isHidden reflects setVisible even while the window is not yet shown, so this works before
// ShowModal.
MessageAnswer MessageWindow::WayBack() const {
  if (!cancelButton_->isHidden()) return MessageAnswer::Cancel;
  if (!Bmegse->isHidden()) return MessageAnswer::No;
  return MessageAnswer::Ok;
}

// Enter is always reported handled, even when no button is clicked, so the key goes no further;
// with no focused button, Igen is preferred over OK.
bool MessageWindow::HandleKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter presses the button that has the focus; the default answer only takes it otherwise.
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && focused->isVisible() && focused->hasFocus()) {
      // A held-down Enter's repeats do not click the focused button again.
      if (!event->isAutoRepeat()) focused->click();
    } else if (!Bigen->isHidden()) {
      Bigen->click();
    } else if (!Bok->isHidden()) {
      Bok->click();
    }
    return true;
  }
  if (event->key() == Qt::Key_Escape) {
    Answer(WayBack());
    return true;
  }
  return false;
}

bool MessageWindow::FormKeyPreview(QWidget*, QKeyEvent* event) { return HandleKey(event); }

void MessageWindow::keyPressEvent(QKeyEvent* event) {
  // Keys HandleKey does not use go on to Form's own handling.
  if (!HandleKey(event)) Form::keyPressEvent(event);
}

}  // namespace lumora
