/*
 * Orders rectangles, and the controls of a window, the way a page is read, by recursive cuts:
 * first into horizontal bands that no rectangle spans, then each band into columns, and when
 * neither cut is possible by top and then left. ReadingOrder applies this to bare rectangles.
 * ReadingTabOrder applies it to a window's children, going into containers that hold focusable
 * controls and adding hidden controls after the rest. TabMayStopAt says whether Tab may land on a
 * given control.
 */
#include "ui/reading_order.h"

#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <numeric>

namespace lumora {

namespace {

using Indices = std::vector<std::size_t>;

// Splits `items` where a cut across (or down, for columns) meets no rectangle; false when none does.
template <typename Begin, typename End>
bool Cut(const std::vector<QRect>& rects, Indices items, int tolerance, Begin begin, End end,
         std::vector<Indices>& parts) {
  // A new part starts where a rectangle begins at or past the furthest end so far, less the
  // tolerance: with tolerance 2, rows covering 0–20 and 19–40 still split, since 19 >= 18.
  std::stable_sort(items.begin(), items.end(),
                   [&](std::size_t a, std::size_t b) { return begin(rects[a]) < begin(rects[b]); });
  parts.assign(1, {});
  // Order calls this only with two or more items, so front always exists.
  int reach = end(rects[items.front()]);
  for (std::size_t i : items) {
    if (!parts.back().empty() && begin(rects[i]) >= reach - tolerance) {
      parts.emplace_back();
      reach = end(rects[i]);
    }
    parts.back().push_back(i);
    reach = std::max(reach, end(rects[i]));
  }
  return parts.size() > 1;
}

void Order(const std::vector<QRect>& rects, Indices items, int tolerance, Indices& out) {
  if (items.size() <= 1) {
    out.insert(out.end(), items.begin(), items.end());
    return;
  }
  std::vector<Indices> parts;
  const auto top = [](const QRect& r) { return r.top(); };
  const auto bottom = [](const QRect& r) { return r.top() + r.height(); };
  const auto left = [](const QRect& r) { return r.left(); };
  const auto right = [](const QRect& r) { return r.left() + r.width(); };
  // Bands are tried before columns; each part is ordered again, so a band of side-by-side controls
  // is then split into its columns.
  if (Cut(rects, items, tolerance, top, bottom, parts) || Cut(rects, items, tolerance, left, right, parts)) {
    for (Indices& part : parts) Order(rects, std::move(part), tolerance, out);
    return;
  }
  // Overlapping rectangles that no cut separates are read top first, then left first.
  std::stable_sort(items.begin(), items.end(), [&](std::size_t a, std::size_t b) {
    return std::pair(rects[a].top(), rects[a].left()) < std::pair(rects[b].top(), rects[b].left());
  });
  out.insert(out.end(), items.begin(), items.end());
}

// All of Qt::TabFocus's bits must be set, as they are for StrongFocus and WheelFocus.
bool TakesTab(const QWidget& w) { return (w.focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

// A child that holds controls without taking the focus itself: a group box, a panel.
bool HoldsTabControls(const QWidget& w) {
  if (TakesTab(w)) return false;
  for (const QWidget* child : w.findChildren<QWidget*>()) {
    // Controls in a separate window, such as a child dialog, do not count.
    if (TakesTab(*child) && child->window() == w.window()) return true;
  }
  return false;
}

// The controls shown now go in reading order; the hidden ones follow, skipped until shown.
void CollectInReadingOrder(QWidget& container, std::vector<QWidget*>& chain, std::vector<QWidget*>& hidden) {
  std::vector<QWidget*> items;
  std::vector<QRect> rects;
  // Only direct children: containers are entered by the recursive call below, in their own reading
  // order.
  for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
    if (!TakesTab(*child) && !HoldsTabControls(*child)) continue;
    if (child->isHidden()) {
      hidden.push_back(child);
      continue;
    }
    items.push_back(child);
    rects.push_back(child->geometry());
  }
  Indices all(items.size());
  std::iota(all.begin(), all.end(), std::size_t{0});
  Indices order;
  Order(rects, std::move(all), 2, order);
  for (std::size_t i : order) {
    if (TakesTab(*items[i])) {
      chain.push_back(items[i]);
    } else {
      CollectInReadingOrder(*items[i], chain, hidden);
    }
  }
}

}  // namespace

std::vector<std::size_t> ReadingOrder(const std::vector<QRect>& rects, int tolerance) {
  Indices all(rects.size());
  std::iota(all.begin(), all.end(), std::size_t{0});
  Indices order;
  Order(rects, std::move(all), tolerance, order);
  return order;
}

std::vector<QWidget*> ReadingTabOrder(QWidget& window) {
  std::vector<QWidget*> chain;
  std::vector<QWidget*> hidden;
  CollectInReadingOrder(window, chain, hidden);
  for (QWidget* w : hidden) {
    if (TakesTab(*w)) {
      chain.push_back(w);
    } else {
      // A hidden container adds its controls in the order findChildren gives, not in reading
      // order.
      for (QWidget* child : w->findChildren<QWidget*>()) {
        if (TakesTab(*child) && child->window() == &window) chain.push_back(child);
      }
    }
  }
  return chain;
}

bool TabMayStopAt(const QWidget& control, const QWidget& window) {
  if (control.window() != &window || !control.isVisibleTo(&window) || !control.isEnabled()) return false;
  if (!TakesTab(control)) return false;
  if (const auto* radio = qobject_cast<const QRadioButton*>(&control)) {
    // In an auto-exclusive group, Tab stops only at the checked button, so a group with none
    // checked gets no stop.
    return radio->isChecked() || !radio->autoExclusive();
  }
  return true;
}

}  // namespace lumora
