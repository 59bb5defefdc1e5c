/*
 * Keeps the subtitle rows in a vector, with their texts in one TextStore, a cursor index into the
 * rows, and a revision stamp drawn from one process-wide counter and renewed when the rows change.
 * A journal, when set, hears of a store or a removal before the row changes, of an insert after
 * it, and of a whole-table change before it, so it can keep what is lost. Observers hear "about
 * to" calls before a change and the others after it. The bulkDepth_ counter silences per-row and
 * whole-table calls so the outermost BulkChange sends one reset. Whole-table replacements go
 * through ResetBegins and ResetEnds and put the cursor on index 0.
 */
#include "subtitle/subtitle_table.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <iterator>

#include "subtitle/utf8.h"

namespace lumora {

namespace {

// Shared by all tables in the process, so two tables' stamps differ unless one was copied; it
// starts at 0, so the first stamp handed out is 1.
std::atomic<std::uint64_t> lastRevision{0};

}  // namespace

// fetch_add returns the old count, so adding 1 gives a fresh nonzero value (first call 1, next 2);
// relaxed order is enough because only distinct values are needed, not ordering against other
// memory.
void SubtitleTable::RevisionStamp::Renew() { value = lastRevision.fetch_add(1, std::memory_order_relaxed) + 1; }

SubtitleTable::SubtitleTable(TableShape shape) : shape_(shape) {}

SubtitleTable::SubtitleTable(const SubtitleTable& other)
    : shape_(other.shape_), current_(other.current_), open_(other.open_), revision_(other.revision_) {
  rows_.reserve(other.rows_.size());
  std::size_t textRoom = 0;
  // The room of every text is summed first so the new store reserves one block, and every text is
  // then added into it rather than shared with the source.
  for (const TableRow& row : other.rows_) textRoom += TextStore::RoomFor(row.Szoveg.size());
  texts_.Reserve(textRoom);  // one block for every text
  for (const TableRow& row : other.rows_) {
    TableRow& copy = rows_.emplace_back();
    copy.Sorszam = row.Sorszam;
    copy.Kezdes.Set(row.Kezdes, texts_);
    copy.Befejezes.Set(row.Befejezes, texts_);
    copy.Szoveg = texts_.Add(row.Szoveg);
  }
}

SubtitleTable& SubtitleTable::operator=(const SubtitleTable& other) {
  if (this != &other) {
    // Observers, bulk depth and journal are set aside before the move-assignment below, which
    // would replace them with the temporary's empty ones, and are put back after it.
    std::vector<TableObserver*> observers = std::move(observers_);
    const int bulkDepth = bulkDepth_;
    TableJournal* journal = journal_;
    // The journal hears while the old rows are still in place.
    if (journal != nullptr) journal->BeforeReplaceAll(*this);
    *this = SubtitleTable(other);
    observers_ = std::move(observers);
    bulkDepth_ = bulkDepth;
    journal_ = journal;
  }
  return *this;
}

void SubtitleTable::Create() {
  open_ = true;
  Empty();
}

void SubtitleTable::Empty() {
  if (journal_ != nullptr) journal_->BeforeReplaceAll(*this);
  ResetBegins();
  // Swapping with an empty vector gives up the capacity, which clear() would keep.
  RowVector().swap(rows_);  // an emptied big table gives its memory back
  texts_.Clear();
  revision_.Renew();
  current_ = 0;
  ResetEnds();
}

// A whole-table change inside a BulkChange is a part of the bulk's one reset.
void SubtitleTable::ResetBegins() {
  // Inside a bulk the BulkChange constructor has already sent TableAboutToBeReset, so a nested
  // whole-table change stays silent.
  if (bulkDepth_ == 0) Notify([](TableObserver& o) { o.TableAboutToBeReset(); });
}

void SubtitleTable::ResetEnds() {
  if (bulkDepth_ > 0) return;
  // CurrentRowMoved follows every reset because callers have set the cursor to 0, whatever it was.
  Notify([](TableObserver& o) { o.TableReset(); });
  Notify([](TableObserver& o) { o.CurrentRowMoved(); });
}

void SubtitleTable::MoveTo(std::size_t index) {
  if (rows_.empty()) return;
  // Clamps to the last row: with 3 rows MoveTo(7) lands on index 2; observers hear only when the
  // index actually changes.
  const std::size_t target = std::min(index, rows_.size() - 1);
  const bool moved = target != current_;
  current_ = target;
  if (moved) Notify([](TableObserver& o) { o.CurrentRowMoved(); });
}

// recNo is 1-based: 0 maps to index 0, and recNo 5 in a 3-row table to MoveTo(4), clamped to 2.
void SubtitleTable::SetRecNo(std::size_t recNo) { MoveTo(recNo == 0 ? 0 : recNo - 1); }

void SubtitleTable::First() { MoveTo(0); }

void SubtitleTable::Last() { MoveTo(rows_.empty() ? 0 : rows_.size() - 1); }

void SubtitleTable::Next() {
  if (rows_.empty() || current_ + 1 >= rows_.size()) return;
  MoveTo(current_ + 1);
}

void SubtitleTable::Prior() {
  if (rows_.empty() || current_ == 0) return;
  MoveTo(current_ - 1);
}

void SubtitleTable::Append() { InsertStoredRow(rows_.size(), TableRow{}, true); }

void SubtitleTable::Insert() { InsertStoredRow(rows_.empty() ? 0 : current_, TableRow{}, true); }

void SubtitleTable::Delete() {
  if (rows_.empty()) return;
  const std::size_t index = current_;
  // The journal gets the row before it is erased so it can keep its values.
  if (journal_ != nullptr) journal_->BeforeRemove(index, rows_[index]);
  Notify([&](TableObserver& o) { o.RowAboutToBeRemoved(index); });
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
  revision_.Renew();
  // The cursor keeps its index, which now holds the next row; only when the last row went does it
  // step back: deleting index 2 of 3 leaves current_ 1, and an emptied table keeps 0.
  if (current_ >= rows_.size() && !rows_.empty()) current_ = rows_.size() - 1;
  if (rows_.empty()) current_ = 0;
  Notify([&](TableObserver& o) { o.RowRemoved(index); });
  Notify([](TableObserver& o) { o.CurrentRowMoved(); });
}

void SubtitleTable::InsertRowAt(std::size_t index, const SubtitleRow& row) {
  // An index past the end is clamped to the row count, so it appends; current_ keeps its number,
  // which may now name a different row.
  InsertStoredRow(std::min(index, rows_.size()), StoredRow(row), false);
}

void SubtitleTable::InsertStoredRow(std::size_t index, TableRow row, bool makeCurrent) {
  // Observers hear "about to" before the insert; the journal hears only after it, with the index
  // where the row now stands.
  if (bulkDepth_ == 0) Notify([&](TableObserver& o) { o.RowAboutToBeInserted(index); });
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(index), std::move(row));
  if (journal_ != nullptr) journal_->AfterInsert(index);
  revision_.Renew();
  if (makeCurrent) current_ = index;
  if (bulkDepth_ == 0) {
    Notify([&](TableObserver& o) { o.RowInserted(index); });
    if (makeCurrent) Notify([](TableObserver& o) { o.CurrentRowMoved(); });
  }
}

