#include "subtitle/hungarian_text.h"

namespace lumora {

std::string_view ArticleBefore(std::uint64_t number) {
  // Read aloud, a number starts with its highest group: "egy" only for 1 itself, "ezer"
  // (1000-1999), "egymillió", "egymilliárd"; and with "öt" whenever its first digit is 5.
  std::uint64_t first = number;
  while (first >= 10) first /= 10;
  if (first == 5) return "az";
  for (std::uint64_t group = 1; group <= 1'000'000'000'000'000ULL; group *= 1000) {
    if (number >= group && number < 2 * group) return group == 1 ? (number == 1 ? "az" : "a") : "az";
    if (number < group * 1000) break;
  }
  return "a";
}

std::string RowAtSentenceStart(std::uint64_t number) {
  std::string text(ArticleBefore(number));
  text[0] = 'A';
  return text + " " + std::to_string(number) + ". sor";
}

}  // namespace lumora
