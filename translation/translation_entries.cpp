/*
 * Keeps entries_ as a copy of the side table with one row per subtitle, by watching the side as a
 * TableObserver between Start and Stop. firsts_ holds, in ascending order, the side row where each
 * entry begins. Rebuild works it out from the whole side and refills entries_, and EntryRow joins
 * an entry's rows from its first row up to the next entry's first row. A change to one row
 * rebuilds only that row's entry when the bounds cannot move; inserts, removals and resets rebuild
 * everything.
 */
#include "translation/translation_entries.h"

#include <algorithm>

#include "subtitle/row_text.h"

namespace lumora {

namespace {

// A head row is one with a start or an end value.
bool HasValue(const TableRow& row) { return !row.Kezdes.empty() || !row.Befejezes.empty(); }
// A blank separator row: no values and no text. In Time mode it belongs to no entry.
bool IsAllEmpty(const TableRow& row) { return !HasValue(row) && row.Szoveg.empty(); }

}  // namespace

TranslationEntries::TranslationEntries(SubtitleTable& side) : side_(side), entries_(TableShape::Translation()) {
  entries_.Create();
}

TranslationEntries::~TranslationEntries() {
  // Still registered when Start ran without a later Stop, so it unregisters before going away.
  if (on_) side_.RemoveObserver(this);
}

void TranslationEntries::Start(TimingMode mode) {
  mode_ = mode;
  if (!on_) {
    on_ = true;
    side_.AddObserver(this);
  }
  Rebuild();
}

void TranslationEntries::Stop() {
  if (!on_) return;
  on_ = false;
  side_.RemoveObserver(this);
  firsts_.clear();
  entries_.Empty();
}

void TranslationEntries::SetMode(TimingMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  if (on_) Rebuild();
}

// The last entry runs to the side's end. For example, with firsts_ {0, 2, 5} on 7 rows, entry 1
// covers rows 2-4 and entry 2 covers rows 5-6.
std::size_t TranslationEntries::EndOf(std::size_t entry) const {
  return entry + 1 < firsts_.size() ? firsts_[entry + 1] : side_.RecordCount();
}

std::size_t TranslationEntries::FirstHead() const {
  const std::size_t heads = leadingEntry_ ? 1 : 0;
  return heads < firsts_.size() ? firsts_[heads] : side_.RecordCount();
}

std::optional<std::size_t> TranslationEntries::EntryContaining(std::size_t row) const {
  const auto after = std::upper_bound(firsts_.begin(), firsts_.end(), row);
  if (after == firsts_.begin()) return std::nullopt;
  return static_cast<std::size_t>(after - firsts_.begin()) - 1;
}

std::optional<std::size_t> TranslationEntries::EntryOfRow(std::size_t row) const {
  if (row >= side_.RecordCount() || (Grouped() && IsAllEmpty(side_.At(row)))) return std::nullopt;
  return EntryContaining(row);
}

SubtitleRow TranslationEntries::EntryRow(std::size_t entry) const {
  const std::size_t first = firsts_[entry];
  const TableRow& head = side_.At(first);
  SubtitleRow row;
  // A leading entry's first row has no values, so its start and end stay empty.
  if (HasValue(head)) {
    row.Kezdes = head.Kezdes.str();
    row.Befejezes = head.Befejezes.str();
  }
  for (std::size_t i = first; i < EndOf(entry); ++i) {
    const std::string_view text = side_.At(i).Szoveg;
    // Empty texts, blank rows among them, add no separator.
    if (text.empty()) continue;
    if (!row.Szoveg.empty()) row.Szoveg += kLineSeparator;
    row.Szoveg += text;
  }
  return row;
}

void TranslationEntries::Rebuild() {
  firsts_.clear();
  leadingEntry_ = false;
  const std::size_t rows = side_.RecordCount();
  if (Grouped()) {
    // Example: row 0 has text "A", row 1 is blank, and rows 2 and 5 are heads. head stops at 2,
    // row 0's text makes a leading entry, firsts_ becomes {0, 2, 5}, and entry 1's text is row 2's
    // and row 3's texts joined.
    std::size_t head = 0;
    while (head < rows && !HasValue(side_.At(head))) ++head;
    for (std::size_t i = 0; i < head && !leadingEntry_; ++i) leadingEntry_ = !side_.At(i).Szoveg.empty();
    if (leadingEntry_) firsts_.push_back(0);
    for (std::size_t i = head; i < rows; ++i) {
      if (HasValue(side_.At(i))) firsts_.push_back(i);
    }
  } else {
    firsts_.resize(rows);
    for (std::size_t i = 0; i < rows; ++i) firsts_[i] = i;
  }
  std::vector<SubtitleRow> entries;
  entries.reserve(firsts_.size());
  for (std::size_t e = 0; e < firsts_.size(); ++e) entries.push_back(EntryRow(e));
  entries_.ReplaceRows(entries);
}

void TranslationEntries::RebuildEntry(std::size_t entry) {
  // Only the fields that differ are written to entries_.
  const SubtitleRow row = EntryRow(entry);
  const TableRow& kept = entries_.At(entry);
  if (kept.Kezdes.View() != row.Kezdes) entries_.SetKezdesAt(entry, row.Kezdes);
  if (kept.Befejezes.View() != row.Befejezes) entries_.SetBefejezesAt(entry, row.Befejezes);
  if (std::string_view(kept.Szoveg) != row.Szoveg) entries_.SetSzovegAt(entry, row.Szoveg);
}

void TranslationEntries::RowValuesChanged(std::size_t index) {
  // In Frame mode rows and entries match one to one, so the row index is the entry index.
  if (!Grouped()) return RebuildEntry(index);
  // A row that became a head or stopped being one, or a change before the first head, moves
  // entries' bounds: they are found again. Any other change is one entry's.
  const bool wasHead = std::binary_search(firsts_.begin(), firsts_.end(), index) && !(leadingEntry_ && index == 0);
  if (wasHead != HasValue(side_.At(index)) || index < FirstHead()) return Rebuild();
  // Reached only at or after the first head, so some entry contains the row.
  RebuildEntry(*EntryContaining(index));
}

void TranslationEntries::RowInserted(std::size_t) { Rebuild(); }

void TranslationEntries::RowRemoved(std::size_t) { Rebuild(); }

void TranslationEntries::TableReset() { Rebuild(); }

}  // namespace lumora
