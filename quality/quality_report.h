#pragma once
// The findings of every row of one table, kept for a window that lists and marks them ("Hibák").
// The window checks the whole table once (a load, a reset, new rules) and then tells the report
// of each change to the table; the report checks the changed row and its two neighbours again, at
// a cost that does not grow with the table, and says which places of its list changed.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "quality/quality_rules.h"
#include "subtitle/subtitle_table.h"

namespace lumora {

/// Which places of a report's list a change replaced: [position, position + removed) of the list
/// before it are [position, position + added) after it; the findings after them kept their order.
struct FindingsChange {
  std::size_t position = 0;
  std::size_t removed = 0;
  std::size_t added = 0;
  /// The table rows whose findings may differ, [rowsFrom, rowsTo) of the table after the change:
  /// the rows checked again, and after an insert or a removal every later row, whose findings
  /// moved by a row. A grid repaints the marks of these rows only.
  std::size_t rowsFrom = 0;
  std::size_t rowsTo = 0;
  friend bool operator==(const FindingsChange&, const FindingsChange&) = default;
};

class QualityReport {
 public:
  explicit QualityReport(QualityRules rules = {}) : rules_(rules) {}

  const QualityRules& Rules() const { return rules_; }
  /// New settings, timing mode or frame rate: the whole table is checked again.
  void SetRules(const SubtitleTable& table, const QualityRules& rules);

  /// Checks every row: after a load or any change to the whole table (an observer's TableReset).
  /// Linear in the rows.
  void CheckAll(const SubtitleTable& table);

  /// After a value or the text of `row` changed (an observer's RowValuesChanged): rows row − 1 to
  /// row + 1 are checked again. Constant time for any table size.
  FindingsChange RowChanged(const SubtitleTable& table, std::size_t row);
  /// After a row was inserted at `row` / removed from `row` (RowInserted / RowRemoved): the rows
  /// around it are checked again and the later rows' findings move with their rows. Linear in
  /// the findings, as the table's own insert is in its rows.
  FindingsChange RowInserted(const SubtitleTable& table, std::size_t row);
  FindingsChange RowRemoved(const SubtitleTable& table, std::size_t row);

  /// Every finding, and those of one severity.
  std::size_t Count() const { return count_; }
  std::size_t CountOf(QualitySeverity severity) const { return bySeverity_[static_cast<std::size_t>(severity)]; }

  /// The finding at a place of the list, which holds the findings in row order (within a row in
  /// the order of QualityRule). position < Count(). Takes a step per 64 rows before it.
  const QualityFinding& At(std::size_t position) const;
  /// The place of the first finding of `row`, or of the first later row that has one; Count()
  /// when none has.
  std::size_t PositionOfRow(std::size_t row) const;
  /// The findings of one row (empty past the table's end).
  std::span<const QualityFinding> FindingsOfRow(std::size_t row) const;
  /// The most severe finding's severity of one row, for its mark; nothing when it has none.
  std::optional<QualitySeverity> WorstOfRow(std::size_t row) const;

 private:
  // Rows in groups of this many, each group's findings in one vector: a change rewrites one or two
  // groups, never the whole list.
  static constexpr std::size_t kRowsPerGroup = 64;

  using Group = std::vector<QualityFinding>;

  FindingsChange Refill(const SubtitleTable& table);
  FindingsChange Rebuild(const SubtitleTable& table, std::size_t oldFirst, std::size_t oldLast, std::ptrdiff_t shift,
                         std::size_t newFirst, std::size_t newLast);
  void Tally(std::span<const QualityFinding> findings, int sign);

  QualityRules rules_;
  std::size_t rows_ = 0;
  std::vector<Group> groups_;
  std::size_t count_ = 0;
  std::array<std::size_t, 3> bySeverity_{};
  std::vector<QualityFinding> scratch_;
};

}  // namespace lumora
