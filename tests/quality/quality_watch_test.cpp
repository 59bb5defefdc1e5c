#include "quality/quality_watch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quality/quality_fixes.h"
#include "quality/row_marks.h"
#include "tests/support/test_tables.h"

namespace lumora {
namespace {

std::vector<QualityFinding> Listed(const QualityReport& report) {
  std::vector<QualityFinding> all;
  for (std::size_t p = 0; p < report.Count(); ++p) all.push_back(report.At(p));
  return all;
}

// A list kept only from what the watch tells, as a window's list is: the places a change names
// are taken from the report, everything else stays where the earlier changes put it.
class MirrorList : public QualityListener {
 public:
  explicit MirrorList(const QualityWatch& watch) : watch_(watch) {}
  void FindingsChanged(const FindingsChange& change) override {
    ++heard;
    ASSERT_LE(change.position + change.removed, list.size());
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(change.position),
               list.begin() + static_cast<std::ptrdiff_t>(change.position + change.removed));
    for (std::size_t k = 0; k < change.added; ++k) {
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(change.position + k),
                  watch_.Report().At(change.position + k));
    }
    // Later findings keep their place in the list; their row numbers may have moved.
    for (std::size_t p = change.position + change.added; p < list.size(); ++p) list[p].row = watch_.Report().At(p).row;
  }
  std::vector<QualityFinding> list;
  int heard = 0;

 private:
  const QualityWatch& watch_;
};

std::vector<SubtitleRow> Rows() {
  return {{1, "00:00:01,000", "00:00:02,000", "Jó sor."},
          {2, "00:00:02,500", "00:00:03,000", "Túl rövid"},
          {3, "00:00:02,900", "00:00:05,000", "Átfedés előtte"},
          {4, "00:00:06,000", "00:00:07,000", "Ez egy nagyon hosszú sor, amely túl gyorsan megy el."}};
}

TEST(QualityWatch, follows_every_kind_of_change_while_on_and_its_listeners_stay_in_step) {
  SubtitleTable table = TableWith(Rows());
  QualityWatch watch(table);
  MirrorList mirror(watch);
  watch.AddListener(&mirror);
  watch.Start();
  ASSERT_FALSE(mirror.list.empty());

  const auto expectCurrent = [&](const std::string& what) {
    EXPECT_EQ(Listed(watch.Report()), CheckTable(table, watch.Rules())) << what;
    EXPECT_EQ(mirror.list, Listed(watch.Report())) << what;
  };
  expectCurrent("start");
  table.SetRecNo(2);
  table.SetBefejezes("00:00:03,500");
  table.Post();
  expectCurrent("a value of the current row");
  table.SetSzovegAt(0, "");
  expectCurrent("a text by index");
  table.Insert();
  expectCurrent("an empty row inserted");
  table.SetKezdes("00:00:02,600");
  table.SetBefejezes("00:00:02,700");
  table.SetSzoveg("Új");
  table.Post();
  expectCurrent("the new row's values");
  table.Delete();
  expectCurrent("a row removed");
  ApplyEndValueChanges(table, PlanOverlapFix(table, watch.Rules()));
  expectCurrent("a bulk change");
  table.Empty();
  expectCurrent("emptied");
  EXPECT_TRUE(mirror.list.empty());
}

TEST(QualityWatch, checks_nothing_while_off_and_again_whenever_its_rules_change) {
  SubtitleTable table = TableWith({{1, "00:00:01,000", "00:00:01,500", "Rövid"}});
  QualityWatch watch(table);
  MirrorList mirror(watch);
  watch.AddListener(&mirror);
  table.SetSzovegAt(0, "");
  EXPECT_EQ(watch.Report().Count(), 0u);
  EXPECT_EQ(mirror.heard, 0);

  watch.Start();
  ASSERT_EQ(mirror.list.size(), 2u);  // short and empty
  QualitySettings lenient;
  lenient.minDuration = 500;
  watch.SetSettings(lenient);
  ASSERT_EQ(mirror.list.size(), 1u);
  EXPECT_EQ(mirror.list[0].rule, QualityRule::EmptyText);

  // A Frame-mode check cannot read time values: they are broken ones.
  watch.SetTiming(TimingMode::Frame, Rate("25"));
  EXPECT_EQ(mirror.list, CheckTable(table, watch.Rules()));
  EXPECT_EQ(mirror.list.front().rule, QualityRule::BrokenStart);

  const int heard = mirror.heard;
  watch.SetTiming(TimingMode::Frame, Rate("25"));  // the same rules: nothing to check again
  EXPECT_EQ(mirror.heard, heard);

  watch.Stop();
  EXPECT_TRUE(mirror.list.empty());
  table.SetKezdesAt(0, "x");
  EXPECT_EQ(watch.Report().Count(), 0u);
  EXPECT_EQ(mirror.heard, heard + 1);
  watch.RemoveListener(&mirror);
  watch.Start();
  EXPECT_EQ(mirror.heard, heard + 1);
  EXPECT_EQ(Listed(watch.Report()), CheckTable(table, watch.Rules()));
}

// The marks a grid keeps: each change names only the rows whose worst severity is not what it was.
TEST(RowMarks, name_only_the_rows_whose_mark_changed) {
  SubtitleTable table = TableWith(Rows());
  QualityWatch watch(table);
  RowMarks marks;
  std::vector<RowSpan> told;
  struct Marker : QualityListener {
    Marker(QualityWatch& w, SubtitleTable& t, RowMarks& m, std::vector<RowSpan>& s)
        : watch(w), table(t), marks(m), told(s) {}
    void FindingsChanged(const FindingsChange& change) override {
      told.push_back(marks.Update(watch.Report(), change, table.RecordCount()));
    }
    QualityWatch& watch;
    SubtitleTable& table;
    RowMarks& marks;
    std::vector<RowSpan>& told;
  } marker(watch, table, marks, told);
  watch.AddListener(&marker);
  watch.Start();
  const auto expectMarks = [&](const std::string& what) {
    for (std::size_t row = 0; row <= table.RecordCount(); ++row) {
      EXPECT_EQ(marks.Of(row), watch.Report().WorstOfRow(row)) << what << ", row " << row;
    }
  };
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told.back(), (RowSpan{1, 4}));  // row 1 is right; rows 2 and 3 short or overlapping, row 4 too fast
  expectMarks("start");

  table.SetSzovegAt(3, "Ez egy nagyon hosszú sor, amely túl gyorsan megy el, most még hosszabb.");
  EXPECT_TRUE(told.back().Empty());  // still too fast: nothing to paint
  table.SetSzovegAt(3, "Rövid.");
  EXPECT_EQ(told.back(), (RowSpan{3, 4}));
  expectMarks("a row's mark gone");
  table.SetRecNo(1);
  table.Delete();  // the short row 2 goes: row 1 keeps none, the overlap moves up a row
  expectMarks("a row removed");
  watch.Stop();
  expectMarks("stopped");
  EXPECT_EQ(marks.Of(0), std::nullopt);
}

}  // namespace
}  // namespace lumora
