#include "subtitle/text_repair.h"

#include "subtitle/code_pages.h"
#include "subtitle/text_encoding.h"
#include "subtitle/utf8.h"

namespace lumora {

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

// --- Damaged Hungarian letters ---

struct LetterCounts {
  std::size_t hungarian = 0;  // á é í ó ö ú ü ő ű, either case
  std::size_t damaged = 0;    // õ û, either case
  std::size_t foreign = 0;    // any other accented Latin letter
};

LetterCounts CountLetters(std::string_view text) {
  static constexpr std::u32string_view kHungarian = U"áéíóöúüőűÁÉÍÓÖÚÜŐŰ";
  static constexpr std::u32string_view kDamaged = U"õûÕÛ";
  LetterCounts counts;
  if (IsAscii(text)) return counts;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = DecodeUtf8At(text, at);
    if (c < 0xC0) continue;
    if (kHungarian.find(c) != std::u32string_view::npos) {
      ++counts.hungarian;
    } else if (kDamaged.find(c) != std::u32string_view::npos) {
      ++counts.damaged;
    } else if (c <= 0x024F && c != 0x00D7 && c != 0x00F7) {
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
    all.foreign += counts.foreign;
  }
  return all.hungarian > 0 && all.foreign * 10 < all.hungarian;
}

// õ û Õ Û and ő ű Ő Ű are all two bytes in UTF-8, the first C3 and C5: the second bytes map.
std::optional<std::string> RepairedLetters(std::string_view text) {
  const LetterCounts counts = CountLetters(text);
  if (counts.damaged == 0 || counts.foreign > 0) return std::nullopt;
  std::string fixed(text);
  for (std::size_t i = 0; i + 1 < fixed.size(); ++i) {
    if (fixed[i] != '\xC3') continue;
    char second = 0;
    switch (fixed[i + 1]) {
      case '\xB5': second = '\x91'; break;  // õ -> ő
      case '\xBB': second = '\xB1'; break;  // û -> ű
      case '\x95': second = '\x90'; break;  // Õ -> Ő
      case '\x9B': second = '\xB0'; break;  // Û -> Ű
      default: continue;
    }
    fixed[i] = '\xC5';
    fixed[i + 1] = second;
  }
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

// The character the sequence of characters at text[at] stood for when read through byteOf, and
// where the sequence ends; nothing when it stands for none.
template <typename ByteOf>
std::optional<char32_t> DoubledAt(std::string_view text, std::size_t& at, ByteOf&& byteOf) {
  std::size_t next = at;
  const int lead = byteOf(DecodeUtf8At(text, next));
  // The leads of U+0080-U+017F and of U+2000-U+20BF; nothing else is a repair target.
  const bool twoBytes = lead >= 0xC2 && lead <= 0xC5;
  if (!twoBytes && lead != 0xE2) return std::nullopt;
  std::string bytes(1, static_cast<char>(lead));
  while (bytes.size() < (twoBytes ? 2u : 3u)) {
    if (next >= text.size()) return std::nullopt;
    const int continuation = byteOf(DecodeUtf8At(text, next));
    if (continuation < 0x80 || continuation > 0xBF) return std::nullopt;
    bytes += static_cast<char>(continuation);
  }
  if (Utf8SequenceLength(bytes, 0) != static_cast<int>(bytes.size())) return std::nullopt;
  std::size_t pos = 0;
  const char32_t c = DecodeUtf8At(bytes, pos);
  if (!IsRepairTarget(c)) return std::nullopt;
  at = next;
  return c;
}

// One round: each sequence turned back once.
std::optional<std::string> UndoOnce(std::string_view text) {
  if (IsAscii(text)) return std::nullopt;
  std::string fixed;
  bool changed = false;
  for (std::size_t at = 0; at < text.size();) {
    std::optional<char32_t> c = DoubledAt(text, at, WesternByte);
    if (!c) c = DoubledAt(text, at, CentralByte);
    if (c) {
      AppendUtf8(fixed, *c);
      changed = true;
      continue;
    }
    const std::size_t start = at;
    DecodeUtf8At(text, at);
    fixed.append(text.substr(start, at - start));
  }
  if (!changed) return std::nullopt;
  return fixed;
}

}  // namespace

RowTally CountDamagedHungarianLetters(const SubtitleTable& table) {
  if (!IsHungarianTable(table)) return {};
  return RowsChangedBy(table, RepairedLetters);
}

RowTally RepairDamagedHungarianLetters(SubtitleTable& table) {
  if (!IsHungarianTable(table)) return {};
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