void SubtitleTable::RemoveRowAt(std::size_t index) {
  // at() throws std::out_of_range for an index past the end before anything is told or changed.
  if (journal_ != nullptr) journal_->BeforeRemove(index, rows_.at(index));
  if (bulkDepth_ == 0) Notify([&](TableObserver& o) { o.RowAboutToBeRemoved(index); });
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
  revision_.Renew();
  // The cursor keeps its number unless it falls off the end; then it goes to the new last row, or
  // 0 when empty.
  if (current_ >= rows_.size()) current_ = rows_.empty() ? 0 : rows_.size() - 1;
  if (bulkDepth_ == 0) Notify([&](TableObserver& o) { o.RowRemoved(index); });
}

void SubtitleTable::Post() {
  if (rows_.empty()) return;
  Notify([](TableObserver& o) { o.CurrentRowValuesChanged(); });
}

std::string_view SubtitleTable::CutValue(std::string_view value) const {
  // Keeps the first valueWidth characters of a start or end value; texts are never cut.
  return LeadingChars(value, shape_.valueWidth);
}

TableRow SubtitleTable::StoredRow(const SubtitleRow& row) {
  TableRow stored;
  // A table without numbers, such as the Translation shape, leaves Sorszam at its default.
  if (shape_.hasSorszam) stored.Sorszam = row.Sorszam;
  stored.Kezdes.Set(CutValue(row.Kezdes), texts_);
  stored.Befejezes.Set(CutValue(row.Befejezes), texts_);
  stored.Szoveg = texts_.Add(row.Szoveg);
  return stored;
}

void SubtitleTable::SetSorszam(std::optional<std::int32_t> value) { SetSorszamAt(current_, value); }
void SubtitleTable::SetKezdes(std::string_view value) { SetKezdesAt(current_, value); }
void SubtitleTable::SetBefejezes(std::string_view value) { SetBefejezesAt(current_, value); }
void SubtitleTable::SetSzoveg(std::string_view value) { SetSzovegAt(current_, value); }

