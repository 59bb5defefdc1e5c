#pragma once
// A number of hundredths as the program prints a number with two decimals at most.
#include <cstdint>
#include <string>

namespace lumora {

/// "12,34", "12,3", "12": a decimal comma, trailing zeros dropped.
inline std::string HundredthsText(std::uint64_t hundredths) {
  std::string text = std::to_string(hundredths / 100);
  if (const std::uint64_t cents = hundredths % 100; cents != 0) {
    text += ',';
    text += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
  }
  return text;
}

}  // namespace lumora
