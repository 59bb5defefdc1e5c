/*
 * Runs the second window of the two-disc merge. Each activation takes the timing mode from the
 * files chosen in the file window, resets the start value to that mode's zero and clears the
 * result name. The name is set only through the file-name window, opened by "Tallozás" or by a
 * click on the field. "Érvényesít" checks the value with CheckDiscStartValue, closes without
 * reopening the file window, calls its Finish and hands a DiscMergeRequest to the callback. Use
 * must come before the window is shown, since the handlers dereference the pointers it sets.
 */
#include "discs/disc_merge_values_window.h"

#include <QEvent>
#include <QKeyEvent>

#include "discs/disc_files_window.h"
#include "subtitle/key_filters.h"
#include "ui/app_context.h"
#include "ui/file_name_window.h"
#include "ui/key_events.h"
#include "ui/message_window.h"
#include "ui/qt_text.h"
#include "ui/widget_factory.h"

namespace lumora {

DiscMergeValuesWindow::DiscMergeValuesWindow(AppContext& context)
    : Form(context, kObjectName, "Kezdő érték és a File nevének megadása") {
  UseCloseBoxOnly();
  Label1 = Placed(MakeLabel(this, "Label1", "A 2.cd kezdő értéke milyen értékkel szerepeljen az 1. cd-ben:"),
                  {8, 10, 564, 16});
  Label3 = Placed(MakeLabel(this, "Label3",
                            "(Ha pl. az 1.cd utolsó értéke:01:00:00,000 akkor a 2.cd kezdő értéke lehet: "
                            "01:00:01,000)"),
                  {8, 30, 564, 16});
  Edit2 = Placed(MakeEdit(this, "Edit2", 12), {8, 52, 110, 24});
  Edit2->setText("00:00:00,000");
  Label4 = Placed(MakeLabel(this, "Label4", "Kérem adja meg a keletkező file nevét:"), {8, 90, 564, 16});
  E2cdfilenev = Placed(MakeEdit(this, "E2cdfilenev"), {8, 110, 468, 24});
  // The name comes from the file-name window, which checks it; a click on the field opens it.
  ShowOnly(E2cdfilenev);
  E2cdfilenev->installEventFilter(this);
  Btalloz = Placed(MakeButton(this, "Btalloz", "Tallozás"), {484, 108, 88, 28});
  Button2 = Placed(MakeButton(this, "Button2", "<<< Vissza"), {8, 150, 120, 30});
  B2ervenyesit = Placed(MakeButton(this, "B2ervenyesit", "Érvényesít"), {452, 150, 120, 30});
  B2ervenyesit->setEnabled(false);
  Edit4 = MakeEdit(this, "Edit4");
  Edit4->hide();
  SetFixedClientSize(580, 188);
  CentreOnScreen();

  connect(Edit2, &QLineEdit::textChanged, this, &DiscMergeValuesWindow::Edit2Change);
  connect(E2cdfilenev, &QLineEdit::textChanged, this, &DiscMergeValuesWindow::Edit2Change);
  connect(Btalloz, &QPushButton::clicked, this, &DiscMergeValuesWindow::BtallozClick);
  connect(B2ervenyesit, &QPushButton::clicked, this, &DiscMergeValuesWindow::B2ervenyesitClick);
  connect(Button2, &QPushButton::clicked, this, &DiscMergeValuesWindow::Button2Click);
  EnableKeyPreview();
}

void DiscMergeValuesWindow::Use(DiscFilesWindow& filesWindow, FileNameWindow& nameWindow,
                                std::function<void(const DiscMergeRequest&)> mergeReady) {
  filesWindow_ = &filesWindow;
  nameWindow_ = &nameWindow;
  mergeReady_ = std::move(mergeReady);
}

// Time is the fallback when neither the files' lines nor their names give a mode, e.g. "a.srt"
// with "b.sub" when neither layout is recognised.
TimingMode DiscMergeValuesWindow::Mode() const { return mode_.value_or(TimingMode::Time); }

void DiscMergeValuesWindow::FormActivate() {
  // The mode of what the files hold: time-range blocks in ".sub" files take a time.
  mode_ = DiscFilesMode(ToStd(filesWindow_->FirstPath()), ToStd(filesWindow_->SecondPath()));
  Edit4->setText(mode_ ? ToQt(TimingModeText(*mode_)) : QString());
  E2cdfilenev->clear();
  B2ervenyesit->setEnabled(false);
  // The value resets on each activation, so a value typed for earlier files in another mode does
  // not carry over.
  Edit2->setText(ToQt(ZeroValue(Mode())));
  Edit2->setFocus();
  Edit2->selectAll();
}

bool DiscMergeValuesWindow::ValuesGiven() const { return !Edit2->text().isEmpty() && !E2cdfilenev->text().isEmpty(); }

void DiscMergeValuesWindow::Edit2Change() { B2ervenyesit->setEnabled(ValuesGiven()); }

void DiscMergeValuesWindow::BtallozClick() {
  // A cancelled browse leaves the field as it was; focus goes to the button only when both fields
  // are filled.
  if (const std::optional<std::string> path = nameWindow_->AskFileName(Mode(), ctx_.state.LastDirectory)) {
    E2cdfilenev->setText(ToQt(*path));
  }
  if (ValuesGiven()) {
    B2ervenyesit->setFocus();
  } else {
    Edit2->setFocus();
  }
}

void DiscMergeValuesWindow::B2ervenyesitClick() {
  const std::string target = ToStd(Edit2->text());
  const CheckResult check = CheckDiscStartValue(Mode(), target);
  if (!check) {
    ctx_.messages->ShowMessage(check.message);
    Edit2->setFocus();
    return;
  }
  const DiscMergeRequest request{ToStd(filesWindow_->FirstPath()), ToStd(filesWindow_->SecondPath()), target,
                                 ToStd(E2cdfilenev->text())};
  // completing_ is true only for this Close, so FormClose skips ShowAgain; the request is built
  // beforehand from the file window's paths.
  completing_ = true;
  Close();
  completing_ = false;
  filesWindow_->Finish();
  mergeReady_(request);
}

void DiscMergeValuesWindow::Button2Click() { Close(); }

void DiscMergeValuesWindow::FormClose() {
  if (completing_) return;
  // "<<< Vissza", Escape or the window manager's close: back to the file window, which starts afresh.
  filesWindow_->ShowAgain();
}

bool DiscMergeValuesWindow::FormKeyPreview(QWidget* target, QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Escape) {
    Button2Click();  // Escape goes back as "<<< Vissza" and the close box do
    return true;
  }
  // From here on, only keys aimed at the start-value field are filtered; every other widget gets
  // its keys unchanged.
  if (target != Edit2) return false;
  // Shift with an arrow is consumed in this field.
  if (IsShiftArrow(event)) return true;
  // Enter moves on to "Érvényesít" when both fields are filled, otherwise to the browse button.
  if (IsEnterKey(key)) {
    (ValuesGiven() ? B2ervenyesit : Btalloz)->setFocus();
    return true;
  }
  const char32_t typed = TypedCharacter(event);
  if (typed == 0) return false;
  // Returning true drops the key: a character the mode's filter rejects never reaches the field,
  // while keys with no character (typed 0) pass through.
  const bool accepted = Mode() == TimingMode::Time ? FilterTimeKey(typed) : FilterFrameKey(typed);
  return !accepted;
}

bool DiscMergeValuesWindow::eventFilter(QObject* watched, QEvent* event) {
  // The press is consumed, so no cursor is placed; the name field only shows, and it changes only
  // through BtallozClick.
  if (watched == E2cdfilenev && event->type() == QEvent::MouseButtonPress) {
    BtallozClick();
    return true;
  }
  return Form::eventFilter(watched, event);
}

}  // namespace lumora
