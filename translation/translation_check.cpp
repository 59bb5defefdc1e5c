#include "translation/translation_check.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "subtitle/value_checks.h"

namespace lumora {

namespace {

Message EmptyFieldMessage() {
  return {"Ellenőrzés", MessageKind::hiba, "Üres mező!", "Kérem töltse fel a sort rendesen!"};
}

// Eight bytes as one word; the tests below work byte by byte, so the byte order does not matter.
std::uint64_t Word(const char* bytes) {
  std::uint64_t w;
  std::memcpy(&w, bytes, sizeof w);
  return w;
}

// Whether eight bytes have the shape: each byte XOR its shape byte is 0 where the shape has a
// separator and 0-9 where it has a digit. Adding 0x7F or 0x76 to the low seven bits sets a
// byte's high bit exactly when it is above that limit, with no carry into the next byte.
bool FitsShape(std::uint64_t bytes, const char* shape, const char* limits) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  const std::uint64_t x = bytes ^ Word(shape);
  return ((((x & kLow7) + Word(limits)) | x) & ~kLow7) == 0;
}

// "99:99:99,999" in shape: digits, with ":" at 2 and 5 and "," at 8. Tested as bytes 0-7 and 4-11.
bool HasTimeCodeShape(std::string_view v) {
  constexpr char kDigit = 0x7F - 9, kSeparator = 0x7F;
  static constexpr char kShape[] = "00:00:00,000";
  static constexpr char kLimits[] = {kDigit, kDigit, kSeparator, kDigit, kDigit, kSeparator,
                                     kDigit, kDigit, kSeparator, kDigit, kDigit, kDigit};
  return v.size() == 12 && FitsShape(Word(v.data()), kShape, kLimits) &&
         FitsShape(Word(v.data() + 4), kShape + 4, kLimits + 4);
}

bool IsUsableFrameValue(std::string_view v) { return v.size() == 1 || (!v.empty() && v[0] != '0'); }

// Most rows pass: these are let through without building a result. A row not let through here
// goes to the shared checks, which have the last word and the message.
bool QuickPass(const TableRow& row, bool timeMode) {
  if (timeMode) {
    return (row.Kezdes.empty() && row.Befejezes.empty()) ||
           (HasTimeCodeShape(row.Kezdes) && HasTimeCodeShape(row.Befejezes));
  }
  return IsUsableFrameValue(row.Kezdes) && IsUsableFrameValue(row.Befejezes);
}

// One row's values by the side's mode: a pass, or the failure's message.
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
  const bool showing = static_cast<bool>(progress);
  // The row count and the rows' place are read once: the loop body calls out only on a failure.
  const TableRow* const rows = table.Rows().data();
  const std::size_t count = table.RecordCount();
  for (std::size_t i = 0; i < count; ++i) {
    if (!QuickPass(rows[i], timeMode)) {
      CheckResult result = CheckValues(rows[i].Kezdes, rows[i].Befejezes, timeMode);
      if (!result) return {false, std::move(result.message), i};
    }
    // The gauge counts from 1 and steps after each row that passed.
    if (showing) gauge.Show(static_cast<std::int64_t>(i) + 2);
  }
  return {true, Message{"Ellenőrzés", MessageKind::info, "Mindent rendben találtam!", ""}, std::nullopt};
}

}  // namespace lumora
