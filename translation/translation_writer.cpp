#include "translation/translation_writer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "subtitle/hungarian_text.h"
#include "subtitle/subtitle_output.h"

namespace lumora {

namespace {

// Writes every row with writeRow(row), the gauge counting from 1 and stepping after each row.
template <typename WriteRow>
WriteOutcome WriteEveryRow(const std::string& path, const SubtitleTable& table, TextEncoding encoding,
                           const ProgressCallback& progress, LossGuard guard, WriteRow&& writeRow) {
  SubtitleOutput out(path, encoding, guard);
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
                                 const ProgressCallback& progress, LossGuard guard) {
  return WriteEveryRow(path, table, encoding, progress, guard, [](SubtitleOutput& out, const TableRow& row) {
    WriteSubLine(out, row.Kezdes, row.Befejezes, row.Szoveg);
  });
}

namespace {

bool IsHead(const TableRow& row) { return !row.Kezdes.empty() && !row.Befejezes.empty(); }
bool IsAllEmpty(const TableRow& row) { return row.Kezdes.empty() && row.Befejezes.empty() && row.Szoveg.empty(); }

// The rows worth writing: trailing all-empty rows would be blank lines that a read drops.
std::size_t WrittenRowCount(const RowVector& rows) {
  std::size_t count = rows.size();
  while (count > 0 && IsAllEmpty(rows[count - 1])) --count;
  return count;
}

// One SRT entry at a time: a head row and the rows up to the next head. An entry's lines are its
// texts, then one blank line for every row they did not fill: a read gives back as many rows,
// whichever of them were empty, so the rows after the entry stay beside their originals.
class SrtEntries {
 public:
  SrtEntries(SubtitleOutput& out, const RowVector& rows, std::size_t count, ProgressGauge& gauge)
      : out_(out), rows_(rows), count_(count), gauge_(gauge) {}

  void WriteAll() {
    std::size_t begin = 0;
    while (begin < count_) {
      std::size_t end = begin + 1;
      while (end < count_ && !IsHead(rows_[end])) ++end;
      WriteEntry(begin, end);
      begin = end;
    }
  }

 private:
  void WriteEntry(std::size_t begin, std::size_t end) {
    const bool head = IsHead(rows_[begin]);
    if (head) {
      char digits[16];
      const auto written = std::to_chars(digits, digits + sizeof digits, ++number_);
      out_.Ascii(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
      out_.EndLine();
      out_.Text(rows_[begin].Kezdes);
      out_.Ascii(" --> ");
      out_.Text(rows_[begin].Befejezes);
      out_.EndLine();
    }
    std::size_t texts = 0;
    for (std::size_t i = begin; i < end; ++i) {
      if (rows_[i].Szoveg.empty()) continue;
      out_.Text(rows_[i].Szoveg);
      out_.EndLine();
      ++texts;
    }
    // The head row stands for the entry's first text line, or for none.
    std::size_t blanks = (end - begin) - std::max<std::size_t>(texts, head ? 1 : 0);
    // An entry followed at once by the next needs the blank line that ends it.
    if (head && blanks == 0 && end < count_) blanks = 1;
    for (std::size_t i = 0; i < blanks; ++i) out_.EndLine();
    gauge_.Show(static_cast<std::int64_t>(end) + 1);
  }

  SubtitleOutput& out_;
  const RowVector& rows_;
  std::size_t count_;
  ProgressGauge& gauge_;
  std::int32_t number_ = 0;
};

}  // namespace

WriteOutcome WriteTranslationSrt(const std::string& path, const SubtitleTable& table, TextEncoding encoding,
                                 const ProgressCallback& progress, LossGuard guard) {
  SubtitleOutput out(path, encoding, guard);
  if (!out.Open()) return out.Failure();
  ProgressGauge gauge(static_cast<std::int64_t>(table.RecordCount()), progress);
  SrtEntries(out, table.Rows(), WrittenRowCount(table.Rows()), gauge).WriteAll();
  if (!out.Finish()) return out.Failure();
  return Saved(SavedNumbering::Positions);
}

std::optional<std::size_t> FirstMisplacedSrtRow(const SubtitleTable& table) {
  const RowVector& rows = table.Rows();
  const std::size_t count = WrittenRowCount(rows);
  bool seenHead = false;
  std::size_t entryRows = 0;
  std::size_t entryTexts = 0;
  std::optional<std::size_t> firstEmpty;  // the entry's first row without a text
  for (std::size_t i = 0; i < count; ++i) {
    const TableRow& row = rows[i];
    if (IsHead(row)) {
      // An entry with no blank line of its own: the one that must end it adds a row.
      if (seenHead && entryRows == std::max<std::size_t>(entryTexts, 1)) return i;
      seenHead = true;
      entryRows = 0;
      entryTexts = 0;
      firstEmpty.reset();
    } else if (!seenHead) {
      return i;  // lines before the first entry are not read back
    }
    ++entryRows;
    if (row.Szoveg.empty()) {
      if (!firstEmpty) firstEmpty = i;
    } else {
      ++entryTexts;
      // A text under an empty row of its entry moves up into it.
      if (firstEmpty) return firstEmpty;
    }
  }
  return std::nullopt;
}

WriteOutcome WriteTranslationFile(const std::string& path, const SubtitleTable& table, TimingMode mode,
                                  TextEncoding encoding, const ProgressCallback& progress, LossGuard guard) {
  return mode == TimingMode::Time ? WriteTranslationSrt(path, table, encoding, progress, guard)
                                  : WriteTranslationSub(path, table, encoding, progress, guard);
}

Message MisplacedRowQuestion(std::size_t row) {
  return {"Mentés", MessageKind::kerdes, RowAtSentenceStart(row + 1) + "tól újranyitáskor elcsúszik a fordítás!",
          "Elmenti így is?"};
}

Message TranslationSavedMessage() { return {"Mentés", MessageKind::info, "A Feliratot elmentettem", ""}; }

}  // namespace lumora
