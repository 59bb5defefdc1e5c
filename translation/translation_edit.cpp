#include "translation/translation_edit.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "subtitle/utf8.h"

namespace lumora {

namespace {

constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
constexpr std::uint64_t kLow7 = 0x7F * kEveryByte;

std::uint64_t Word(const char* bytes) {
  std::uint64_t w;
  std::memcpy(&w, bytes, sizeof w);
  return w;
}

// 0x80 in each byte of v that is 0, and nothing elsewhere.
std::uint64_t ZeroBytes(std::uint64_t v) { return ~(((v & kLow7) + kLow7) | v | kLow7); }

// Which of a word's bytes, as they stood in memory, the first mark is on.
unsigned FirstMarked(std::uint64_t marks) {
  if constexpr (std::endian::native == std::endian::little) return std::countr_zero(marks) / 8;
  return std::countl_zero(marks) / 8;
}
std::uint64_t WithoutMark(std::uint64_t marks, unsigned byte) {
  const unsigned shift = std::endian::native == std::endian::little ? 8 * byte : 8 * (7 - byte);
  return marks & ~(std::uint64_t{0x80} << shift);
}

// A search text with A-Z folded. A letter is kept in lower case with 0x20 beside it: OR-ed into a
// text byte, 0x20 lowers A-Z and turns no other byte into a-z, so (c | fold) == value matches the
// letter in either case, and every other byte only itself. Rows are scanned eight candidate starts
// at a time, each tested on the first and the last byte of the text at once; only the starts that
// pass both are compared in full.
class FoldedText {
 public:
  explicit FoldedText(std::string_view text) : values_(text), folds_(text.size(), '\0') {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
        values_[i] = static_cast<char>(c | 0x20);
        folds_[i] = 0x20;
      }
    }
    if (text.empty()) return;
    firstValue_ = kEveryByte * static_cast<unsigned char>(values_.front());
    firstFold_ = kEveryByte * static_cast<unsigned char>(folds_.front());
    lastValue_ = kEveryByte * static_cast<unsigned char>(values_.back());
    lastFold_ = kEveryByte * static_cast<unsigned char>(folds_.back());
  }

  bool FoundIn(std::string_view text) const {
    const std::size_t n = values_.size();
    if (n == 0 || n > text.size()) return false;
    const char* p = text.data();
    const std::size_t starts = text.size() - n + 1;
    if (starts < 8) {
      for (std::size_t i = 0; i < starts; ++i) {
        if (MatchesAt(p + i)) return true;
      }
      return false;
    }
    const std::uint64_t firstValue = firstValue_, firstFold = firstFold_;
    const std::uint64_t lastValue = lastValue_, lastFold = lastFold_;
    const char* lastBytes = p + n - 1;
    // The last eight starts go in one more step, some of them a second time.
    for (std::size_t i = 0;; i += 8) {
      const std::size_t at = std::min(i, starts - 8);
      const std::uint64_t marks =
          ZeroBytes(((Word(p + at) | firstFold) ^ firstValue) | ((Word(lastBytes + at) | lastFold) ^ lastValue));
      if (marks != 0 && FoundAtMarks(p + at, marks)) [[unlikely]]
        return true;
      if (at + 8 == starts) return false;
    }
  }

 private:
  // Whether the text starts at one of the bytes of p[0..7] marked.
  bool FoundAtMarks(const char* p, std::uint64_t marks) const {
    while (marks != 0) {
      const unsigned k = FirstMarked(marks);
      if (MatchesAt(p + k)) return true;
      marks = WithoutMark(marks, k);
    }
    return false;
  }

  bool MatchesAt(const char* p) const {
    for (std::size_t j = 0; j < values_.size(); ++j) {
      if ((p[j] | folds_[j]) != values_[j]) return false;
    }
    return true;
  }

  std::string values_;
  std::string folds_;
  std::uint64_t firstValue_ = 0, firstFold_ = 0, lastValue_ = 0, lastFold_ = 0;
};

}  // namespace

void InsertEmptyRowAfter(SubtitleTable& table) {
  if (table.IsEmpty() || table.CurrentIndex() + 1 == table.RecordCount()) {
    table.Append();
  } else {
    table.Next();
    table.Insert();
  }
  table.Post();
}

void InsertEmptyRowBefore(SubtitleTable& table) {
  table.Insert();
  table.Post();
}

bool DeleteTranslationRow(SubtitleTable& table) {
  if (table.IsEmpty()) return false;
  table.Delete();
  return true;
}

TagToggle ToggleTranslationTag(SubtitleTable& table, TagPair tags, bool checked) {
  if (table.IsEmpty()) return {false, checked};
  if (checked) return {RemoveTagPair(table, tags), false};
  table.SetSzoveg(std::string(tags.open).append(table.Current().Szoveg).append(tags.close));
  table.Post();
  return {true, true};
}

bool AppendLineBreak(SubtitleTable& table) {
  if (table.IsEmpty()) return false;
  table.SetSzoveg(std::string(table.Current().Szoveg).append("|"));
  table.Post();
  return true;
}

std::optional<std::size_t> FindTranslationText(const SubtitleTable& table, std::string_view searchText) {
  const FoldedText folded(searchText);
  const RowVector& rows = table.Rows();
  for (std::size_t i = table.CurrentIndex() + 1; i < rows.size(); ++i) {
    if (folded.FoundIn(rows[i].Szoveg)) return i;
  }
  return std::nullopt;
}

}  // namespace lumora
