/*
 * Paints the program's pictures onto pixmaps with QPainter at run time: the message-window icons,
 * the main-menu background, the button icons and the about picture. Transparent gives a cleared
 * canvas to draw on, DrawBadge a shaded disc with a white sign, and DrawFilmStrip a dark strip
 * with rows of holes and pale frames. Each public function makes its own pixmap and painter and
 * shares no state with the others; the two backgrounds draw the strip rotated about a translated
 * origin.
 */
#include "ui/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace lumora {

namespace {

// A new QPixmap's contents are undefined, so it is cleared to transparent and parts left undrawn
// show what lies behind.
QPixmap Transparent(QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

void DrawBadge(QPainter& p, const QRectF& r, const QColor& fill, const QString& sign) {
  p.setRenderHint(QPainter::Antialiasing);
  // The gradient's centre is moved up and left by a sixth of the size and its radius is 0.7 of the
  // width, which gives a lit spot near the top-left; for a 49-pixel disc that is about 8 pixels
  // and a radius of about 34.
  QRadialGradient gradient(r.center() - QPointF(r.width() / 6, r.height() / 6), r.width() * 0.7);
  gradient.setColorAt(0, fill.lighter(150));
  gradient.setColorAt(1, fill);
  p.setBrush(gradient);
  p.setPen(QPen(fill.darker(160), 2));
  p.drawEllipse(r);
  QFont font("DejaVu Sans", static_cast<int>(r.height() * 0.5), QFont::Bold);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(r, Qt::AlignCenter, sign);
}

// Sizes follow the strip's height: hole = 0.12 of it, so a 44-high strip has 5.3-pixel holes every
// 11.6 pixels. Frames start 2.2 holes from the top and are 44 - 23.2 = 20.8 high, 22.9 wide and 27
// apart. The loops stop before a hole or frame would reach the right edge.
void DrawFilmStrip(QPainter& p, const QRectF& r) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 20, 24));
  p.drawRoundedRect(r, 3, 3);
  p.setBrush(QColor(235, 235, 235));
  const qreal hole = r.height() * 0.12;
  for (qreal x = r.left() + hole; x + hole < r.right(); x += hole * 2.2) {
    p.drawRect(QRectF(x, r.top() + hole * 0.5, hole, hole));
    p.drawRect(QRectF(x, r.bottom() - hole * 1.5, hole, hole));
  }
  p.setBrush(QColor(110, 170, 220));
  const qreal frameTop = r.top() + hole * 2.2;
  const qreal frameHeight = r.height() - hole * 4.4;
  for (qreal x = r.left() + hole; x + frameHeight < r.right(); x += frameHeight * 1.3) {
    p.drawRect(QRectF(x, frameTop, frameHeight * 1.1, frameHeight));
  }
}

}  // namespace

QPixmap MessageIconPixmap(MessageIcon icon) {
  QPixmap pixmap = Transparent({65, 65});
  QPainter p(&pixmap);
  // A 49-pixel disc with an 8-pixel margin on every side of the 65-pixel canvas.
  const QRectF r(8, 8, 49, 49);
  switch (icon) {
    case MessageIcon::Info: DrawBadge(p, r, QColor(40, 120, 215), "i"); break;
    case MessageIcon::Question: DrawBadge(p, r, QColor(60, 160, 90), "?"); break;
    case MessageIcon::Error: DrawBadge(p, r, QColor(200, 40, 40), "!"); break;
  }
  return pixmap;
}

