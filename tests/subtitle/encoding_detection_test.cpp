// How a file's encoding is found: the mark, valid UTF-8, the letters, the detector's answer and
// the default; and what a chosen encoding does instead.
#include "subtitle/encoding_detection.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "subtitle/read_messages.h"
#include "subtitle/text_lines.h"

namespace lumora {

void PrintTo(const EncodingOrigin& origin, std::ostream* os) { *os << EncodingOriginText(origin); }

namespace {

struct Scanned {
  TextEncoding encoding;
  EncodingOrigin origin;
  std::vector<std::string> lines;
};

Scanned Scan(std::string_view bytes, std::optional<TextEncoding> chosen = std::nullopt) {
  TextLineReader reader(bytes);
  EXPECT_TRUE(reader.Scan(chosen));
  Scanned scanned{reader.Result().encoding, reader.Result().encodingOrigin, {}};
  std::string_view line;
  while (reader.Next(line)) scanned.lines.emplace_back(line);
  return scanned;
}

EncodingOrigin From(EncodingSource source) { return {source, std::nullopt}; }
EncodingOrigin Answered(EncodingSource source, std::string answer) { return {source, std::move(answer)}; }

TEST(EncodingDetection, follows_the_mark_then_valid_utf8_then_the_code_page) {
  struct Case {
    std::string bytes;
    TextEncoding encoding;
    EncodingOrigin origin;
  };
  const Case cases[] = {
      {"", TextEncoding::Windows1250, From(EncodingSource::Default)},
      {"1\r\nplain ascii\r\n", TextEncoding::Windows1250, From(EncodingSource::Default)},
      {"\xF5r\xFClt", TextEncoding::Windows1250, From(EncodingSource::HungarianLetters)},  // not UTF-8
      {"őrült", TextEncoding::Utf8, From(EncodingSource::Utf8)},
      // One bad byte: the detector sees UTF-8, which it is not, and the code page stays.
      {"őrült \xF5", TextEncoding::Windows1250, Answered(EncodingSource::Default, "UTF-8")},
      // Not UTF-8, each read as the Hungarian letters they are: "Á„", "í€", "á".
      {"\xC1\x84", TextEncoding::Windows1250, From(EncodingSource::HungarianLetters)},      // overlong form
      {"\xED\xA0\x80", TextEncoding::Windows1250, From(EncodingSource::HungarianLetters)},  // a surrogate
      {"ends inside \xE1", TextEncoding::Windows1250, From(EncodingSource::HungarianLetters)},
      {"\xEF\xBB\xBF"
       "1",
       TextEncoding::Utf8Bom, From(EncodingSource::ByteOrderMark)},
      {std::string("\xFF\xFE"
                   "1\0",
                   4),
       TextEncoding::Utf16LE, From(EncodingSource::ByteOrderMark)},
      {std::string("\xFE\xFF\0"
                   "1",
                   4),
       TextEncoding::Utf16BE, From(EncodingSource::ByteOrderMark)},
  };
  for (const Case& c : cases) {
    const Scanned scanned = Scan(c.bytes);
    EXPECT_EQ(scanned.encoding, c.encoding) << c.bytes;
    EXPECT_EQ(scanned.origin, c.origin) << c.bytes;
  }
}

// A mark decides only when the bytes after it keep its rules; otherwise they are read in the code
// page they look like, as a file without a mark, and the basis says so. Nothing becomes U+FFFD
// unless the user chose the encoding.
TEST(EncodingDetection, bytes_that_break_their_mark_are_read_in_a_code_page) {
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<TextEncoding> chosen;
    TextEncoding encoding;
    std::optional<TextEncoding> brokenMark;
    bool replaces;
    std::string firstLine;
  };
  const Case cases[] = {
      {"UTF-8 mark, Windows-1250 text", "\xEF\xBB\xBF\xC1rv\xEDzt\xFBr\xF5", std::nullopt, TextEncoding::Windows1250,
       TextEncoding::Utf8Bom, false, "Árvíztűrő"},
      {"UTF-8 mark, UTF-8 text", "\xEF\xBB\xBF\xC3\x81rv", std::nullopt, TextEncoding::Utf8Bom, std::nullopt, false,
       "Árv"},
      {"UTF-8 chosen", "\xEF\xBB\xBF\xC1rv", TextEncoding::Utf8, TextEncoding::Utf8, std::nullopt, true, "\uFFFDrv"},
      {"UTF-16LE mark, a lone surrogate",
       std::string("\xFF\xFE"
                   "a\0\x00\xD8"
                   "b\0",
                   8),
       std::nullopt, TextEncoding::Windows1252, TextEncoding::Utf16LE, false,
       std::string("a\0\0\xC3\x98"
                   "b\0",
                   7)},
      {"UTF-16LE mark, UTF-16 text",
       std::string("\xFF\xFE"
                   "a\0\xE1\0",
                   6),
       std::nullopt, TextEncoding::Utf16LE, std::nullopt, false, "aá"},
      {"UTF-16LE chosen",
       std::string("\xFF\xFE"
                   "a\0\x00\xD8",
                   6),
       TextEncoding::Utf16LE, TextEncoding::Utf16LE, std::nullopt, true, "a\uFFFD"},
  };
  for (const Case& c : cases) {
    TextLineReader reader{std::string_view(c.bytes)};
    ASSERT_TRUE(reader.Scan(c.chosen)) << c.name;
    EXPECT_EQ(reader.Result().encoding, c.encoding) << c.name;
    EXPECT_EQ(reader.Result().brokenMark, c.brokenMark) << c.name;
    EXPECT_EQ(reader.Result().replacesBytes, c.replaces) << c.name;
    std::string_view line;
    ASSERT_TRUE(reader.Next(line)) << c.name;
    EXPECT_EQ(line, c.firstLine) << c.name;
  }
  EXPECT_EQ(EncodingBasisText(From(EncodingSource::HungarianLetters), TextEncoding::Utf8Bom),
            "a bájtsorrend-jel (BOM) szerint UTF-8, de a bájtok nem azok; magyar ékezetes betűk");
}

// A one-line Hungarian file is too short for the detector: "Hűha!" comes back as Windows-1252,
// "Gyönyörű idő" as ISO-8859-1, "Hol vagy, édesem?" as IBM852. Its letters tell it.
TEST(EncodingDetection, a_short_hungarian_text_is_told_by_its_letters) {
  struct Case {
    std::string bytes;  // Windows-1250
    bool hungarian;
  };
  const Case cases[] = {
      {"H\xFBha!", true},                          // "Hűha!"
      {"\xD5 az.", true},                          // "Ő az."
      {"Gy\xF6ny\xF6r\xFB id\xF5 van ma.", true},  // "Gyönyörű idő van ma."
      {"Hol vagy, \xE9"
       "desem?",
       true},                                     // "Hol vagy, édesem?": é is no German letter
      {"\x84Gyere!\x94 \x96 mondta\x85", false},  // signs only: „ ” – …
      {"Sch\xF6ne Gr\xFC\xDF"
       "e",
       false},                             // "Schöne Grüße": ß is no Hungarian letter
      {"Das ist sch\xF6n.", false},        // ö alone: German has it too
      {"Voil\xE0, tr\xE8s bien.", false},  // "Voilà, très bien." ŕ and č in Windows-1250
      {"Na Bo\xBE"
       "ena \xE8"
       "esk\xE1",
       false},  // Czech: ž and č
      // A foreign byte among Hungarian words: ő and ű beside other Hungarian vowels outweigh it.
      {"\xC1rv\xEDzt\xFBr\xF5 alma \xA3", true},                          // "Árvíztűrő alma Ł"
      {"Gy\xF6ny\xF6r\xFB id\xF5j\xE1r\xE1s, \xA3 \x80.", true},  // "Gyönyörű időjárás, Ł €."
      {"Gy\xF6ny\xF6r\xFB id\xF5j\xE1r\xE1s, \xA3 \x8A.", false},  // "…, Ł Š": left to the detector
      {"Id\xF5 \xA3", false},                                             // "idő" alone is too little
      // Windows-1252 texts with õ or û: Portuguese, Estonian, French.
      {"Cam\xF5"
       "es n\xE3o p\xF5"
       "e",
       false},                                        // "Camões não põe"
      {"J\xF5ulup\xFChad on \xE4ge", false},       // "Jõulupühad on äge": ä is no Hungarian letter
      {"Il a br\xFBl\xE9 la for\xEAt.", false},     // "Il a brûlé la forêt."
      {"La s\xFBret\xE9 de la for\xEAt.", false},  // "La sûreté de la forêt."
  };
  for (const Case& c : cases) EXPECT_EQ(ReadsAsHungarian(c.bytes), c.hungarian) << c.bytes;
  // And the file reads as written.
  const Scanned scanned = Scan("1\r\n00:00:01,000 --> 00:00:02,000\r\n\xC1rv\xEDzt\xFBr\xF5 alma \xA3\r\n");
  EXPECT_EQ(scanned.encoding, TextEncoding::Windows1250);
  EXPECT_EQ(scanned.lines.back(), "Árvíztűrő alma Ł");
}

TEST(EncodingDetection, maps_the_detector_answers_it_can_read) {
  struct Case {
    std::string answer;
    std::optional<TextEncoding> encoding;
  };
  const Case cases[] = {
      {"ISO-8859-2", TextEncoding::Windows1250},
      {"WINDOWS-1250", TextEncoding::Windows1250},
      {"windows-1250", TextEncoding::Windows1250},
      {"ISO-8859-1", TextEncoding::Windows1252},
      {"ISO-8859-15", TextEncoding::Windows1252},
      {"WINDOWS-1252", TextEncoding::Windows1252},
      {"WINDOWS-1251", std::nullopt},
      {"IBM852", std::nullopt},
      {"ASCII", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodingOfDetectorAnswer(c.answer), c.encoding) << c.answer;
}

// Texts long enough for the detector to be sure of.
TEST(EncodingDetection, asks_the_detector_about_other_texts) {
  const std::string french =  // Windows-1252
      "1\r\n00:00:01,000 --> 00:00:02,000\r\nVoil\xE0, tr\xE8s bien. \xC7"
      "a va, mon ch\xE9ri?\r\n\r\n"
      "2\r\n00:00:03,000 --> 00:00:04,000\r\nO\xF9 est la gare? Je ne sais pas, peut-\xEAtre demain.\r\n\r\n"
      "3\r\n00:00:05,000 --> 00:00:06,000\r\nL'\xE9t\xE9 dernier, nous sommes all\xE9s \xE0 la mer.\r\n";
  const std::string russian =  // Windows-1251
      "1\r\n00:00:01,000 --> 00:00:02,000\r\n\xCF\xF0\xE8\xE2\xE5\xF2, \xEA\xE0\xEA \xE4\xE5\xEB\xE0? "
      "\xD7\xF2\xEE \xF2\xFB \xE4\xE5\xEB\xE0\xE5\xF8\xFC \xE7\xE4\xE5\xF1\xFC?\r\n";
  EXPECT_EQ(DetectCodePage(french).encoding, TextEncoding::Windows1252);
  EXPECT_EQ(DetectCodePage(french).origin.source, EncodingSource::Detector);
  EXPECT_EQ(DetectCodePage(russian).encoding, TextEncoding::Windows1250);  // not read: kept as it was
  EXPECT_EQ(DetectCodePage(russian).origin, Answered(EncodingSource::Default, "WINDOWS-1251"));
  // Lines without an accented letter before the French ones do not crowd them out of what the
  // detector is given.
  std::string plainFirst;
  while (plainFirst.size() < kDetectionSampleBytes / 2)
    plainFirst += "7\r\n00:00:07,000 --> 00:00:08,000\r\nOK.\r\n\r\n";
  EXPECT_EQ(DetectCodePage(plainFirst + french).origin.source, EncodingSource::Detector);
  EXPECT_EQ(DetectCodePage(plainFirst + french).encoding, TextEncoding::Windows1252);
  // Only the start of a long file is looked at.
  EXPECT_EQ(DetectCodePage(std::string(kDetectionSampleBytes, 'a') + french).origin, From(EncodingSource::Default));
}

TEST(EncodingDetection, says_how_the_encoding_was_found) {
  struct Case {
    EncodingOrigin origin;
    std::string text;
  };
  const Case cases[] = {
      {From(EncodingSource::Chosen), "megadott kódolás"},
      {From(EncodingSource::ByteOrderMark), "bájtsorrend-jel (BOM)"},
      {From(EncodingSource::Utf8), "érvényes UTF-8"},
      {From(EncodingSource::HungarianLetters), "magyar ékezetes betűk"},
      {Answered(EncodingSource::Detector, "ISO-8859-2"), "uchardet: ISO-8859-2"},
      {From(EncodingSource::Default), "alapértelmezés (nincs ékezetes betű)"},
      {Answered(EncodingSource::Default, ""), "alapértelmezés (uchardet: nincs válasz)"},
      {Answered(EncodingSource::Default, "IBM852"), "alapértelmezés (uchardet: IBM852, ezt a program nem olvassa)"},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodingOriginText(c.origin), c.text);
}

// A chosen encoding reads every byte in it, skipping only its own mark.
TEST(EncodingDetection, a_chosen_encoding_is_read_as_it_is) {
  struct Case {
    std::string bytes;
    TextEncoding chosen;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"\xF5r\xFClt", TextEncoding::Windows1252, {"õrült"}},
      {"\xF5r\xFClt", TextEncoding::Iso8859_2, {"őrült"}},
      {"\xA1"
       "a",
       TextEncoding::Iso8859_2,
       {"Ąa"}},  // where ISO-8859-2 and Windows-1250 differ
      {"\xA1"
       "a",
       TextEncoding::Windows1250,
       {"ˇa"}},
      {"\xEF\xBB\xBF"
       "a\xC3\xA1",
       TextEncoding::Utf8,
       {"aá"}},  // UTF-8 steps over a mark it has
      {"\xEF\xBB\xBF"
       "a",
       TextEncoding::Windows1250,
       {"ď»ża"}},  // another encoding's mark is text
      {"a\xF5", TextEncoding::Utf8, {"a\uFFFD"}},
      {std::string("a\0\r\0\n\0", 6), TextEncoding::Utf16LE, {"a"}},  // UTF-16 without a mark
      {std::string("\xFF\xFE"
                   "a\0",
                   4),
       TextEncoding::Utf16LE,
       {"a"}},
  };
  for (const Case& c : cases) {
    const Scanned scanned = Scan(c.bytes, c.chosen);
    EXPECT_EQ(scanned.encoding, c.chosen) << c.bytes;
    EXPECT_EQ(scanned.origin, From(EncodingSource::Chosen)) << c.bytes;
    EXPECT_EQ(scanned.lines, c.lines) << c.bytes;
  }
}

}  // namespace
}  // namespace lumora
