/*
 * Plans and applies synchronisation of a table's values. A point sync turns each chosen row's
 * current start and its wanted start into a fit point and fits a line through the points. A
 * subtitle sync either copies values row by row from another table of the same length or turns row
 * pairs into points for the same fit. Each plan carries its check, rows, largest error and
 * preview, plus a rate-change alternative when FindRateMismatch returns one. The Apply functions
 * move the rows through sync_moves, and PutPoint and PutPair keep one entry per row of ours.
 */
#include "timing/sync.h"

#include <algorithm>
#include <utility>

#include "subtitle/exact_scale.h"
#include "subtitle/timecode.h"
#include "timing/sync_moves.h"
#include "timing/time_shift.h"
#include "timing/timing_values.h"
#include "timing/value_pass.h"

namespace lumora {

namespace {

using sync_moves::InMode;
using sync_moves::MoveRows;
using sync_moves::MoveRule;
using sync_moves::ReadValue;
using sync_moves::RunOf;
using sync_moves::WriteValue;

// Every refusal, and the held-rows note, carries the same title and kind.
Message Refusal(std::string line1, std::string line2 = {}) {
  return {"Szinkronizálás", MessageKind::info, std::move(line1), std::move(line2)};
}

// A plan that does nothing, for the reason the message gives.
template <typename Plan>
Plan Refused(SyncRows rows, Message message) {
  Plan plan;
  plan.rows = rows;
  plan.check = CheckResult::Fail(std::move(message));
  return plan;
}

// "a(z) 5.": a row by its 1-based place.
std::string Place(std::size_t index) { return "a(z) " + std::to_string(index + 1) + "."; }

std::optional<Message> CheckRows(const SubtitleTable& table, SyncRows rows) {
  // Only the first row of the range is checked; an empty table refuses every range.
  if (rows.first < table.RecordCount()) return std::nullopt;
  return Refusal("A táblázatnak csak " + std::to_string(table.RecordCount()) + " sora van, " + Place(rows.first) +
                 " sortól nem lehet szinkronizálni!");
}

std::optional<std::int64_t> ReadValue(TimingMode mode, std::string_view text) {
  // InMode hands over a tag whose value is the mode, which picks the templated ReadValue for it.
  return InMode(mode, [text](auto tag) { return ReadValue<decltype(tag)::value>(text); });
}

// The start value of the row a point or a pair names, or why it has none a fit can take:
// `table`, named by `name` ("A táblázat", "A másik felirat"), lacks the row, or the row a readable
// start value.
struct RowStart {
  std::int64_t value = 0;
  std::optional<Message> refusal;
};

RowStart StartOfRow(const SubtitleTable& table, std::string_view name, TimingMode mode, std::size_t row) {
  if (row >= table.RecordCount()) {
    return {0, Refusal(std::string(name) + "nak csak " + std::to_string(table.RecordCount()) + " sora van, " +
                       Place(row) + " sor nem választható!")};
  }
  const auto value = ReadValue(mode, table.At(row).Kezdes);
  // A start above kLargestFitValue is refused in the same words as an unreadable one.
  if (!value || *value > kLargestFitValue) {
    return {0, Refusal(std::string(name) + " " + std::to_string(row + 1) + ". sorának nincs olvasható kezdő értéke!",
                       "Pont csak kezdő értékkel bíró sorra tehető.")};
  }
  return {*value, std::nullopt};
}

// ApplyToValues's rule taking the value at the same place in the other table when it is a value
// of the mode; with `applied`, it notes there the values it could not take.
template <TimingMode kMode>
auto CopyRule(const SubtitleTable& theirs, SyncApplied* applied) {
  // The current value is ignored: the rule reads the same row and field of theirs, so theirs needs
  // as many rows as the run reaches, and the unpaired path checks for equal counts first.
  // Unreadable values are tallied from 1 and stay as they are.
  return [&theirs, applied](std::size_t index, ValueField field, std::string_view, ValueText& out) {
    const TableRow& row = theirs.At(index);
    const auto value = ReadValue<kMode>(field == ValueField::Kezdes ? row.Kezdes : row.Befejezes);
    if (!value) {
      if (applied != nullptr) applied->moves.unmoved.Add(index + 1);
      return false;
    }
    WriteValue<kMode>(*value, out);
    return true;
  };
}

// The run's first, middle and last row before and after `rule`.
template <typename Rule>
std::vector<PreviewRow> PreviewBy(const SubtitleTable& table, const ValueRun& run, Rule&& rule) {
  std::vector<PreviewRow> preview;
  if (run.count == 0) return preview;
  // These are the first, middle and last indexes; with first 3 and count 10 they are 3, 7 and 12.
  // Repeats can only be neighbours, so comparing with the last entry drops them: a count of 1
  // gives one row, and 2 gives two.
  for (const std::size_t index : {run.first, run.first + (run.count - 1) / 2, run.first + run.count - 1}) {
    if (!preview.empty() && preview.back().row == index) continue;
    const TableRow& row = table.At(index);
    // New values start as the old ones and change only where the rule accepts the value.
    PreviewRow shown{index, row.Kezdes.str(), row.Befejezes.str(), row.Kezdes.str(), row.Befejezes.str()};
    ValueText text;
    if (rule(index, ValueField::Kezdes, row.Kezdes, text)) shown.newKezdes = text.Str();
    if (rule(index, ValueField::Befejezes, row.Befejezes, text)) shown.newBefejezes = text.Str();
    preview.push_back(std::move(shown));
  }
  return preview;
}

// The run's first, middle and last row before and after a move by `map`.
template <typename Map>
std::vector<PreviewRow> Preview(const SubtitleTable& table, TimingMode mode, const ValueRun& run, const Map& map) {
  // MoveRule gets no tally, so previewing records nothing.
  return InMode(mode, [&](auto tag) { return PreviewBy(table, run, MoveRule<decltype(tag)::value>(map, nullptr)); });
}

template <typename Map>
std::int64_t LargestError(TimingMode mode, const Map& map, std::span<const FitPoint> points) {
  std::int64_t largest = 0;
  for (const FitPoint& point : points) {
    // The mapped value is held to the mode's range, as a move holds it, so the error is measured
    // from where the row would land.
    const std::int64_t reached = std::clamp<std::int64_t>(map(point.value), 0, MovedValueCeiling(mode));
    largest = std::max(largest, reached > point.wanted ? reached - point.wanted : point.wanted - reached);
  }
  return largest;
}

// Values changed from one rate to the other as the frame-rate change does, then shifted.
class RateShiftValues {
 public:
  RateShiftValues(const RatePair& rates, std::int64_t shift)
      : scale_(ParseFrameRate(rates.from).value(), ParseFrameRate(rates.to).value()), shift_(shift) {}

