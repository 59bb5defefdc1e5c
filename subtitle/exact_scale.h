#pragma once
// Exact value × multiplier ÷ divisor in portable C++: a long time at an exact rate overflows
// 64 bits, and a 128-bit integer type is not standard.
#include <bit>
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

/// A signed 128-bit integer (two's complement in two words) for sums of products that outgrow
/// 64 bits: a line fitted through many points, a long time at an exact rate. Values stay within
/// ±2^127; nothing checks for overflow past that.
class WideInt {
 public:
  constexpr WideInt() = default;
  // Not explicit: 64-bit numbers mix into sums and comparisons as they are.
  constexpr WideInt(std::int64_t value)  // NOLINT(google-explicit-constructor)
      : high_(value < 0 ? UINT64_MAX : 0), low_(static_cast<std::uint64_t>(value)) {}

  /// a × b, exact.
  static constexpr WideInt Product(std::int64_t a, std::int64_t b) {
    const WideProduct magnitude = MultiplyWide(Magnitude(a), Magnitude(b));
    const WideInt product(magnitude.high, magnitude.low);
    return (a < 0) != (b < 0) ? -product : product;
  }
  /// An unsigned product below 2^127, as a number ≥ 0.
  static constexpr WideInt Of(WideProduct product) { return {product.high, product.low}; }

  constexpr WideInt operator+(const WideInt& other) const {
    const std::uint64_t low = low_ + other.low_;
    return {high_ + other.high_ + (low < low_ ? 1 : 0), low};
  }
  constexpr WideInt operator-() const { return WideInt(~high_, ~low_) + WideInt(1); }
  constexpr WideInt operator-(const WideInt& other) const { return *this + -other; }
  /// this × factor, exact.
  constexpr WideInt Times(std::int64_t factor) const {
    const WideInt magnitude = Negative() ? -*this : *this;
    const WideProduct lowPart = MultiplyWide(magnitude.low_, Magnitude(factor));
    const WideInt product(lowPart.high + magnitude.high_ * Magnitude(factor), lowPart.low);
    return Negative() != (factor < 0) ? -product : product;
  }

  constexpr bool Negative() const { return high_ >> 63 != 0; }
  friend constexpr bool operator==(const WideInt&, const WideInt&) = default;
  friend constexpr std::strong_ordering operator<=>(const WideInt& a, const WideInt& b) {
    if (a.high_ != b.high_) return static_cast<std::int64_t>(a.high_) <=> static_cast<std::int64_t>(b.high_);
    return a.low_ <=> b.low_;
  }

  struct Division;
  /// floor(this ÷ divisor) and what remains (0 ≤ remainder < divisor), for divisor > 0.
  constexpr Division DividedBy(const WideInt& divisor) const;

  /// The value, held at INT64_MIN or INT64_MAX when it does not fit 64 bits.
  constexpr std::int64_t Clamped() const {
    if (*this > WideInt(INT64_MAX)) return INT64_MAX;
    if (*this < WideInt(INT64_MIN)) return INT64_MIN;
    return static_cast<std::int64_t>(low_);
  }
  /// The low 64 bits: the value modulo 2^64.
  constexpr std::uint64_t LowWord() const { return low_; }

 private:
  constexpr WideInt(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}
  static constexpr std::uint64_t Magnitude(std::int64_t value) {
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  }
  // Both words as one unsigned number, for the division's remainders, which may pass 2^127.
  static constexpr bool UnsignedLess(const WideInt& a, const WideInt& b) {
    return a.high_ != b.high_ ? a.high_ < b.high_ : a.low_ < b.low_;
  }

  std::uint64_t high_ = 0;
  std::uint64_t low_ = 0;
};

struct WideInt::Division {
  WideInt quotient;
  WideInt remainder;
};

constexpr WideInt::Division WideInt::DividedBy(const WideInt& divisor) const {
  const WideInt magnitude = Negative() ? -*this : *this;
  // Long division a bit at a time, from the highest bit set; the remainder stays below the divisor.
  Division division;
  const int bits =
      magnitude.high_ != 0 ? 128 - std::countl_zero(magnitude.high_) : 64 - std::countl_zero(magnitude.low_);
  for (int bit = bits - 1; bit >= 0; --bit) {
    const std::uint64_t next = (bit >= 64 ? magnitude.high_ >> (bit - 64) : magnitude.low_ >> bit) & 1;
    WideInt& r = division.remainder;
    r = WideInt(r.high_ << 1 | r.low_ >> 63, r.low_ << 1 | next);
    WideInt& q = division.quotient;
    q = WideInt(q.high_ << 1 | q.low_ >> 63, q.low_ << 1);
    if (!UnsignedLess(r, divisor)) {
      r = r - divisor;
      q.low_ |= 1;
    }
  }
  // A negative number's floor lies one further down wherever something remains.
  if (Negative()) {
    division.quotient = -division.quotient;
    if (division.remainder != WideInt(0)) {
      division.quotient = division.quotient - WideInt(1);
      division.remainder = divisor - division.remainder;
    }
  }
  return division;
}

/// trunc(value × multiplier ÷ divisor) for value, multiplier ≥ 0 and divisor > 0, exact;
/// INT64_MAX when the quotient does not fit.
constexpr std::int64_t ScaleExactly(std::int64_t value, std::int64_t multiplier, std::int64_t divisor) {
  const WideProduct product = MultiplyWide(static_cast<std::uint64_t>(value), static_cast<std::uint64_t>(multiplier));
  if (product.high == 0) {
    const std::uint64_t quotient = product.low / static_cast<std::uint64_t>(divisor);
    return quotient > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(quotient);
  }
  // Only products past 64 bits come here, far beyond any field's value.
  return WideInt::Of(product).DividedBy(divisor).quotient.Clamped();
}

/// ceil(value × multiplier ÷ divisor), exact, for the same arguments as ScaleExactly.
constexpr std::int64_t ScaleExactlyUp(std::int64_t value, std::int64_t multiplier, std::int64_t divisor) {
  const std::int64_t down = ScaleExactly(value, multiplier, divisor);
  if (down == INT64_MAX) return down;
  const bool exact = CompareProducts(static_cast<std::uint64_t>(down), static_cast<std::uint64_t>(divisor),
                                     static_cast<std::uint64_t>(value), static_cast<std::uint64_t>(multiplier)) == 0;
  return exact ? down : down + 1;
}
/// Division of many numbers by one divisor without a division instruction for each: a
/// multiplication by the divisor's reciprocal, rounded up, gives the quotient or one more, and
/// one check makes it exact. Numerators below 2^63.
class ExactDivisor {
 public:
  explicit constexpr ExactDivisor(std::uint64_t divisor)
      : divisor_(divisor), reciprocal_(divisor > 1 ? UINT64_MAX / divisor + 1 : 0) {}

  constexpr std::uint64_t Divide(std::uint64_t numerator) const {
    if (reciprocal_ == 0) return numerator;
    std::uint64_t quotient = MultiplyWide(numerator, reciprocal_).high;
    if (quotient * divisor_ > numerator) --quotient;
    return quotient;
  }

 private:
  std::uint64_t divisor_;
  std::uint64_t reciprocal_;  // 2^64 ÷ divisor, rounded up; 0 for a divisor of 1
};

}  // namespace lumora
