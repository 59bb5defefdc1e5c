#include "subtitle/text_repair.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "subtitle/code_pages.h"
#include "subtitle/text_encoding.h"
#include "subtitle/utf8.h"

namespace lumora {

using namespace std::string_view_literals;

namespace {

// The rows whose text fix() changes.
template <typename Fix>
RowTally RowsChangedBy(const SubtitleTable& table, Fix&& fix) {
  RowTally rows;
  for (std::size_t i = 0; i < table.RecordCount(); ++i) {
    if (fix(table.At(i).Szoveg)) rows.Add(i + 1);
  }
  return rows;
}

// Stores what fix() makes of each text that it changes, in one bulk change.
template <typename Fix>
RowTally ChangeTexts(SubtitleTable& table, Fix&& fix) {
  RowTally rows;
  const SubtitleTable::BulkChange change(table);
  for (std::size_t i = 0; i < table.RecordCount(); ++i) {
    if (const std::optional<std::string> fixed = fix(table.At(i).Szoveg)) {
      table.SetSzovegAt(i, *fixed);
      rows.Add(i + 1);
    }
  }
  return rows;
}

// --- Where damage can be ---

// Whether the text holds the byte `lead` followed by a byte that `second` accepts. memchr steps
// over the rest in blocks: most rows hold no damage, and this is on every load's path.
template <typename Second>
bool HasBytePair(std::string_view text, unsigned char lead, Second&& second) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p + 1 < end) {
    p = static_cast<const char*>(std::memchr(p, lead, static_cast<std::size_t>(end - p - 1)));
    if (p == nullptr) return false;
    if (second(static_cast<unsigned char>(p[1]))) return true;
    ++p;
  }
  return false;
}

// õ û Õ Û are C3 B5, C3 BB, C3 95, C3 9B.
bool MayHoldDamagedLetters(std::string_view text) {
  return !IsAscii(text) &&
         HasBytePair(text, 0xC3, [](unsigned char b) { return b == 0xB5 || b == 0xBB || b == 0x95 || b == 0x9B; });
}

// A doubled sequence starts with the character of a lead byte read in a code page: Â Ã Ä Å â
// (C3 82-85, C3 A2), or through Windows-1250 Ă and Ĺ (C4 82, C4 B9).
bool MayBeDoubleEncoded(std::string_view text) {
  if (IsAscii(text)) return false;
  return HasBytePair(text, 0xC3, [](unsigned char b) { return (b >= 0x82 && b <= 0x85) || b == 0xA2; }) ||
         HasBytePair(text, 0xC4, [](unsigned char b) { return b == 0x82 || b == 0xB9; });
}

// --- Damaged Hungarian letters ---

bool IsHungarianLetter(char32_t c) { return U"áéíóöúüőűÁÉÍÓÖÚÜŐŰ"sv.find(c) != std::u32string_view::npos; }
// The letters that tell Hungarian from Estonian, which has ö ü and an õ of its own: á é í ó ú ő
// ű, and û, which only the damage gives.
bool IsNotEstonian(char32_t c) { return U"áéíóúőűÁÉÍÓÚŐŰûÛ"sv.find(c) != std::u32string_view::npos; }
bool IsDamagedLetter(char32_t c) { return U"õûÕÛ"sv.find(c) != std::u32string_view::npos; }
bool IsAccentedLetter(char32_t c) { return c >= 0xC0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7; }

struct LetterCounts {
  std::size_t hungarian = 0;    // á é í ó ö ú ü ő ű, either case
  std::size_t damaged = 0;      // õ û, either case
  std::size_t notEstonian = 0;  // á é í ó ú ő ű û, either case
  std::size_t foreign = 0;      // any other accented Latin letter
};

LetterCounts CountLetters(std::string_view text) {
  LetterCounts counts;
  if (IsAscii(text)) return counts;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = DecodeUtf8At(text, at);
    if (c < 0xC0) continue;
    if (IsNotEstonian(c)) ++counts.notEstonian;
    if (IsHungarianLetter(c)) {
      ++counts.hungarian;
    } else if (IsDamagedLetter(c)) {
      ++counts.damaged;
    } else if (IsAccentedLetter(c)) {
      ++counts.foreign;
    }
  }
  return counts;
}

