#pragma once
// A window busy for a scope: its row-change handlers stay quiet while code moves rows itself.
// Scopes nest: the window is busy until the outermost one ends.
#include "ui/form.h"

namespace lumora {

class BusyScope {
 public:
  explicit BusyScope(Form& window) : window_(window) { ++window_.busyDepth_; }
  ~BusyScope() { --window_.busyDepth_; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  Form& window_;
};

}  // namespace lumora
