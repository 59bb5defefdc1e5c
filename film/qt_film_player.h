#pragma once
// The film panel's player in the full program: Qt Multimedia (GStreamer underneath) drawing into a
// graphics scene, so that the subtitle can be drawn over the picture.
#include <QObject>
#include <QPointer>

#include "ui/film_player.h"

class QGraphicsTextItem;
class QGraphicsVideoItem;
class QMediaPlayer;

namespace lumora {

class FilmView;

class QtFilmPlayer : public QObject, public FilmPlayer {
 public:
  QtFilmPlayer();
  ~QtFilmPlayer() override;

  /// Whether Qt Multimedia has a backend that can play films.
  bool IsAvailable() const;
  QWidget* Picture() override;
  QString Source() const override;
  void SetSource(const QString& path) override;
  bool WaitUntilLoaded(int timeoutMs) override;
  void Play() override;
  void Pause() override;
  void Stop() override;
  qint64 Position() const override;
  void SetPosition(qint64 millis) override;
  qint64 Duration() const override;
  int PictureWidth() const override;
  int PictureHeight() const override;
  void ShowSubtitle(const QString& html) override;

 private:
  QMediaPlayer* player_;
  // The picture belongs to the editor once placed there, which may destroy it first.
  QPointer<FilmView> view_;
  QGraphicsVideoItem* video_;
  QGraphicsTextItem* subtitle_;
  QString shownSubtitle_;
  bool failed_ = false;
};

}  // namespace lumora
