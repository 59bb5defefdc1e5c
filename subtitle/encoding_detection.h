#pragma once
// How the encoding of a file is found. A byte-order mark decides, then valid UTF-8 (both found by
// the reader's first pass, see text_lines.h); the bytes of any other file are in a single-byte
// code page, which is found here from a sample of the file's start: a text whose accented
// letters all read as Hungarian ones is Windows-1250, otherwise the statistical detector
// (uchardet) is asked, and when it gives no answer the program can read, Windows-1250 stays.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "subtitle/text_encoding.h"

namespace lumora {

/// How the encoding a file was read in was found.
enum class EncodingSource {
  Chosen,            // given by the user: reopened in an encoding, or --encoding
  ByteOrderMark,     // the file starts with the mark of UTF-8 or UTF-16
  Utf8,              // valid UTF-8 with at least one multi-byte character
  HungarianLetters,  // every accented letter reads as a Hungarian one in Windows-1250
  Detector,          // the detector's answer, mapped to a code page the program reads
  Default,           // none of these: Windows-1250
};

struct EncodingOrigin {
  EncodingSource source = EncodingSource::Default;
  /// The detector's answer as it gave it ("ISO-8859-2"; "" for none); nothing when it was not asked.
  std::optional<std::string> detectorAnswer;

  friend bool operator==(const EncodingOrigin&, const EncodingOrigin&) = default;
};

/// How the encoding was found, in the program's words: "megadott kódolás", "bájtsorrend-jel (BOM)",
/// "érvényes UTF-8", "magyar ékezetes betűk", "uchardet: ISO-8859-2", or "alapértelmezés" with
/// why ("nincs ékezetes betű", "uchardet: nincs válasz", "uchardet: IBM852, ezt a program nem olvassa").
std::string EncodingOriginText(const EncodingOrigin& origin);

/// The most bytes from a file's start that the code page is found from.
inline constexpr std::size_t kDetectionSampleBytes = 64 * 1024;

struct DetectedCodePage {
  TextEncoding encoding = TextEncoding::Windows1250;
  EncodingOrigin origin;
};

/// The code page of a file that has no byte-order mark and is not UTF-8, from the first (at most
/// kDetectionSampleBytes) bytes of it: Windows-1250 when the sample holds no letter above 0x7F
/// (only ASCII and signs such as „ ” – … that Windows-1252 has at the same bytes; the default), or
/// when its letters read as Hungarian ones in Windows-1250 (ReadsAsHungarian);
/// otherwise the detector's answer as EncodingOfDetectorAnswer maps it, or Windows-1250 when it
/// maps to nothing. The detector is given the sample's first 8 KiB of lines with a byte above 0x7F.
DetectedCodePage DetectCodePage(std::string_view sample);

/// True when every byte above 0x7F of the sample, read as Windows-1250, is a Hungarian letter
/// (á é í ó ö ő ú ü ű, either case) or punctuation, and one of them is á é í ó ő ú or ű; or, with
/// foreign letters among them, when the words holding ő or ű beside another of those letters (and
/// no foreign one) have more than three times as many accented letters as the sample has foreign
/// ones.
bool ReadsAsHungarian(std::string_view sample);

/// The code page an answer of the detector is read in, ignoring case: ISO-8859-2 and Windows-1250
/// as Windows-1250 (they agree on every Hungarian letter, and Windows editors write the „ ” – …
/// that only Windows-1250 has), ISO-8859-1, ISO-8859-15 and Windows-1252 as Windows-1252; nothing
/// for any other answer and for none.
std::optional<TextEncoding> EncodingOfDetectorAnswer(std::string_view answer);

}  // namespace lumora
