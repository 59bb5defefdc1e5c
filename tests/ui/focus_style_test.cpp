// The keyboard focus as drawn: a two-pixel frame that stands out from what it is drawn on.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <gtest/gtest.h>

#include "ui/focus_style.h"

namespace lumora::testing {
namespace {

TEST(FocusFrame, is_black_on_light_and_white_on_dark_backgrounds) {
  EXPECT_EQ(FocusFrameColour(QColor(240, 240, 240)), QColor(Qt::black));
  EXPECT_EQ(FocusFrameColour(QColor(31, 106, 152)), QColor(Qt::white));  // the questions' blue
}

TEST(FocusFrame, a_focused_button_has_a_full_two_pixel_frame_inside_its_edge) {
  FocusFrameStyle style(QApplication::style()->name());
  QPushButton button("Igen");
  button.resize(75, 25);
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.state |= QStyle::State_HasFocus;
  QImage image(button.size(), QImage::Format_RGB32);
  image.fill(Qt::magenta);
  {
    QPainter painter(&image);
    style.drawControl(QStyle::CE_PushButton, &option, &painter, &button);
  }
  const QColor frame = FocusFrameColour(option.palette.color(QPalette::Button));
  for (const QPoint at : {QPoint(0, 12), QPoint(1, 12), QPoint(74, 12), QPoint(73, 12), QPoint(37, 0), QPoint(37, 1),
                          QPoint(37, 24), QPoint(37, 23)}) {
    EXPECT_EQ(QColor(image.pixel(at)), frame) << at.x() << "," << at.y();
  }
  EXPECT_NE(QColor(image.pixel(10, 12)), frame);  // the face inside stays the button's
}

}  // namespace
}  // namespace lumora::testing
