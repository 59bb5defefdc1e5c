#pragma once
// A side of the translation window as the quality check judges it: one row per subtitle. A side
// keeps a time-based file line by line (a head row with the entry's values and first text line,
// a row per further text line, a row per blank line); the check wants each entry whole, as the
// side's save writes it. A frame-based side keeps a subtitle a row already.
#include <cstddef>
#include <optional>
#include <vector>

#include "subtitle/subtitle_table.h"
#include "subtitle/timing_mode.h"

namespace lumora {

class TranslationEntries : private TableObserver {
 public:
  explicit TranslationEntries(SubtitleTable& side);
  ~TranslationEntries() override;
  TranslationEntries(const TranslationEntries&) = delete;
  TranslationEntries& operator=(const TranslationEntries&) = delete;

  /// The entries, a row each, for the check to watch. In Time mode an entry is a row with a start
  /// or an end value and the rows after it up to the next such row; its text is their texts,
  /// joined by "|". Rows with text before the first such row are an entry without values. In
  /// Frame mode every row is an entry.
  SubtitleTable& Table() { return entries_; }

  /// From now on the entries follow every change to the side; Stop: no longer (and none are kept).
  void Start(TimingMode mode);
  void Stop();
  /// The side's timing mode changed: the entries are made again while they follow the side.
  void SetMode(TimingMode mode);

  /// The side's row where an entry begins.
  std::size_t FirstRowOf(std::size_t entry) const { return firsts_.at(entry); }
  /// The entry a row of the side belongs to; nothing for a blank row between entries (Time
  /// mode) or a row before any entry.
  std::optional<std::size_t> EntryOfRow(std::size_t row) const;

 private:
  void RowValuesChanged(std::size_t index) override;
  void RowInserted(std::size_t index) override;
  void RowRemoved(std::size_t index) override;
  void TableReset() override;

  void Rebuild();
  void RebuildEntry(std::size_t entry);
  SubtitleRow EntryRow(std::size_t entry) const;
  std::size_t EndOf(std::size_t entry) const;
  std::optional<std::size_t> EntryContaining(std::size_t row) const;
  bool Grouped() const { return mode_ == TimingMode::Time; }
  // The side's first row with a value: where the entries without values end.
  std::size_t FirstHead() const;

  SubtitleTable& side_;
  SubtitleTable entries_;
  std::vector<std::size_t> firsts_;
  // The first entry is the rows with text before the first head, without values.
  bool leadingEntry_ = false;
  TimingMode mode_ = TimingMode::Time;
  bool on_ = false;
};

}  // namespace lumora