QPixmap MainMenuBackground(QSize size) {
  // Not cleared first: the gradient fills every pixel.
  QPixmap pixmap(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradient(0, 0, 0, size.height());
  gradient.setColorAt(0, QColor(31, 106, 152));
  gradient.setColorAt(1, QColor(12, 36, 58));
  p.fillRect(pixmap.rect(), gradient);
  p.save();
  // The strip's middle lies 52 pixels down at the centre, tilted 8 degrees upward to the right; it
  // is 1.2 times the width and starts 0.6 widths left, so its ends still run off both edges after
  // the tilt.
  p.translate(size.width() / 2.0, 52);
  p.rotate(-8);
  DrawFilmStrip(p, QRectF(-size.width() * 0.6, -22, size.width() * 1.2, 44));
  p.restore();
  QFont title("DejaVu Sans", 20, QFont::Bold);
  p.setFont(title);
  p.setPen(QColor(255, 255, 255, 230));
  // The title sits below the strip, centred across the full width.
  p.drawText(QRect(0, 84, size.width(), 34), Qt::AlignCenter, "Lumora");
  return pixmap;
}

QIcon ButtonGlyphIcon(ButtonGlyph glyph) {
  QPixmap pixmap = Transparent({32, 32});
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  switch (glyph) {
    case ButtonGlyph::Open: {
      p.setPen(QPen(QColor(150, 110, 20), 1.5));
      p.setBrush(QColor(240, 200, 80));
      QPainterPath folder;
      folder.moveTo(3, 9);
      folder.lineTo(12, 9);
      folder.lineTo(14, 12);
      folder.lineTo(29, 12);
      folder.lineTo(29, 27);
      folder.lineTo(3, 27);
      folder.closeSubpath();
      p.drawPath(folder);
      break;
    }
    case ButtonGlyph::NewSubtitle: {
      p.setPen(QPen(QColor(90, 90, 90), 1.5));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(7, 3, 18, 25));
      p.setPen(QPen(QColor(40, 120, 215), 2));
      for (int y = 10; y <= 22; y += 6) p.drawLine(QPointF(10, y), QPointF(22, y));
      p.setPen(QPen(QColor(40, 160, 60), 3));
      p.drawLine(QPointF(24, 20), QPointF(24, 30));
      p.drawLine(QPointF(19, 25), QPointF(29, 25));
      break;
    }
    case ButtonGlyph::Translate: {
      p.setPen(QPen(QColor(40, 40, 40), 1.2));
      p.setBrush(QColor(40, 120, 215));
      p.drawRoundedRect(QRectF(2, 4, 17, 13), 3, 3);
      p.setBrush(QColor(200, 60, 40));
      p.drawRoundedRect(QRectF(13, 15, 17, 13), 3, 3);
      p.setPen(Qt::white);
      p.setFont(QFont("DejaVu Sans", 7, QFont::Bold));
      p.drawText(QRectF(2, 4, 17, 13), Qt::AlignCenter, "A");
      p.drawText(QRectF(13, 15, 17, 13), Qt::AlignCenter, "Á");
      break;
    }
    case ButtonGlyph::Apply: {
      p.setPen(QPen(QColor(40, 150, 60), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolyline(QPolygonF({QPointF(6, 17), QPointF(13, 24), QPointF(26, 8)}));
      break;
    }
    case ButtonGlyph::Search: {
      p.setPen(QPen(QColor(60, 60, 60), 3));
      p.setBrush(QColor(200, 225, 250));
      p.drawEllipse(QRectF(5, 5, 15, 15));
      p.setPen(QPen(QColor(60, 60, 60), 4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(19, 19), QPointF(27, 27));
      break;
    }
    case ButtonGlyph::Exit: {
      p.setPen(QPen(QColor(200, 40, 40), 3.5, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      // Qt measures arcs in sixteenths of a degree: starting at 120 degrees and running 300 leaves
      // a 60-degree gap centred at the top, where the line at the circle's middle, x 16, stands.
      p.drawArc(QRectF(6, 7, 20, 20), 120 * 16, 300 * 16);
      p.drawLine(QPointF(16, 4), QPointF(16, 16));
      break;
    }
  }
  // The first painter ends before its pixmap is read as a source for the faded copy.
  p.end();
  // A disabled button shows its picture faded, as plainly as its greyed caption: the style's own
  // disabled picture of a grey glyph looks the same as the enabled one.
  QPixmap faded = Transparent(pixmap.size());
  QPainter fade(&faded);
  fade.setOpacity(0.3);
  fade.drawPixmap(0, 0, pixmap);
  fade.end();
  QIcon icon(pixmap);
  // The full-strength picture serves every mode but Disabled, which uses the copy at 30% opacity.
  icon.addPixmap(faded, QIcon::Disabled);
  return icon;
}

QPixmap AboutPicture(QSize size) {
  QPixmap pixmap(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradient(0, 0, size.width(), size.height());
  gradient.setColorAt(0, QColor(235, 242, 250));
  gradient.setColorAt(1, QColor(170, 200, 228));
  p.fillRect(pixmap.rect(), gradient);
  p.save();
  // The strip runs through a point 90 pixels above the bottom, tilted 6 degrees, with its ends off
  // both edges as in the main-menu background.
  p.translate(size.width() / 2.0, size.height() - 90);
  p.rotate(-6);
  DrawFilmStrip(p, QRectF(-size.width() * 0.6, -30, size.width() * 1.2, 60));
  p.restore();
  return pixmap;
}

}  // namespace lumora
