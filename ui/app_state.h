#pragma once
// The shared state through which the windows route the user and hand work to each other.
// One instance, owned by the application object and handed to every window.
#include <optional>
#include <string>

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

/// The message window's pending question, and the answer it leaves.
enum class DialogAnswer {
  None,
  semmit,     // overwrite the disc files?
  felulir,    // overwrite the named file? ("Igen" also closes the file-name window)
  mentes2,    // save the changed subtitle before closing? ("Nem" leaves it as it is)
  mentes3,    // "Igen" to mentes2: the save runs with its messages muted
  felbontas,  // switch the window arrangement?
  igen,
  nem,
  nemmentett,  // "Igen" to mentes2, but the save failed or no name was given: the window stays
};

struct AppState {
  lumora::RouteState RouteState = lumora::RouteState::None;
  // "megnyitas", "uj", "mas", "2cd1cd", "22": why the editor was entered.
  std::string EditorEntry;
  // "Felirat", "Forditas1", "Forditas2", "Eredeti", "Forditott": what the open dialog opens for.
  std::string OpenTarget;
  // "Felirat", "dupla", "Forditas": what the file-name window names.
  std::string SaveTarget;
  // "1024x768", "800x600", "kicsi" or empty.
  std::string LayoutMode;
  std::string StartupFile;
  std::string SubtitlePath;
  std::string SubtitleName;
  std::string LastDirectory;
  // The timing mode of the editor's table as last read or converted, if any.
  std::optional<TimingMode> LoadedKind;
  // Row-change handlers do nothing while code moves the editor's cursor in bulk.
  bool BusyFlag = false;
  lumora::DialogAnswer DialogAnswer = lumora::DialogAnswer::None;
  bool MessagesMuted = false;
  bool StartupOk = false;
  std::string RowClipboard;
  bool SaveCancelled = false;
  // "ki" or "megnyit": how the open dialog was left.
  std::string OpenOutcome;
  bool LoadPending = false;
  std::string LoadErrorReason;
  std::string AviPurpose;
  bool OriginalOnly = false;
};

}  // namespace lumora
