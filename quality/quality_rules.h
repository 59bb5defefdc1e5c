#pragma once
// The quality check of a subtitle table: which rows break which rule, by how much. A row is
// judged by its own values and text, the previous row's start and the next row's start, so a
// change to one row changes the findings of that row and its two neighbours only.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "quality/quality_settings.h"
#include "subtitle/subtitle_table.h"

namespace lumora {

/// The unit of a finding's value and limit.
enum class QualityUnit : std::uint8_t {
  None,            // the rule measures nothing (a broken value, a text rule)
  CharsPerSecond,  // in thousandths
  Characters,
  Lines,
  Seconds,  // in thousandths: milliseconds
  Frames,
};

/// One rule that one row breaks.
struct QualityFinding {
  std::size_t row = 0;  // 0-based place in the table
  QualityRule rule = QualityRule::BrokenStart;
  QualityUnit unit = QualityUnit::None;
  /// Rules about the text: the character (a code point, counted from 0 with "|" and tags) of the
  /// row text where the fault is: the dash, the letter, the first space, the tag, the article, the
  /// start of the longest line or of the first line too many.
  std::uint32_t textAt = 0;
  /// What was measured and the limit, in the unit. A measure between two steps of the unit is
  /// given as the step beyond the limit (17,0001 characters a second as 17,001), so that it never
  /// reads as the limit itself. Order and Overlap: by how much (the limit 0); EndNotAfterStart:
  /// end − start (≤ 0).
  std::int64_t value = 0;
  std::int64_t limit = 0;

  QualitySeverity Severity() const { return SeverityOf(rule); }
  friend bool operator==(const QualityFinding&, const QualityFinding&) = default;
};

/// A start or end value in the unit of the timing mode: milliseconds of a TimeCode (hours 00-99,
/// minutes and seconds 00-59) or frames (digits only, at most 12); nothing for an empty value or
/// any other text.
std::optional<std::int64_t> ReadQualityValue(TimingMode mode, std::string_view value);

/// Appends the findings of rows [first, last) of the table to `out`, in row order and within a
/// row in the order of QualityRule. Linear in the rows; texts of any content and values of any
/// form are findings, never failures. In Frame mode without a frame rate (a numerator or
/// denominator of 0) durations and reading speeds are not judged.
void CheckRows(const SubtitleTable& table, std::size_t first, std::size_t last, const QualityRules& rules,
               std::vector<QualityFinding>& out);

/// Every finding of the table (CheckRows over all rows).
std::vector<QualityFinding> CheckTable(const SubtitleTable& table, const QualityRules& rules);

/// What the row fields show of the current row beside its character count, counted as the check
/// counts them.
struct RowQualityMeasures {
  std::uint32_t chars = 0;                   // shown characters of every line
  std::vector<std::uint32_t> lineLengths;    // of each "|"-separated line, empty ones too
  std::optional<Millis> duration;            // end − start, cut to milliseconds; nothing where the
                                             // values give no positive duration
  std::optional<std::int64_t> readingSpeed;  // thousandths of a character a second, rounded up
  friend bool operator==(const RowQualityMeasures&, const RowQualityMeasures&) = default;
};

/// The measures of one row under the rules' timing mode and frame rate.
RowQualityMeasures MeasureRowQuality(const TableRow& row, const QualityRules& rules);

/// The fewest whole frames that last at least `millis` at the rate: a time limit on a gap as a
/// frame limit that flags exactly the same gaps. 0 for a rate that is none.
Frames FramesLasting(Millis millis, FrameRate rate);

}  // namespace lumora