// Per table, not per row: a row of a Hungarian film may hold no other accented letter ("Õ az."),
// and a French row may hold é beside its û ("Sûr, c'est évident").
bool IsHungarianTable(const SubtitleTable& table) {
  LetterCounts all;
  for (const TableRow& row : table.Rows()) {
    const LetterCounts counts = CountLetters(row.Szoveg);
    all.hungarian += counts.hungarian;
    all.notEstonian += counts.notEstonian;
    all.foreign += counts.foreign;
  }
  return all.notEstonian > 0 && all.foreign * 10 < all.hungarian;
}

// Words that keep their õ or û in a Hungarian text: Portuguese names and plurals in -ões
// (Camões, Simões), and French words a Hungarian text quotes.
bool IsKnownForeignWord(std::string_view word) {
  static constexpr std::string_view kFrench[] = {"sûr", "sûre", "sûrement", "août",  "coût",   "goût",  "dégoût",
                                                 "dû",  "mûr",  "mûre",     "flûte", "croûte", "bûche", "jeûne"};
  std::string lower;
  for (std::size_t at = 0; at < word.size();) {
    char32_t c = DecodeUtf8At(word, at);
    if (c < 0x80) c = static_cast<char32_t>(std::tolower(static_cast<int>(c)));
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c += 0x20;  // the Latin-1 capitals
    AppendUtf8(lower, c);
  }
  if (lower.ends_with("ões")) return true;
  return std::ranges::find(kFrench, std::string_view(lower)) != std::end(kFrench);
}

// The word's õ û Õ Û turned into ő ű Ő Ű: all are two bytes in UTF-8, the first C3 and C5, and
// the second bytes map.
void RepairWord(char* word, std::size_t size) {
  for (std::size_t i = 0; i + 1 < size; ++i) {
    if (word[i] != '\xC3') continue;
    char second = 0;
    switch (word[i + 1]) {
      case '\xB5': second = '\x91'; break;  // õ -> ő
      case '\xBB': second = '\xB1'; break;  // û -> ű
      case '\x95': second = '\x90'; break;  // Õ -> Ő
      case '\x9B': second = '\xB0'; break;  // Û -> Ű
      default: continue;
    }
    word[i] = '\xC5';
    word[i + 1] = second;
  }
}

// A row with a letter Hungarian lacks is a quotation in another language and stays whole; in the
// others, every word but a known foreign one is mended.
std::optional<std::string> RepairedLetters(std::string_view text) {
  if (!MayHoldDamagedLetters(text)) return std::nullopt;
  const LetterCounts counts = CountLetters(text);
  if (counts.damaged == 0 || counts.foreign > 0) return std::nullopt;
  std::string fixed(text);
  bool changed = false;
  std::size_t wordStart = 0;
  bool damagedWord = false;
  const auto endWord = [&](std::size_t end) {
    if (damagedWord && !IsKnownForeignWord(std::string_view(fixed).substr(wordStart, end - wordStart))) {
      RepairWord(fixed.data() + wordStart, end - wordStart);
      changed = true;
    }
    damagedWord = false;
  };
  for (std::size_t at = 0; at < fixed.size();) {
    const std::size_t start = at;
    const char32_t c = DecodeUtf8At(fixed, at);
    const bool letter = (c < 0x80 && std::isalpha(static_cast<int>(c))) || IsAccentedLetter(c);
    if (!letter) {
      endWord(start);
      wordStart = at;
    } else {
      damagedWord = damagedWord || IsDamagedLetter(c);
    }
  }
  endWord(fixed.size());
  if (!changed) return std::nullopt;
  return fixed;
}

// --- Double-encoded UTF-8 ---

// The byte a character stood for when UTF-8 bytes were read in a code page: through Windows-1252
// or Latin-1 (whose C1 controls stand for their own bytes), or through Windows-1250; -1 for none.
int WesternByte(char32_t c) {
  if (c <= 0xFF) return static_cast<int>(c);
  return CodePageOf(TextEncoding::Windows1252)->ByteOf(c);
}
int CentralByte(char32_t c) { return CodePageOf(TextEncoding::Windows1250)->ByteOf(c); }

bool IsRepairTarget(char32_t c) { return (c >= 0x00A0 && c <= 0x017F) || (c >= 0x2000 && c <= 0x206F) || c == 0x20AC; }

