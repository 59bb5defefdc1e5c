#include "ui/focus_style.h"

#include <QPainter>
#include <QStyleOption>

namespace lumora {

namespace {

constexpr int kFrameWidth = 2;

void DrawFocusFrame(const QRect& around, const QPalette& palette, QPainter* painter) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  QPen pen(FocusFrameColour(palette.color(QPalette::Button)), kFrameWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter->setPen(pen);
  painter->setBrush(Qt::NoBrush);
  // The pen is centred on the path: inset by half its width, the frame lies inside the rectangle.
  painter->drawRect(QRectF(around).adjusted(1, 1, -1, -1));
  painter->restore();
}

bool HasFocus(const QStyleOption* option) { return option->state & QStyle::State_HasFocus; }

}  // namespace

QColor FocusFrameColour(const QColor& background) {
  return background.lightness() >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
  if (element == PE_FrameFocusRect) {
    DrawFocusFrame(option->rect, option->palette, painter);
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  // Buttons, check boxes and radio buttons: the frame goes round the whole control, over the
  // style's own faint mark.
  if (HasFocus(option) && (element == CE_PushButton || element == CE_CheckBox || element == CE_RadioButton)) {
    DrawFocusFrame(option->rect, option->palette, painter);
  }
}

void FocusFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  // Lists to choose from, spin boxes and flat tool buttons.
  if (HasFocus(option) && (control == CC_ComboBox || control == CC_SpinBox || control == CC_ToolButton)) {
    DrawFocusFrame(option->rect, option->palette, painter);
  }
}

}  // namespace lumora
