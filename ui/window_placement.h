#pragma once
// Where windows go on the screen: inside the usable area, and clear of what must stay visible.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace lumora {

/// The top-left corner that moves `window` inside `area` as far as its size allows.
QPoint PullInside(const QRect& window, const QRect& area);

/// A place for a window of `size` that covers none of `keepVisible`: right of it, below it, left
/// of it or above it, the first that lies wholly inside `area`; otherwise below it, pulled inside.
QPoint PlaceClearOf(const QRect& keepVisible, const QSize& size, const QRect& area);

/// Where a window of `size` (with its frame) that works on another window's grid goes: right of
/// `owner` (its frame), else left of it, where `area` has room. Otherwise over the owner's left
/// side, level with `grid` and no taller than it: the grid's right part and what lies below the
/// grid stay in sight. The place's size is the size the window gets.
QRect PlaceBeside(const QRect& owner, const QRect& grid, const QSize& size, const QRect& area);

}  // namespace lumora
