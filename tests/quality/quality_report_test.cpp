/*
 * Checks that QualityReport keeps its ordered list of findings equal to a full CheckTable after
 * each edit. The caller edits the table first and then tells the report which row changed, was
 * inserted or was removed. Each of these calls returns a FindingsChange naming the span of the
 * list that was replaced (position, removed, added) and the half-open range of rows the new
 * findings lie in (rowsFrom, rowsTo). Random edits, edge rows, an empty table, a row added without
 * telling the report, and per-row queries are all exercised.
 */
#include "quality/quality_report.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "subtitle/timecode.h"
#include "tests/support/test_tables.h"

namespace lumora {
namespace {

// Rows close enough together that edits keep making and removing overlaps, short gaps, order
// findings and short durations.
std::vector<SubtitleRow> CrowdedRows(std::size_t count, std::mt19937& random) {
  // Each start is 500 to 1999 ms after the previous one, and each row lasts 300 to 2799 ms. Many
  // rows therefore run past the next start or stay under the 1 s minimum.
  std::vector<SubtitleRow> rows;
  Millis start = 0;
  for (std::size_t i = 0; i < count; ++i) {
    start += 500 + static_cast<Millis>(random() % 1500);
    const Millis end = start + 300 + static_cast<Millis>(random() % 2500);
    rows.push_back({static_cast<std::int32_t>(i + 1), MillisToTimeCode(start), MillisToTimeCode(end), "Szöveg"});
  }
  return rows;
}

// Copies the report's findings in position order through At.
std::vector<QualityFinding> Listed(const QualityReport& report) {
  std::vector<QualityFinding> all;
  for (std::size_t p = 0; p < report.Count(); ++p) all.push_back(report.At(p));
  return all;
}

// The report after a change, checked against a full check, and the change it gave against the
// list before it.
void ExpectCurrent(const QualityReport& report, const SubtitleTable& table, const std::vector<QualityFinding>& before,
                   const FindingsChange& change, const std::string& what) {
  // A full check under the report's own rules is the reference every incremental update must match
  // exactly.
  const std::vector<QualityFinding> full = CheckTable(table, report.Rules());
  const std::vector<QualityFinding> listed = Listed(report);
  ASSERT_EQ(listed, full) << what;
  // The replaced span must fit inside the old list, and the added span inside the new one. The
  // sizes must also add up: old size minus removed plus added.
  ASSERT_LE(change.position + change.removed, before.size()) << what;
  ASSERT_LE(change.position + change.added, listed.size()) << what;
  ASSERT_EQ(before.size() - change.removed + change.added, listed.size()) << what;
  // The new findings lie in the rows the change names.
  ASSERT_LE(change.rowsTo, table.RecordCount()) << what;
  // rowsTo is exclusive: every added finding has a row in [rowsFrom, rowsTo).
  for (std::size_t p = change.position; p < change.position + change.added; ++p) {
    ASSERT_GE(listed[p].row, change.rowsFrom) << what;
    ASSERT_LT(listed[p].row, change.rowsTo) << what;
  }
  // Outside the replaced places the list is as before; the later rows may have moved by a row.
  for (std::size_t p = 0; p < change.position; ++p) ASSERT_EQ(listed[p], before[p]) << what;
  // The findings after the replaced span keep their order and fields. Their row is copied from the
  // new list, so an insert or removal before them may shift their row index.
  for (std::size_t k = 0; change.position + change.removed + k < before.size(); ++k) {
    QualityFinding moved = before[change.position + change.removed + k];
    moved.row = listed[change.position + change.added + k].row;
    ASSERT_EQ(listed[change.position + change.added + k], moved) << what;
  }
  std::size_t errors = 0;
  // The per-severity count kept by the report must match a recount of the full check.
  for (const QualityFinding& f : full) errors += f.Severity() == QualitySeverity::Error ? 1 : 0;
  ASSERT_EQ(report.CountOf(QualitySeverity::Error), errors) << what;
}

TEST(QualityReport, edits_of_every_kind_keep_it_equal_to_a_full_check) {
  // A fixed seed makes any failure reproducible, and the step number in the message finds it.
  std::mt19937 random(20240611);
  SubtitleTable table = TableWith(CrowdedRows(300, random));
  QualityReport report;
  report.CheckAll(table);
  ASSERT_EQ(Listed(report), CheckTable(table, report.Rules()));
  // This guards that the crowded rows really give the edits findings to create and remove.
  ASSERT_GT(report.Count(), 50u);

  // The texts trigger different rules: an empty text, a double space, an over-long line, three
  // lines and a dash without a space.
  const std::vector<std::string> texts = {"", "Ez  az", "Rövid.", std::string(60, 'x'), "egy|kettő|három", "-Gyere!"};
  for (int step = 0; step < 2000; ++step) {
    const std::vector<QualityFinding> before = Listed(report);
    const std::size_t rows = table.RecordCount();
    const std::size_t row = random() % rows;
    FindingsChange change;
    std::string what = "step " + std::to_string(step);
    // Cases 0 and 1 both move a start, so start edits come twice as often as the others.
    switch (random() % 6) {
      case 0:
      case 1: {
        // A broken start counts as 0. The shift lies in [-1500, 1499] ms, and the result is
        // clamped at 0 so the timecode stays valid.
        const Millis start = TimeCodeToMillis(table.At(row).Kezdes).value_or(0);
        table.SetKezdesAt(row,
                          MillisToTimeCode(std::max<Millis>(0, start + static_cast<Millis>(random() % 3000) - 1500)));
        change = report.RowChanged(table, row);
        what += ": start of row " + std::to_string(row);
        break;
      }
      case 2: {
        const Millis end = TimeCodeToMillis(table.At(row).Befejezes).value_or(0);
        table.SetBefejezesAt(row,
                             MillisToTimeCode(std::max<Millis>(0, end + static_cast<Millis>(random() % 3000) - 1500)));
        change = report.RowChanged(table, row);
        what += ": end of row " + std::to_string(row);
        break;
      }
      case 3:
        table.SetSzovegAt(row, texts[random() % texts.size()]);
        change = report.RowChanged(table, row);
        what += ": text of row " + std::to_string(row);
        break;
      case 4: {
        // at may equal rows, which appends at the end. The new row starts where the displaced row
        // started, so it overlaps that row, and it lasts 700 ms, below the shortest duration.
        const std::size_t at = random() % (rows + 1);
        const Millis start = at < rows ? TimeCodeToMillis(table.At(at).Kezdes).value_or(0) : 0;
        table.InsertRowAt(at, {std::nullopt, MillisToTimeCode(start), MillisToTimeCode(start + 700), "Új"});
        change = report.RowInserted(table, at);
        what += ": insert at " + std::to_string(at);
        break;
      }
      case 5:
        // Removal is skipped below 3 rows, so the table never becomes empty and random() % rows
        // stays defined. continue also skips ExpectCurrent for that step.
        if (rows < 3) continue;
        table.RemoveRowAt(row);
        change = report.RowRemoved(table, row);
        what += ": remove row " + std::to_string(row);
        break;
    }
    ExpectCurrent(report, table, before, change, what);
  }
}

// Removing row 0 twice removes first the first row and then the only remaining one, leaving an
// empty report. Inserting then adds a row with a broken start and an empty text into the empty
// table.
TEST(QualityReport, rows_at_the_ends_and_a_table_grown_behind_its_back) {
  SubtitleTable table = TableWith({{1, "00:00:01,000", "00:00:01,500", "a"}, {2, "00:00:01,400", "00:00:03,000", "b"}});
  QualityReport report;
  report.CheckAll(table);
  std::vector<QualityFinding> before = Listed(report);

  table.RemoveRowAt(0);
  FindingsChange change = report.RowRemoved(table, 0);
  ExpectCurrent(report, table, before, change, "the first row removed");
  before = Listed(report);
  table.RemoveRowAt(0);
  change = report.RowRemoved(table, 0);
  ExpectCurrent(report, table, before, change, "the last row removed");
  EXPECT_EQ(report.Count(), 0u);
  EXPECT_TRUE(report.FindingsOfRow(0).empty());

  before = Listed(report);
  table.InsertRowAt(0, {std::nullopt, "x", "00:00:02,000", ""});
  change = report.RowInserted(table, 0);
  ExpectCurrent(report, table, before, change, "a row into an empty table");

  // A row added without a word to the report: the next call checks the whole table.
  table.AppendRow({std::nullopt, "00:00:00,000", "00:00:09,000", "c"});
  before = Listed(report);
  change = report.RowChanged(table, 0);
  // The whole list is replaced: position 0, all old findings removed, all current ones added, rows
  // 0 to 2.
  EXPECT_EQ(change, (FindingsChange{0, before.size(), report.Count(), 0, 2}));
  EXPECT_EQ(Listed(report), CheckTable(table, report.Rules()));
}

// Row 3 lasts 8 s, above the 7 s maximum: the second warning.
TEST(QualityReport, rows_give_their_findings_places_and_worst_severity) {
  // Row 0 overlaps row 1 (an error) and is short (a warning); row 1 has a double space (a
  // notice); row 2 has nothing; row 3 is too long.
  const SubtitleTable table = TableWith({{1, "00:00:01,000", "00:00:01,500", "a"},
                                         {2, "00:00:01,400", "00:00:03,000", "b  c"},
                                         {3, "00:00:04,000", "00:00:06,000", "d"},
                                         {4, "00:00:07,000", "00:00:15,000", "e"}});
  QualityReport report;
  report.CheckAll(table);
  ASSERT_EQ(report.Count(), 4u);
  EXPECT_EQ(report.CountOf(QualitySeverity::Error), 1u);
  EXPECT_EQ(report.CountOf(QualitySeverity::Warning), 2u);
  EXPECT_EQ(report.CountOf(QualitySeverity::Notice), 1u);
  EXPECT_EQ(report.WorstOfRow(0), QualitySeverity::Error);
  EXPECT_EQ(report.WorstOfRow(1), QualitySeverity::Notice);
  EXPECT_EQ(report.WorstOfRow(2), std::nullopt);
  // PositionOfRow gives the place of the row's first finding, or, with none, the place where the
  // next row's findings begin. One past the last row it gives Count().
  EXPECT_EQ(report.PositionOfRow(0), 0u);
  EXPECT_EQ(report.PositionOfRow(1), 2u);
  EXPECT_EQ(report.PositionOfRow(2), 3u);  // no finding: the place of the next row's first
  EXPECT_EQ(report.PositionOfRow(3), 3u);
  EXPECT_EQ(report.PositionOfRow(4), 4u);
  EXPECT_EQ(report.At(3).rule, QualityRule::LongDuration);
  EXPECT_EQ(report.FindingsOfRow(0).size(), 2u);
  // At checks its index and throws instead of reading past the list.
  EXPECT_THROW(report.At(4), std::out_of_range);

  // A 10 s maximum clears row 3's 8 s finding, and switching off the double space clears row 1's.
  // Only row 0's overlap and short duration remain.
  QualityRules lenient;
  lenient.settings.maxDuration = 10'000;
  lenient.settings.SetTextRuleOn(QualityRule::DoubleSpace, false);
  report.SetRules(table, lenient);
  EXPECT_EQ(report.Count(), 2u);
  EXPECT_EQ(report.Rules(), lenient);
}

}  // namespace
}  // namespace lumora