  std::int64_t operator()(std::int64_t value) const {
    // Rescales as the frame-rate change does, then adds the shift, held at INT64_MAX when a
    // positive shift would overflow.
    const std::int64_t scaled = scale_(value);
    return shift_ > 0 && scaled > INT64_MAX - shift_ ? INT64_MAX : scaled + shift_;
  }

 private:
  RateScale scale_;
  std::int64_t shift_;
};

// The frame-rate change of the rates and the shift after it that leaves the points' errors
// summing to zero.
RateChange PlanRateChange(const SubtitleTable& table, TimingMode mode, const ValueRun& run, RatePair rates,
                          std::span<const FitPoint> points) {
  // The shift is the mean of wanted minus rescaled over the points. Rescaled 98 and 199 against
  // wanted 100 and 200 sum to 3, which RoundedQuotient divides by 2. WideInt keeps the sum from
  // overflowing.
  const RateShiftValues unshifted(rates, 0);
  WideInt total;
  for (const FitPoint& point : points) total = total + WideInt(point.wanted) - WideInt(unshifted(point.value));
  RateChange change;
  change.rates = std::move(rates);
  change.shift = RoundedQuotient(total, static_cast<std::int64_t>(points.size()));
  const RateShiftValues values(change.rates, change.shift);
  // The error and the preview are taken with the shift applied, as ApplyRateChange will move the
  // rows.
  change.largestError = LargestError(mode, values, points);
  change.preview = Preview(table, mode, run, values);
  return change;
}

}  // namespace

SyncPlan PlanPointSync(const SubtitleTable& table, TimingMode mode, std::span<const SyncPoint> points, SyncRows rows,
                       std::span<const std::string_view> rates) {
  const auto refuse = [rows](Message message) { return Refused<SyncPlan>(rows, std::move(message)); };
  // Checks run in this order: at least two points, each point's row and readable start, each
  // wanted value's range, no two points on one row, the range's first row, then the fit itself.
  if (points.size() < 2) {
    return refuse(Refusal("Legalább két pont kell a szinkronizáláshoz!", "Egy pont egy sor és az új kezdő értéke."));
  }
  std::vector<FitPoint> fitPoints;
  fitPoints.reserve(points.size());
  for (const SyncPoint& point : points) {
    RowStart start = StartOfRow(table, "A táblázat", mode, point.row);
    if (start.refusal) return refuse(std::move(*start.refusal));
    if (point.value < 0 || point.value > kLargestFitValue) {
      return refuse(Refusal("A(z) " + std::to_string(point.row + 1) + ". sor új kezdő értéke nem lehet " +
                            AmountText(mode, point.value) + "!"));
    }
    fitPoints.push_back({start.value, point.value});
  }
  std::vector<std::size_t> pointRows(points.size());
  std::transform(points.begin(), points.end(), pointRows.begin(), [](const SyncPoint& p) { return p.row; });
  // A sorted copy of the rows puts duplicates side by side, and the smallest duplicated row is the
  // one named.
  std::sort(pointRows.begin(), pointRows.end());
  if (const auto twice = std::adjacent_find(pointRows.begin(), pointRows.end()); twice != pointRows.end()) {
    return refuse(
        Refusal("Két pont van ugyanazon a soron: " + Place(*twice) + " soron!", "Egy sorra csak egy pont tehető."));
  }
  if (auto refusal = CheckRows(table, rows)) return refuse(std::move(*refusal));
  const LineFit fit = FitLine(fitPoints);
  switch (fit.outcome) {
    case FitOutcome::SameStartValue:
      return refuse(Refusal("A pontok sorai mind ugyanakkor kezdődnek, ebből nem számolható sebesség!",
                            "Válasszon különböző időben kezdődő sorokat!"));
    case FitOutcome::NoPositiveSpeed:
      return refuse(Refusal("A pontokból nulla vagy negatív sebesség adódik!",
                            "Egy későbbi sor új kezdő értéke is legyen későbbi."));
    case FitOutcome::Fitted: break;
  }
  SyncPlan plan;
  plan.rows = rows;
  plan.line = fit.line;
  const ValueRun run = RunOf(table, rows);
  const LineValues along(plan.line, MovedValueCeiling(mode));
  plan.largestError = LargestError(mode, along, fitPoints);
  plan.preview = Preview(table, mode, run, along);
  // A rate-change alternative is planned only when FindRateMismatch returns a rate pair for the
  // fitted line.
  if (auto mismatch = FindRateMismatch(plan.line, rates)) {
    plan.rateChange = PlanRateChange(table, mode, run, std::move(*mismatch), fitPoints);
  }
  return plan;
}

SyncApplied ApplyRateChange(SubtitleTable& table, TimingMode mode, const RateChange& change, SyncRows rows,
                            const ProgressCallback& progress) {
  return MoveRows(table, mode, RateShiftValues(change.rates, change.shift), rows, progress);
}

const std::vector<PreviewRow>& PreviewOf(const SyncPlan& plan, bool asRateChange) {
  // Without a planned rate change, the plain preview is used even when asRateChange is set;
  // ApplySyncPlan falls back the same way.
  return asRateChange && plan.rateChange ? plan.rateChange->preview : plan.preview;
}

SyncApplied ApplySyncPlan(SubtitleTable& table, TimingMode mode, const SyncPlan& plan, bool asRateChange,
                          const ProgressCallback& progress) {
  if (asRateChange && plan.rateChange) return ApplyRateChange(table, mode, *plan.rateChange, plan.rows, progress);
  return ApplySync(table, mode, plan.line, plan.rows, progress);
}

std::optional<Message> HeldRowsMessage(TimingMode mode, const SyncApplied& applied) {
  if (applied.held.rows == 0) return std::nullopt;
  // firstRow is counted from 1, as NoteLine prints it; Place adds one, so one is taken off first.
  return Refusal(std::to_string(applied.held.rows) + " sor értéke 0 alá vagy " +
                     AmountText(mode, MovedValueCeiling(mode)) + " fölé került volna: ott tartottam.",
                 "Az első ilyen " + Place(applied.held.firstRow - 1) + " sor.");
}

SubtitleSyncPlan PlanSubtitleSync(const SubtitleTable& ours, TimingMode mode, const SubtitleTable& theirs,
                                  TimingMode theirMode, std::span<const RowPair> pairs, SyncRows rows,
                                  std::span<const std::string_view> rates) {
  const auto refuse = [rows](Message message) { return Refused<SubtitleSyncPlan>(rows, std::move(message)); };
  // Both tables must use the same mode, since values are copied or fitted as they stand.
  if (theirMode != mode) {
    return refuse(Refusal("A két felirat időalapja eltér: ez " + std::string(TimingModeText(mode)) + ", a másik " +
                              std::string(TimingModeText(theirMode)) + "!",
                          "Előbb váltsa át a másikat is erre az időalapra."));
  }
  // Without pairs the rows are matched by place, so the counts must be equal, and the plan is only
  // a preview of copying theirs into ours.
  if (pairs.empty()) {
    if (ours.RecordCount() != theirs.RecordCount()) {
      return refuse(Refusal("A két felirat sorainak száma eltér: ennek " + std::to_string(ours.RecordCount()) +
                                ", a másiknak " + std::to_string(theirs.RecordCount()) + " sora van!",
                            "Párosítsa össze a sorokat: a párokon át egyenest illesztek."));
    }
    if (auto refusal = CheckRows(ours, rows)) return refuse(std::move(*refusal));
    SubtitleSyncPlan plan;
    plan.rows = rows;
    plan.preview = InMode(mode, [&](auto tag) {
      return PreviewBy(ours, RunOf(ours, rows), CopyRule<decltype(tag)::value>(theirs, nullptr));
    });
    return plan;
  }
  std::vector<SyncPoint> points;
  points.reserve(pairs.size());
  for (const RowPair& pair : pairs) {
    RowStart start = StartOfRow(theirs, "A másik felirat", mode, pair.theirs);
    if (start.refusal) return refuse(std::move(*start.refusal));
    // Each pair becomes a point: our row, wanted at their row's start value.
    points.push_back({pair.ours, start.value});
  }
  // PlanPointSync does the remaining checks; its refusal is passed on through check, and fit is
  // set even when the fit was refused.
  SyncPlan fit = PlanPointSync(ours, mode, points, rows, rates);
  SubtitleSyncPlan plan;
  plan.rows = rows;
  plan.check = fit.check;
  plan.preview = fit.preview;
  plan.fit = std::move(fit);
  return plan;
}

SyncApplied ApplySubtitleSync(SubtitleTable& ours, TimingMode mode, const SubtitleTable& theirs,
                              const SubtitleSyncPlan& plan, const ProgressCallback& progress) {
  // A plan made from pairs moves the rows along the fitted line; one made without pairs copies
  // values and tallies the unreadable ones in applied.
  if (plan.fit) return ApplySync(ours, mode, plan.fit->line, plan.rows, progress);
  const ValueRun run = RunOf(ours, plan.rows);
  SyncApplied applied;
  applied.rows = run.count;
  InMode(mode, [&](auto tag) { ApplyToValues(ours, run, progress, CopyRule<decltype(tag)::value>(theirs, &applied)); });
  return applied;
}

namespace {

// Puts the entry in place of the one for the same row of ours, or at the end.
template <typename Entry, typename RowOf>
void PutForRow(std::vector<Entry>& entries, const Entry& entry, RowOf rowOf) {
  // A later entry for the same row replaces the earlier one where it stands, so entries keep the
  // order in which each row was first added.
  const auto same = std::find_if(entries.begin(), entries.end(),
                                 [&](const Entry& e) { return rowOf(e) == rowOf(entry); });
  if (same != entries.end()) {
    *same = entry;
  } else {
    entries.push_back(entry);
  }
}

}  // namespace

void PutPoint(std::vector<SyncPoint>& points, SyncPoint point) {
  PutForRow(points, point, [](const SyncPoint& p) { return p.row; });
}

void PutPair(std::vector<RowPair>& pairs, RowPair pair) {
  PutForRow(pairs, pair, [](const RowPair& p) { return p.ours; });
}

}  // namespace lumora
