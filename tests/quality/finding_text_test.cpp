/*
 * Checks how quality findings and row measures become the Hungarian text shown to the user.
 * FindingDetail formats one finding against the row it names, AmountText, MeasureText and
 * QualityUnitText format single amounts, RowMeasuresText formats what MeasureRowQuality measured,
 * and FindingsSummary sums up a whole QualityReport. Speeds are stored in thousandths of a
 * character per second and time amounts in milliseconds, so 21'367 is shown as 21,4 and 600 as
 * 0,600.
 */
#include "quality/finding_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_tables.h"

namespace lumora {
namespace {

// Builds a finding on row 0 in the aggregate order row, rule, unit, textAt, value, limit; textAt
// stays 0 for rules that point at no place in the text.
QualityFinding Finding(QualityRule rule, QualityUnit unit, std::int64_t value, std::int64_t limit,
                       std::uint32_t textAt = 0) {
  return {0, rule, unit, textAt, value, limit};
}

// Speeds show one decimal and round up (15'508 becomes 15,6, not 15,5), seconds show three
// decimals, and frames, lines and characters are whole numbers. Where textAt is used it is a
// 0-based character position in the raw text, tags included, and it is shown 1-based: in "Ez a
// kés" position 4 is the first of the two spaces, shown as "az 5. karakternél".
TEST(FindingText, measures_against_limits_with_the_decimal_comma) {
  struct Case {
    QualityFinding finding;
    SubtitleRow row;
    std::string detail;
  };
  // Serves rules whose detail depends only on the finding's numbers, not on the row's text or
  // values.
  const SubtitleRow plain{1, "00:00:01,000", "00:00:02,000", "Szöveg"};
  const Case cases[] = {
      {Finding(QualityRule::ReadingSpeed, QualityUnit::CharsPerSecond, 21'367, 17'000), plain, "21,4 > 17 karakter/mp"},
      // Rounded up, so a speed a hair above the limit never reads as the limit.
      {Finding(QualityRule::ReadingSpeed, QualityUnit::CharsPerSecond, 17'001, 17'000), plain, "17,1 > 17 karakter/mp"},
      {Finding(QualityRule::ReadingSpeed, QualityUnit::CharsPerSecond, 15'508, 15'500), plain,
       "15,6 > 15,5 karakter/mp"},
      {Finding(QualityRule::ShortDuration, QualityUnit::Seconds, 600, 1000), plain, "0,600 < 1,000 mp"},
      {Finding(QualityRule::LongDuration, QualityUnit::Seconds, 125'042, 125'000), plain, "125,042 > 125,000 mp"},
      {Finding(QualityRule::ShortGap, QualityUnit::Seconds, 40, 80), plain, "0,040 < 0,080 mp"},
      {Finding(QualityRule::ShortGap, QualityUnit::Frames, 1, 2), plain, "1 < 2 képkocka"},
      {Finding(QualityRule::LineCount, QualityUnit::Lines, 3, 2), plain, "3 > 2 szövegsor"},
      {Finding(QualityRule::LineLength, QualityUnit::Characters, 38, 37, 4),
       {1, "", "", "abc|" + std::string(38, 'x')},
       "38 > 37 karakter (2. szövegsor)"},
      {Finding(QualityRule::Overlap, QualityUnit::Seconds, 250, 0), plain,
       "a következő sor 0,250 mp-cel a vége előtt kezdődik"},
      {Finding(QualityRule::Overlap, QualityUnit::Frames, 3, 0), plain,
       "a következő sor 3 képkockával a vége előtt kezdődik"},
      {Finding(QualityRule::Order, QualityUnit::Seconds, 1500, 0), plain, "1,500 mp-cel az előző sor előtt kezdődik"},
      {Finding(QualityRule::EndNotAfterStart, QualityUnit::Seconds, -1000, 0), plain,
       "a befejezés 1,000 mp-cel a kezdés előtt van"},
      {Finding(QualityRule::EndNotAfterStart, QualityUnit::Frames, 0, 0), plain, "a kezdés és a befejezés egyenlő"},
      {Finding(QualityRule::BrokenStart, QualityUnit::None, 0, 0), {1, "0:00:01,000", "x", ""}, "„0:00:01,000”"},
      {Finding(QualityRule::BrokenEnd, QualityUnit::None, 0, 0), {1, "1", "", ""}, "nincs megadva"},
      {Finding(QualityRule::EmptyText, QualityUnit::None, 0, 0), plain, ""},
      {Finding(QualityRule::DamagedAccent, QualityUnit::None, 0, 0, 7), {1, "", "", "Ez egy mûvõ|x"}, "„mûvõ” (ő, ű?)"},
      {Finding(QualityRule::DashWithoutSpace, QualityUnit::None, 0, 0, 3), {1, "", "", "Jó|-Gyere ide!"}, "„-Gyere”"},
      {Finding(QualityRule::DoubleSpace, QualityUnit::None, 0, 0, 4), {1, "", "", "Ez a  kés"}, "az 5. karakternél"},
      {Finding(QualityRule::SpaceBeforePunctuation, QualityUnit::None, 0, 0, 6),
       {1, "", "", "Mi van ?"},
       "„ ?” a 7. karakternél"},
      {Finding(QualityRule::UnbalancedItalic, QualityUnit::None, 0, 0, 4),
       {1, "", "", "dőlt</i>"},
       "„</i>” az 5. karakternél"},
      {Finding(QualityRule::ArticleAtLineEnd, QualityUnit::None, 0, 0, 7),
       {1, "", "", "Láttam egy|kutyát"},
       "„egy” az 1. szövegsor végén"},
  };
  // Each case gets a one-row table, so the finding's row 0 always names c.row; the rule id labels
  // a failing case.
  for (const Case& c : cases) {
    const SubtitleTable table = TableWith({c.row});
    EXPECT_EQ(FindingDetail(c.finding, table.At(0)), c.detail) << QualityRuleId(c.finding.rule);
  }
}

// With '.' as the separator the amount keeps only the digits it needs (17'000 gives "17", 80 ms
// gives "0.08"); without one it uses the decimal comma. MeasureText adds the unit and rounds the
// speed for display.
TEST(FindingText, amounts_for_machines_take_as_few_digits_as_they_need) {
  EXPECT_EQ(AmountText(17'000, QualityUnit::CharsPerSecond, '.'), "17");
  EXPECT_EQ(AmountText(21'367, QualityUnit::CharsPerSecond, '.'), "21.367");
  EXPECT_EQ(AmountText(80, QualityUnit::Seconds, '.'), "0.08");
  EXPECT_EQ(AmountText(-1'500, QualityUnit::Seconds), "-1,5");
  EXPECT_EQ(AmountText(37, QualityUnit::Characters), "37");
  EXPECT_EQ(QualityUnitText(QualityUnit::Frames), "képkocka");
  EXPECT_EQ(MeasureText(21'367, QualityUnit::CharsPerSecond), "21,4 karakter/mp");
  EXPECT_EQ(MeasureText(959, QualityUnit::Seconds), "0,959 mp");
}

// In the first case the tags are not counted: "Első sor" has 8 characters and "Második ő" has 9,
// so 17 characters over 2 s gives 8,5. In frame mode 50 frames at 25 are 2 s. A zero rate, or an
// end before the start, leaves no seconds, so the speed shows as "–". "||" shows three empty
// lines.
TEST(FindingText, row_measures_give_the_speed_and_each_line_as_the_check_counts_them) {
  struct Case {
    SubtitleRow row;
    TimingMode mode;
    FrameRate rate;
    std::string text;
  };
  const Case cases[] = {
      {{1, "00:00:01,000", "00:00:03,000", "<i>Első sor</i>|Második ő"},
       TimingMode::Time,
       {25, 1},
       "8,5 karakter/mp · sorok hossza: 8, 9 karakter"},
      {{1, "0", "50", "abc"}, TimingMode::Frame, {25, 1}, "1,5 karakter/mp · sorok hossza: 3 karakter"},
      {{1, "0", "50", "abc"}, TimingMode::Frame, {0, 1}, "– karakter/mp · sorok hossza: 3 karakter"},
      {{1, "00:00:03,000", "00:00:01,000", "||"}, TimingMode::Time, {25, 1}, "– karakter/mp · sorok hossza: 0, 0, 0 karakter"},
  };
  for (const Case& c : cases) {
    const SubtitleTable table = TableWith({c.row});
    const QualityRules rules{QualitySettings{}, c.mode, c.rate};
    EXPECT_EQ(RowMeasuresText(MeasureRowQuality(table.At(0), rules)), c.text) << c.row.Szoveg;
  }
}

// Row 0 overlaps row 1 and lasts 0,5 s. The overlap and row 1's empty text give the two errors,
// the short duration gives the warning and the double space gives the notice.
TEST(FindingText, the_summary_counts_by_severity_and_says_what_a_missing_frame_rate_leaves_out) {
  const SubtitleTable table = TableWith({
      {1, "00:00:01,000", "00:00:01,500", "Ez  az"},  // short, a double space
      {2, "00:00:01,400", "00:00:03,000", ""},        // starts before the previous one ends, no text
  });
  QualityReport report;
  report.CheckAll(table);
  EXPECT_EQ(FindingsSummary(report), "2 hiba, 1 figyelmeztetés, 1 megjegyzés.");
  // SetRules checks the given table again under the new rules and replaces every earlier finding.
  report.SetRules(TableWith({{1, "00:00:01,000", "00:00:03,000", "Jó."}}), QualityRules{});
  EXPECT_EQ(FindingsSummary(report), "Nincs hiba.");
  // In frame mode with a zero rate the summary adds a sentence saying that durations and reading
  // speeds were not checked.
  report.SetRules(TableWith({{1, "0", "50", "Jó."}}), QualityRules{QualitySettings{}, TimingMode::Frame, {0, 1}});
  EXPECT_EQ(FindingsSummary(report),
            "Nincs hiba. Képkockasebesség nélkül az időtartamot és az olvasási sebességet nem vizsgálja.");
}

}  // namespace
}  // namespace lumora
