/*
 * Builds and runs the program's one message window. It shows a caption, one or two text lines, one
 * of three icons, and either an OK button or Igen/Nem buttons, and its width follows the longer
 * line. A question's outcome goes through the shared state: Ask stores a pending word in
 * DialogAnswer and the modal show waits, while the Igen and Nem handlers turn that word into an
 * answer, run the overwrite or save-on-close action, or leave nemmentett. MessagesMuted and the
 * mentes3 word silence messages while the save started from the closing question runs, and
 * mutedSaveRunning_ keeps answers given in between from lifting that silence.
 */
#include "ui/TKiszoveg.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "ui/app_context.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"

namespace lumora {

namespace {

// Every message has this fixed height; the width grows with the text, starting from kMinWidth.
constexpr int kHeight = 135;
constexpr int kMinWidth = 330;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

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

TKiszoveg::TKiszoveg(AppContext& context) : Form(context, "TKiszoveg", QString()) {
  // Stays on top and has no close box: the user leaves it through its buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(31, 106, 152));
  colours.setColor(QPalette::WindowText, Qt::white);
  setPalette(colours);
  setAutoFillBackground(true);

  InfoI = IconLabel(this, "InfoI", MessageIcon::Info);
  KerdesI = IconLabel(this, "KerdesI", MessageIcon::Question);
  HibaI = IconLabel(this, "HibaI", MessageIcon::Error);
  szoveg = new QLabel(this);
  szoveg->setObjectName("szoveg");
  szoveg->move(68, 20);
  szoveg2 = new QLabel(this);
  szoveg2->setObjectName("szoveg2");
  szoveg2->move(68, 36);
  Bok = Button(this, "Bok", "OK", 72, 74);
  Bigen = Button(this, "Bigen", "Igen", 68, 66);
  Bmegse = Button(this, "Bmegse", "Nem", 160, 66);
  connect(Bok, &QPushButton::clicked, this, &TKiszoveg::BokClick);
  connect(Bigen, &QPushButton::clicked, this, &TKiszoveg::BigenClick);
  connect(Bmegse, &QPushButton::clicked, this, &TKiszoveg::BmegseClick);
  setFixedSize(kMinWidth, kHeight);
  EnableKeyPreview();
}

void TKiszoveg::ShowMessageBox(const QString& caption, MessageKind kind, const QString& line1, MessageButtons buttons,
                               const QString& line2) {
  const bool showOk = buttons.testFlag(MessageButton::Ok);
  const bool showYes = buttons.testFlag(MessageButton::Yes);
  const bool showNo = buttons.testFlag(MessageButton::No);
  setWindowTitle(caption);
  szoveg->setText(line1);
  szoveg->adjustSize();
  szoveg2->setText(line2);
  szoveg2->adjustSize();

  // The label is chosen by character count, the width by that label's pixel width.
  const QLabel* widest = line1.size() > line2.size() ? szoveg : szoveg2;
  // The 100 pixels leave room for the icon column at the left and a margin. Example: a 300-pixel
  // line gives 400, and a 200-pixel line gives 300, which is raised to 330.
  const int width = std::max(widest->fontMetrics().horizontalAdvance(widest->text()) + 100, kMinWidth);
  setFixedSize(width, kHeight);

  Bok->setVisible(showOk);
  Bigen->setVisible(showYes);
  Bmegse->setVisible(showNo);
  // A lone OK button is centred, so at width 400 it moves to x 162; otherwise it keeps its place.
  if (showOk && !showYes && !showNo) Bok->move((width - kButtonWidth) / 2, Bok->y());

  // A single line sits at y 20; with two lines the first starts at 18 so the second fits at 36.
  if (line2.isEmpty()) {
    szoveg->move(68, 20);
  } else {
    szoveg->move(68, 18);
    szoveg2->move(68, 36);
  }

  InfoI->setVisible(kind == MessageKind::info);
  KerdesI->setVisible(kind == MessageKind::kerdes);
  HibaI->setVisible(kind == MessageKind::hiba);
  // The question buttons are put back at their fixed places on every show.
  Bigen->move(68, Bigen->y());
  Bmegse->move(160, Bmegse->y());

  AppState& state = ctx_.state;
  // The overwrite question of the file-name window is asked even during the muted save, so an
  // existing file is never replaced without the user's word.
  const bool overwriteQuestion = state.DialogAnswer == DialogAnswer::felulir && showYes;
  // Muted while the save from the closing question is under way (mentes3) or while that save has
  // muted messages.
  bool muted = state.DialogAnswer == DialogAnswer::mentes3 || state.MessagesMuted;
  // A failure of the muted save is shown, and ends the muting: the user must learn that the work
  // was not saved.
  if (muted && mutedSaveRunning_ && kind == MessageKind::hiba) {
    EndMuting();
    muted = false;
  }
  // A muted message returns at once without showing, and a muted question then leaves its pending
  // word in DialogAnswer, so Ask returns that word.
  if (muted && !overwriteQuestion) return;
  CentreOnScreen();
  ShowModal();
}

void TKiszoveg::ShowMessage(const Message& message) {
  ShowMessageBox(ToQt(message.caption), message.kind, ToQt(message.line1), MessageButton::Ok, ToQt(message.line2));
}

DialogAnswer TKiszoveg::Ask(DialogAnswer pendingWord, const QString& caption, const QString& line1,
                            const QString& line2) {
  // The pending word tells the Igen and Nem handlers which question they answer; they overwrite it
  // before closing the window.
  ctx_.state.DialogAnswer = pendingWord;
  ShowMessageBox(caption, MessageKind::kerdes, line1, MessageButton::Yes | MessageButton::No, line2);
  return ctx_.state.DialogAnswer;
}

void TKiszoveg::BokClick() { Close(); }

void TKiszoveg::EndMuting() {
  ctx_.state.MessagesMuted = false;
  if (ctx_.state.DialogAnswer == DialogAnswer::mentes3) ctx_.state.DialogAnswer = DialogAnswer::None;
}

// Answering lifts the muting, except while the muted save runs, so an overwrite question answered
// during that save leaves the save's other messages silent.
void TKiszoveg::EndAnswer() {
  if (!mutedSaveRunning_) ctx_.state.MessagesMuted = false;
}

void TKiszoveg::BigenClick() {
  EndAnswer();
  DialogAnswer& answer = ctx_.state.DialogAnswer;
  // semmit is the plain question, and Igen makes it igen.
  if (answer == DialogAnswer::semmit) answer = DialogAnswer::igen;
  if (answer == DialogAnswer::felulir) {
    answer = DialogAnswer::igen;
    if (overwriteAccepted_) overwriteAccepted_();
  }
  // Only for the closing question's word. The window is closed before the save, so this path
  // returns without a second Close.
  if (answer == DialogAnswer::mentes2) {
    answer = DialogAnswer::mentes3;
    ctx_.state.MessagesMuted = true;
    // The question goes away before the save starts, so the file-name window is not covered.
    Close();
    mutedSaveRunning_ = true;
    // With no action set, saved is false and the answer becomes nemmentett.
    const bool saved = saveOnClose_ && saveOnClose_();
    mutedSaveRunning_ = false;
    // The save is over: later messages and questions are shown again.
    EndMuting();
    // Otherwise DialogAnswer keeps what the save's own questions left in it, or None once
    // EndMuting has cleared mentes3.
    if (!saved) ctx_.state.DialogAnswer = DialogAnswer::nemmentett;
    return;
  }
  if (answer == DialogAnswer::felbontas || answer == DialogAnswer::forditasMentes ||
      answer == DialogAnswer::helyreallitas) {
    answer = DialogAnswer::igen;
  }
  Close();
}

void TKiszoveg::BmegseClick() {
  EndAnswer();
  DialogAnswer& answer = ctx_.state.DialogAnswer;
  // Nem turns each of these pending words into nem; mentes2 and any other word are left as they
  // are.
  if (answer == DialogAnswer::semmit || answer == DialogAnswer::felulir || answer == DialogAnswer::felbontas ||
      answer == DialogAnswer::forditasMentes || answer == DialogAnswer::helyreallitas) {
    answer = DialogAnswer::nem;
  }
  Close();
}

// Enter presses the shown affirmative button, Igen before OK, and Escape presses only Nem. Both
// keys are consumed even when no button is pressed, so Escape never closes an OK-only message.
bool TKiszoveg::HandleKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (!Bigen->isHidden()) {
      Bigen->click();
    } else if (!Bok->isHidden()) {
      Bok->click();
    }
    return true;
  }
  if (event->key() == Qt::Key_Escape) {
    if (!Bmegse->isHidden()) Bmegse->click();
    return true;
  }
  return false;
}

// Keys caught by the window's preview and keys sent to the window itself take the same path; any
// other key goes on as usual.
bool TKiszoveg::FormKeyPreview(QWidget*, QKeyEvent* event) { return HandleKey(event); }

void TKiszoveg::keyPressEvent(QKeyEvent* event) {
  if (!HandleKey(event)) Form::keyPressEvent(event);
}

}  // namespace lumora
