/*
 * Keeps a table's findings in row order, in groups of 64 rows, together with their total and
 * per-severity counts. CheckAll checks everything. RowChanged checks the changed row and its
 * neighbours again and splices the new findings into the one or two groups they belong to.
 * RowInserted and RowRemoved flatten the groups, splice, shift the later rows and regroup. Any
 * call whose row count does not match the expected one falls back to Refill. Each call returns a
 * FindingsChange naming the replaced places, and Tally keeps the counts by adding new findings and
 * subtracting replaced ones.
 */
#include "quality/quality_report.h"

#include <algorithm>
#include <stdexcept>

namespace lumora {

namespace {

// The findings of rows from `row` on, in a row-ordered range.
template <typename It>
It FirstOfRowOrLater(It begin, It end, std::size_t row) {
  // lower_bound needs the range sorted by row, which every group and scratch_ keeps.
  return std::lower_bound(begin, end, row, [](const QualityFinding& f, std::size_t r) { return f.row < r; });
}

}  // namespace

void QualityReport::SetRules(const SubtitleTable& table, const QualityRules& rules) {
  rules_ = rules;
  CheckAll(table);
}

void QualityReport::CheckAll(const SubtitleTable& table) {
  rows_ = table.RecordCount();
  // Rounds up: 130 rows make 3 groups.
  groups_.resize((rows_ + kRowsPerGroup - 1) / kRowsPerGroup);
  count_ = 0;
  bySeverity_ = {};
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    groups_[g].clear();
    // The last group's range may go past the table's end; CheckRows clamps it.
    CheckRows(table, g * kRowsPerGroup, (g + 1) * kRowsPerGroup, rules_, groups_[g]);
    Tally(groups_[g], 1);
  }
}

FindingsChange QualityReport::RowChanged(const SubtitleTable& table, std::size_t row) {
  // A row count other than the one expected means a change was not told, so everything is checked
  // again.
  if (table.RecordCount() != rows_ || row >= rows_) return Refill(table);
  // The neighbours are included because the order and gap rules compare a row with the rows before
  // and after it.
  const std::size_t first = row > 0 ? row - 1 : 0;
  const std::size_t last = std::min(row + 2, rows_);
  // The position is taken before the splice; findings before first are untouched, so it holds for
  // the new list too.
  const std::size_t position = PositionOfRow(first);
  scratch_.clear();
  CheckRows(table, first, last, rules_, scratch_);
  std::size_t removed = 0;
  // The range can span two groups: for row 64, first is 63 in group 0 and last is 66 in group 1.
  for (std::size_t g = first / kRowsPerGroup; g <= (last - 1) / kRowsPerGroup; ++g) {
    Group& group = groups_[g];
    const std::size_t from = std::max(first, g * kRowsPerGroup);
    const std::size_t to = std::min(last, (g + 1) * kRowsPerGroup);
    const auto oldBegin = FirstOfRowOrLater(group.begin(), group.end(), from);
    const auto oldEnd = FirstOfRowOrLater(oldBegin, group.end(), to);
    // The replaced findings leave the counts here, and the new ones are added once below.
    Tally({oldBegin, oldEnd}, -1);
    removed += static_cast<std::size_t>(oldEnd - oldBegin);
    const auto newBegin = FirstOfRowOrLater(scratch_.cbegin(), scratch_.cend(), from);
    const auto newEnd = FirstOfRowOrLater(newBegin, scratch_.cend(), to);
    group.insert(group.erase(oldBegin, oldEnd), newBegin, newEnd);
  }
  Tally(scratch_, 1);
  return {position, removed, scratch_.size(), first, last};
}

FindingsChange QualityReport::RowInserted(const SubtitleTable& table, std::size_t row) {
  if (table.RecordCount() != rows_ + 1 || row > rows_) return Refill(table);
  const std::size_t first = row > 0 ? row - 1 : 0;
  // Example: inserting at 5 into 10 rows replaces the old rows [4, 6) with the new rows [4, 7),
  // and later findings move up by one.
  return Rebuild(table, first, std::min(row + 1, rows_), 1, first, std::min(row + 2, rows_ + 1));
}

