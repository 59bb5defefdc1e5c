/*
 * Plays a local film file through QMediaPlayer into a QGraphicsVideoItem. A QGraphicsTextItem for
 * the subtitle sits over it in the same scene, which FilmView shows. On each resize the view sizes
 * the scene and the video to itself and pins the subtitle to the bottom; ShowSubtitle re-places
 * the subtitle when its text changes. An error signal sets failed_, which SetSource clears.
 * WaitUntilLoaded reads failed_ while it runs a local event loop until the media loads, fails or
 * the timeout passes.
 */
#include "film/qt_film_player.h"

#include <QEventLoop>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsVideoItem>
#include <QGraphicsView>
#include <QMediaPlayer>
#include <QResizeEvent>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

namespace lumora {

// The view keeps the picture filling it and the subtitle centred over its bottom.
class FilmView : public QGraphicsView {
 public:
  FilmView(QGraphicsScene* scene, QGraphicsVideoItem* video, QGraphicsTextItem* subtitle)
      : QGraphicsView(scene), video_(video), subtitle_(subtitle) {
    setObjectName("wmp1");
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::black);
    // The picture never takes the keyboard focus.
    setFocusPolicy(Qt::NoFocus);
  }

  void PlaceSubtitle() {
    const QSizeF area = size();
    // A 4-pixel margin on each side. The width must be set before the height is read, because
    // wrapping to the new width changes the height.
    subtitle_->setTextWidth(area.width() - 8);
    const qreal height = subtitle_->boundingRect().height();
    subtitle_->setPos(4, area.height() - height - 4);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    // The base view handles the event first; the scene rect and the items then follow the new
    // size.
    QGraphicsView::resizeEvent(event);
    const QSizeF area = event->size();
    // The scene rect is exactly the view's size from the origin, so the scene neither scrolls nor
    // scales.
    scene()->setSceneRect(QRectF(QPointF(0, 0), area));
    video_->setSize(area);
    PlaceSubtitle();
  }

 private:
  QGraphicsVideoItem* video_;
  QGraphicsTextItem* subtitle_;
};

QtFilmPlayer::QtFilmPlayer() : player_(new QMediaPlayer(this)) {
  auto* scene = new QGraphicsScene(this);
  // The item has no parent; adding it to the scene gives the scene ownership of it.
  video_ = new QGraphicsVideoItem;
  scene->addItem(video_);
  subtitle_ = new QGraphicsTextItem;
  subtitle_->setDefaultTextColor(Qt::white);
  QFont font = subtitle_->font();
  font.setPixelSize(18);
  font.setBold(true);
  subtitle_->setFont(font);
  subtitle_->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  // Above the video item, which keeps the default z of 0.
  subtitle_->setZValue(1);
  // A dark edge keeps white letters readable on a light picture.
  auto* edge = new QGraphicsDropShadowEffect;
  edge->setColor(Qt::black);
  edge->setOffset(1, 1);
  edge->setBlurRadius(3);
  subtitle_->setGraphicsEffect(edge);
  scene->addItem(subtitle_);
  // The view has no parent until the editor places it. The scene is parented to this object and
  // outlives any view that is still ours.
  view_ = new FilmView(scene, video_, subtitle_);
  player_->setVideoOutput(video_);
  // The flag stays set until the next SetSource, so a failed load is remembered across calls.
  connect(player_, &QMediaPlayer::errorOccurred, this, [this] { failed_ = true; });
}

QtFilmPlayer::~QtFilmPlayer() {
  player_->stop();
  // Once the editor has destroyed the view, the QPointer is null and this delete does nothing.
  delete view_.data();  // still ours when it was never placed
}

bool QtFilmPlayer::IsAvailable() const { return player_->isAvailable(); }

QWidget* QtFilmPlayer::Picture() { return view_; }

QString QtFilmPlayer::Source() const { return player_->source().toLocalFile(); }

void QtFilmPlayer::SetSource(const QString& path) {
  failed_ = false;
  // An empty path sets an empty QUrl, which clears the source.
  player_->setSource(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path));
}

bool QtFilmPlayer::WaitUntilLoaded(int timeoutMs) {
  const auto ready = [this] {
    const QMediaPlayer::MediaStatus status = player_->mediaStatus();
    // EndOfMedia counts as loaded: a film that has played to its end is still usable.
    return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia ||
           status == QMediaPlayer::BufferingMedia || status == QMediaPlayer::EndOfMedia;
  };
  if (ready()) return true;
  // A load that has already failed returns at once, without waiting for the timeout.
  if (failed_ || player_->mediaStatus() == QMediaPlayer::InvalidMedia) return false;
  // The event loop runs meanwhile: the windows stay responsive and the player reports back.
  QEventLoop loop;
  QTimer timeout;
  timeout.setSingleShot(true);
  connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
  // Quits on a ready status or on InvalidMedia; other status changes keep the loop waiting.
  connect(player_, &QMediaPlayer::mediaStatusChanged, &loop, [&] {
    if (ready() || player_->mediaStatus() == QMediaPlayer::InvalidMedia) loop.quit();
  });
  connect(player_, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
  timeout.start(timeoutMs);
  loop.exec();
  // Checked again because the loop also ends on timeout and on error.
  return ready() && !failed_;
}

void QtFilmPlayer::Play() { player_->play(); }
void QtFilmPlayer::Pause() { player_->pause(); }
void QtFilmPlayer::Stop() { player_->stop(); }
qint64 QtFilmPlayer::Position() const { return player_->position(); }
void QtFilmPlayer::SetPosition(qint64 millis) { player_->setPosition(millis); }
qint64 QtFilmPlayer::Duration() const { return player_->duration(); }
int QtFilmPlayer::PictureWidth() const { return qRound(video_->nativeSize().width()); }
int QtFilmPlayer::PictureHeight() const { return qRound(video_->nativeSize().height()); }

void QtFilmPlayer::ShowSubtitle(const QString& html) {
  // Set only when it changes: the counter's tick asks ten times a second.
  if (html == shownSubtitle_) return;
  shownSubtitle_ = html;
  subtitle_->setHtml(html);
  // The view may already be gone once the editor has destroyed it.
  if (view_) view_->PlaceSubtitle();
}

}  // namespace lumora
