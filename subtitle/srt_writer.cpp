#include <algorithm>
#include <charconv>
#include <string_view>

#include "subtitle/row_text.h"
#include "subtitle/subtitle_output.h"
#include "subtitle/subtitle_writer.h"

namespace lumora {

namespace {

// One line per non-empty "|"-separated part: an empty line would end the block, and a read
// would lose the rest of the file. A text without any gives its one empty line.
void WriteTextLines(SubtitleOutput& out, std::string_view text) {
  constexpr char kTwoSeparators[] = {kLineSeparator, kLineSeparator};
  const bool emptyPart = text.empty() || text.front() == kLineSeparator ||
                         text.find(std::string_view(kTwoSeparators, 2)) != std::string_view::npos;
  if (!emptyPart) {
    // The usual text, in one go: only a "|" at the very end may stand for an empty part.
    out.TextLines(text);
    if (text.back() != kLineSeparator) out.EndLine();
    return;
  }
  bool wrote = false;
  for (std::size_t begin = 0; begin <= text.size();) {
    const std::size_t end = std::min(text.find(kLineSeparator, begin), text.size());
    if (end > begin) {
      out.Text(text.substr(begin, end - begin));
      out.EndLine();
      wrote = true;
    }
    begin = end + 1;
  }
  if (!wrote) out.EndLine();
}

}  // namespace

void WriteSrtBlock(SubtitleOutput& out, std::int32_t number, std::string_view start, std::string_view end,
                   std::string_view text) {
  char digits[16];
  const auto written = std::to_chars(digits, digits + sizeof digits, number);
  out.Ascii(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
  out.EndLine();
  out.Text(start);
  out.Ascii(" --> ");
  out.Text(end);
  out.EndLine();
  WriteTextLines(out, text);
  out.EndLine();
}

WriteOutcome WriteSrtFile(const std::string& path, const SubtitleTable& table, TextEncoding encoding,
                          ProgressCallback progress, LossGuard guard) {
  SubtitleOutput out(path, encoding, guard);
  std::int32_t number = 0;
  const bool ok = WriteRows(out, table, progress, [&](const TableRow& row) {
    WriteSrtBlock(out, ++number, row.Kezdes, row.Befejezes, row.Szoveg);
  });
  if (!ok) return out.Failure();
  return Saved(SavedNumbering::WrittenRows);
}

void ApplySavedNumbering(SubtitleTable& table, SavedNumbering numbering) {
  const SubtitleTable::BulkChange change(table);
  std::int32_t number = 0;
  for (std::size_t i = 0; i < table.RecordCount(); ++i) {
    const TableRow& row = table.At(i);
    if (numbering == SavedNumbering::Positions || (!row.Kezdes.empty() && !row.Befejezes.empty())) {
      // Only a number that differs is stored: a history keeps what a store takes away.
      if (row.Sorszam != ++number) table.SetSorszamAt(i, number);
    }
  }
}

}  // namespace lumora
