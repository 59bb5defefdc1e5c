#pragma once
// The look of the keyboard focus in every window: a plain two-pixel frame in a colour that
// stands out from what it is drawn on, where the platform's style only tints an edge. A user
// who works by keyboard must see at once which control Enter or Space will act on.
#include <QProxyStyle>

namespace lumora {

class FocusFrameStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
};

/// The frame's colour over a background: black over light colours, white over dark ones.
QColor FocusFrameColour(const QColor& background);

}  // namespace lumora
