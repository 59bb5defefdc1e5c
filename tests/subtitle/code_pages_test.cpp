// The single-byte code pages: every table against glibc's iconv, every byte through a read and a
// write, and which characters each can hold.
#include "subtitle/code_pages.h"

#include <iconv.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "subtitle/text_encoding.h"
#include "subtitle/utf8.h"

namespace lumora {
namespace {

// Each row pairs an encoding with the name glibc's iconv knows it by and the number of bytes iconv
// should map. That count also checks that IconvCharOf reports undefined bytes at all.
struct CodePageCase {
  TextEncoding encoding;
  const char* iconvName;
  int definedBytes;  // the Windows code pages leave five bytes undefined
};
const CodePageCase kCodePages[] = {
    {TextEncoding::Windows1250, "CP1250", 251},     {TextEncoding::Iso8859_2, "ISO-8859-2", 256},
    {TextEncoding::Windows1252, "CP1252", 251},     {TextEncoding::Iso8859_1, "ISO-8859-1", 256},
    {TextEncoding::Iso8859_15, "ISO-8859-15", 256},
};

// The character iconv reads one byte as; nothing where the code page leaves the byte undefined.
std::optional<char32_t> IconvCharOf(const char* codePage, unsigned char byte) {
  const iconv_t cd = iconv_open("UTF-32LE", codePage);
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << codePage;
  char in[1] = {static_cast<char>(byte)};
  unsigned char out[8] = {};
  char* inAt = in;
  char* outAt = reinterpret_cast<char*>(out);
  std::size_t inLeft = 1, outLeft = sizeof out;
  const std::size_t done = iconv(cd, &inAt, &inLeft, &outAt, &outLeft);
  iconv_close(cd);
  // A byte counts as defined only when iconv succeeds and writes exactly one four-byte UTF-32
  // unit. An undefined byte makes iconv fail, so the caller expects the byte's own value instead.
  if (done == static_cast<std::size_t>(-1) || outLeft != sizeof out - 4) return std::nullopt;
  // The unit is reassembled little-endian; for example, bytes E1 00 00 00 give U+00E1.
  return char32_t(out[0]) | char32_t(out[1]) << 8 | char32_t(out[2]) << 16 | char32_t(out[3]) << 24;
}

TEST(CodePages, agree_with_iconv_on_every_defined_byte_and_keep_the_others_as_their_own_value) {
  for (const CodePageCase& c : kCodePages) {
    // The dereference assumes CodePageOf returns a page for every encoding in the table.
    const CodePage& page = *CodePageOf(c.encoding);
    int defined = 0;
    for (int b = 0; b < 256; ++b) {
      const auto byte = static_cast<unsigned char>(b);
      const std::optional<char32_t> expected = IconvCharOf(c.iconvName, byte);
      defined += expected.has_value();
      // An undefined byte b is expected to read as the code point with value b; this is what lets
      // every byte round-trip in the next test.
      EXPECT_EQ(page.CharOf(byte), expected.value_or(byte)) << c.iconvName << " byte " << b;
    }
    EXPECT_EQ(defined, c.definedBytes) << c.iconvName;
  }
}

TEST(CodePages, every_byte_survives_a_read_and_a_write) {
  std::string all;
  // The string holds all 256 bytes in order, so one read and write covers every mapping, undefined
  // bytes included.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  for (const CodePageCase& c : kCodePages) {
    std::string utf8;
    AppendSingleByteAsUtf8(utf8, all, c.encoding);
    std::string back;
    // Writing the text back must reproduce the bytes exactly, so reading and writing are inverse
    // over the whole page.
    AppendEncoded(back, utf8, c.encoding);
    EXPECT_EQ(back, all) << c.iconvName;
    // Each byte on its own too: no two bytes read as one character.
    for (int b = 0; b < 256; ++b) {
      EXPECT_EQ(CodePageOf(c.encoding)->ByteOf(CodePageOf(c.encoding)->CharOf(static_cast<unsigned char>(b))), b)
          << c.iconvName << " byte " << b;
    }
  }
}

TEST(CodePages, hold_their_own_letters_only) {
  struct Case {
    char32_t c;
    TextEncoding encoding;
    bool holds;
  };
  // UTF-8 and UTF-16BE can hold any character, including one outside the Basic Multilingual Plane.
  const Case cases[] = {
      {U'ő', TextEncoding::Windows1250, true},  {U'ő', TextEncoding::Iso8859_2, true},
      {U'ő', TextEncoding::Windows1252, false}, {U'ő', TextEncoding::Iso8859_1, false},
      {U'„', TextEncoding::Windows1250, true},  {U'„', TextEncoding::Iso8859_2, false},
      {U'à', TextEncoding::Windows1250, false}, {U'à', TextEncoding::Windows1252, true},
      {U'€', TextEncoding::Iso8859_1, false},   {U'€', TextEncoding::Iso8859_15, true},
      {U'¤', TextEncoding::Iso8859_15, false},  {U'Ж', TextEncoding::Windows1252, false},
      {U'Ж', TextEncoding::Utf8, true},         {U'😀', TextEncoding::Utf16BE, true},
  };
  for (const Case& c : cases) {
    std::string shown;
    AppendUtf8(shown, c.c);
    // The character is shown as UTF-8 so that a failure prints it readably.
    EXPECT_EQ(CanEncode(c.c, c.encoding), c.holds) << shown << " " << EncodingName(c.encoding);
  }
  std::string written;
  // A character the code page cannot hold is written as a single '?', even when it took two or
  // three bytes in the UTF-8 input.
  AppendEncoded(written, "Voilà ő €", TextEncoding::Iso8859_1);
  EXPECT_EQ(written, "Voil\xE0 ? ?");
}

}  // namespace
}  // namespace lumora
