#include "timing/sync_line.h"

#include "subtitle/frame_rate.h"
#include "subtitle/timecode.h"

namespace lumora {

namespace {

struct Fraction {
  std::int64_t numerator = 0;
  std::int64_t denominator = 1;
};

// The last convergent of numerator ÷ denominator (both > 0) whose terms stay within the limit:
// the fraction itself, reduced, when its terms do. The first convergent is the whole part,
// which the callers keep within the limit.
Fraction NearestFraction(WideInt numerator, WideInt denominator, std::int64_t limit) {
  // Each convergent h/k follows from the two before it and the next term of the continued fraction.
  std::int64_t h = 1, hBefore = 0;
  std::int64_t k = 0, kBefore = 1;
  for (;;) {
    const WideInt::Division step = numerator.DividedBy(denominator);
    if (step.quotient > WideInt(limit)) break;
    const std::int64_t term = step.quotient.Clamped();
    // term, h and k are at most the limit (below 2^31): the products fit.
    const std::int64_t nextH = term * h + hBefore;
    const std::int64_t nextK = term * k + kBefore;
    if (nextH > limit || nextK > limit) break;
    hBefore = h;
    h = nextH;
    kBefore = k;
    k = nextK;
    if (step.remainder == WideInt(0)) break;
    numerator = denominator;
    denominator = step.remainder;
  }
  return {h, k};
}

WideInt Magnitude(const WideInt& value) { return value.Negative() ? -value : value; }

}  // namespace

LineFit FitLine(std::span<const FitPoint> points) {
  const auto count = static_cast<std::int64_t>(points.size());
  // Each value is below 2^31 and there are fewer than 2^32 points: the plain sums fit 64 bits,
  // the sums of products need 128.
  std::int64_t sumValues = 0;
  std::int64_t sumWanted = 0;
  WideInt sumSquares;
  WideInt sumProducts;
  for (const FitPoint& point : points) {
    sumValues += point.value;
    sumWanted += point.wanted;
    sumSquares = sumSquares + WideInt::Product(point.value, point.value);
    sumProducts = sumProducts + WideInt::Product(point.value, point.wanted);
  }
  // count² × the variance of the start values, and × their covariance with the wanted values.
  const WideInt spread = sumSquares.Times(count) - WideInt::Product(sumValues, sumValues);
  const WideInt covariance = sumProducts.Times(count) - WideInt::Product(sumValues, sumWanted);
  if (spread == WideInt(0)) return {FitOutcome::SameStartValue, {}};
  if (covariance <= WideInt(0)) return {FitOutcome::NoPositiveSpeed, {}};
  // The least-squares speed is a weighted mean of the speeds between pairs of points, none above
  // kLargestFitValue, so its whole part is within the limit.
  const Fraction speed = NearestFraction(covariance, spread, kLargestFitValue);
  if (speed.numerator == 0) return {FitOutcome::NoPositiveSpeed, {}};
  // The offset that leaves the points' errors summing to zero, to the nearest 1 ÷ denominator:
  // (denominator × Σwanted − speed × Σvalue) ÷ count, exact for points on one line.
  const WideInt total = WideInt::Product(speed.denominator, sumWanted) - WideInt::Product(speed.numerator, sumValues);
  return {FitOutcome::Fitted, {speed.numerator, speed.denominator, RoundedQuotient(total, count)}};
}

// The result is floor((2 × speed × value + 2 × offset + denominator) ÷ (2 × denominator)).
// It is 0 or more where speed × value ≥ -offset - ⌊denominator/2⌋, and at most the ceiling where
// speed × value ≤ denominator × (ceiling + 1) - offset - ⌊denominator/2⌋ - 1; with the offset
// below 2^62 and the rest below 2^31, both bounds fit 64 bits.
LineValues::LineValues(const FittedLine& line, std::int64_t ceiling)
    : ceiling_(ceiling),
      multiplier_(2 * static_cast<std::uint64_t>(line.speed)),
      addend_(2 * static_cast<std::uint64_t>(line.offset) + static_cast<std::uint64_t>(line.denominator)),
      divisor_(2 * static_cast<std::uint64_t>(line.denominator)) {
  const std::int64_t half = line.denominator / 2;
  const std::int64_t floorBound = -line.offset - half;
  lowest_ = floorBound <= 0 ? 0 : (floorBound + line.speed - 1) / line.speed;
  const std::int64_t ceilingBound = line.denominator * (ceiling + 1) - line.offset - half - 1;
  highest_ = ceilingBound < 0 ? -1 : ceilingBound / line.speed;
}

std::optional<RatePair> FindRateMismatch(const FittedLine& line, std::span<const std::string_view> rates) {
  // Distances are relative, |speed - to ÷ from| ÷ (to ÷ from), in steps of 2^-32.
  std::optional<WideInt> nearest;
  std::optional<RatePair> found;
  for (const std::string_view fromText : rates) {
    const auto from = ParseFrameRate(fromText);
    if (!from) continue;
    for (const std::string_view toText : rates) {
      const auto to = ParseFrameRate(toText);
      if (!to) continue;
      // to ÷ from = ratio ÷ base; a parsed rate's terms keep both below 10^18.
      const std::int64_t ratio = to->numerator * from->denominator;
      const std::int64_t base = to->denominator * from->numerator;
      const WideInt difference =
          Magnitude(WideInt::Product(line.speed, base) - WideInt::Product(ratio, line.denominator));
      const WideInt scale = WideInt::Product(ratio, line.denominator);
      if (difference.Times(1000) > scale) continue;
      const WideInt distance = difference.Times(std::int64_t{1} << 32).DividedBy(scale).quotient;
      // On a tie the first pair stays, unless the later one keeps the rate.
      const bool keepsRate = ratio == base;
      if (nearest && (distance > *nearest || (distance == *nearest && !keepsRate))) continue;
      nearest = distance;
      found = keepsRate ? std::nullopt : std::optional<RatePair>({std::string(fromText), std::string(toText)});
    }
  }
  return found;
}

std::string RateMismatchText(const RatePair& rates) {
  return "Valószínűleg " + rates.from + " → " + rates.to + " FPS eltérés";
}

std::string SpeedText(const FittedLine& line) {
  constexpr std::int64_t kMillionths = 1'000'000;
  const std::int64_t value = RoundedQuotient(line.speed * kMillionths, line.denominator);
  std::string fraction = std::to_string(value % kMillionths);
  fraction.insert(0, 6 - fraction.size(), '0');
  return std::to_string(value / kMillionths) + "," + fraction;
}

std::string AmountText(TimingMode mode, std::int64_t amount) {
  if (mode != TimingMode::Time) return std::to_string(amount);
  return (amount < 0 ? "-" : "") + MillisToTimeCode(amount < 0 ? -amount : amount);
}

std::string SignedAmountText(TimingMode mode, std::int64_t amount) {
  return (amount >= 0 ? "+" : "") + AmountText(mode, amount);
}

std::string OffsetText(TimingMode mode, const FittedLine& line) {
  return SignedAmountText(mode, RoundedQuotient(line.offset, line.denominator));
}

std::int64_t RoundedQuotient(const WideInt& n, std::int64_t d) {
  return (n.Times(2) + WideInt(d)).DividedBy(WideInt::Product(2, d)).quotient.Clamped();
}

}  // namespace lumora
