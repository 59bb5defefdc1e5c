/*
 * Reads frame-rate and frame-number texts as exact integers and converts between milliseconds and
 * frames through ScaleExactly, so a rate such as 23,976 is never rounded through floating point.
 */
#include "subtitle/frame_rate.h"

#include "subtitle/exact_scale.h"

namespace lumora {

std::optional<FrameRate> ParseFrameRate(std::string_view text) {
  const auto comma = text.find(',');
  const std::string_view whole = text.substr(0, comma);
  const std::string_view fraction = comma == std::string_view::npos ? "" : text.substr(comma + 1);
  // Six digits at most on each side keeps the combined numerator below 10^12, far inside 64 bits.
  if (whole.empty() || whole.size() > 6 || fraction.size() > 6) return std::nullopt;
  if (comma != std::string_view::npos && fraction.empty()) return std::nullopt;
  FrameRate rate;
  // The digits of both parts run together into the numerator, and the denominator gains one factor
  // of ten per fraction digit: "23,976" gives 23976/1000, "25" gives 25/1.
  for (std::string_view part : {whole, fraction}) {
    for (char c : part) {
      if (c < '0' || c > '9') return std::nullopt;
      rate.numerator = rate.numerator * 10 + (c - '0');
    }
  }
  for (std::size_t i = 0; i < fraction.size(); ++i) rate.denominator *= 10;
  if (rate.numerator == 0) return std::nullopt;
  return rate;
}

// A long time times a rate's numerator does not fit in 64 bits: the products are exact.
Frames MillisToFrames(Millis millis, FrameRate rate) {
  return ScaleExactly(millis, rate.numerator, 1000 * rate.denominator);
}

Millis FramesToMillis(Frames frames, FrameRate rate) {
  return ScaleExactly(frames, 1000 * rate.denominator, rate.numerator);
}

std::optional<Frames> ParseFrameNumber(std::string_view text) {
  if (text.empty() || text.size() > 18) return std::nullopt;
  Frames value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace lumora