// What may follow a capital in correct text: punctuation that closes a word ("Ä…", "HYVÄ–PAHA",
// "DRAGĂ”", a German closing “) and another capital ("PĂŞI"). A pair such as "Ã©" is never written.
bool FollowsCapitals(char32_t c) {
  return c == U'\u00A0' || U"…–—”“’›»«ŠŒŽŸŚŤŹŁĄŞŻĽ"sv.find(c) != std::u32string_view::npos;
}

struct Doubled {
  char32_t character;
  bool telling;  // could not stand in correct text
};

// The character the sequence of characters at text[at] stood for when read through byteOf, and
// where the sequence ends; nothing when it stands for none.
template <typename ByteOf>
std::optional<Doubled> DoubledAt(std::string_view text, std::size_t& at, ByteOf&& byteOf) {
  std::size_t next = at;
  const int lead = byteOf(DecodeUtf8At(text, next));
  // The leads of U+0080-U+017F and of U+2000-U+20BF; nothing else is a repair target.
  const bool twoBytes = lead >= 0xC2 && lead <= 0xC5;
  if (!twoBytes && lead != 0xE2) return std::nullopt;
  std::string bytes(1, static_cast<char>(lead));
  bool telling = !twoBytes;  // "â€" is never written
  while (bytes.size() < (twoBytes ? 2u : 3u)) {
    if (next >= text.size()) return std::nullopt;
    const char32_t shown = DecodeUtf8At(text, next);
    const int continuation = byteOf(shown);
    if (continuation < 0x80 || continuation > 0xBF) return std::nullopt;
    telling = telling || !FollowsCapitals(shown);
    bytes += static_cast<char>(continuation);
  }
  if (Utf8SequenceLength(bytes, 0) != static_cast<int>(bytes.size())) return std::nullopt;
  std::size_t pos = 0;
  const char32_t c = DecodeUtf8At(bytes, pos);
  if (!IsRepairTarget(c)) return std::nullopt;
  at = next;
  return Doubled{c, telling};
}

// One round: each sequence turned back once, when one of them could not stand in correct text;
// otherwise the text is taken to be correct ("Ä… ich weiß nicht.").
std::optional<std::string> UndoOnce(std::string_view text) {
  if (!MayBeDoubleEncoded(text)) return std::nullopt;
  std::string fixed;
  bool telling = false;
  for (std::size_t at = 0; at < text.size();) {
    std::optional<Doubled> doubled = DoubledAt(text, at, WesternByte);
    if (!doubled) doubled = DoubledAt(text, at, CentralByte);
    if (doubled) {
      AppendUtf8(fixed, doubled->character);
      telling = telling || doubled->telling;
      continue;
    }
    const std::size_t start = at;
    DecodeUtf8At(text, at);
    fixed.append(text.substr(start, at - start));
  }
  if (!telling) return std::nullopt;
  return fixed;
}

// The letters of every row are counted only when some row may hold damage.
bool MayNeedLetterRepair(const SubtitleTable& table) {
  return std::ranges::any_of(table.Rows(), [](const TableRow& row) { return MayHoldDamagedLetters(row.Szoveg); }) &&
         IsHungarianTable(table);
}

}  // namespace

RowTally CountDamagedHungarianLetters(const SubtitleTable& table) {
  if (!MayNeedLetterRepair(table)) return {};
  return RowsChangedBy(table, RepairedLetters);
}

RowTally RepairDamagedHungarianLetters(SubtitleTable& table) {
  if (!MayNeedLetterRepair(table)) return {};
  return ChangeTexts(table, RepairedLetters);
}

std::optional<std::string> UndoDoubleEncoding(std::string_view text) {
  std::optional<std::string> fixed = UndoOnce(text);
  if (!fixed) return std::nullopt;
  // A text doubled twice ("Ã\u0083Â¡") is one round from another that is doubled once; every
  // round makes it shorter, so this ends.
  while (std::optional<std::string> again = UndoOnce(*fixed)) fixed = std::move(again);
  return fixed;
}

RowTally CountDoubleEncodedRows(const SubtitleTable& table) { return RowsChangedBy(table, UndoDoubleEncoding); }

RowTally RepairDoubleEncodedRows(SubtitleTable& table) { return ChangeTexts(table, UndoDoubleEncoding); }

}  // namespace lumora
