#include "ui/window_placement.h"

#include <algorithm>

namespace lumora {

QPoint PullInside(const QRect& window, const QRect& area) {
  // The left and top edges win over the right and bottom ones: a title bar must stay reachable.
  const int x = std::max(area.left(), std::min(window.left(), area.right() + 1 - window.width()));
  const int y = std::max(area.top(), std::min(window.top(), area.bottom() + 1 - window.height()));
  return {x, y};
}

QPoint PlaceClearOf(const QRect& keepVisible, const QSize& size, const QRect& area) {
  constexpr int kGap = 2;
  const QPoint below(keepVisible.right() + 1 - size.width(), keepVisible.bottom() + 1 + kGap);
  const QPoint candidates[] = {
      {keepVisible.right() + 1 + kGap, keepVisible.top()},
      below,
      {keepVisible.left() - kGap - size.width(), keepVisible.top()},
      {keepVisible.right() + 1 - size.width(), keepVisible.top() - kGap - size.height()},
  };
  for (const QPoint& at : candidates) {
    if (area.contains(QRect(at, size))) return at;
  }
  return PullInside(QRect(below, size), area);
}

QRect PlaceBeside(const QRect& owner, const QRect& spare, const QSize& size, const QRect& area) {
  constexpr int kGap = 2;
  for (const int x : {owner.right() + 1 + kGap, owner.left() - kGap - size.width()}) {
    // Beside the owner only where the screen is wide enough; the height is pulled inside.
    if (x >= area.left() && x + size.width() - 1 <= area.right()) {
      return {PullInside(QRect(QPoint(x, owner.top()), size), area), size};
    }
  }
  const QSize over = size.boundedTo(spare.size());
  return {PullInside(QRect(spare.topLeft(), over), area), over};
}

}  // namespace lumora
