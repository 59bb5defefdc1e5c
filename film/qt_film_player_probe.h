#pragma once
#include "ui/seams.h"

namespace lumora {

class QtFilmPlayer;

/// Asks the program's own film player whether Qt Multimedia has a backend for it: a second
/// player made only to ask would cost the start as much again.
class QtFilmPlayerProbe : public FilmPlayerProbe {
 public:
  explicit QtFilmPlayerProbe(const QtFilmPlayer& player) : player_(player) {}
  bool CanCreatePlayer() override;

 private:
  const QtFilmPlayer& player_;
};

}  // namespace lumora
