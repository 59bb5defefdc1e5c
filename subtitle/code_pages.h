#pragma once
// The single-byte code pages as lookup tables both ways: a byte to its character's UTF-8 form, a
// character back to its byte. Built once from the generated tables in code_page_tables.h, where
// every byte has a character of its own, so any byte read is written back unchanged.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "subtitle/code_page_tables.h"
#include "subtitle/text_encoding.h"

namespace lumora {

class CodePage {
 public:
  explicit CodePage(const CodePageTable& table);

  /// The character of a byte.
  char32_t CharOf(unsigned char byte) const { return table_[byte]; }

  /// The byte of a character; nothing (-1) when the code page has none.
  int ByteOf(char32_t codePoint) const {
    if (codePoint < kDirectLimit) return direct_[codePoint];
    return ByteAbove(codePoint);
  }

  /// Writes the UTF-8 form of bytes to out, which must hold 3 x bytes.size() + 16 bytes; returns
  /// the number of bytes written.
  std::size_t ToUtf8(std::string_view bytes, char* out) const;

 private:
  // Letters and accents of these code pages lie below U+0300 and are found directly; above that
  // they hold only some punctuation, the euro and the trade mark sign, in a short sorted list.
  static constexpr char32_t kDirectLimit = 0x0300;
  struct Coded {
    char32_t codePoint;
    unsigned char byte;
  };
  int ByteAbove(char32_t codePoint) const;

  const CodePageTable& table_;
  // The UTF-8 form of every byte, ASCII included, so decoding needs no branch per byte: four
  // bytes copied whole (only the first `length` count), the lengths apart so that each form is
  // one aligned load.
  std::array<std::array<char, 4>, 256> forms_{};
  std::array<std::uint8_t, 256> lengths_{};
  std::array<std::int16_t, kDirectLimit> direct_{};
  std::vector<Coded> above_;
};

/// The code page of a single-byte encoding, built on first use; nullptr for UTF-8 and UTF-16.
const CodePage* CodePageOf(TextEncoding encoding);

}  // namespace lumora
