#pragma once
// The Tab order of a window in reading order, found from where its controls stand: the window is
// cut into bands across and columns down wherever no control spans the cut, top before bottom and
// left before right, and the controls of a group box stay together.
#include <QRect>
#include <vector>

class QWidget;

namespace lumora {

/// The order of `rects` (indices into it) by recursive cuts: first across (bands, top first), then
/// down (columns, left first); rectangles that no cut separates go by their top, then their left.
/// Edges that overlap by `tolerance` pixels or less still allow a cut.
std::vector<std::size_t> ReadingOrder(const std::vector<QRect>& rects, int tolerance = 2);

/// Every control of `window` that takes the focus by Tab: the shown ones in reading order, then
/// the hidden ones.
std::vector<QWidget*> ReadingTabOrder(QWidget& window);

/// Whether Tab may stop at the control now: shown, enabled, of the window, and of an exclusive
/// group of radio buttons only the checked one (the arrows move between them).
bool TabMayStopAt(const QWidget& control, const QWidget& window);

}  // namespace lumora
