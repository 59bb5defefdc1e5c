/*
 * Converts between TimeCode text and whole milliseconds: parsing reads nine digit positions,
 * formatting zero-pads each field, and OffsetTimeValue chains both, clamping the result to one
 * day.
 */
#include "subtitle/timecode.h"


namespace lumora {

namespace {

// Indexes of the nine digits in "HH:MM:SS,mmm"; 2, 5 and 8 are the separators, which the loose
// parse skips.
constexpr int kDigitPositions[9] = {0, 1, 3, 4, 6, 7, 9, 10, 11};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void AppendPadded(std::string& out, std::int64_t value, int width) {
  const std::string digits = std::to_string(value);
  for (int i = static_cast<int>(digits.size()); i < width; ++i) out += '0';
  out += digits;
}

std::string ComposeTimeCode(std::int64_t hours, std::int64_t minutes, std::int64_t seconds, std::int64_t millis) {
  std::string out;
  out.reserve(kTimeCodeLength);
  AppendPadded(out, hours, 2);
  out += ':';
  AppendPadded(out, minutes, 2);
  out += ':';
  AppendPadded(out, seconds, 2);
  out += ',';
  AppendPadded(out, millis, 3);
  return out;
}

}  // namespace

std::optional<Millis> TimeCodeToMillis(std::string_view tc) {
  if (tc.size() < kTimeCodeLength) return std::nullopt;
  int d[9];
  for (int i = 0; i < 9; ++i) {
    const char c = tc[kDigitPositions[i]];
    if (!IsDigit(c)) return std::nullopt;
    d[i] = c - '0';
  }
  // Only the hours term is widened to Millis first; each other term stays well within int.
  return static_cast<Millis>(10 * d[0] + d[1]) * 3'600'000 + d[2] * 600'000 + d[3] * 60'000 + d[4] * 10'000 +
         d[5] * 1'000 + d[6] * 100 + d[7] * 10 + d[8];
}

std::string MillisToTimeCode(Millis ms) {
  if (ms < 0) ms = 0;
  // 3 723 004 ms gives hours 1, minutes 62 % 60 = 2, seconds 3 723 % 60 = 3 and millis 4, so
  // "01:02:03,004".
  return ComposeTimeCode(ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60, ms % 1000);
}

std::optional<std::string> OffsetTimeValue(std::string_view tc, Millis offset) {
  const auto value = TimeCodeToMillis(tc);
  if (!value) return std::nullopt;
  const Millis m = *value - offset;
  if (m < 0) return std::string(kZeroTimeCode);
  if (m > kMillisPerDay) return std::string(kDayEndTimeCode);
  return MillisToTimeCode(m);
}

}  // namespace lumora
