// A real copy of the program for the crash test: it starts the way lumora-vn does, with the
// file given on its command line, types into the editor like a user, and says "ready" once its
// unsaved work is on disk. The test then kills it without warning.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>

#include "app/lumora_app.h"
#include "app/main_menu_window.h"
#include "app/production_seams.h"
#include "editor/editor_window.h"
#include "ui/recovery_keeper.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("lumora"));
  lumora::QtModalSeam modal;
  lumora::QtScreenInfo screen;
  lumora::QtClockSource clock;
  lumora::AppContext context(modal, screen, clock);
  context.caption = "Lumora v3.20 VN";
  // A short interval: the test need not wait the program's half a minute.
  lumora::RecoveryKeeper recovery(lumora::RecoveryKeeper::DefaultFolder(), std::chrono::milliseconds(50));
  context.recovery = &recovery;
  lumora::LumoraApp lumora(context, application.arguments().mid(1));

  QTimer typing;
  QObject::connect(&typing, &QTimer::timeout, [&] {
    lumora::EditorWindow& editor = *lumora.AllWindows().editor;
    if (!editor.isVisible()) return;
    typing.stop();
    auto* text = editor.findChild<QTextEdit*>("szoveg");
    text->setFocus();
    QTest::keyClick(text, Qt::Key_End);
    QTest::keyClicks(text, " - crash");
  });
  typing.start(20);
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (QDir(lumora::RecoveryKeeper::DefaultFolder()).entryList({"*.lrec"}, QDir::Files).isEmpty()) return;
    watch.stop();
    std::puts("ready");
    std::fflush(stdout);
  });
  watch.start(20);
  lumora.Start();
  return application.exec();
}
