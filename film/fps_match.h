#pragma once
// From an AVI's rate to the editor's frame-rate combo: the rate as text, and which combo item
// that text selects.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

/// rate / scale as a decimal text with a comma, computed exactly, rounded to 15 significant
/// digits (halves away from zero), without trailing zeros: "25", "23,976023976024", "12,5",
/// "29,97002997003". Never an exponent: the smallest rate, 1 / 4294967295, is
/// "0,00000000023283064370808". scale must not be 0.
std::string FrameRateText(std::uint32_t rate, std::uint32_t scale);

/// What the frame-rate combo does with a rate text.
struct FpsMatch {
  enum class Kind { Select, Keep, Refuse } kind = Kind::Keep;
  std::string item;    // Select: the combo item to select
  bool added = false;  // Select: the item is not among the combo's items and goes at the end of its list
};

/// The combo's rule for a rate text, given its items:
/// - three or more characters: the first six are taken; "23,976" and "29,976" select those items,
///   anything else is rounded to two decimals (halves to even, exactly) and selects its own text,
///   added when new ("12,5", "29,97");
/// - exactly two: "15", "20", "24", "25" and "30" select themselves, any other keeps the combo;
/// - fewer than two: Refuse ("Ehhez a file-hoz nem tudok FPS-t rendelni!").
/// A text that is not a decimal number, or one that rounds to 0 (no frame rate at all), is refused too.
FpsMatch MatchFps(std::string_view rateText, const std::vector<std::string>& items);

}  // namespace lumora
