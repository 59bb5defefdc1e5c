/*
 * Plans the overlap fix and the short-row fix as lists of end-value changes, and writes such a
 * list back to the table. PlanEnds walks the rows once and carries each next row's start into the
 * following step, so every start is read only once. It hands each usable row's start, end and next
 * start to a rule lambda that returns a new end or nothing. Values are steps of the timing mode,
 * milliseconds or frames, and new ends are written as text of that mode. ApplyEndValueChanges
 * writes within one BulkChange.
 */
#include "quality/quality_fixes.h"

#include <algorithm>
#include <optional>

#include "quality/quality_rules.h"
#include "timing/timing_values.h"

namespace lumora {

namespace {

std::int64_t GapSteps(const QualityRules& rules) {
  // A negative gap setting counts as zero.
  return std::max<std::int64_t>(rules.mode == TimingMode::Frame ? rules.settings.minGapFrames : rules.settings.minGap,
                                0);
}

std::string ValueTextOf(TimingMode mode, std::int64_t steps) {
  return (mode == TimingMode::Frame ? FrameValueText(steps) : TimeValueText(steps)).Str();
}

// The next row's start, where there is a next row.
struct NextStart {
  bool exists = false;
  std::int64_t value = 0;
};

// Calls plan(start, end, next) for each row with readable values whose next row, if any, has a
// readable start; plan returns the new end or nothing.
template <typename Plan>
std::vector<EndValueChange> PlanEnds(const SubtitleTable& table, const QualityRules& rules, Plan&& plan) {
  std::vector<EndValueChange> changes;
  const std::size_t rows = table.RecordCount();
  // start always holds the current row's start; it is seeded from row 0 and then taken from
  // nextStart.
  std::optional<std::int64_t> start = rows > 0 ? ReadQualityValue(rules.mode, table.At(0).Kezdes) : std::nullopt;
  for (std::size_t i = 0; i < rows; ++i) {
    const TableRow& row = table.At(i);
    const std::optional<std::int64_t> nextStart =
        i + 1 < rows ? ReadQualityValue(rules.mode, table.At(i + 1).Kezdes) : std::nullopt;
    const std::optional<std::int64_t> end = ReadQualityValue(rules.mode, row.Befejezes);
    // The last row has no next row and is still considered, but a row whose next start cannot be
    // read is skipped.
    const bool nextReadable = i + 1 == rows || nextStart.has_value();
    if (start && end && nextReadable) {
      // With no next row, value is 0 and exists tells the two cases apart.
      const NextStart next{nextStart.has_value(), nextStart.value_or(0)};
      if (const std::optional<std::int64_t> newEnd = plan(*start, *end, next)) {
        // from keeps the row's text as it is now, so the apply step can tell whether the row was
        // edited after planning.
        changes.push_back({i, row.Befejezes.str(), ValueTextOf(rules.mode, *newEnd)});
      }
    }
    start = nextStart;
  }
  return changes;
}

}  // namespace

std::string EndValueChangeText(const EndValueChange& change) {
  return std::to_string(change.row + 1) + ". sor: " + change.from + " → " + change.to;
}

std::vector<EndValueChange> PlanOverlapFix(const SubtitleTable& table, const QualityRules& rules) {
  const std::int64_t gap = GapSteps(rules);
  return PlanEnds(table, rules,
                  [gap](std::int64_t start, std::int64_t end, NextStart next) -> std::optional<std::int64_t> {
                    // Only a next start strictly between the row's start and end is an overlap.
                    // Example: start 1000, end 5000, next 4000, gap 80 gives 3920; with next at
                    // 1050, 970 is not after 1000, so the end becomes 1050.
                    if (!next.exists || next.value >= end || next.value <= start) return std::nullopt;
                    return next.value - gap > start ? next.value - gap : next.value;
                  });
}

std::vector<EndValueChange> PlanShortRowFix(const SubtitleTable& table, const QualityRules& rules) {
  const std::int64_t gap = GapSteps(rules);
  const Millis shortest = std::max<Millis>(rules.settings.minDuration, 0);
  const std::int64_t shortestSteps =
      rules.mode == TimingMode::Frame ? FramesLasting(shortest, rules.frameRate) : shortest;
  const std::int64_t largest = rules.mode == TimingMode::Frame ? kLargestFrameValue : kLargestTimeValue;
  return PlanEnds(table, rules,
                  [&](std::int64_t start, std::int64_t end, NextStart next) -> std::optional<std::int64_t> {
                    // Example: start 1000, end 1500, shortest 1200, gap 80. A next start of 2400
                    // gives min(2200, 2320) = 2200, and 2000 gives 1920. With 1550 it gives 1470,
                    // which is not after 1500, so the row stays.
                    if (start >= end || end - start >= shortestSteps) return std::nullopt;
                    // Capped at the largest value the mode can write.
                    std::int64_t newEnd = std::min(start + shortestSteps, largest);
                    if (next.exists) newEnd = std::min(newEnd, next.value - gap);
                    if (newEnd <= end) return std::nullopt;
                    return newEnd;
                  });
}

std::size_t ApplyEndValueChanges(SubtitleTable& table, std::span<const EndValueChange> changes) {
  if (changes.empty()) return 0;
  // The bulk change ends when the function returns, after every write.
  const SubtitleTable::BulkChange bulk(table);
  std::size_t written = 0;
  for (const EndValueChange& change : changes) {
    // Skips a row that is gone or whose end value no longer matches the planned old value.
    if (change.row >= table.RecordCount() || table.At(change.row).Befejezes.View() != change.from) continue;
    table.SetBefejezesAt(change.row, change.to);
    ++written;
  }
  return written;
}

}  // namespace lumora
