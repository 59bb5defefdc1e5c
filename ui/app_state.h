#pragma once
// What the windows of the program's route share. One instance, owned by the application object
// and handed to every window. Results between windows are return values, not fields here; each
// field names its one writer.
#include <string>

#include "subtitle/startup_rules.h"

namespace lumora {

/// Where the user is on the program's route.
enum class RouteState {
  None,                 // before the main menu's set-up
  InMainMenu,           // "be": in the main menu, or entering a work window from it
  BackFromEditor,       // "be2": the editor (or the new-subtitle choice) was left with its back button
  BackFromTranslation,  // "vissza": the translation workspace was left with its back button
  InTranslation,        // "For": the translation workspace is open
  Ending,               // "ki": a work window was closed: the program ends
};

/// How a work window was left: its back button returns to the main menu, closing it ends the
/// program.
enum class Leaving { Back, Quit };

/// What the open dialog opens a file for.
enum class OpenTarget {
  None,
  Subtitle,             // "Felirat": the editor's subtitle
  ProjectOriginal,      // "Forditas1": the original chosen in the translation project window
  ProjectTranslation,   // "Forditas2": the translation chosen in the translation project window
  ReloadedOriginal,     // "Eredeti": the original reloaded from the translation window
  ReloadedTranslation,  // "Forditott": the translation reloaded from the translation window
  SyncSource,           // the other subtitle the sync window takes its values from
};

/// Why the AVI chooser is shown.
enum class AviPurpose {
  TakeFrameRate,  // "FPS": take the frame rate into the frame-rate list
  OpenFilm,       // "megnyitas": open a film in the film panel
};

struct AppState {
  // Written by the main menu alone, from what the work windows report as they close.
  lumora::RouteState RouteState = lumora::RouteState::None;
  // Chosen by the main menu at start and switched only by SwitchLayout (ui/layout_switch.h).
  lumora::LayoutMode LayoutMode = lumora::LayoutMode::None;
  // The subtitle named on the command line: set by the main menu at start, which hands it to the
  // editor (or drops it for recovered work) and empties it then.
  std::string StartupFile;
  // The folder of the file last opened or chosen, where the choosers start: written only by
  // RememberFolder.
  std::string LastDirectory;
  // The one row clipboard of the editor and the translation window (not the system's): their
  // cut and copy put a row's text here, their loads empty it.
  std::string RowClipboard;
};

/// The folder the choosers start in from now on.
void RememberFolder(AppState& state, std::string folder);

}  // namespace lumora
