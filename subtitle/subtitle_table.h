#pragma once
// The in-memory subtitle table: ordered rows and a current-row cursor, with the operations
// the windows use, and notifications for the grid and the current-row fields.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "subtitle/large_blocks.h"
#include "subtitle/subtitle_row.h"
#include "subtitle/text_store.h"

namespace lumora {

/// Listens to a table. The "about to" calls come before the change, the others after it.
class TableObserver {
 public:
  virtual ~TableObserver() = default;
  virtual void CurrentRowMoved() {}
  virtual void CurrentRowValuesChanged() {}
  /// A value of one row was stored by index, outside a bulk change.
  virtual void RowValuesChanged(std::size_t /*index*/) {}
  virtual void RowAboutToBeInserted(std::size_t /*index*/) {}
  virtual void RowInserted(std::size_t /*index*/) {}
  virtual void RowAboutToBeRemoved(std::size_t /*index*/) {}
  virtual void RowRemoved(std::size_t /*index*/) {}
  virtual void TableAboutToBeReset() {}
  virtual void TableReset() {}
};

class SubtitleTable;

/// Hears of every change to a table's rows before the observers do, inside a BulkChange too, so a
/// history can keep what a change takes away. Row indices are those at the time of the call.
class TableJournal {
 public:
  virtual ~TableJournal() = default;
  /// A value of the row is about to be stored.
  virtual void BeforeRowChange(std::size_t index, const TableRow& row) = 0;
  /// A row was inserted (or appended) at index.
  virtual void AfterInsert(std::size_t index) = 0;
  virtual void BeforeRemove(std::size_t index, const TableRow& row) = 0;
  /// Every row is about to be replaced (emptied, loaded, taken from another table).
  virtual void BeforeReplaceAll(const SubtitleTable& table) = 0;
  /// The journal now keeps this table's changes (nullptr: no table's any more).
  virtual void Attached(const SubtitleTable* /*table*/) {}
};

/// The table's fields: the width of its start and end values, in characters, and whether its rows
/// have a number. A text has no width: it is kept whole, however long, as the file holds it.
struct TableShape {
  std::size_t valueWidth = 12;
  bool hasSorszam = true;

  static TableShape Editor() { return {12, true}; }
  static TableShape Translation() { return {12, false}; }
};

using RowVector = std::vector<TableRow, LargeBlockAllocator<TableRow>>;

class SubtitleTable {
 public:
  explicit SubtitleTable(TableShape shape = TableShape::Editor());
  /// A copy has the rows, the cursor and the shape, not the observers or the journal; an assigned
  /// table keeps its own. A move takes the journal along.
  SubtitleTable(const SubtitleTable& other);
  SubtitleTable& operator=(const SubtitleTable& other);
  SubtitleTable(SubtitleTable&&) = default;
  SubtitleTable& operator=(SubtitleTable&&) = default;

  const TableShape& Shape() const { return shape_; }

  /// A stamp of the rows' contents, never 0: it changes whenever the rows change (not when the
  /// cursor moves); within a BulkChange only when it begins and when it ends, as the observers
  /// hear of it. No two tables share a stamp unless one is a copy of the other with the same rows,
  /// so a view built from the rows can tell it is out of date.
  std::uint64_t Revision() const { return revision_.value; }

  // Opening and emptying.
  bool IsOpen() const { return open_; }
  void Create();
  void Empty();

  // Rows and the cursor. The cursor is -1 only in an empty table.
  std::size_t RecordCount() const { return rows_.size(); }
  bool IsEmpty() const { return rows_.empty(); }
  /// 1-based position of the current row; 0 in an empty table.
  std::size_t RecNo() const { return rows_.empty() ? 0 : current_ + 1; }
  /// Moves to the 1-based position (clamped to the table).
  void SetRecNo(std::size_t recNo);
  std::size_t CurrentIndex() const { return current_; }
  void First();
  void Last();
  void Next();
  void Prior();

  /// Adds an empty row at the end and makes it current.
  void Append();
  /// Adds an empty row before the current one (at the end of an empty table) and makes it current.
  void Insert();
  /// Removes the current row; the next row, or the new last row, becomes current.
  void Delete();
  /// Inserts a whole row (values cut) at index without moving the cursor off its row's position.
  void InsertRowAt(std::size_t index, const SubtitleRow& row);
  /// Removes the row at index; the cursor stays at its position, or on the new last row.
  void RemoveRowAt(std::size_t index);
  /// Ends a change of the current row and tells the observers.
  void Post();

