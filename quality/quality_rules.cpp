#include "quality/quality_rules.h"

#include <algorithm>
#include <cstring>

#include "quality/row_text_facts.h"
#include "subtitle/exact_scale.h"
#include "subtitle/row_text.h"
#include "timing/timing_values.h"

namespace lumora {

namespace {

// Eight bytes as one word; the tests below work byte by byte, so the byte order does not matter.
std::uint64_t Word(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Whether a TimeCode's 12 bytes are digits, with ":" at 2 and 5, "," at 8 and the tens of minutes
// and seconds at most 5 (hours 00-99, as the timing passes write them). Tested as two words, bytes
// 0-7 and 4-11: each byte XOR its shape byte must be 0 where the shape has a separator and at most
// the digit's limit where it has a digit; adding 0x7F minus that limit to the low seven bits sets
// a byte's high bit exactly when it is above the limit, with no carry into the next byte. Two
// values a row would otherwise cost a test a digit.
bool HasTimeShape(std::string_view value) {
  constexpr char kAny = 0x7F - 9, kFive = 0x7F - 5, kSeparator = 0x7F;
  static constexpr char kShape[] = "00:00:00,000";
  static constexpr char kLimits[] = {kAny,  kAny, kSeparator, kFive, kAny, kSeparator,
                                     kFive, kAny, kSeparator, kAny,  kAny, kAny};
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  const auto fits = [&](std::size_t at) {
    const std::uint64_t x = Word(value.data() + at) ^ Word(kShape + at);
    return ((((x & kLow7) + Word(kLimits + at)) | x) & ~kLow7) == 0;
  };
  return fits(0) && fits(4);
}

// A row's values in the mode's unit.
struct RowTimes {
  std::optional<std::int64_t> start;
  std::optional<std::int64_t> end;
};

RowTimes ReadTimes(TimingMode mode, const TableRow& row) {
  return {ReadQualityValue(mode, row.Kezdes), ReadQualityValue(mode, row.Befejezes)};
}

std::uint64_t NonNegative(std::int64_t value) { return static_cast<std::uint64_t>(std::max<std::int64_t>(value, 0)); }

// A duration of a number of the mode's steps (milliseconds or frames), exactly: steps ×
// stepScale ÷ perSecond seconds, that is milliseconds ÷ 1000 or frames × the rate's denominator ÷
// its numerator.
struct DurationScale {
  explicit DurationScale(const QualityRules& rules)
      : perSecond(rules.mode == TimingMode::Frame ? NonNegative(rules.frameRate.numerator) : 1000),
        stepScale(rules.mode == TimingMode::Frame ? NonNegative(rules.frameRate.denominator) : 1) {}

  /// Whether a duration has a length in seconds: not in Frame mode without a frame rate.
  bool Known() const { return perSecond > 0 && stepScale > 0; }
  std::uint64_t Numerator(std::uint64_t steps) const { return steps * stepScale; }
  /// Milliseconds, rounded down or up (only Frame mode has a remainder).
  std::int64_t Millis(std::uint64_t steps, bool up) const {
    const auto value = static_cast<std::int64_t>(Numerator(steps));
    const auto divisor = static_cast<std::int64_t>(perSecond);
    return up ? ScaleExactlyUp(value, 1000, divisor) : ScaleExactly(value, 1000, divisor);
  }
  /// Characters a second, in thousandths, rounded up.
  std::int64_t Speed(std::uint32_t chars, std::uint64_t steps) const {
    return ScaleExactlyUp(std::int64_t{chars} * 1000, static_cast<std::int64_t>(perSecond),
                          static_cast<std::int64_t>(Numerator(steps)));
  }

  std::uint64_t perSecond;
  std::uint64_t stepScale;
};

// Judges one row.
class RowJudge {
 public:
  explicit RowJudge(const QualityRules& rules)
      : rules_(rules),
        frames_(rules.mode == TimingMode::Frame),
        amountUnit_(frames_ ? QualityUnit::Frames : QualityUnit::Seconds),
        scale_(rules) {}

  void Judge(std::size_t index, const std::optional<std::int64_t>& previousStart, const RowTimes& row,
             std::string_view text, const std::optional<std::int64_t>& nextStart, std::vector<QualityFinding>& out) {
    index_ = index;
    text_ = text;
    out_ = &out;
    if (!row.start) Add(QualityRule::BrokenStart, QualityUnit::None, 0, 0);
    if (!row.end) Add(QualityRule::BrokenEnd, QualityUnit::None, 0, 0);
    const bool ordered = row.start && row.end && *row.start < *row.end;
    if (row.start && row.end && !ordered) Add(QualityRule::EndNotAfterStart, amountUnit_, *row.end - *row.start, 0);
    const RowTextFacts facts = ExamineRowText(text);
    if (facts.chars == 0) Add(QualityRule::EmptyText, QualityUnit::None, 0, 0);
    if (previousStart && row.start && *row.start < *previousStart) {
      Add(QualityRule::Order, amountUnit_, *previousStart - *row.start, 0);
    }
    if (nextStart && row.end) JudgeGap(*nextStart - *row.end);
    if (ordered) JudgeDuration(static_cast<std::uint64_t>(*row.end - *row.start), facts.chars);
    JudgeText(facts);
  }

 private:
  void Add(QualityRule rule, QualityUnit unit, std::int64_t value, std::int64_t limit, std::uint32_t textAt = 0) {
    out_->push_back({index_, rule, unit, textAt, value, limit});
  }

  void JudgeGap(std::int64_t gap) {
    if (gap < 0) {
      Add(QualityRule::Overlap, amountUnit_, -gap, 0);
      return;
    }
    const std::int64_t limit = frames_ ? rules_.settings.minGapFrames : rules_.settings.minGap;
    if (gap < limit) Add(QualityRule::ShortGap, amountUnit_, gap, limit);
  }

  void JudgeDuration(std::uint64_t steps, std::uint32_t chars) {
    if (!scale_.Known()) return;
    const QualitySettings& s = rules_.settings;
    const std::uint64_t numerator = scale_.Numerator(steps);  // seconds = numerator ÷ perSecond
    if (CompareProducts(numerator, 1000, NonNegative(s.minDuration), scale_.perSecond) < 0) {
      Add(QualityRule::ShortDuration, QualityUnit::Seconds, scale_.Millis(steps, false), s.minDuration);
    }
    if (CompareProducts(numerator, 1000, NonNegative(s.maxDuration), scale_.perSecond) > 0) {
      Add(QualityRule::LongDuration, QualityUnit::Seconds, scale_.Millis(steps, true), s.maxDuration);
    }
    // chars ÷ seconds > limit ÷ 1000
    if (chars > 0 &&
        CompareProducts(std::uint64_t{chars} * 1000, scale_.perSecond, NonNegative(s.maxReadingSpeed), numerator) > 0) {
      Add(QualityRule::ReadingSpeed, QualityUnit::CharsPerSecond, scale_.Speed(chars, steps), s.maxReadingSpeed);
    }
  }

  void JudgeText(const RowTextFacts& facts) {
    const QualitySettings& s = rules_.settings;
    if (facts.longestLine > s.maxLineLength) {
      Add(QualityRule::LineLength, QualityUnit::Characters, facts.longestLine, s.maxLineLength, facts.longestLineAt);
    }
    if (facts.lines > s.maxLines) {
      const auto tooMany = static_cast<std::size_t>(std::max<std::int64_t>(s.maxLines, 0));  // 0-based
      const std::uint32_t at = tooMany < RowTextFacts::kKeptLineStarts
                                   ? facts.shownLineAt[tooMany]
                                   : static_cast<std::uint32_t>(ShownLineStart(text_, tooMany + 1));
      Add(QualityRule::LineCount, QualityUnit::Lines, facts.lines, s.maxLines, at);
    }
    const std::pair<QualityRule, std::uint32_t> places[] = {
        {QualityRule::DashWithoutSpace, facts.dashWithoutSpaceAt},
        {QualityRule::LoneDialogueDash, facts.loneDialogueDashAt},
        {QualityRule::DamagedAccent, facts.damagedAccentAt},
        {QualityRule::DoubleSpace, facts.doubleSpaceAt},
        {QualityRule::SpaceBeforePunctuation, facts.spaceBeforePunctuationAt},
        {QualityRule::UnbalancedItalic, facts.unbalancedItalicAt},
        {QualityRule::ArticleAtLineEnd, facts.articleAtLineEndAt},
    };
    for (const auto& [rule, at] : places) {
      if (at != RowTextFacts::kNone && s.IsOn(rule)) Add(rule, QualityUnit::None, 0, 0, at);
    }
  }

  const QualityRules& rules_;
  const bool frames_;
  const QualityUnit amountUnit_;  // of gaps, overlaps and order: the mode's own step
  const DurationScale scale_;
  std::size_t index_ = 0;
  std::string_view text_;
  std::vector<QualityFinding>* out_ = nullptr;
};

}  // namespace

std::optional<std::int64_t> ReadQualityValue(TimingMode mode, std::string_view value) {
  if (mode == TimingMode::Frame) return StrictParseFrameNumber(value);
  if (value.size() != kTimeCodeLength || !HasTimeShape(value)) return std::nullopt;
  const auto digit = [&](std::size_t at) { return static_cast<Millis>(value[at] - '0'); };
  return (((digit(0) * 10 + digit(1)) * 60 + digit(3) * 10 + digit(4)) * 60 + digit(6) * 10 + digit(7)) * 1000 +
         digit(9) * 100 + digit(10) * 10 + digit(11);
}

void CheckRows(const SubtitleTable& table, std::size_t first, std::size_t last, const QualityRules& rules,
               std::vector<QualityFinding>& out) {
  last = std::min(last, table.RecordCount());
  if (first >= last) return;
  RowJudge judge(rules);
  // Each value is read once: a row's times serve as the next row's previous and this row's next.
  std::optional<std::int64_t> previousStart;
  if (first > 0) previousStart = ReadQualityValue(rules.mode, table.At(first - 1).Kezdes);
  RowTimes current = ReadTimes(rules.mode, table.At(first));
  for (std::size_t i = first; i < last; ++i) {
    const bool hasNext = i + 1 < table.RecordCount();
    const RowTimes next = hasNext ? ReadTimes(rules.mode, table.At(i + 1)) : RowTimes{};
    judge.Judge(i, previousStart, current, table.At(i).Szoveg, next.start, out);
    previousStart = current.start;
    current = next;
  }
}

std::vector<QualityFinding> CheckTable(const SubtitleTable& table, const QualityRules& rules) {
  std::vector<QualityFinding> findings;
  findings.reserve(table.RecordCount());  // most tables have fewer findings than rows
  CheckRows(table, 0, table.RecordCount(), rules, findings);
  return findings;
}

RowQualityMeasures MeasureRowQuality(const TableRow& row, const QualityRules& rules) {
  RowQualityMeasures measures;
  const std::string_view text = row.Szoveg;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(kLineSeparator, start), text.size());
    measures.lineLengths.push_back(ExamineRowText(text.substr(start, end - start)).chars);
    measures.chars += measures.lineLengths.back();
    start = end + 1;
  }
  const RowTimes times = ReadTimes(rules.mode, row);
  const DurationScale scale(rules);
  if (times.start && times.end && *times.start < *times.end && scale.Known()) {
    const auto steps = static_cast<std::uint64_t>(*times.end - *times.start);
    measures.duration = scale.Millis(steps, false);
    measures.readingSpeed = scale.Speed(measures.chars, steps);
  }
  return measures;
}

Frames FramesLasting(Millis millis, FrameRate rate) {
  if (rate.numerator <= 0 || rate.denominator <= 0) return 0;
  return ScaleExactlyUp(std::max<Millis>(millis, 0), rate.numerator, 1000 * rate.denominator);
}

}  // namespace lumora
