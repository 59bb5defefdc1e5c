#pragma once
// What the editor's film panel needs of a media player. The full program plays films through Qt
// Multimedia; window tests drive a scripted player; the program without the panel has none.
#include <QString>
#include <QtGlobal>

class QWidget;

namespace lumora {

class FilmPlayer {
 public:
  virtual ~FilmPlayer() = default;
  /// The picture of the film; the editor places it as its player control.
  virtual QWidget* Picture() = 0;
  /// The file loaded, or "" for none.
  virtual QString Source() const = 0;
  /// Loads a file; "" unloads.
  virtual void SetSource(const QString& path) = 0;
  /// Waits, handling window events, until the loaded film can be played. False on a player
  /// error, or when nothing was reported within the time.
  virtual bool WaitUntilLoaded(int timeoutMs) = 0;
  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void Stop() = 0;
  /// The playing position and the film's length, in whole milliseconds (0 while unknown).
  virtual qint64 Position() const = 0;
  virtual void SetPosition(qint64 millis) = 0;
  virtual qint64 Duration() const = 0;
  /// The picture's size in pixels (0 x 0 while unknown).
  virtual int PictureWidth() const = 0;
  virtual int PictureHeight() const = 0;
  /// Draws a rich text over the bottom of the picture, centred; "" draws nothing.
  virtual void ShowSubtitle(const QString& html) = 0;
};

}  // namespace lumora
