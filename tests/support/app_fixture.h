#pragma once
// A whole program for window tests: fakes for the platform, the scripted modal seam, and every window.
#include <gtest/gtest.h>

#include <memory>

#include "app/lumora_app.h"
#include "tests/support/fakes.h"
#include "tests/support/scripted_modal.h"
#include "ui/app_context.h"

namespace lumora::testing {

class AppFixture : public ::testing::Test {
 protected:
  /// Builds the program with the given screen size and command-line arguments (not started).
  void Build(QSize screen = {1024, 768}, QStringList arguments = {}, bool filmPlayerWorks = true);
  /// Builds and shows the main menu.
  void Start(QSize screen = {1024, 768}, QStringList arguments = {});

  AppState& State() { return context_->state; }
  const AppWindows& Windows() { return app_->AllWindows(); }

  ScriptedModal modal_;
  FixedScreen screen_;
  FixedClock clock_;
  std::unique_ptr<FakeFilmProbe> filmProbe_;
  /// The film panel's player, for tests of the panel; none by default, as in the program without it.
  FilmPlayer* filmPlayer_ = nullptr;
  /// Keeps unsaved work for a restart; none by default.
  RecoveryKeeper* recovery_ = nullptr;
  /// Keeps the user's choices between runs; none by default, so no test reads the user's own.
  QSettings* settings_ = nullptr;
  std::unique_ptr<AppContext> context_;
  std::unique_ptr<LumoraApp> app_;
  bool programEnded_ = false;
};

}  // namespace lumora::testing
