#pragma once
// The busy flag held for a scope: the row-change handlers stay quiet while code moves rows
// itself, and every way out of the scope clears the flag again.
#include "ui/app_state.h"

namespace lumora {

class BusyScope {
 public:
  explicit BusyScope(AppState& state) : state_(state) { state_.BusyFlag = true; }
  ~BusyScope() { state_.BusyFlag = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  AppState& state_;
};

}  // namespace lumora
