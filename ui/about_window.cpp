/*
 * Shows the about picture as the window's full background, with the program name and a few text
 * lines drawn over it and an OK button that closes the window. Escape on that button, or a click
 * released on the picture, also closes it.
 */
#include "ui/about_window.h"

#include <QKeyEvent>

#include "ui/pictures.h"
#include "ui/widget_factory.h"

namespace lumora {

namespace {
constexpr int kWidth = 594;
constexpr int kHeight = 508;
}  // namespace

AboutWindow::AboutWindow(AppContext& context) : Form(context, kObjectName, "Info") {
  PInfo = Placed(MakeLabel(this, "PInfo", QString()), {0, 0, kWidth, kHeight});
  PInfo->setPixmap(AboutPicture({kWidth, kHeight}));
  Label2 = MakeLabel(this, "Label2", "Lumora");
  QFont title("DejaVu Sans", 36, QFont::Bold);
  Label2->setFont(title);
  Label2->setGeometry(0, 60, kWidth, 70);
  Label2->setAlignment(Qt::AlignCenter);
  Label3 = Placed(MakeLabel(this, "Label3", "nevű programját használja."), {0, 134, kWidth, 24});
  Label3->setAlignment(Qt::AlignCenter);
  Label4 = MakeLabel(this, "Label4", "Verziószám: 3.20");
  Label4->move(40, 220);
  Label5 = MakeLabel(this, "Label5", "Készült: 2005");
  Label5->move(40, 246);
  // These labels get black text and no background of their own, so the picture shows through every
  // label.
  for (QLabel* label : {Label2, Label3, Label4, Label5}) {
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(colours);
    label->setAttribute(Qt::WA_TranslucentBackground);
  }
  // The button is centred near the bottom: x is (594 - 100) / 2 = 247 and y is 508 - 56 = 452.
  Button1 = Placed(MakeButton(this, "Button1", "OK"), {(kWidth - 100) / 2, kHeight - 56, 100, 30});
  SetFixedClientSize(kWidth, kHeight);
  CentreOnScreen();
  connect(Button1, &QPushButton::clicked, this, &Form::Close);
  EnableKeyPreview();
}

bool AboutWindow::FormKeyPreview(QWidget* target, QKeyEvent* event) {
  // Escape counts only while the OK button receives the key; keys for other targets pass on.
  if (target == Button1 && event->key() == Qt::Key_Escape) {
    Close();
    return true;
  }
  return false;
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == PInfo && event->type() == QEvent::MouseButtonRelease) {
    Close();
    return true;
  }
  return Form::eventFilter(watched, event);
}

}  // namespace lumora
