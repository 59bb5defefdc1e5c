/*
 * Lets the user pick a source and a target rate and passes them to the target's ChangeFrameRate.
 * cb1 is filled once from kFpsChoices. cb1Change rebuilds cb2 from it, leaving out the source
 * rate. Each activation clears both choices and the gauge. The window closes only after a
 * conversion succeeds, and the result's message is shown either way.
 */
#include "timing/frame_rate_window.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "subtitle/frame_rate.h"
#include "ui/app_context.h"
#include "ui/message_window.h"
#include "ui/qt_text.h"
#include "ui/widget_factory.h"

namespace lumora {

FrameRateWindow::FrameRateWindow(AppContext& context) : Form(context, kObjectName, "Fps átváltása") {
  Label1 = MakeLabel(this, "Label1", "Adja meg, hogy milyen FPS-ről milyen FPS-re akar áttérni:");
  Label1->move(12, 12);
  QStringList rates;
  for (std::string_view rate : kFpsChoices) rates << ToQt(rate);
  cb1 = Placed(MakeCombo(this, "cb1", rates), {12, 40, 120, 26});
  auto* arrow = MakeLabel(this, "Lnyil", "→");
  arrow->move(148, 44);
  cb2 = Placed(MakeCombo(this, "cb2", {}), {176, 40, 120, 26});
  FPSszazalek = Placed(Named(new QProgressBar(this), "FPSszazalek"), {12, 78, 376, 16});
  FPSszazalek->setRange(0, 100);
  Button1 = Placed(MakeButton(this, "Button1", "Végrehajt"), {12, 104, 120, 30});
  Button2 = Placed(MakeButton(this, "Button2", "<<< Vissza"), {268, 104, 120, 30});
  SetFixedClientSize(400, 146);
  CentreOnScreen();
  connect(cb1, &QComboBox::activated, this, &FrameRateWindow::cb1Change);
  // A list with nothing chosen opens on its first item, highlighted: the keys move from where
  // the user sees the cursor.
  for (QComboBox* rates : {cb1, cb2}) rates->view()->installEventFilter(this);
  connect(Button1, &QPushButton::clicked, this, &FrameRateWindow::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &Form::Close);
  EnableKeyPreview();
}

// Only the open list's highlight moves to the first item; the combo's own choice stays at -1 until
// the user picks.
bool FrameRateWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    for (QComboBox* rates : {cb1, cb2}) {
      if (watched == rates->view() && rates->currentIndex() < 0 && rates->count() > 0) {
        rates->view()->setCurrentIndex(rates->model()->index(0, rates->modelColumn()));
      }
    }
  }
  return Form::eventFilter(watched, event);
}

bool FrameRateWindow::FormKeyPreview(QWidget*, QKeyEvent* event) {
  // Escape leaves as "<<< Vissza" does; an open rate list takes it first.
  if (event->key() != Qt::Key_Escape) return false;
  Close();
  return true;
}

void FrameRateWindow::FormActivate() {
  // With no choice in cb1 its text is empty, so pressing "Végrehajt" before choosing gets the
  // rate-choice message and changes nothing.
  cb1->setCurrentIndex(-1);
  cb2->clear();
  FPSszazalek->setValue(0);
}

void FrameRateWindow::cb1Change() {
  cb2->clear();
  for (int i = 0; i < cb1->count(); ++i) {
    if (cb1->itemText(i) != cb1->currentText()) cb2->addItem(cb1->itemText(i));
  }
  // The first remaining rate is chosen at once, so after any cb1 choice both lists name a rate,
  // and the two rates differ.
  cb2->setCurrentIndex(0);
}

void FrameRateWindow::Button1Click() {
  const auto progress = [this](int gauge) {
    FPSszazalek->setValue(gauge);
    FPSszazalek->repaint();
  };
  const FrameRateChangeResult result =
      target_->ChangeFrameRate(ToStd(cb1->currentText()), ToStd(cb2->currentText()), progress);
  // The message is shown whether or not the window closed.
  if (result.converted) Close();
  ctx_.messages->ShowMessage(result.message);
}

}  // namespace lumora
