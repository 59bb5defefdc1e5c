#pragma once
// One input for the AVI header walk, through the rate text to the combo's choice. Shared by the
// fuzz target and the test that replays its corpus.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "film/avi_header.h"
#include "film/fps_match.h"
#include "subtitle/frame_rate.h"

namespace lumora::fuzz {

/// Walks the bytes as an AVI; aborts when a rate found has a 0, its text is not a plain decimal
/// of at most 15 significant digits without trailing zeros, or the combo would select an item
/// that is not a frame rate. Returns what the walk found.
inline std::optional<AviRate> ReadOneAvi(const std::uint8_t* data, std::size_t size) {
  const std::optional<AviRate> rate = ParseAviFrameRate(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!rate) return rate;
  if (rate->rate == 0 || rate->scale == 0) std::abort();
  const std::string text = FrameRateText(rate->rate, rate->scale);
  const std::size_t comma = text.find(',');
  if (comma != std::string::npos && (text.back() == '0' || text.back() == ',')) std::abort();
  std::size_t significant = 0;
  for (const char c : text) {
    if (c == ',') continue;
    if (c < '0' || c > '9') std::abort();
    if (significant > 0 || c != '0') ++significant;
  }
  if (significant == 0 || significant > 15) std::abort();
  static const std::vector<std::string> items(kFpsChoices.begin(), kFpsChoices.end());
  const FpsMatch match = MatchFps(text, items);
  if (match.kind == FpsMatch::Kind::Select && !ParseFrameRate(match.item)) std::abort();
  return rate;
}

}  // namespace lumora::fuzz
