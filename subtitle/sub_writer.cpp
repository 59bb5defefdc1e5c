#include "subtitle/subtitle_output.h"
#include "subtitle/subtitle_writer.h"

namespace lumora {

WriteOutcome WriteSubFile(const std::string& path, const SubtitleTable& table, TextEncoding encoding,
                          ProgressCallback progress) {
  SubtitleOutput out(path, encoding);
  const bool ok = WriteRows(out, table, progress, [&](const TableRow& row) {
    out.Ascii("{");
    out.Text(row.Kezdes);
    out.Ascii("}{");
    out.Text(row.Befejezes);
    out.Ascii("}");
    out.Text(row.Szoveg);
    out.EndLine();
  });
  if (!ok) return out.Failure();
  return Saved(SavedNumbering::Positions);
}

}  // namespace lumora
