/*
 * Checks the quality rules against hand-made tables in both timing modes. Each rule is tried
 * exactly at its limit, just below it and just above it, and then on finding order, on checking
 * part of a table, on row measures, on the time-to-frames conversion, and on the text facts the
 * rules count from. Values follow the units of the findings: thousandths of a character per second
 * for speed, milliseconds for time in Time mode, and whole frames for gaps, overlaps and order in
 * Frame mode. A final randomised test compares the fast text pass with its byte-by-byte reference.
 */
#include "quality/quality_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "quality/row_text_facts.h"
#include "subtitle/timecode.h"
#include "tests/support/test_tables.h"

namespace lumora {

// Lets gtest print a finding with its rule id when two lists differ, instead of raw bytes.
inline void PrintTo(const QualityFinding& f, std::ostream* os) {
  *os << "{row " << f.row << ", " << QualityRuleId(f.rule) << ", value " << f.value << ", limit " << f.limit << ", at "
      << f.textAt << "}";
}

namespace {

// A Time-mode row from milliseconds.
SubtitleRow T(Millis start, Millis end, std::string text = "Szöveg") {
  // Times go through MillisToTimeCode, so a Time-mode row's values are well-formed timecodes.
  return {std::nullopt, MillisToTimeCode(start), MillisToTimeCode(end), std::move(text)};
}
// A Frame-mode row.
SubtitleRow F(Frames start, Frames end, std::string text = "Szöveg") {
  // Frame values are written as plain decimal numbers, the form Frame mode reads.
  return {std::nullopt, std::to_string(start), std::to_string(end), std::move(text)};
}

std::string Times(std::size_t n, std::string_view piece) {
  std::string text;
  for (std::size_t i = 0; i < n; ++i) text += piece;
  return text;
}

// A default QualityRules checks timecodes with the default limits the cases below rely on: 17
// characters a second, 37 characters a line, 2 lines, durations from 1 s to 7 s, and an 80 ms gap.
// Rate takes the rate as text with a decimal comma.
QualityRules TimeRules() { return {}; }
QualityRules FrameRules(const char* fps) { return {QualitySettings{}, TimingMode::Frame, Rate(fps)}; }
// Works on a copy, so each case changes only its own settings.
QualityRules With(QualityRules rules, const std::function<void(QualitySettings&)>& change) {
  change(rules.settings);
  return rules;
}

// The rule and the unit are left out here; the test fills them in from the case.
struct Expected {
  std::size_t row;
  std::int64_t value;
  std::int64_t limit;
  std::uint32_t textAt = 0;
};

struct Case {
  const char* name;
  std::vector<SubtitleRow> rows;
  QualityRules rules;
  QualityRule rule;                // only this rule's findings are compared
  std::vector<Expected> expected;  // empty: the rule flags nothing
};

// Each rule at, just below and just above its limit; exactly at the limit is never flagged.
const std::vector<Case>& Cases() {
  // 34 characters over exactly 2 s are exactly 17 a second, the default limit.
  const std::string c34 = Times(34, "x");
  // Speeds round up to thousandths. 34 characters in 1,999 s are 17,0085 a second, giving 17'009.
  // 47 frames at 23,976 are 1,96029 s, so 34 characters give 17,3443 a second, shown as 17'345.
  // Durations shown in milliseconds round down when short (23 frames are 959,3 ms, giving 959) and
  // up when long (168 frames are 7007,01 ms, giving 7008). The check itself compares exactly, so
  // 2997 frames, exactly 125 s at 23,976, are not flagged. For line counts, value is the number of
  // lines showing something and textAt is the start of the first line over the limit: in
  // "a||b|<i>c" the empty line is skipped and "<i>c" starts at character 5.
  static const std::vector<Case> cases = {
      // Reading speed: characters ÷ seconds above 17.
      {"34 characters in 2 s is exactly 17 a second", {T(0, 2000, c34)}, TimeRules(), QualityRule::ReadingSpeed, {}},
      {"34 characters in 1.999 s", {T(0, 1999, c34)}, TimeRules(), QualityRule::ReadingSpeed, {{0, 17'009, 17'000}}},
      {"34 characters in 2.001 s", {T(0, 2001, c34)}, TimeRules(), QualityRule::ReadingSpeed, {}},
      {"tags, style codes and line breaks are not characters",
       {T(0, 2000, "<i>" + Times(17, "x") + "</I>|{y:i}<b>" + Times(17, "x") + "</b>")},
       TimeRules(),
       QualityRule::ReadingSpeed,
       {}},
      {"one character more with tags",
       {T(0, 2000, "<i>" + Times(35, "x") + "</i>")},
       TimeRules(),
       QualityRule::ReadingSpeed,
       {{0, 17'500, 17'000}}},
      {"an accented letter is one character", {T(0, 2000, Times(34, "ő"))}, TimeRules(), QualityRule::ReadingSpeed, {}},
      {"35 accented letters",
       {T(0, 2000, Times(35, "ő"))},
       TimeRules(),
       QualityRule::ReadingSpeed,
       {{0, 17'500, 17'000}}},
      {"Frame 25: 50 frames are 2 s", {F(0, 50, c34)}, FrameRules("25"), QualityRule::ReadingSpeed, {}},
      {"Frame 25: 49 frames", {F(0, 49, c34)}, FrameRules("25"), QualityRule::ReadingSpeed, {{0, 17'347, 17'000}}},
      {"Frame 23,976: 48 frames are 2.002 s", {F(100, 148, c34)}, FrameRules("23,976"), QualityRule::ReadingSpeed, {}},
      {"Frame 23,976: 47 frames",
       {F(100, 147, c34)},
       FrameRules("23,976"),
       QualityRule::ReadingSpeed,
       {{0, 17'345, 17'000}}},
      {"a limit with a fraction",
       {T(0, 2000, Times(31, "x"))},
       With(TimeRules(), [](QualitySettings& s) { s.maxReadingSpeed = 15'500; }),
       QualityRule::ReadingSpeed,
       {}},
      {"just above a limit with a fraction",
       {T(0, 1999, Times(31, "x"))},
       With(TimeRules(), [](QualitySettings& s) { s.maxReadingSpeed = 15'500; }),
       QualityRule::ReadingSpeed,
       {{0, 15'508, 15'500}}},

      // Line length: any line above 37 characters.
      {"37 characters", {T(0, 5000, Times(37, "x"))}, TimeRules(), QualityRule::LineLength, {}},
      {"38 characters", {T(0, 5000, Times(38, "x"))}, TimeRules(), QualityRule::LineLength, {{0, 38, 37, 0}}},
      {"36 characters", {T(0, 5000, Times(36, "x"))}, TimeRules(), QualityRule::LineLength, {}},
      {"37 accented letters in tags",
       {T(0, 5000, "<i>" + Times(37, "é") + "</i>")},
       TimeRules(),
       QualityRule::LineLength,
       {}},
      {"the second line is the long one",
       {T(0, 5000, "Rövid.|<i>" + Times(38, "ű"))},
       TimeRules(),
       QualityRule::LineLength,
       {{0, 38, 37, 7}}},

      // Lines: more than 2 lines with something shown.
      {"two lines", {T(0, 5000, "egy|kettő")}, TimeRules(), QualityRule::LineCount, {}},
      {"three lines", {T(0, 5000, "egy|kettő|három")}, TimeRules(), QualityRule::LineCount, {{0, 3, 2, 10}}},
      {"an empty line and a line of tags show nothing",
       {T(0, 5000, "egy||<i></i>|kettő")},
       TimeRules(),
       QualityRule::LineCount,
       {}},
      {"an empty line before the line too many",
       {T(0, 5000, "a||b|<i>c")},
       TimeRules(),
       QualityRule::LineCount,
       {{0, 3, 2, 5}}},
      {"six lines over a limit of 4",
       {T(0, 5000, "1|2|3|4||5|6")},
       With(TimeRules(), [](QualitySettings& s) { s.maxLines = 4; }),
       QualityRule::LineCount,
       {{0, 6, 4, 9}}},
      {"one line under a limit of 1",
       {T(0, 5000, "egy")},
       With(TimeRules(), [](QualitySettings& s) { s.maxLines = 1; }),
       QualityRule::LineCount,
       {}},

      // Shortest duration: below 1.000 s.
      {"1.000 s", {T(0, 1000)}, TimeRules(), QualityRule::ShortDuration, {}},
      {"0.999 s", {T(0, 999)}, TimeRules(), QualityRule::ShortDuration, {{0, 999, 1000}}},
      {"1.001 s", {T(0, 1001)}, TimeRules(), QualityRule::ShortDuration, {}},
      {"Frame 25: 25 frames are 1 s", {F(0, 25)}, FrameRules("25"), QualityRule::ShortDuration, {}},
      {"Frame 25: 24 frames", {F(0, 24)}, FrameRules("25"), QualityRule::ShortDuration, {{0, 960, 1000}}},
      {"Frame 23,976: 24 frames are 1.001 s", {F(0, 24)}, FrameRules("23,976"), QualityRule::ShortDuration, {}},
      {"Frame 23,976: 23 frames are 0.9593 s, shown cut",
       {F(0, 23)},
       FrameRules("23,976"),
       QualityRule::ShortDuration,
       {{0, 959, 1000}}},

      {"Frame mode without a rate has no seconds to judge",
       {F(0, 1, c34)},
       QualityRules{QualitySettings{}, TimingMode::Frame, FrameRate{0, 0}},
       QualityRule::ShortDuration,
       {}},

      // Longest duration: above 7.000 s.
      {"7.000 s", {T(0, 7000)}, TimeRules(), QualityRule::LongDuration, {}},
      {"7.001 s", {T(0, 7001)}, TimeRules(), QualityRule::LongDuration, {{0, 7001, 7000}}},
      {"6.999 s", {T(0, 6999)}, TimeRules(), QualityRule::LongDuration, {}},
      {"Frame 23,976: 168 frames are 7.0070 s, shown rounded up",
       {F(0, 168)},
       FrameRules("23,976"),
       QualityRule::LongDuration,
       {{0, 7008, 7000}}},
      // 2997 frames at 23,976 are 125 s exactly: no rounding may push it over.
      {"Frame 23,976: exactly at 125 s",
       {F(0, 2997)},
       With(FrameRules("23,976"), [](QualitySettings& s) { s.maxDuration = 125'000; }),
       QualityRule::LongDuration,
       {}},
      {"Frame 23,976: a frame past 125 s",
       {F(0, 2998)},
       With(FrameRules("23,976"), [](QualitySettings& s) { s.maxDuration = 125'000; }),
       QualityRule::LongDuration,
       {{0, 125'042, 125'000}}},

      // Gap: the next row starts less than 80 ms (2 frames) after this one ends.
      {"80 ms", {T(0, 1000), T(1080, 2000)}, TimeRules(), QualityRule::ShortGap, {}},
      {"79 ms", {T(0, 1000), T(1079, 2000)}, TimeRules(), QualityRule::ShortGap, {{0, 79, 80}}},
      {"81 ms", {T(0, 1000), T(1081, 2000)}, TimeRules(), QualityRule::ShortGap, {}},
      {"touching rows have a gap of 0", {T(0, 1000), T(1000, 2000)}, TimeRules(), QualityRule::ShortGap, {{0, 0, 80}}},
      {"Frame 25: 2 frames", {F(0, 25), F(27, 50)}, FrameRules("25"), QualityRule::ShortGap, {}},
      {"Frame 25: 1 frame", {F(0, 25), F(26, 50)}, FrameRules("25"), QualityRule::ShortGap, {{0, 1, 2}}},
      {"Frame 23,976: 1 frame", {F(0, 25), F(26, 50)}, FrameRules("23,976"), QualityRule::ShortGap, {{0, 1, 2}}},
      {"a single row has no next row", {T(0, 1000)}, TimeRules(), QualityRule::ShortGap, {}},

      // Overlap and order: always on.
      {"the next row starts 1 ms before the end",
       {T(0, 1000), T(999, 2000)},
       TimeRules(),
       QualityRule::Overlap,
       {{0, 1, 0}}},
      {"the next row starts at the end", {T(0, 1000), T(1000, 2000)}, TimeRules(), QualityRule::Overlap, {}},
      {"Frame: overlapping by 3 frames",
       {F(0, 30), F(27, 50)},
       FrameRules("23,976"),
       QualityRule::Overlap,
       {{0, 3, 0}}},
      {"a row starting before the previous one, not the first row",
       {T(5000, 6000), T(4000, 4500)},
       TimeRules(),
       QualityRule::Order,
       {{1, 1000, 0}}},
      {"the same start is in order", {T(5000, 6000), T(5000, 7000)}, TimeRules(), QualityRule::Order, {}},

      // Empty or broken values.
      {"a missing start",
       {{std::nullopt, "", "00:00:01,000", "a"}},
       TimeRules(),
       QualityRule::BrokenStart,
       {{0, 0, 0}}},
      {"a TimeCode of 11 characters",
       {{std::nullopt, "0:00:00,000", "00:00:01,000", "a"}},
       TimeRules(),
       QualityRule::BrokenStart,
       {{0, 0, 0}}},
      {"60 minutes are no time",
       {{std::nullopt, "00:60:00,000", "01:00:01,000", "a"}},
       TimeRules(),
       QualityRule::BrokenStart,
       {{0, 0, 0}}},
      {"a frame value with a letter",
       {{std::nullopt, "1", "2x", "a"}},
       FrameRules("25"),
       QualityRule::BrokenEnd,
       {{0, 0, 0}}},
      {"a broken next start leaves the gap alone",
       {T(0, 1000), {std::nullopt, "x", "00:00:02,000", "a"}},
       TimeRules(),
       QualityRule::ShortGap,
       {}},
      {"start equal to end", {T(1000, 1000)}, TimeRules(), QualityRule::EndNotAfterStart, {{0, 0, 0}}},
      {"end before start", {F(30, 20)}, FrameRules("25"), QualityRule::EndNotAfterStart, {{0, -10, 0}}},
      {"an end before its start has no duration to judge",
       {T(2000, 1000)},
       TimeRules(),
       QualityRule::ShortDuration,
       {}},
      {"an empty text", {T(0, 1000, "")}, TimeRules(), QualityRule::EmptyText, {{0, 0, 0}}},
      {"a text of tags and line breaks shows nothing",
       {T(0, 1000, "<i>|</i>")},
       TimeRules(),
       QualityRule::EmptyText,
       {{0, 0, 0}}},
      {"a space is shown", {T(0, 1000, " ")}, TimeRules(), QualityRule::EmptyText, {}},

      // Hungarian text rules.
      {"-Gyere!", {T(0, 2000, "Jó.|<i>-Gyere!</i>")}, TimeRules(), QualityRule::DashWithoutSpace, {{0, 0, 0, 7}}},
      {"- Gyere!", {T(0, 2000, "- Gyere!")}, TimeRules(), QualityRule::DashWithoutSpace, {}},
      {"a dash in one line of two",
       {T(0, 2000, "- Jössz?|Megyek.")},
       TimeRules(),
       QualityRule::LoneDialogueDash,
       {{0, 0, 0, 0}}},
      {"dashes in both lines", {T(0, 2000, "- Jössz?|- Megyek.")}, TimeRules(), QualityRule::LoneDialogueDash, {}},
      {"one line with a dash", {T(0, 2000, "- Jössz?")}, TimeRules(), QualityRule::LoneDialogueDash, {}},
      {"õ and û", {T(0, 2000, "Ez a mûvész õ")}, TimeRules(), QualityRule::DamagedAccent, {{0, 0, 0, 6}}},
      {"capital Õ", {T(0, 2000, "ÕSZ")}, TimeRules(), QualityRule::DamagedAccent, {{0, 0, 0, 0}}},
      {"ő and ű are right", {T(0, 2000, "Ő művész")}, TimeRules(), QualityRule::DamagedAccent, {}},
      {"two spaces with a tag between",
       {T(0, 2000, "Ez <i> dőlt</i>")},
       TimeRules(),
       QualityRule::DoubleSpace,
       {{0, 0, 0, 2}}},
      {"spaces either side of a line break are no double space",
       {T(0, 2000, "Ez | x")},
       TimeRules(),
       QualityRule::DoubleSpace,
       {}},
      {"a space before a question mark",
       {T(0, 2000, "Mi van ?")},
       TimeRules(),
       QualityRule::SpaceBeforePunctuation,
       {{0, 0, 0, 6}}},
      {"an ellipsis after a dialogue dash",
       {T(0, 2000, "- ...és akkor?|- Semmi.")},
       TimeRules(),
       QualityRule::SpaceBeforePunctuation,
       {}},
      {"<i> not closed", {T(0, 2000, "Jó|<i>dőlt")}, TimeRules(), QualityRule::UnbalancedItalic, {{0, 0, 0, 3}}},
      {"</i> not opened", {T(0, 2000, "dőlt</i>")}, TimeRules(), QualityRule::UnbalancedItalic, {{0, 0, 0, 4}}},
      {"italics across a line break", {T(0, 2000, "<i>egy|kettő</I>")}, TimeRules(), QualityRule::UnbalancedItalic, {}},
      {"an article ends the first line",
       {T(0, 2000, "Láttam egy <i>|kutyát.")},
       TimeRules(),
       QualityRule::ArticleAtLineEnd,
       {{0, 0, 0, 7}}},
      {"Az at the end, a capital",
       {T(0, 2000, "Ő meg Az|x")},
       TimeRules(),
       QualityRule::ArticleAtLineEnd,
       {{0, 0, 0, 6}}},
      {"an article ending the last line", {T(0, 2000, "Láttam egy|")}, TimeRules(), QualityRule::ArticleAtLineEnd, {}},
      {"a word ending in a", {T(0, 2000, "Ez a tea|x")}, TimeRules(), QualityRule::ArticleAtLineEnd, {}},
      {"a rule switched off",
       {T(0, 2000, "Ez  az")},
       With(TimeRules(), [](QualitySettings& s) { s.SetTextRuleOn(QualityRule::DoubleSpace, false); }),
       QualityRule::DoubleSpace,
       {}},
  };
  return cases;
}

// Timing rules report frames in Frame mode and seconds otherwise. Rules that only point into the
// text carry no unit.
TEST(QualityRules, each_rule_at_below_and_above_its_limit) {
  for (const Case& c : Cases()) {
    const SubtitleTable table = TableWith(c.rows);
    std::vector<QualityFinding> expected;
    for (const Expected& e : c.expected) {
      const QualityUnit unit = [&] {
        switch (c.rule) {
          case QualityRule::ReadingSpeed: return QualityUnit::CharsPerSecond;
          case QualityRule::LineLength: return QualityUnit::Characters;
          case QualityRule::LineCount: return QualityUnit::Lines;
          case QualityRule::ShortDuration:
          case QualityRule::LongDuration: return QualityUnit::Seconds;
          case QualityRule::ShortGap:
          case QualityRule::Overlap:
          case QualityRule::Order:
          case QualityRule::EndNotAfterStart:
            return c.rules.mode == TimingMode::Frame ? QualityUnit::Frames : QualityUnit::Seconds;
          default: return QualityUnit::None;
        }
      }();
      expected.push_back({e.row, c.rule, unit, e.textAt, e.value, e.limit});
    }
    std::vector<QualityFinding> found;
    // Only the case's own rule is compared, so other findings the rows happen to raise do not
    // matter.
    for (const QualityFinding& f : CheckTable(table, c.rules)) {
      if (f.rule == c.rule) found.push_back(f);
    }
    EXPECT_EQ(found, expected) << c.name;
  }
}

// Findings come ordered by row, and within a row in a fixed rule order. Row 1 ends before it
// starts, so it gets no duration finding. It still overlaps row 2, which starts at 100 ms, 300 ms
// earlier than row 1. Row 2 lasts 7,1 s.
TEST(QualityRules, a_plain_row_has_no_finding_and_rows_come_in_order) {
  const SubtitleTable table = TableWith({T(1000, 3000, "Jó napot!|Neked is."), T(4000, 6000, "Szép idő van.")});
  EXPECT_EQ(CheckTable(table, TimeRules()), std::vector<QualityFinding>{});

  const SubtitleTable broken = TableWith({T(0, 500, ""), T(400, 300, "x  y"), T(100, 7200, "Rendben.")});
  std::vector<std::pair<std::size_t, QualityRule>> seen;
  for (const QualityFinding& f : CheckTable(broken, TimeRules())) seen.emplace_back(f.row, f.rule);
  const std::vector<std::pair<std::size_t, QualityRule>> expected = {
      {0, QualityRule::EmptyText},     {0, QualityRule::Overlap},
      {0, QualityRule::ShortDuration}, {1, QualityRule::EndNotAfterStart},
      {1, QualityRule::Overlap},       {1, QualityRule::DoubleSpace},
      {2, QualityRule::Order},         {2, QualityRule::LongDuration},
  };
  EXPECT_EQ(seen, expected);
}

// CheckRows checks rows 1 and 2 (the end is exclusive) and appends to the given vector. Row 0
// still serves as the previous row for row 1's order check, and row 3 as the next row for row 2's
// gap and overlap. The result must therefore equal those rows' share of a full check.
TEST(QualityRules, a_part_of_the_table_is_judged_with_its_neighbours) {
  const SubtitleTable table = TableWith({T(0, 1000), T(900, 2000), T(500, 2500), T(2600, 4000)});
  const std::vector<QualityFinding> all = CheckTable(table, TimeRules());
  std::vector<QualityFinding> middle;
  CheckRows(table, 1, 3, TimeRules(), middle);
  std::vector<QualityFinding> expected;
  for (const QualityFinding& f : all) {
    if (f.row == 1 || f.row == 2) expected.push_back(f);
  }
  EXPECT_EQ(middle, expected);
  EXPECT_FALSE(middle.empty());
}

// The measures are the shown characters, each line's length, the duration in milliseconds and the
// speed in thousandths. "Árvíztűrő", an empty line and "tükör" give 9 + 0 + 5 = 14 characters in 2
// s, which is 7000. 47 frames at 23,976 round down to 1960 ms. An end before its start leaves both
// duration and speed empty.
TEST(QualityRules, the_row_fields_measure_a_row_as_the_check_counts) {
  struct MeasureCase {
    SubtitleRow row;
    QualityRules rules;
    RowQualityMeasures measures;
  };
  const MeasureCase cases[] = {
      {T(1000, 3000, "<i>Árvíztűrő</i>||tükör"), TimeRules(), {14, {9, 0, 5}, 2000, 7000}},
      {F(0, 47, std::string(34, 'x')), FrameRules("23,976"), {34, {34}, 1960, 17'345}},
      {T(3000, 1000, "x"), TimeRules(), {1, {1}, std::nullopt, std::nullopt}},
      {{std::nullopt, "", "", ""}, TimeRules(), {0, {0}, std::nullopt, std::nullopt}},
  };
  for (const MeasureCase& c : cases) {
    const SubtitleTable table = TableWith({c.row});
    EXPECT_EQ(MeasureRowQuality(table.At(0), c.rules), c.measures) << c.row.Szoveg;
  }
}

// FramesLasting gives the fewest whole frames lasting at least the time. 81 ms at 25 is 2,025
// frames, so it needs 3. 80 ms at 23,976 is 1,918 frames, so it needs 2.
TEST(QualityRules, a_gap_limit_in_time_becomes_the_frames_that_last_it) {
  EXPECT_EQ(FramesLasting(80, Rate("25")), 2);
  EXPECT_EQ(FramesLasting(81, Rate("25")), 3);
  EXPECT_EQ(FramesLasting(80, Rate("23,976")), 2);  // 1.918 frames
  EXPECT_EQ(FramesLasting(0, Rate("23,976")), 0);
}

// The position of the longest line is counted in characters of the raw text, tags included. In
// "<i>egy</i>|<B>kettő</b>" the second line starts at character 11. Tags and {y:…} codes are
// matched regardless of case and are not counted. An unclosed "<i" counts as text.
TEST(RowTextFacts, counts_what_a_viewer_sees) {
  struct FactsCase {
    std::string text;
    std::uint32_t chars;
    std::uint32_t lines;
    std::uint32_t longestLine;
    std::uint32_t longestLineAt;
  };
  const FactsCase cases[] = {
      {"", 0, 0, 0, 0},
      {"Árvíztűrő|tükörfúrógép", 21, 2, 12, 10},
      {"<i>egy</i>|<B>kettő</b>", 8, 2, 5, 11},
      {"{y:i}dőlt|{Y:b,i}x", 5, 2, 4, 0},
      {"{c:$0000ff}kék", 14, 1, 14, 0},  // only {y:…} codes are style codes here
      {"<font>x</font>", 14, 1, 14, 0},  // an unknown tag is text
      {"a<i", 3, 1, 3, 0},
      {"{y:i|x}", 6, 2, 4, 0},    // a code does not cross a line break
      {"\xff\x80x", 2, 1, 2, 0},  // a stray continuation byte is no character
  };
  for (const FactsCase& c : cases) {
    const RowTextFacts facts = ExamineRowText(c.text);
    EXPECT_EQ(facts.chars, c.chars) << c.text;
    EXPECT_EQ(facts.lines, c.lines) << c.text;
    EXPECT_EQ(facts.longestLine, c.longestLine) << c.text;
    EXPECT_EQ(facts.longestLineAt, c.longestLineAt) << c.text;
  }
}

// The block pass that takes texts without markup agrees with the byte-by-byte reference on
// texts made of the pieces the rules look at, stray bytes included, up to a few hundred bytes.
TEST(RowTextFacts, the_block_pass_agrees_with_the_byte_by_byte_reference) {
  // Besides letters, spaces and punctuation, the pieces include lone lead and continuation bytes,
  // so the passes must also agree on broken UTF-8.
  const std::vector<std::string> plain = {
      "a",    "az",   "egy",  "Egy",  "x", " ",  " ", " ",   "-",  "|",  ".",  ",",   "!",
      "?",    ":",    ";",    "õ",    "û", "Õ",  "Û", "ő",   "é",  "á",  "Á",  "ű",   "7",
      "\xC3", "\x95", "\x80", "\xBB", "–", "\"", "(", "az ", " a", "- ", "-x", "...", "  ",
  };
  const std::vector<std::string> markup = {"<i>", "</i>", "{y:i}", "<", "{"};
  std::mt19937 random(7);
  // 20000 texts of up to 119 pieces each.
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const std::size_t count = random() % 120;
    for (std::size_t i = 0; i < count; ++i) {
      // Every fourth text has markup, which the block pass leaves to the reference.
      const bool withMarkup = round % 4 == 0 && random() % 8 == 0;
      text += withMarkup ? markup[random() % markup.size()] : plain[random() % plain.size()];
    }
    // The whole result is compared, not just some fields, so any difference between the two passes
    // fails.
    ASSERT_EQ(ExamineRowText(text), ExamineRowTextByBytes(text)) << text;
  }
}

}  // namespace
}  // namespace lumora
