#include "translation/translation_writer.h"

#include <charconv>
#include <cstdint>

#include "subtitle/subtitle_output.h"

namespace lumora {

namespace {

// Writes every row with writeRow(row), the gauge counting from 1 and stepping after each row.
template <typename WriteRow>
WriteOutcome WriteEveryRow(const std::string& path, const SubtitleTable& table, TextEncoding encoding,
                           const ProgressCallback& progress, WriteRow&& writeRow) {
  SubtitleOutput out(path, encoding);
  if (!out.Open()) return out.Failure();
  ProgressGauge gauge(static_cast<std::int64_t>(table.RecordCount()), progress);
  const RowVector& rows = table.Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    writeRow(out, rows[i]);
    gauge.Show(static_cast<std::int64_t>(i) + 2);
  }
  if (!out.Finish()) return out.Failure();
  return Saved(SavedNumbering::Positions);
}

}  // namespace

WriteOutcome WriteTranslationSub(const std::string& path, const SubtitleTable& table, TextEncoding encoding,
                                 const ProgressCallback& progress) {
  return WriteEveryRow(path, table, encoding, progress, [](SubtitleOutput& out, const TableRow& row) {
    WriteSubLine(out, row.Kezdes, row.Befejezes, row.Szoveg);
  });
}

WriteOutcome WriteTranslationSrt(const std::string& path, const SubtitleTable& table, TextEncoding encoding,
                                 const ProgressCallback& progress) {
  std::int32_t number = 0;
  return WriteEveryRow(path, table, encoding, progress, [&number](SubtitleOutput& out, const TableRow& row) {
    const bool hasStart = !row.Kezdes.empty();
    const bool hasEnd = !row.Befejezes.empty();
    if (hasStart && hasEnd) {
      char digits[16];
      const auto written = std::to_chars(digits, digits + sizeof digits, ++number);
      out.Ascii(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
      out.EndLine();
      out.Text(row.Kezdes);
      out.Ascii(" --> ");
      out.Text(row.Befejezes);
      out.EndLine();
      out.Text(row.Szoveg);
      out.EndLine();
    } else if (!row.Szoveg.empty()) {
      out.Text(row.Szoveg);
      out.EndLine();
    } else if (!hasStart && !hasEnd) {
      out.EndLine();  // a separator row carries the blank line after an entry
    }
  });
}

WriteOutcome WriteTranslationFile(const std::string& path, const SubtitleTable& table, TimingMode mode,
                                  TextEncoding encoding, const ProgressCallback& progress) {
  return mode == TimingMode::Time ? WriteTranslationSrt(path, table, encoding, progress)
                                  : WriteTranslationSub(path, table, encoding, progress);
}

Message TranslationSavedMessage() { return {"Mentés", MessageKind::info, "A Feliratot elmentettem", ""}; }

}  // namespace lumora
