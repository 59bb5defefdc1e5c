#pragma once
// The mark of each row of a checked table, its worst finding's severity, as a grid shows it.
// After each change to the findings it says which rows' marks really differ, so a grid paints
// again only those: a keystroke that leaves every mark as it was paints none.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "quality/quality_report.h"

namespace lumora {

/// Rows [first, last) of a table; empty when first == last.
struct RowSpan {
  std::size_t first = 0;
  std::size_t last = 0;
  bool Empty() const { return first >= last; }
  friend bool operator==(const RowSpan&, const RowSpan&) = default;
};

class RowMarks {
 public:
  /// Takes the marks of the rows the change names from the report, which now checks a table of
  /// `rows` rows; returns the rows whose mark is not what it was (from the first to the last of them).
  RowSpan Update(const QualityReport& report, const FindingsChange& change, std::size_t rows);
  /// A row's mark; none for a row without findings.
  std::optional<QualitySeverity> Of(std::size_t row) const;

 private:
  // 0 for no mark, else 1 + the severity.
  std::vector<std::uint8_t> marks_;
};

}  // namespace lumora
