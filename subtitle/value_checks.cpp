/*
 * Checks the timing values a user types before they are used. A time code must have the fixed form
 * of "01:10:34,567", with hours, minutes and seconds in range. A frame value must be present and
 * must not start with 0. Each failure returns an error message, and the pair checks say which of
 * the two fields is wrong.
 */
#include "subtitle/value_checks.h"

#include "subtitle/timecode.h"

namespace lumora {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Position i (0-based) of a TimeCode holds ":" at 2 and 5, "," at 8 and a digit elsewhere.
bool FitsTimeCodeAt(std::string_view text, std::size_t i) {
  if (i == 2 || i == 5) return text[i] == ':';
  if (i == 8) return text[i] == ',';
  return IsDigit(text[i]);
}

bool HasTimeCodeForm(std::string_view text) {
  // The length is checked first, so FitsTimeCodeAt and TwoDigits can index the text without bounds
  // checks.
  if (text.size() != kTimeCodeLength) return false;
  for (std::size_t i = 0; i < kTimeCodeLength; ++i) {
    if (!FitsTimeCodeAt(text, i)) return false;
  }
  return true;
}

// Called only after HasTimeCodeForm, so both positions hold digits: "01:10:34,567" gives 1 at 0,
// 10 at 3 and 34 at 6.
int TwoDigits(std::string_view text, std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); }

CheckResult Error(std::string line1, std::string line2) {
  return CheckResult::Fail({"Hiba!", MessageKind::hiba, std::move(line1), std::move(line2)});
}

// A lone "0" has no leading zero here, because the text must be longer than one character; "07"
// has one.
bool HasLeadingZero(std::string_view text) { return text.size() > 1 && text[0] == '0'; }

}  // namespace

CheckResult CheckTimeCode(std::string_view text) {
  if (!HasTimeCodeForm(text)) {
    return Error("Hiba az /egyik/ intervallumban!", "Helyes megadás pl: 01:10:34,567");
  }
  // The milliseconds take any three digits, so "23:59:59,999" passes and "24:00:00,000" fails on
  // the hour.
  if (TwoDigits(text, 0) > 23) return Error("Túl nagy időt ütött be!", "Az óra kisebb legyen mint 24!");
  if (TwoDigits(text, 3) > 59) return Error("Túl nagy időt ütött be!", "A perc időintervalluma: 0-59!");
  if (TwoDigits(text, 6) > 59) return Error("Túl nagy időt ütött be!", "A másodperc időintervalluma: 0-59!");
  return CheckResult::Pass();
}

CheckResult CheckTimeCodePair(std::string_view first, std::string_view second) {
  // The pair check tests only the form of each value, not its ranges.
  if (HasTimeCodeForm(first) && HasTimeCodeForm(second)) return CheckResult::Pass();
  return Error("Hiba az egyik intervallumban!", "Helyes megadás pl: 01:10:34,567");
}

CheckResult CheckFrameValue(std::string_view text) {
  if (text.empty()) return Error("Hiba az értékben! Nem ütött be semmit!", "Üss be egy számot!");
  if (HasLeadingZero(text)) return Error("Hiba az értékben!", "0-val nem kezdődhet az érték!");
  return CheckResult::Pass();
}

CheckResult CheckFramePair(std::string_view first, std::string_view second) {
  const char* kTypeNumber = "Üss be egy számot!";
  const char* kNoLeadingZero = "0-val nem kezdődhet az érték!";
  // The case where both are empty comes before the single cases, so that the message names both
  // fields; the leading-zero checks follow the same order.
  if (first.empty() && second.empty()) return Error("Hiba mindkét intervallumban! Nem ütött be semmit!", kTypeNumber);
  if (first.empty()) return Error("Hiba az első értékben! Nem ütött be semmit!", kTypeNumber);
  if (second.empty()) return Error("Hiba a második értékben! Nem ütött be semmit!", kTypeNumber);
  const bool firstZero = HasLeadingZero(first);
  const bool secondZero = HasLeadingZero(second);
  if (firstZero && secondZero) return Error("Hiba mindkét értékben!", kNoLeadingZero);
  if (firstZero) return Error("Hiba az első értékben!", kNoLeadingZero);
  if (secondZero) return Error("Hiba a második értékben!", kNoLeadingZero);
  return CheckResult::Pass();
}

}  // namespace lumora
