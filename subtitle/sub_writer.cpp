/*
 * Writes a table as SUB, where each row with both values becomes one CR LF line of braced start
 * and end values followed by its text.
 */
#include "subtitle/subtitle_output.h"
#include "subtitle/subtitle_writer.h"

namespace lumora {

void WriteSubLine(SubtitleOutput& out, std::string_view start, std::string_view end, std::string_view text) {
  out.Ascii("{");
  out.Text(start);
  out.Ascii("}{");
  out.Text(end);
  out.Ascii("}");
  out.Text(text);
  out.EndLine();
}

WriteOutcome WriteSubFile(const std::string& path, const SubtitleTable& table, TextEncoding encoding,
                          ProgressCallback progress, LossGuard guard) {
  SubtitleOutput out(path, encoding, guard);
  const bool ok = WriteRows(out, table, progress,
                            [&](const TableRow& row) { WriteSubLine(out, row.Kezdes, row.Befejezes, row.Szoveg); });
  if (!ok) return out.Failure();
  // SUB has no counter lines, so after the save the table renumbers every row by its position,
  // including rows that were skipped.
  return Saved(SavedNumbering::Positions);
}

}  // namespace lumora
