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

/// Where a window of `size` (with its frame) that works on another window's rows goes: right of
/// `owner` (its frame), else left of it, where `area` has room; otherwise over the owner, on the
/// part of it that `spare` names, no larger than that part. The place's size is the size the
/// window gets.
QRect PlaceBeside(const QRect& owner, const QRect& spare, const QSize& size, const QRect& area);

}  // namespace lumora
