#pragma once
// The question before a window switches its arrangement, shared by the editor and the
// translation window.
#include "ui/app_context.h"

namespace lumora {

/// Asks whether to switch to the arrangement, and switches the program's LayoutMode when the user
/// says yes (its one writer after the start); the 1024x768 one is refused with a message on a
/// screen of at most 800 x 600. True when switched.
bool SwitchLayout(AppContext& context, LayoutMode target);

}  // namespace lumora
