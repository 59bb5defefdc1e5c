#pragma once
// Start and end values as the timing passes read and write them: whole milliseconds and whole
// frames, exact. Texts are built in a small buffer and these helpers are inline, so a pass over
// many rows stores each value without a temporary string or a call per step.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "subtitle/exact_scale.h"
#include "subtitle/frame_rate.h"
#include "subtitle/timecode.h"

namespace lumora {

/// The largest value a 12-character field holds: 99:59:59,999 and twelve nines.
inline constexpr Millis kLargestTimeValue = 99 * 3'600'000LL + 59 * 60'000 + 59'999;
inline constexpr Frames kLargestFrameValue = 999'999'999'999LL;

/// Milliseconds counted as a rate: 1000 per second.
inline constexpr FrameRate kMillisecondRate{1000, 1};

/// A value text of at most 12 characters, held in place.
class ValueText {
 public:
  std::string_view View() const { return {text_, size_}; }
  std::string Str() const { return std::string(View()); }

  /// The TimeCode of a number of milliseconds, clamped to 00:00:00,000 … 99:59:59,999.
  void SetTime(Millis millis) {
    // Every step fits 32 bits, and the two-digit groups come from a table: a pass writes
    // 200,000 of these, and 64-bit divisions by constants would be most of its cost.
    const auto total = static_cast<std::uint32_t>(std::clamp<Millis>(millis, 0, kLargestTimeValue));
    const std::uint32_t seconds = total / 1000;
    const std::uint32_t ms = total % 1000;
    const std::uint32_t minutes = seconds / 60;
    std::memcpy(text_, kDigitPairs[minutes / 60].data(), 2);
    text_[2] = ':';
    std::memcpy(text_ + 3, kDigitPairs[minutes % 60].data(), 2);
    text_[5] = ':';
    std::memcpy(text_ + 6, kDigitPairs[seconds % 60].data(), 2);
    text_[8] = ',';
    text_[9] = static_cast<char>('0' + ms / 100);
    std::memcpy(text_ + 10, kDigitPairs[ms % 100].data(), 2);
    size_ = static_cast<std::uint8_t>(kTimeCodeLength);
  }

  /// The decimal text of a frame count, clamped to 0 … kLargestFrameValue.
  void SetFrames(Frames frames) {
    auto value = static_cast<std::uint64_t>(std::clamp<Frames>(frames, 0, kLargestFrameValue));
    // floor(log10) from the bit width (1233 / 4096 ≈ log10 2), corrected by one comparison.
    const std::uint64_t nonZero = value | 1;
    const int guess = std::bit_width(nonZero) * 1233 >> 12;
    const auto digits = static_cast<std::uint8_t>(guess + (nonZero >= kPowersOfTen[guess] ? 1 : 0));
    size_ = digits;
    // Written from the last digit backwards, two at a time from the same table as SetTime.
    char* at = text_ + digits;
    for (; value >= 100; value /= 100) {
      at -= 2;
      std::memcpy(at, kDigitPairs[value % 100].data(), 2);
    }
    if (value >= 10) {
      std::memcpy(at - 2, kDigitPairs[value].data(), 2);
    } else {
      at[-1] = static_cast<char>('0' + value);
    }
  }

 private:
  // "00" … "99".
  static constexpr std::array<std::array<char, 2>, 100> kDigitPairs = [] {
    std::array<std::array<char, 2>, 100> pairs{};
    for (unsigned v = 0; v < 100; ++v) pairs[v] = {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
    return pairs;
  }();
  static constexpr std::array<std::uint64_t, 13> kPowersOfTen = {
      1,          10,          100,           1'000,          10'000,          100'000,          1'000'000,
      10'000'000, 100'000'000, 1'000'000'000, 10'000'000'000, 100'000'000'000, 1'000'000'000'000};

  char text_[15];
  std::uint8_t size_ = 0;
};

/// Runs a value rule (rule(ValueText&) → whether it wrote) on a fresh text: the text written, or
/// nothing when the rule leaves the value as it is.
template <typename Rule>
std::optional<std::string> TextOf(Rule&& rule) {
  ValueText text;
  if (!rule(text)) return std::nullopt;
  return text.Str();
}

/// ValueText::SetTime as a value.
inline ValueText TimeValueText(Millis millis) {
  ValueText value;
  value.SetTime(millis);
  return value;
}

/// ValueText::SetFrames as a value.
inline ValueText FrameValueText(Frames frames) {
  ValueText value;
  value.SetFrames(frames);
  return value;
}

/// trunc(value × to ÷ from) on exact decimal rates, for many values at one pair of rates. With
/// from = kMillisecondRate it turns milliseconds into frames at `to`, and the other way round.
class RateScale {
 public:
  // A parsed rate's numerator is below 10^12 and its denominator at most 10^6, so multiplier
  // and divisor stay below 10^18 < 2^63.
  RateScale(FrameRate from, FrameRate to)
      : multiplier_(to.numerator * from.denominator),
        divisor_(to.denominator * from.numerator),
        fastLimit_((kProductLimit - 1) / multiplier_),
        exactDivisor_(static_cast<std::uint64_t>(divisor_)) {}

  /// The scaled value of a value ≥ 0, exact; INT64_MAX beyond 64 bits, far past any field's
  /// largest value, to which the callers clamp.
  std::int64_t operator()(std::int64_t value) const {
    if (value > fastLimit_) return ScaleExactly(value, multiplier_, divisor_);
    // A 64-bit division per value would cost a pass as much as all its other work.
    return static_cast<std::int64_t>(exactDivisor_.Divide(static_cast<std::uint64_t>(value * multiplier_)));
  }

 private:
  // The fast path's products; only values far past a film's length go beyond it.
  static constexpr std::int64_t kProductLimit = std::int64_t{1} << 53;

  std::int64_t multiplier_;
  std::int64_t divisor_;
  std::int64_t fastLimit_;  // the largest value whose product stays below kProductLimit
  ExactDivisor exactDivisor_;
};

/// Frames of a stored frame value, strictly: decimal digits only, at most 12 of them (a field's
/// width); nothing for anything else. ParseFrameNumber takes up to 18 digits. Inline because
/// every pass reads 200,000 values of a long subtitle.
inline std::optional<Frames> StrictParseFrameNumber(std::string_view text) {
  if (text.empty() || text.size() > 12) return std::nullopt;
  Frames value = 0;
  for (const char c : text) {
    const auto digit = static_cast<unsigned>(static_cast<unsigned char>(c) - '0');
    if (digit > 9) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace lumora
