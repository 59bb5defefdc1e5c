#pragma once
// What every window is given: the shared state, the seams and the shared message window.
// The other windows a window uses are handed to it by the app assembly, one by one.
#include <QMargins>
#include <QString>

#include "ui/app_state.h"
#include "ui/seams.h"

class QSettings;

namespace lumora {

class FilmPlayer;
class RecoveryKeeper;
class MessageWindow;

struct AppContext {
  AppContext(ModalSeam& modalSeam, const ScreenInfo& screenInfo, const ClockSource& clockSource)
      : modal(modalSeam), screen(screenInfo), clock(clockSource) {}

  AppState state;
  ModalSeam& modal;
  const ScreenInfo& screen;
  const ClockSource& clock;
  /// "Lumora v3.20", or "Lumora v3.20 VN" for the program without the film player.
  QString caption;
  /// Only the full program has the film player.
  bool hasFilmPlayer = false;
  FilmPlayerProbe* filmProbe = nullptr;
  /// The film panel's player: set in the full program only, where the editor then has the panel.
  FilmPlayer* filmPlayer = nullptr;
  /// The window manager's frame around a window, as last seen on a shown window.
  QMargins frameMargins;
  /// The message window: every message and question of the program goes through it.
  MessageWindow* messages = nullptr;
  /// Writes unsaved work now and then for a restart after a crash; none in most tests.
  RecoveryKeeper* recovery = nullptr;
  /// Where the user's choices are kept between runs (the quality check's limits); none in most
  /// tests, where they last as long as the program.
  QSettings* settings = nullptr;
};

}  // namespace lumora