  // The current row.
  const TableRow& Current() const { return rows_.at(current_); }
  void SetSorszam(std::optional<std::int32_t> value);
  void SetKezdes(std::string_view value);
  void SetBefejezes(std::string_view value);
  void SetSzoveg(std::string_view value);

  // Direct access by 0-based index. Each store tells the observers of its row, unless a
  // BulkChange is held: then the whole pass ends with one reset.
  const TableRow& At(std::size_t index) const { return rows_.at(index); }
  const RowVector& Rows() const { return rows_; }
  void SetKezdesAt(std::size_t index, std::string_view value);
  void SetBefejezesAt(std::size_t index, std::string_view value);
  void SetSzovegAt(std::size_t index, std::string_view value);
  void SetSorszamAt(std::size_t index, std::optional<std::int32_t> value);
  /// Appends a whole row at the end without moving the cursor (values cut to their widths).
  void AppendRow(const SubtitleRow& row);
  /// Replaces every row at once (values cut); the cursor goes to the first row. Inside a
  /// BulkChange the observers hear only the bulk's reset, as with every whole-table change.
  void ReplaceRows(const std::vector<SubtitleRow>& rows);
  void Reserve(std::size_t rows) { rows_.reserve(rows); }
  /// Takes the rows a reader made, their texts in `texts`, as they are (already cut): they
  /// replace an empty table's rows (a reset, as ReplaceRows) or follow the rows it has.
  void TakeRows(RowVector rows, TextStore texts);
  /// Takes every row of another table of the same shape in place of this table's rows, in one
  /// reset with the cursor on the first row; the other table is left empty. Its observers hear nothing.
  void TakeRowsOf(SubtitleTable&& other);
  /// Every row as values of their own.
  std::vector<SubtitleRow> CopyRows() const;

  /// The journal that hears of every change from now on (nullptr: none).
  void SetJournal(TableJournal* journal) {
    if (journal_ && journal_ != journal) journal_->Attached(nullptr);
    journal_ = journal;
    if (journal_) journal_->Attached(this);
  }

  void AddObserver(TableObserver* observer);
  void RemoveObserver(TableObserver* observer);

  /// A pass over many rows: the observers hear of it once, as a reset, when the outermost scope ends.
  class BulkChange {
   public:
    explicit BulkChange(SubtitleTable& table);
    ~BulkChange();
    BulkChange(const BulkChange&) = delete;
    BulkChange& operator=(const BulkChange&) = delete;

   private:
    SubtitleTable& table_;
  };

 private:
  std::string_view CutValue(std::string_view value) const;
  TableRow StoredRow(const SubtitleRow& row);
  /// Inserts a row at index (at most the row count), told to the observers outside a bulk change.
  void InsertStoredRow(std::size_t index, TableRow row, bool makeCurrent);
  void MoveTo(std::size_t index);
  template <typename F>
  void Notify(F&& f) {
    for (TableObserver* o : observers_) f(*o);
  }
  void RowStored(std::size_t index);
  void BeforeStore(std::size_t index) {
    if (journal_ != nullptr) journal_->BeforeRowChange(index, rows_.at(index));
  }
  void ResetBegins();
  void ResetEnds();

  TableShape shape_;
  RowVector rows_;
  TextStore texts_;
  std::size_t current_ = 0;
  bool open_ = false;
  std::vector<TableObserver*> observers_;
  TableJournal* journal_ = nullptr;
  int bulkDepth_ = 0;  // open BulkChange scopes; never copied

  // A value of one process-wide counter; a move gives the moved-from table a new one, as its
  // rows are gone.
  struct RevisionStamp {
    RevisionStamp() { Renew(); }
    RevisionStamp(const RevisionStamp&) = default;
    RevisionStamp& operator=(const RevisionStamp&) = default;
    RevisionStamp(RevisionStamp&& other) noexcept : value(other.value) { other.Renew(); }
    RevisionStamp& operator=(RevisionStamp&& other) noexcept {
      value = other.value;
      other.Renew();
      return *this;
    }
    void Renew();
    std::uint64_t value = 0;
  };
  RevisionStamp revision_;
};

}  // namespace lumora
