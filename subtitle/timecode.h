#pragma once
// Time values: the 12-character TimeCode "HH:MM:SS,mmm" and whole milliseconds.
// All arithmetic is done on whole milliseconds, so no value loses a millisecond or a
// second to floating point.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

using Millis = std::int64_t;

inline constexpr std::string_view kZeroTimeCode = "00:00:00,000";
inline constexpr std::string_view kDayEndTimeCode = "24:00:00,000";
inline constexpr Millis kMillisPerDay = 86'400'000;
inline constexpr std::size_t kTimeCodeLength = 12;

/// Milliseconds of a TimeCode, read loosely from its digit positions (separators are not looked
/// at, characters past the 12th are ignored); nothing when the text is shorter than 12
/// characters or a digit position holds a non-digit.
std::optional<Millis> TimeCodeToMillis(std::string_view timeCode);

/// Milliseconds of a stored time value, strictly: exactly 12 characters "HH:MM:SS,mmm" with the
/// separators in place (hours 00-99); nothing for anything else, an empty text included. Inline
/// because every timing pass reads 200,000 values of a long subtitle.
inline std::optional<Millis> StrictTimeCodeToMillis(std::string_view text) {
  if (text.size() != kTimeCodeLength || text[2] != ':' || text[5] != ':' || text[8] != ',') return std::nullopt;
  const auto digits = [&](std::size_t at, std::size_t count) -> Millis {
    Millis value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
      const auto digit = static_cast<unsigned>(static_cast<unsigned char>(text[i]) - '0');
      if (digit > 9) return -1;
      value = value * 10 + digit;
    }
    return value;
  };
  const Millis hours = digits(0, 2), minutes = digits(3, 2), seconds = digits(6, 2), millis = digits(9, 3);
  if (hours < 0 || minutes < 0 || seconds < 0 || millis < 0) return std::nullopt;
  return ((hours * 60 + minutes) * 60 + seconds) * 1000 + millis;
}

/// TimeCode of a non-negative number of milliseconds; hours past 99 are written in full.
std::string MillisToTimeCode(Millis millis);

/// The TimeCode moved earlier by offsetMillis (a negative offset moves it later), clamped to
/// 00:00:00,000 and 24:00:00,000; nothing when the value is not a TimeCode.
std::optional<std::string> OffsetTimeValue(std::string_view timeCode, Millis offsetMillis);

}  // namespace lumora
