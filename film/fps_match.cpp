/*
 * Formats an AVI stream's rate/scale pair as an exact decimal text, and maps such a text onto the
 * frame-rate combo. FrameRateText does integer long division to one digit past 15 significant
 * digits and rounds on that digit. MatchFps sorts the text by its length. For three or more
 * characters it rounds the first six to hundredths and prints them with HundredthsText, so a
 * selected item has the same comma format as the combo's other numbers.
 */
#include "film/fps_match.h"

#include <algorithm>
#include <array>

#include "film/hundredths_text.h"

namespace lumora {

std::string FrameRateText(std::uint32_t rate, std::uint32_t scale) {
  // Long division of the two integers: the value is 0.<digits> x 10^pointAt, digits[0] not 0.
  const std::uint64_t whole = rate / scale;
  // The remainder carried through the long division; it is the numerator of the part still to be
  // written.
  std::uint64_t rest = rate % scale;
  std::string digits = whole == 0 ? std::string() : std::to_string(whole);
  // pointAt counts the digits before the comma. It goes to zero or below when the value is under 1
  // and leading fraction zeros are skipped.
  auto pointAt = static_cast<int>(digits.size());
  constexpr std::size_t kSignificant = 15;
  while (digits.size() <= kSignificant && rest != 0) {  // one digit past the 15th, to round on
    rest *= 10;
    const auto digit = static_cast<char>('0' + rest / scale);
    rest %= scale;
    // Leading zeros of a value below 1 are not stored but shift the comma left. For 1 / 40: the 0
    // gives pointAt -1, then 2 and 5 follow, so digits are "25" and the text is "0,025".
    if (digits.empty() && digit == '0') {
      --pointAt;
    } else {
      digits.push_back(digit);
    }
  }
  if (digits.empty()) return "0";
  if (digits.size() > kSignificant) {
    const bool up = digits[kSignificant] >= '5';
    digits.resize(kSignificant);
    if (up) {
      std::size_t i = kSignificant;
      while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
      if (i == 0) {
        digits.insert(digits.begin(), '1');
        ++pointAt;
      } else {
        ++digits[i - 1];
      }
    }
  }
  std::string text;
  if (pointAt <= 0) {
    text = "0," + std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
  } else if (static_cast<std::size_t>(pointAt) >= digits.size()) {
    // A whole number has no comma, so it returns before the trailing-zero trim, which would
    // otherwise eat its zeros.
    return digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
  } else {
    text = digits.substr(0, static_cast<std::size_t>(pointAt)) + "," + digits.substr(static_cast<std::size_t>(pointAt));
  }
  while (text.back() == '0') text.pop_back();  // the text has a comma here, and a digit after it
  if (text.back() == ',') text.pop_back();
  return text;
}

namespace {

bool IsDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

FpsMatch Refused() { return {FpsMatch::Kind::Refuse, {}, false}; }

FpsMatch Select(std::string item, const std::vector<std::string>& items) {
  const bool added = std::find(items.begin(), items.end(), item) == items.end();
  return {FpsMatch::Kind::Select, std::move(item), added};
}

}  // namespace

FpsMatch MatchFps(std::string_view rateText, const std::vector<std::string>& items) {
  // A rate text of zero or one character is refused.
  if (rateText.size() < 2) return Refused();
  if (rateText.size() == 2) {
    constexpr std::array<std::string_view, 5> kTwoCharacterRates = {"15", "20", "24", "25", "30"};
    if (std::find(kTwoCharacterRates.begin(), kTwoCharacterRates.end(), rateText) == kTwoCharacterRates.end()) {
      return {FpsMatch::Kind::Keep, {}, false};
    }
    return Select(std::string(rateText), items);
  }
  // A text shorter than six characters is taken whole.
  const std::string_view first = rateText.substr(0, 6);
  if (first == "23,976" || first == "29,976") return Select(std::string(first), items);

  // The six characters' value to two decimals, halves to even: in hundredths, exactly.
  const std::size_t comma = first.find(',');
  const std::string_view whole = first.substr(0, comma);
  // Without a comma the fraction is empty, and IsDigits accepts an empty fraction, so "120" reads
  // as 12000 hundredths.
  const std::string_view fraction = comma == std::string_view::npos ? "" : first.substr(comma + 1);
  // A text with nothing before the comma, such as ",5", is refused, as is any non-digit.
  if (whole.empty() || !IsDigits(whole) || !IsDigits(fraction)) return Refused();
  std::uint64_t hundredths = 0;
  for (char c : whole) hundredths = hundredths * 10 + static_cast<std::uint64_t>(c - '0');
  for (std::size_t i = 0; i < 2; ++i) {
    hundredths = hundredths * 10 + (i < fraction.size() ? static_cast<std::uint64_t>(fraction[i] - '0') : 0);
  }
  if (fraction.size() > 2) {
    const std::string_view beyond = fraction.substr(2);
    // At most four fraction digits exist, so beyond has one or two. It is compared with "5" or
    // "50" to find a half. "29,975" is exactly half, 2997 is odd and becomes 2998, giving "29,98".
    // "12,345" stays at 1234, giving "12,34".
    const std::string half = "5" + std::string(beyond.size() - 1, '0');
    const int order = beyond.compare(half);  // same length: compares as numbers
    if (order > 0 || (order == 0 && hundredths % 2 == 1)) ++hundredths;
  }
  // "0,00", or a fraction that rounds down to it, selects nothing.
  if (hundredths == 0) return Refused();  // no frame rate for the combo
  return Select(HundredthsText(hundredths), items);
}

}  // namespace lumora
