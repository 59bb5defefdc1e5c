#pragma once
// The straight line a sync moves values along: fitted through points (a row's start value and
// the value it should have), evaluated exactly for many values, and compared with the changes
// between the offered frame rates. Values are whole milliseconds in Time mode, whole frames
// otherwise.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "subtitle/exact_scale.h"
#include "subtitle/timing_mode.h"

namespace lumora {

/// The largest start value and wanted value a fit takes: a shift value's largest frame count.
inline constexpr std::int64_t kLargestFitValue = INT32_MAX;

/// A row's start value and the value it should start at, each 0 … kLargestFitValue.
struct FitPoint {
  std::int64_t value = 0;
  std::int64_t wanted = 0;
};

/// v' = (v × speed + offset) ÷ denominator: the speed is speed ÷ denominator (above 0), the
/// value at 0 is offset ÷ denominator.
struct FittedLine {
  std::int64_t speed = 1;        // 1 … kLargestFitValue
  std::int64_t denominator = 1;  // 1 … kLargestFitValue
  std::int64_t offset = 0;       // below 2^62 either way

  friend bool operator==(const FittedLine&, const FittedLine&) = default;
};

enum class FitOutcome { Fitted, SameStartValue, NoPositiveSpeed };

struct LineFit {
  FitOutcome outcome = FitOutcome::Fitted;
  FittedLine line;  // when Fitted
};

/// The least-squares line through two or more points (fewer than 2^32). Exact when its speed
/// is a fraction of terms within kLargestFitValue — so through two points, and through any
/// points on one line; otherwise the speed is the nearest such fraction of its continued
/// fraction (within 2^-31 ÷ denominator) and the offset the nearest 1 ÷ denominator.
/// SameStartValue when every point has the same start value; NoPositiveSpeed when the speed
/// is 0 (or below 2^-31) or negative.
LineFit FitLine(std::span<const FitPoint> points);

/// Values moved along a line and rounded to the nearest whole unit (halves up), for many values:
/// exact, with one multiplication and no division instruction per value. A result below 0 comes
/// back as -1 and one above the ceiling as ceiling + 1, for the caller to hold.
class LineValues {
 public:
  LineValues(const FittedLine& line, std::int64_t ceiling);

  /// The value ≥ 0 moved along the line.
  std::int64_t operator()(std::int64_t value) const {
    if (value < lowest_) return -1;
    if (value > highest_) return ceiling_ + 1;
    // Between the two the true numerator lies in 0 … 2 × denominator × (ceiling + 1) < 2^63, so
    // the products may wrap past 2^64 on the way: the sum comes out right.
    return static_cast<std::int64_t>(divisor_.Divide(static_cast<std::uint64_t>(value) * multiplier_ + addend_));
  }

 private:
  std::int64_t ceiling_;
  std::int64_t lowest_;   // the first value whose result is 0 or more
  std::int64_t highest_;  // the last value whose result is the ceiling or less
  std::uint64_t multiplier_;
  std::uint64_t addend_;  // modulo 2^64
  ExactDivisor divisor_;
};

/// The frame-rate change "from → to" of two offered rates: values × to ÷ from, as the
/// frame-rate change ("Fps átváltása") does.
struct RatePair {
  std::string from;
  std::string to;

  friend bool operator==(const RatePair&, const RatePair&) = default;
};

/// The change between two rates of the list whose to ÷ from lies nearest the line's speed, when
/// the speed is within 0.1 % of it; nothing when none is, or when keeping the rate (to = from) is
/// at least as near. Texts that are no rate are passed over.
std::optional<RatePair> FindRateMismatch(const FittedLine& line, std::span<const std::string_view> rates);

/// "Valószínűleg 25 → 23,976 FPS eltérés".
std::string RateMismatchText(const RatePair& rates);

/// The speed with six decimals and a decimal comma: "1,042709".
std::string SpeedText(const FittedLine& line);

/// A number of milliseconds as a TimeCode (Time mode) or of frames as digits, with "-" before a
/// negative one: "-00:00:01,500", "25".
std::string AmountText(TimingMode mode, std::int64_t amount);

/// AmountText with its sign always shown: "+00:00:01,500", "-25", "+0".
std::string SignedAmountText(TimingMode mode, std::int64_t amount);

/// The line's value at 0, to the nearest unit, as SignedAmountText.
std::string OffsetText(TimingMode mode, const FittedLine& line);

/// n ÷ d to the nearest whole number, halves up, for d > 0; held at the ends of 64 bits.
std::int64_t RoundedQuotient(const WideInt& n, std::int64_t d);

}  // namespace lumora
