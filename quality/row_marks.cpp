/*
 * Keeps one byte mark per table row, the worst severity of that row's findings. On each findings
 * change it rereads from the report only the rows the change names, clipped to the table's size.
 * It returns the span from the first to the last row whose mark actually differs.
 */
#include "quality/row_marks.h"

#include <algorithm>

namespace lumora {

RowSpan RowMarks::Update(const QualityReport& report, const FindingsChange& change, std::size_t rows) {
  marks_.resize(rows, 0);
  // The span starts empty as {rows, 0}: first only moves down and last follows the highest changed
  // row, so if rows 3 and 7 change the result is {3, 8}.
  RowSpan changed{rows, 0};
  for (std::size_t row = change.rowsFrom; row < std::min(change.rowsTo, rows); ++row) {
    const std::optional<QualitySeverity> worst = report.WorstOfRow(row);
    const std::uint8_t mark = worst ? static_cast<std::uint8_t>(1 + static_cast<int>(*worst)) : 0;
    if (mark == marks_[row]) continue;
    marks_[row] = mark;
    changed.first = std::min(changed.first, row);
    changed.last = row + 1;
  }
  return changed.Empty() ? RowSpan{} : changed;
}

std::optional<QualitySeverity> RowMarks::Of(std::size_t row) const {
  if (row >= marks_.size() || marks_[row] == 0) return std::nullopt;
  return static_cast<QualitySeverity>(marks_[row] - 1);
}

}  // namespace lumora
