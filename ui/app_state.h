#pragma once
// The shared state through which the windows route the user and hand work to each other.
// One instance, owned by the application object and handed to every window.
#include <optional>
#include <string>

#include "subtitle/startup_rules.h"
#include "subtitle/timing_mode.h"

namespace lumora {

/// Whether closing a work window returns to the main menu or ends the program.
enum class RouteState {
  None,     // before the main menu's set-up
  be,       // in the main menu, or entering a work window
  be2,      // a work window was left with its back button
  ki,       // a work window was closed: the program ends
  felvitt,  // a subtitle has been loaded into the editor
  vissza,   // the translation workspace was left with its back button
  For,      // the translation workspace is open
};

/// Why the editor was entered.
enum class EditorEntry {
  None,
  megnyitas,      // to open a file; also set after every successful load
  uj,             // to make a new subtitle
  mas,            // the entry has been handled
  FromDiscMerge,  // "2cd1cd": back from the two-discs-to-one windows to the disc panel
  InDiscMerge,    // "22": the two-discs-to-one windows are in use
};

/// What the open dialog opens for.
enum class OpenTarget {
  None,
  Felirat,    // the editor's subtitle
  Forditas1,  // the original chosen in the translation input window
  Forditas2,  // the translation chosen in the translation input window
  Eredeti,    // the original reloaded from the translation window
  Forditott,  // the translation reloaded from the translation window
};

/// Why the AVI chooser is shown.
enum class AviPurpose {
  None,
  FPS,        // take the frame rate
  megnyitas,  // open a film
};

struct AppState {
  lumora::RouteState RouteState = lumora::RouteState::None;
  lumora::EditorEntry EditorEntry = lumora::EditorEntry::None;
  lumora::OpenTarget OpenTarget = lumora::OpenTarget::None;
  lumora::LayoutMode LayoutMode = lumora::LayoutMode::None;
  std::string StartupFile;
  std::string LastDirectory;
  // The timing mode of the editor's table as last read or converted, if any.
  std::optional<TimingMode> LoadedKind;
  // Row-change handlers do nothing while code moves the editor's cursor in bulk.
  bool BusyFlag = false;
  bool StartupOk = false;
  std::string RowClipboard;
  lumora::AviPurpose AviPurpose = lumora::AviPurpose::None;
  // The frame rate last taken from an AVI file, as the frame-rate list shows it; "" at start.
  std::string FilmFps;
};

}  // namespace lumora
