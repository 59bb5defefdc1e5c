/*
 * Qt implementations of the seams: modal running of a form, plain message boxes, primary-screen
 * geometry and the local time text.
 */
#include "app/production_seams.h"

#include <QDateTime>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>

#include "ui/form.h"

namespace lumora {

void QtModalSeam::RunModal(Form& form) {
  form.setWindowModality(Qt::ApplicationModal);
  form.Show();
  // A form that is not visible after Show returns at once, without a loop.
  if (form.isVisible()) {
    QEventLoop loop;
    QObject::connect(&form, &Form::Closed, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
  }
  // The modality is reset so that a later plain Show of the same form is not modal.
  form.setWindowModality(Qt::NonModal);
}

void QtModalSeam::PlainMessage(const QString& caption, const QString& text, PlainKind kind) {
  if (kind == PlainKind::Information) {
    QMessageBox::information(nullptr, caption, text);
  } else {
    QMessageBox::critical(nullptr, caption, text);
  }
}

QSize QtScreenInfo::ScreenSize() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, 1024×768 is reported.
  return screen ? screen->size() : QSize(1024, 768);
}

QRect QtScreenInfo::AvailableArea() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen, the whole fallback size, placed at the origin, counts as available.
  return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), ScreenSize());
}

QString QtClockSource::NowText() const {
  // The current time in the system locale's short date-time format.
  return QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
}

}  // namespace lumora
