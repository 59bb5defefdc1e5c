#include "translation/translation_check.h"

#include <cstdint>
#include <string_view>

#include "subtitle/value_checks.h"

namespace lumora {

namespace {

Message EmptyFieldMessage() {
  return {"Ellenőrzés", MessageKind::hiba, "Üres mező!", "Kérem töltse fel a sort rendesen!"};
}

// One row's values by the side's mode.
CheckResult CheckValues(std::string_view start, std::string_view end, bool timeMode) {
  if (timeMode) {
    if (start.empty() && end.empty()) return CheckResult::Pass();
    return CheckTimeCodePair(start, end);
  }
  if (start.empty() || end.empty()) return CheckResult::Fail(EmptyFieldMessage());
  return CheckFramePair(start, end);
}

}  // namespace

SideCheck CheckTranslationSide(const SubtitleTable& table, std::optional<TimingMode> mode,
                               const ProgressCallback& progress) {
  const bool timeMode = mode == TimingMode::Time;
  // An empty table is looked at once, as a row without values.
  if (table.IsEmpty()) {
    CheckResult result = CheckValues({}, {}, timeMode);
    if (!result) return {false, std::move(result.message), std::nullopt};
  }
  ProgressGauge gauge(static_cast<std::int64_t>(table.RecordCount()), progress);
  const RowVector& rows = table.Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    CheckResult result = CheckValues(rows[i].Kezdes, rows[i].Befejezes, timeMode);
    if (!result) return {false, std::move(result.message), i};
    // The gauge counts from 1 and steps after each row that passed.
    gauge.Show(static_cast<std::int64_t>(i) + 2);
  }
  return {true, Message{"Ellenőrzés", MessageKind::info, "Mindent rendben találtam!", ""}, std::nullopt};
}

}  // namespace lumora
