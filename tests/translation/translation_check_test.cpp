/*
 * Tests CheckTranslationSide, which checks the rows of a translation-shaped SubtitleTable and
 * reports the outcome as a SideCheck. The first test is table-driven: each case loads its rows
 * with ReplaceRows, picks a timing mode or none, and states the expected message and the index of
 * the failing row. The second test moves a malformed timecode into the start and then the end of a
 * row. The third test records the values passed to the optional gauge callback while the rows are
 * checked.
 */
#include "translation/translation_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/subtitle/file_test_support.h"

namespace lumora {
namespace {

// Builds a row with no leading optional value; leaving out the text gives an empty text.
SubtitleRow R(std::string start, std::string end, std::string text = "") {
  return {std::nullopt, std::move(start), std::move(end), std::move(text)};
}
// A row with every field empty: the Time cases let it through, while the Frame case reports it as
// an empty field.
const SubtitleRow kSeparator = R("", "", "");

const Message kAllGood{"Ellenőrzés", MessageKind::info, "Mindent rendben találtam!", ""};
const Message kEmptyField{"Ellenőrzés", MessageKind::hiba, "Üres mező!", "Kérem töltse fel a sort rendesen!"};
const Message kBadTime{"Hiba!", MessageKind::hiba, "Hiba az egyik intervallumban!", "Helyes megadás pl: 01:10:34,567"};
// Frame errors share this caption and kind; only the first line names which value failed, and the
// second defaults to the leading-zero rule.
Message FrameError(const char* line1, const char* line2 = "0-val nem kezdődhet az érték!") {
  return {"Hiba!", MessageKind::hiba, line1, line2};
}

TEST(CheckTranslationSide, reports_the_first_failing_row_by_the_sides_mode) {
  struct Case {
    const char* name;
    std::vector<SubtitleRow> rows;
    // A case with no mode expects the same results as Frame: an empty table and an all-empty row
    // both give kEmptyField.
    std::optional<TimingMode> mode;
    Message message;
    // Stays nullopt for every case that expects kAllGood, and also for the empty tables.
    std::optional<std::size_t> failedRow = std::nullopt;
  };
  // Gives a valid timecode only for one-digit seconds; for example, t(5) is "00:00:05,000".
  const auto t = [](int s) { return "00:00:0" + std::to_string(s) + ",000"; };
  const std::vector<Case> cases = {
      // An empty table is looked at as one row without values.
      {"empty table, Frame", {}, TimingMode::Frame, kEmptyField},
      {"empty table, Time", {}, TimingMode::Time, kAllGood},
      {"empty table, no mode", {}, std::nullopt, kEmptyField},
      {"Time: head, continuation, separator, head",
       {R(t(1), t(3), "Első"), R("", "", "Második"), kSeparator, R(t(5), t(6), "Harmadik")},
       TimingMode::Time,
       kAllGood},
      {"Time: backwards and reversed values, out-of-range seconds",
       {R(t(5), t(1)), R(t(2), t(3)), R("00:00:75,000", "99:99:99,999")},
       TimingMode::Time,
       kAllGood},
      {"Time: a start without an end", {R(t(1), t(2)), R(t(3), "", "fél")}, TimingMode::Time, kBadTime, 1},
      {"Time: an end without a start", {R("", t(3))}, TimingMode::Time, kBadTime, 0},
      {"Time: a frame value", {R(t(1), t(2)), kSeparator, R("100", "200")}, TimingMode::Time, kBadTime, 2},
      {"Time: the first of two bad rows",
       {R(t(1), t(2)), R("00:00:03.000", t(4)), R("x", "y")},
       TimingMode::Time,
       kBadTime,
       1},
      {"Frame: two rows", {R("100", "250", "Egy|Kettő"), R("300", "420", "Három")}, TimingMode::Frame, kAllGood},
      {"Frame: letters and a lone 0 pass", {R("abc", "x"), R("0", "0")}, TimingMode::Frame, kAllGood},
      {"Frame: an all-empty row", {R("100", "250"), kSeparator}, TimingMode::Frame, kEmptyField, 1},
      {"Frame: a half-filled row", {R("100", "")}, TimingMode::Frame, kEmptyField, 0},
      {"Frame: a leading 0 in the start",
       {R("1", "2"), R("0100", "250")},
       TimingMode::Frame,
       FrameError("Hiba az első értékben!"),
       1},
      {"Frame: leading 0s in both", {R("01", "02")}, TimingMode::Frame, FrameError("Hiba mindkét értékben!"), 0},
      {"no mode checks as Frame", {R("100", "250"), R("", "", "szöveg")}, std::nullopt, kEmptyField, 1},
  };
  for (const Case& c : cases) {
    SubtitleTable table(TableShape::Translation());
    table.ReplaceRows(c.rows);
    const SideCheck check = CheckTranslationSide(table, c.mode);
    // ok is expected to be true exactly when the message is kAllGood, so no case encodes ok
    // separately.
    EXPECT_EQ(check.ok, c.message == kAllGood) << c.name;
    EXPECT_EQ(check.message, c.message) << c.name;
    EXPECT_EQ(check.failedRow, c.failedRow) << c.name;
  }
}

TEST(CheckTranslationSide, time_values_must_have_the_timecode_shape_in_every_place) {
  const std::string good = "01:02:03,456";
  // Each string breaks the timecode shape at one place: a letter, a wrong separator, a short
  // millisecond part, an accented byte or a misplaced digit.
  for (const char* bad : {"0a:00:01,000", "00:00:01,00x", "00:00:01,0/0", "00:00:01,0:0", "00;00:01,000",
                          "00:00:01:000", "00:00:01,00", "00:00:01,00é", " 0:00:01,000", "000:0:01,000"}) {
    for (const bool asStart : {true, false}) {
      SubtitleTable table(TableShape::Translation());
      // A good row goes first, so a correct check must move past row 0 and report row 1.
      table.ReplaceRows({R(good, good), asStart ? R(bad, good) : R(good, bad)});
      const SideCheck check = CheckTranslationSide(table, TimingMode::Time);
      EXPECT_FALSE(check.ok) << bad;
      EXPECT_EQ(check.message, kBadTime) << bad;
      EXPECT_EQ(check.failedRow, 1u) << bad;
    }
  }
}

TEST(CheckTranslationSide, the_gauge_steps_with_each_row_that_passed) {
  SubtitleTable table(TableShape::Translation());
  std::vector<SubtitleRow> rows(300, R("100", "200"));
  // Only index 149 is half-filled, so the Frame check stops there after 149 passing rows.
  rows[149] = R("100", "");
  table.ReplaceRows(rows);
  std::vector<int> shown;
  EXPECT_FALSE(CheckTranslationSide(table, TimingMode::Frame, [&](int g) { shown.push_back(g); }).ok);
  // 149 rows passed: the count stands at 150, a third of it is 50.
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), 1);
  EXPECT_EQ(shown.back(), 50);

  // A count that runs one past the rows does not overfill the gauge.
  table.ReplaceRows(std::vector<SubtitleRow>(250, kSeparator));
  shown.clear();
  EXPECT_TRUE(CheckTranslationSide(table, TimingMode::Time, [&](int g) { shown.push_back(g); }).ok);
  // The last gauge value reaches 100 and stops there.
  EXPECT_EQ(shown.back(), 100);
}

}  // namespace
}  // namespace lumora