FindingsChange QualityReport::RowRemoved(const SubtitleTable& table, std::size_t row) {
  if (table.RecordCount() + 1 != rows_ || row >= rows_) return Refill(table);
  const std::size_t first = row > 0 ? row - 1 : 0;
  // Example: removing row 5 of 10 replaces the old rows [4, 7) with the new rows [4, 6) of 9, and
  // later findings move down by one.
  return Rebuild(table, first, std::min(row + 2, rows_), -1, first, std::min(row + 1, rows_ - 1));
}

const QualityFinding& QualityReport::At(std::size_t position) const {
  for (const Group& group : groups_) {
    // Skips whole groups by their sizes, one step per group.
    if (position < group.size()) return group[position];
    position -= group.size();
  }
  throw std::out_of_range("QualityReport::At: no finding at this place");
}

std::size_t QualityReport::PositionOfRow(std::size_t row) const {
  // A row past the end has no findings, so its place is the list's end.
  if (row >= rows_) return count_;
  const std::size_t g = row / kRowsPerGroup;
  std::size_t position = 0;
  for (std::size_t before = 0; before < g; ++before) position += groups_[before].size();
  const Group& group = groups_[g];
  return position + static_cast<std::size_t>(FirstOfRowOrLater(group.begin(), group.end(), row) - group.begin());
}

std::span<const QualityFinding> QualityReport::FindingsOfRow(std::size_t row) const {
  if (row >= rows_) return {};
  const Group& group = groups_[row / kRowsPerGroup];
  const auto begin = FirstOfRowOrLater(group.begin(), group.end(), row);
  return {begin, FirstOfRowOrLater(begin, group.end(), row + 1)};
}

std::optional<QualitySeverity> QualityReport::WorstOfRow(std::size_t row) const {
  std::optional<QualitySeverity> worst;
  for (const QualityFinding& f : FindingsOfRow(row)) {
    // A lower severity value counts as more severe: the smallest one is kept.
    if (!worst || f.Severity() < *worst) worst = f.Severity();
  }
  return worst;
}

FindingsChange QualityReport::Refill(const SubtitleTable& table) {
  const std::size_t before = count_;
  CheckAll(table);
  // The whole list is replaced: every old place removed, every new one added, every row repainted.
  return {0, before, count_, 0, rows_};
}

// The findings of old rows [oldFirst, oldLast) give way to those of new rows [newFirst, newLast);
// later rows' findings move by `shift` rows.
FindingsChange QualityReport::Rebuild(const SubtitleTable& table, std::size_t oldFirst, std::size_t oldLast,
                                      std::ptrdiff_t shift, std::size_t newFirst, std::size_t newLast) {
  const std::size_t position = PositionOfRow(oldFirst);
  std::vector<QualityFinding> all;
  all.reserve(count_);
  for (const Group& group : groups_) all.insert(all.end(), group.begin(), group.end());
  const auto removedBegin = FirstOfRowOrLater(all.begin(), all.end(), oldFirst);
  const auto removedEnd = FirstOfRowOrLater(removedBegin, all.end(), oldLast);
  const auto removed = static_cast<std::size_t>(removedEnd - removedBegin);
  // Findings after the replaced range follow their rows to the new places.
  for (auto it = removedEnd; it != all.end(); ++it)
    it->row = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(it->row) + shift);

  rows_ = table.RecordCount();
  scratch_.clear();
  CheckRows(table, newFirst, newLast, rules_, scratch_);
  // Splicing at the erased place keeps the flat list in row order.
  all.insert(all.erase(removedBegin, removedEnd), scratch_.begin(), scratch_.end());

  groups_.resize((rows_ + kRowsPerGroup - 1) / kRowsPerGroup);
  for (Group& group : groups_) group.clear();
  // Regrouping is needed because shifted rows can cross a group boundary.
  for (const QualityFinding& f : all) groups_[f.row / kRowsPerGroup].push_back(f);
  count_ = 0;
  bySeverity_ = {};
  Tally(all, 1);
  // rowsTo runs to the table's end, since every later row's findings moved.
  return {position, removed, scratch_.size(), newFirst, rows_};
}

void QualityReport::Tally(std::span<const QualityFinding> findings, int sign) {
  for (const QualityFinding& f : findings) {
    // A sign of -1 converts to the largest size_t value, so adding it wraps around and subtracts
    // one.
    count_ += static_cast<std::size_t>(sign);
    bySeverity_[static_cast<std::size_t>(f.Severity())] += static_cast<std::size_t>(sign);
  }
}

}  // namespace lumora
