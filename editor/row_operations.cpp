/*
 * Implements the editor's row commands on the table's cursor. Each command reads the current row,
 * or its neighbours by index, and works out a number and a start and end value. It then moves or
 * adds a row with Last, Next, Append or Insert, and writes the fields through the Set* calls
 * followed by Post. New rows get their values from BeforeRowValues or AfterRowValues, which shift
 * by a 10-frame gap in Frame mode and copy the neighbour's value in Time mode.
 */
#include "editor/row_operations.h"

#include <cstdint>
#include <limits>

#include "subtitle/frame_rate.h"
#include "subtitle/timing_mode.h"

namespace lumora {

namespace {

constexpr Frames kInsertGap = 10;  // frames between a new row and its neighbour in Frame mode

// A row without a number counts as 0, as an unset integer field reads.
std::int32_t NumberOf(const TableRow& row) { return row.Sorszam.value_or(0); }

// Stops at the int32 maximum instead of overflowing, so a row there and the row after it share the
// number.
std::int32_t Following(std::int32_t number) {
  return number == std::numeric_limits<std::int32_t>::max() ? number : number + 1;
}

// Writes into whichever row the cursor is on, so callers must append or insert first; Post comes
// last, after all three fields are set.
void StoreNewRow(SubtitleTable& table, std::int32_t number, const RowValues& values) {
  table.SetSorszam(number);
  table.SetKezdes(values.Kezdes);
  table.SetBefejezes(values.Befejezes);
  table.Post();
}

}  // namespace

// Frame mode example: "25" gives {"15", "25"}, "4" gives {"0", "4"} because the subtraction is
// skipped at or below the gap, and "abc" gives {"", "abc"}.
RowValues BeforeRowValues(std::string_view kezdes, TimingMode mode) {
  const std::string value(kezdes);
  if (mode == TimingMode::Time) return {value, value};
  const auto start = ParseFrameNumber(kezdes);
  if (!start) return {"", value};
  return {std::to_string(*start > kInsertGap ? *start - kInsertGap : 0), value};
}

// Frame mode example: "100" gives {"100", "110"}; an unparsable end is kept as the start and
// leaves the end empty.
RowValues AfterRowValues(std::string_view befejezes, TimingMode mode) {
  const std::string value(befejezes);
  if (mode == TimingMode::Time) return {value, value};
  const auto end = ParseFrameNumber(befejezes);
  if (!end) return {value, ""};
  return {value, std::to_string(*end + kInsertGap)};
}

void AppendNewRow(SubtitleTable& table, TimingMode mode, bool emptyValues) {
  std::int32_t number = 1;
  RowValues values;
  if (!table.IsEmpty()) {
    // The cursor must be on the last row before Current is read, since both the number and the
    // values come from that row.
    table.Last();
    number = Following(NumberOf(table.Current()));
    if (!emptyValues) values = AfterRowValues(table.Current().Befejezes, mode);
  }
  if (!emptyValues) {
    // An unparsable end in Frame mode, or an empty table, would leave a value blank; this fills it
    // with the mode's zero unless emptyValues is set.
    if (values.Kezdes.empty()) values.Kezdes = ZeroValue(mode);
    if (values.Befejezes.empty()) values.Befejezes = ZeroValue(mode);
  }
  table.Append();
  StoreNewRow(table, number, values);
}

bool InsertRowBefore(SubtitleTable& table, TimingMode mode, bool emptyValues) {
  if (table.IsEmpty()) return false;
  const std::size_t index = table.CurrentIndex();
  const std::int32_t current = NumberOf(table.At(index));
  const std::int32_t previous = index == 0 ? current : NumberOf(table.At(index - 1));
  // Example: rows numbered 4 and 5 with the cursor on 5 give the new row 4; a duplicate previous
  // 5, a current 1, or index 0 (previous taken as current) keep the current number.
  const std::int32_t number = previous != current && current > 1 ? current - 1 : current;
  const RowValues values = emptyValues ? RowValues{} : BeforeRowValues(table.At(index).Kezdes, mode);
  table.Insert();
  StoreNewRow(table, number, values);
  return true;
}

bool InsertRowAfter(SubtitleTable& table, TimingMode mode, bool emptyValues) {
  if (table.IsEmpty()) return false;
  const std::size_t index = table.CurrentIndex();
  const bool onLast = index + 1 == table.RecordCount();
  const std::int32_t current = NumberOf(table.At(index));
  const std::int32_t next = onLast ? current : NumberOf(table.At(index + 1));
  // Example: current 5 and next 6 give 6; next also 5 gives 5; on the last row next equals
  // current, so the new row repeats its number.
  const std::int32_t number = next != current ? Following(current) : current;
  const RowValues values = emptyValues ? RowValues{} : AfterRowValues(table.At(index).Befejezes, mode);
  if (onLast) {
    table.Append();
  } else {
    table.Next();
    table.Insert();
  }
  StoreNewRow(table, number, values);
  return true;
}

std::optional<Message> DeleteCurrentRow(SubtitleTable& table) {
  if (table.IsEmpty()) {
    // Returned rather than shown, so the caller decides how to display it.
    return Message{"Sor törlése", MessageKind::info, "Nincs több sor a file-ban, ezért nem tud törölni!", ""};
  }
  table.Delete();
  return std::nullopt;
}

void RenumberRows(SubtitleTable& table) {
  // The guard lives for the whole loop, so every per-row write happens inside one bulk change.
  const SubtitleTable::BulkChange change(table);
  const std::size_t count = table.RecordCount();
  for (std::size_t i = 0; i < count; ++i) table.SetSorszamAt(i, static_cast<std::int32_t>(i + 1));
}

bool CarryEndToNextRow(SubtitleTable& table) {
  if (table.IsEmpty() || table.CurrentIndex() + 1 >= table.RecordCount()) return false;
  // Copied before Next, because Current refers to the next row once the cursor moves.
  const std::string end = table.Current().Befejezes.str();
  table.Next();
  table.SetKezdes(end);
  table.Post();
  return true;
}

void StartNextRowAtEnd(SubtitleTable& table) {
  if (table.IsEmpty()) return;
  const std::string end = table.Current().Befejezes.str();
  if (table.CurrentIndex() + 1 == table.RecordCount()) {
    const std::optional<std::int32_t> last = table.Current().Sorszam;
    table.Append();
    // Evaluated after Append: an unnumbered last row in a 3-row table gives 3 + 1 − 1 + 1 = 4, the
    // new row's position.
    table.SetSorszam(last.value_or(static_cast<std::int32_t>(table.RecordCount()) - 1) + 1);
  } else {
    table.Next();
  }
  table.SetKezdes(end);
  table.Post();
}

bool JumpToRow(SubtitleTable& table, std::string_view positionText) {
  const auto position = ParseFrameNumber(positionText);
  if (!position || table.IsEmpty()) return false;
  // RecNo is read back because the cursor may land somewhere other than the requested position;
  // example: "7" in a 5-row table lands on row 5, and a missing or different number there
  // renumbers everything.
  table.SetRecNo(static_cast<std::size_t>(*position));
  const auto wanted = static_cast<std::int32_t>(table.RecNo());
  if (table.Current().Sorszam != wanted) RenumberRows(table);
  return true;
}

bool CutRowText(SubtitleTable& table, std::string& rowClipboard) {
  if (table.IsEmpty()) return false;
  // Read before the text is emptied; the clipboard is the caller's string, not the system
  // clipboard.
  rowClipboard = table.Current().Szoveg;
  table.SetSzoveg("");
  table.Post();
  return true;
}

bool CopyRowText(const SubtitleTable& table, std::string& rowClipboard) {
  if (table.IsEmpty()) return false;
  rowClipboard = table.Current().Szoveg;
  return true;
}

bool PasteRowText(SubtitleTable& table, std::string_view rowClipboard) {
  if (table.IsEmpty()) return false;
  table.SetSzoveg(rowClipboard);
  table.Post();
  return true;
}

}  // namespace lumora
