#include "subtitle/encoding_detection.h"

#include <uchardet.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

#include "subtitle/code_page_tables.h"

namespace lumora {

namespace {

// What a byte above 0x7F is in Windows-1250, for telling a Hungarian text.
enum class LetterKind : unsigned char {
  SharedSign,       // a sign Windows-1252 has at the same byte: „ ” – … € ° and the like
  Neutral,          // another sign: ¤ in Windows-1250 is ¤ in Windows-1252 too, ˇ is not
  HungarianOnly,    // á é í ó ő ú ű, either case: no German text has them
  HungarianShared,  // ö ü, either case: German has them too
  Foreign,          // any other letter, a spacing accent, an undefined byte
};

constexpr std::u16string_view kHungarianOnly = u"áéíóőúűÁÉÍÓŐÚŰ";
constexpr std::u16string_view kHungarianShared = u"öüÖÜ";

LetterKind KindOf(char16_t c) {
  if (kHungarianOnly.find(c) != std::u16string_view::npos) return LetterKind::HungarianOnly;
  if (kHungarianShared.find(c) != std::u16string_view::npos) return LetterKind::HungarianShared;
  const bool latinLetter = c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7;
  const bool spacingAccent = c >= 0x02B0 && c <= 0x02FF;  // ˇ ˘ ˛ ˝ ˙: ¡ ¢ ² ½ ÿ elsewhere
  const bool control = c >= 0x0080 && c <= 0x009F;        // a byte Windows-1250 leaves undefined
  return latinLetter || spacingAccent || control ? LetterKind::Foreign : LetterKind::Neutral;
}

const std::array<LetterKind, 256>& Windows1250Kinds() {
  static const std::array<LetterKind, 256> kinds = [] {
    std::array<LetterKind, 256> k{};
    for (std::size_t b = 0x80; b < 256; ++b) {
      k[b] = KindOf(kWindows1250[b]);
      if (k[b] == LetterKind::Neutral && kWindows1250[b] == kWindows1252[b]) k[b] = LetterKind::SharedSign;
    }
    return k;
  }();
  return kinds;
}

// True when a byte above 0x7F is more than a sign that reads the same in both code pages: the
// text of a file with none is the same whatever page it is read in.
bool HasLetters(std::string_view sample) {
  const std::array<LetterKind, 256>& kinds = Windows1250Kinds();
  return std::ranges::any_of(sample, [&kinds](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 && kinds[byte] != LetterKind::SharedSign;
  });
}

struct DetectorDeleter {
  void operator()(uchardet* detector) const { uchardet_delete(detector); }
};

bool HasByteAbove7F(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The detector is given the sample's lines that hold a byte above 0x7F, at most kDetectorBytes of
// them, kDetectorPiece at a time. Its time grows with what it is given: the whole 64 KiB of a
// French file took 8-12 ms, a third of reading a 100,000-entry file, where these 8 KiB take 1.2 ms.
// Numbers, time codes and lines without an accented letter tell it little of the code page: over
// the corpus its answers led to the same code pages as on the whole sample. Given in one piece,
// 64 KiB took twice as long as in 4 KiB pieces.
constexpr std::size_t kDetectorBytes = 8 * 1024;
constexpr std::size_t kDetectorPiece = 4 * 1024;

std::string DetectorInput(std::string_view sample) {
  std::string input;
  for (std::size_t at = 0; at < sample.size() && input.size() < kDetectorBytes;) {
    const std::size_t end = std::min(sample.find('\n', at), sample.size() - 1) + 1;
    const std::string_view line = sample.substr(at, end - at);
    if (HasByteAbove7F(line)) input.append(line.substr(0, kDetectorBytes - input.size()));
    at = end;
  }
  return input;
}

std::string AskDetector(std::string_view sample) {
  const std::unique_ptr<uchardet, DetectorDeleter> detector(uchardet_new());
  if (!detector) return {};
  const std::string input = DetectorInput(sample);
  for (std::size_t at = 0; at < input.size(); at += kDetectorPiece) {
    const std::string_view piece = std::string_view(input).substr(at, kDetectorPiece);
    if (uchardet_handle_data(detector.get(), piece.data(), piece.size()) != 0) return {};
  }
  uchardet_data_end(detector.get());
  const char* answer = uchardet_get_charset(detector.get());
  return answer != nullptr ? answer : "";
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::string EncodingOriginText(const EncodingOrigin& origin) {
  switch (origin.source) {
    case EncodingSource::Chosen: return "megadott kódolás";
    case EncodingSource::ByteOrderMark: return "bájtsorrend-jel (BOM)";
    case EncodingSource::Utf8: return "érvényes UTF-8";
    case EncodingSource::HungarianLetters: return "magyar ékezetes betűk";
    case EncodingSource::Detector: return "uchardet: " + origin.detectorAnswer.value_or("");
    case EncodingSource::Default:
      if (!origin.detectorAnswer) return "alapértelmezés (nincs ékezetes betű)";
      if (origin.detectorAnswer->empty()) return "alapértelmezés (uchardet: nincs válasz)";
      return "alapértelmezés (uchardet: " + *origin.detectorAnswer + ", ezt a program nem olvassa)";
  }
  return "";
}

bool ReadsAsHungarian(std::string_view sample) {
  const std::array<LetterKind, 256>& kinds = Windows1250Kinds();
  bool hungarianOnly = false;
  std::size_t foreign = 0;   // foreign letters in the whole sample
  std::size_t evidence = 0;  // the accented letters of words that show Hungarian
  // The word being read: its accented Hungarian letters, whether ő or ű is one of them, and
  // whether it has a foreign letter.
  std::size_t accented = 0;
  bool longVowel = false;
  bool foreignWord = false;
  const auto endWord = [&] {
    // ő and ű beside another Hungarian vowel: "tűrő", "gyönyörű", "időjárás". Windows-1252 reads
    // them as õ and û, which no language writes beside é, á or ö in one word but rarely
    // (French "brûlé"), so such a word counts for each of its accented letters.
    if (longVowel && accented >= 2 && !foreignWord) evidence += accented;
    accented = 0;
    longVowel = foreignWord = false;
  };
  for (const char c : sample) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      if (!std::isalpha(byte)) endWord();
      continue;
    }
    switch (kinds[byte]) {
      case LetterKind::Foreign:
        ++foreign;
        foreignWord = true;
        break;
      case LetterKind::HungarianOnly:
        hungarianOnly = true;
        ++accented;
        longVowel = longVowel || byte == 0xF5 || byte == 0xFB || byte == 0xD5 || byte == 0xDB;  // ő ű Ő Ű
        break;
      case LetterKind::HungarianShared: ++accented; break;
      case LetterKind::SharedSign:
      case LetterKind::Neutral: endWord(); break;
    }
  }
  endWord();
  if (foreign == 0) return hungarianOnly;
  // A stray sign (a "£" that is "Ł" here) does not outweigh Hungarian words; a text whose foreign
  // letters are many is left to the detector.
  return evidence > 3 * foreign;
}

std::optional<TextEncoding> EncodingOfDetectorAnswer(std::string_view answer) {
  for (const std::string_view central : {"ISO-8859-2", "WINDOWS-1250"}) {
    if (SameIgnoringCase(answer, central)) return TextEncoding::Windows1250;
  }
  for (const std::string_view western : {"ISO-8859-1", "ISO-8859-15", "WINDOWS-1252"}) {
    if (SameIgnoringCase(answer, western)) return TextEncoding::Windows1252;
  }
  return std::nullopt;
}

DetectedCodePage DetectCodePage(std::string_view sample) {
  sample = sample.substr(0, kDetectionSampleBytes);
  // Only ASCII, or besides it only signs such as „ ” – … that Windows-1252 has at the same
  // bytes: the program's own code page reads it right and holds the Hungarian letters typed
  // into it later.
  if (!HasLetters(sample)) return {};
  // The detector needs more text than a short file has to tell Hungarian from French or from
  // Latvian (a one-line "Hűha!" comes back as Windows-1252), and its answer costs far more time
  // than this look at the letters.
  if (ReadsAsHungarian(sample)) return {TextEncoding::Windows1250, {EncodingSource::HungarianLetters, std::nullopt}};
  std::string answer = AskDetector(sample);
  if (const auto encoding = EncodingOfDetectorAnswer(answer)) {
    return {*encoding, {EncodingSource::Detector, std::move(answer)}};
  }
  return {TextEncoding::Windows1250, {EncodingSource::Default, std::move(answer)}};
}

}  // namespace lumora
