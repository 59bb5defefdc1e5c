/*
 * Fixed answers for the screen, the clock and the film player check, each chosen through a
 * constructor or Set.
 */
#pragma once
// Settable stand-ins for the screen, the clock and the film player check.
#include "ui/seams.h"

namespace lumora::testing {

class FixedScreen : public ScreenInfo {
 public:
  explicit FixedScreen(QSize size = {1024, 768}) : size_(size) {}
  void Set(QSize size) { size_ = size; }
  QSize ScreenSize() const override { return size_; }
  // The available area is the whole screen from the origin, so no part of it is reserved.
  QRect AvailableArea() const override { return QRect(QPoint(0, 0), size_); }

 private:
  QSize size_;
};

class FixedClock : public ClockSource {
 public:
  QString NowText() const override { return "2026. 12. 11. 10:00"; }
};

class FakeFilmProbe : public FilmPlayerProbe {
 public:
  explicit FakeFilmProbe(bool available) : available_(available) {}
  // Gives the same answer on every call, so a test decides at construction whether a player can be
  // made.
  bool CanCreatePlayer() override { return available_; }

 private:
  bool available_;
};

}  // namespace lumora::testing
