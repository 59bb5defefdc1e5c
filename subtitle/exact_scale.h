#pragma once
// Exact value × multiplier ÷ divisor in portable C++: a long time at an exact rate overflows
// 64 bits, and a 128-bit integer type is not standard.
#include <compare>
#include <cstdint>

namespace lumora {

/// The 128-bit product of two 64-bit numbers as its two words.
struct WideProduct {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
};

/// a × b, from the products of the 32-bit halves.
constexpr WideProduct MultiplyWide(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kLowHalf = 0xFFFF'FFFF;
  const std::uint64_t lowLow = (a & kLowHalf) * (b & kLowHalf);
  const std::uint64_t lowHigh = (a & kLowHalf) * (b >> 32);
  const std::uint64_t highLow = (a >> 32) * (b & kLowHalf);
  const std::uint64_t highHigh = (a >> 32) * (b >> 32);
  // Three numbers below 2^32: no overflow.
  const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kLowHalf) + (highLow & kLowHalf);
  return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32), middle << 32 | (lowLow & kLowHalf)};
}

/// a × b against c × d, exactly. Values that fit 32 bits, as nearly all do, take one 64-bit
/// product each.
constexpr std::strong_ordering CompareProducts(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d) {
  if (((a | b | c | d) >> 32) == 0) return a * b <=> c * d;
  const WideProduct left = MultiplyWide(a, b);
  const WideProduct right = MultiplyWide(c, d);
  if (left.high != right.high) return left.high <=> right.high;
  return left.low <=> right.low;
}

/// trunc(value × multiplier ÷ divisor) for value, multiplier ≥ 0 and divisor > 0, exact;
/// INT64_MAX when the quotient does not fit.
constexpr std::int64_t ScaleExactly(std::int64_t value, std::int64_t multiplier, std::int64_t divisor) {
  const WideProduct product = MultiplyWide(static_cast<std::uint64_t>(value), static_cast<std::uint64_t>(multiplier));
  const auto d = static_cast<std::uint64_t>(divisor);
  std::uint64_t quotient = 0;
  if (product.high == 0) {
    quotient = product.low / d;
  } else if (product.high >= d) {
    return INT64_MAX;  // the quotient needs more than 64 bits
  } else {
    // Long division a bit at a time; the remainder stays below the divisor. Only products past
    // 64 bits come here, far beyond any field's value.
    std::uint64_t remainder = product.high;
    for (int bit = 63; bit >= 0; --bit) {
      const bool carry = remainder >> 63 != 0;
      remainder = remainder << 1 | (product.low >> bit & 1);
      quotient <<= 1;
      if (carry || remainder >= d) {
        remainder -= d;
        quotient |= 1;
      }
    }
  }
  return quotient > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(quotient);
}

/// ceil(value × multiplier ÷ divisor), exact, for the same arguments as ScaleExactly.
constexpr std::int64_t ScaleExactlyUp(std::int64_t value, std::int64_t multiplier, std::int64_t divisor) {
  const std::int64_t down = ScaleExactly(value, multiplier, divisor);
  if (down == INT64_MAX) return down;
  const bool exact = CompareProducts(static_cast<std::uint64_t>(down), static_cast<std::uint64_t>(divisor),
                                     static_cast<std::uint64_t>(value), static_cast<std::uint64_t>(multiplier)) == 0;
  return exact ? down : down + 1;
}

}  // namespace lumora
