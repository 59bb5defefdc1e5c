#pragma once
// A grid's row header shows each row's mark: it is painted again where marks changed, and only
// there, as a header section's paint costs many times a cell's.
#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <cstddef>

#include "ui/subtitle_table_model.h"

namespace lumora {

/// Repaints the header sections of rows [first, last) that are in sight.
inline void RepaintRowHeaders(QTableView& grid, std::size_t first, std::size_t last) {
  QHeaderView& header = *grid.verticalHeader();
  last = std::min(last, static_cast<std::size_t>(header.count()));
  if (first >= last) return;
  // The sections in sight: from the one at the top to the one at the bottom, or the last one.
  const int topShown = header.logicalIndexAt(0);
  const int bottomShown = header.logicalIndexAt(header.viewport()->height() - 1);
  const int from = std::max(static_cast<int>(first), topShown);
  const int to = std::min(static_cast<int>(last) - 1, bottomShown < 0 ? header.count() - 1 : bottomShown);
  if (topShown < 0 || from > to) return;
  const int top = header.sectionViewportPosition(from);
  const int bottom = header.sectionViewportPosition(to) + header.sectionSize(to);
  header.viewport()->update(0, top, header.viewport()->width(), bottom - top);
}

/// The marks of rows [first, last) changed: their cells and, where in sight, their header
/// sections are painted again.
inline void RepaintRowMarks(SubtitleTableModel& model, QTableView& grid, std::size_t first, std::size_t last) {
  model.MarksChanged(first, last);
  RepaintRowHeaders(grid, first, last);
}

}  // namespace lumora
