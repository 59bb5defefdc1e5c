// Entry point of both programs: lumora (with the film player) and lumora-vn (without it).
#include <QApplication>
#include <QSettings>
#include <QStyle>

#include "app/lumora_app.h"
#include "app/main_menu_window.h"
#include "app/production_seams.h"
#include "ui/focus_style.h"
#include "ui/recovery_keeper.h"
#ifdef LUMORA_WITH_FILM
#include "film/qt_film_player.h"
#include "film/qt_film_player_probe.h"
#endif

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The keyboard focus is drawn plainly in every window.
  QApplication::setStyle(new lumora::FocusFrameStyle(QApplication::style()->name()));
  // Both programs keep their state (the recovery files) in one folder.
  QApplication::setApplicationName(QStringLiteral("lumora"));
  // Work windows are shown while the main menu is hidden; only closing the main menu ends the program.
  application.setQuitOnLastWindowClosed(false);

  lumora::QtModalSeam modal;
  lumora::QtScreenInfo screen;
  lumora::QtClockSource clock;
  lumora::AppContext context(modal, screen, clock);
  lumora::RecoveryKeeper recovery(lumora::RecoveryKeeper::DefaultFolder());
  context.recovery = &recovery;
  // The user's choices, such as the quality check's limits: ~/.config/lumora/lumora.ini.
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("lumora"), QStringLiteral("lumora"));
  context.settings = &settings;
#ifdef LUMORA_WITH_FILM
  lumora::QtFilmPlayer filmPlayer;
  lumora::QtFilmPlayerProbe filmProbe(filmPlayer);
  context.filmPlayer = &filmPlayer;
  context.caption = "Lumora v3.20";
  context.hasFilmPlayer = true;
  context.filmProbe = &filmProbe;
#else
  context.caption = "Lumora v3.20 VN";
#endif

  lumora::LumoraApp lumora(context, application.arguments().mid(1));
  QObject::connect(&lumora.MainWindow(), &lumora::MainMenuWindow::ProgramEnded, &application, &QApplication::quit,
                   Qt::QueuedConnection);
  lumora.Start();
  return application.exec();
}
