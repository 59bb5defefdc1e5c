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

std::string AskDetector(std::string_view sample) {
  const std::unique_ptr<uchardet, DetectorDeleter> detector(uchardet_new());
  if (!detector || uchardet_handle_data(detector.get(), sample.data(), sample.size()) != 0) return {};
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
  for (const char c : sample) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) continue;
    switch (kinds[byte]) {
      case LetterKind::Foreign: return false;
      case LetterKind::HungarianOnly: hungarianOnly = true; break;
      case LetterKind::HungarianShared:
      case LetterKind::SharedSign:
      case LetterKind::Neutral: break;
    }
  }
  return hungarianOnly;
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
