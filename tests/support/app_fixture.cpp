/*
 * Assembles the whole program over the fixture's fakes. Build points each seam and optional
 * service of a fresh context at the fixture's members before the app is constructed from that
 * context. Start runs Build and then the app's own start.
 */
#include "tests/support/app_fixture.h"

#include "app/main_menu_window.h"

namespace lumora::testing {

void AppFixture::Build(QSize screen, QStringList arguments, bool filmPlayerWorks) {
  screen_.Set(screen);
  filmProbe_ = std::make_unique<FakeFilmProbe>(filmPlayerWorks);
  context_ = std::make_unique<AppContext>(modal_, screen_, clock_);
  context_->caption = "Lumora v3.20";
  context_->hasFilmPlayer = true;
  context_->filmProbe = filmProbe_.get();
  context_->filmPlayer = filmPlayer_;
  context_->recovery = recovery_;
  context_->settings = settings_;
  app_ = std::make_unique<LumoraApp>(*context_, arguments);
  // Records the main window's end in programEnded_, so a test can check whether the program
  // finished.
  QObject::connect(&app_->MainWindow(), &MainMenuWindow::ProgramEnded, [this] { programEnded_ = true; });
}

void AppFixture::Start(QSize screen, QStringList arguments) {
  Build(screen, arguments);
  app_->Start();
}

}  // namespace lumora::testing
