#pragma once
// A film player for window tests: the test sets the film's length and the playing position and
// reads what the editor asked of it.
#include <QWidget>

#include "ui/film_player.h"

namespace lumora::testing {

class ScriptedPlayer : public FilmPlayer {
 public:
  // The picture goes to the editor, which destroys it with its panel.
  QWidget* Picture() override { return picture_; }
  QString Source() const override { return source_; }
  void SetSource(const QString& path) override {
    source_ = path;
    position = 0;
    duration = 0;
    playing = false;
  }
  bool WaitUntilLoaded(int /*timeoutMs*/) override { return playable; }
  void Play() override { playing = true; }
  void Pause() override { playing = false; }
  void Stop() override {
    playing = false;
    position = 0;
  }
  qint64 Position() const override { return position; }
  void SetPosition(qint64 millis) override { position = millis; }
  qint64 Duration() const override { return duration; }
  int PictureWidth() const override { return 16; }
  int PictureHeight() const override { return 16; }
  void ShowSubtitle(const QString& html) override { subtitle = html; }

  bool playable = true;  // false: the film loads but cannot be played
  bool playing = false;
  qint64 position = 0;
  qint64 duration = 0;
  QString subtitle;

 private:
  QString source_;
  QWidget* picture_ = new QWidget;
};

}  // namespace lumora::testing