void SubtitleTable::SetSorszamAt(std::size_t index, std::optional<std::int32_t> value) {
  // A table without numbers ignores the store entirely, so the journal and observers hear nothing.
  if (!shape_.hasSorszam) return;
  BeforeStore(index);
  rows_.at(index).Sorszam = value;
  RowStored(index);
}
void SubtitleTable::SetKezdesAt(std::size_t index, std::string_view value) {
  BeforeStore(index);
  rows_.at(index).Kezdes.Set(CutValue(value), texts_);
  RowStored(index);
}
void SubtitleTable::SetBefejezesAt(std::size_t index, std::string_view value) {
  BeforeStore(index);
  rows_.at(index).Befejezes.Set(CutValue(value), texts_);
  RowStored(index);
}
void SubtitleTable::SetSzovegAt(std::size_t index, std::string_view value) {
  BeforeStore(index);
  TableRow& row = rows_.at(index);
  row.Szoveg = texts_.Replace(row.Szoveg, value);
  RowStored(index);
}

// A pass of many stores renews the revision only at its ends: a counter shared by every thread
// costs more than the store itself.
void SubtitleTable::RowStored(std::size_t index) {
  // Inside a bulk neither the revision nor the observers change here; the BulkChange ends renew
  // the stamp and send the reset.
  if (bulkDepth_ > 0) return;
  revision_.Renew();
  Notify([index](TableObserver& o) { o.RowValuesChanged(index); });
}

SubtitleTable::BulkChange::BulkChange(SubtitleTable& table) : table_(table) {
  // Post-increment: only the outermost scope, with depth 0 before it, renews the revision and
  // sends TableAboutToBeReset; nested scopes only count.
  if (table_.bulkDepth_++ > 0) return;
  table_.revision_.Renew();
  table_.Notify([](TableObserver& o) { o.TableAboutToBeReset(); });
}

SubtitleTable::BulkChange::~BulkChange() {
  // Only when the depth returns to 0 is the revision renewed again, so a stamp read during the
  // bulk is stale, and the reset is sent.
  if (--table_.bulkDepth_ > 0) return;
  table_.revision_.Renew();
  table_.Notify([](TableObserver& o) { o.TableReset(); });
  table_.Notify([](TableObserver& o) { o.CurrentRowMoved(); });
}

void SubtitleTable::AppendRow(const SubtitleRow& row) {
  // No observer is told here; the cursor is set only to make it valid when this is the first row.
  rows_.push_back(StoredRow(row));
  if (journal_ != nullptr) journal_->AfterInsert(rows_.size() - 1);
  revision_.Renew();
  if (rows_.size() == 1) current_ = 0;
}

void SubtitleTable::ReplaceRows(const std::vector<SubtitleRow>& rows) {
  if (journal_ != nullptr) journal_->BeforeReplaceAll(*this);
  ResetBegins();
  RowVector().swap(rows_);
  texts_.Clear();
  rows_.reserve(rows.size());
  for (const SubtitleRow& row : rows) rows_.push_back(StoredRow(row));
  revision_.Renew();
  current_ = 0;
  ResetEnds();
}

void SubtitleTable::TakeRows(RowVector rows, TextStore texts) {
  if (journal_ != nullptr) journal_->BeforeReplaceAll(*this);
  // The revision is renewed on both paths below.
  revision_.Renew();
  // Appending to existing rows: they are moved onto the end and the texts joined into this store;
  // the cursor stays and the observers are told nothing.
  if (!rows_.empty()) {
    rows_.reserve(rows_.size() + rows.size());
    std::move(rows.begin(), rows.end(), std::back_inserter(rows_));
    texts_.Adopt(std::move(texts));
    return;
  }
  ResetBegins();
  // Into an empty table the vector and store are taken whole, as a reset with the cursor on the
  // first row.
  rows_ = std::move(rows);
  texts_ = std::move(texts);
  current_ = 0;
  ResetEnds();
}

void SubtitleTable::TakeRowsOf(SubtitleTable&& other) {
  if (journal_ != nullptr) journal_->BeforeReplaceAll(*this);
  ResetBegins();
  rows_ = std::move(other.rows_);
  texts_ = std::move(other.texts_);
  // clear() leaves the moved-from vector known to be empty; the other table gets a new stamp since
  // its rows are gone.
  other.rows_.clear();
  other.revision_.Renew();
  revision_.Renew();
  other.current_ = 0;
  current_ = 0;
  ResetEnds();
}

std::vector<SubtitleRow> SubtitleTable::CopyRows() const {
  std::vector<SubtitleRow> copies;
  copies.reserve(rows_.size());
  for (const TableRow& row : rows_) copies.push_back(row.ToRow());
  return copies;
}

void SubtitleTable::AddObserver(TableObserver* observer) { observers_.push_back(observer); }

void SubtitleTable::RemoveObserver(TableObserver* observer) {
  // Erase-remove drops every entry for the pointer, so one added twice is removed at once; a
  // pointer not present changes nothing.
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

}  // namespace lumora
