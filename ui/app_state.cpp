/*
 * RememberFolder is the one writer of LastDirectory; the folder is moved in.
 */
#include "ui/app_state.h"

namespace lumora {

void RememberFolder(AppState& state, std::string folder) { state.LastDirectory = std::move(folder); }

}  // namespace lumora
