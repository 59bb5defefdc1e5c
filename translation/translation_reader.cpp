#include "translation/translation_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <new>
#include <utility>

#include "subtitle/fixed_columns.h"
#include "subtitle/read_messages.h"
#include "subtitle/row_text.h"
#include "subtitle/text_lines.h"
#include "subtitle/utf8.h"
#include "subtitle/whole_number.h"

namespace lumora {

namespace {

bool IsAllEmpty(const TableRow& row) { return row.Kezdes.empty() && row.Befejezes.empty() && row.Szoveg.empty(); }

// The rows of one side, built in a vector and handed to the table in one go at the end.
class SideRows {
 public:
  SideRows(const TableShape& shape, std::size_t expectedRows, std::size_t textBytes) : shape_(shape) {
    rows_.reserve(expectedRows);
    texts_.Reserve(textBytes);
  }

  void Append(std::string_view start, std::string_view end, std::string_view text) {
    TableRow& row = rows_.emplace_back();
    row.Kezdes.Set(LeadingChars(start, shape_.valueWidth), texts_);
    row.Befejezes.Set(LeadingChars(end, shape_.valueWidth), texts_);
    if (!text.empty()) row.Szoveg = texts_.Add(text);
  }
  void AppendEmpty() { rows_.emplace_back(); }
  void SetLastText(std::string_view text) { rows_.back().Szoveg = texts_.Add(text); }

  void TrimTrailingEmpty() {
    while (!rows_.empty() && IsAllEmpty(rows_.back())) rows_.pop_back();
  }
  void KeepFirst(std::size_t count) {
    while (rows_.size() > count) rows_.pop_back();
  }

  /// Puts the rows in place of the table's in one reset.
  void HandOver(SubtitleTable& table) {
    SubtitleTable built(table.Shape());
    built.TakeRows(std::move(rows_), std::move(texts_));
    table.TakeRowsOf(std::move(built));
  }

 private:
  TableShape shape_;
  RowVector rows_;
  TextStore texts_;
};

// Where each row read goes: the side, and with an empty translation its twin there, with the
// same start and end and no text.
class Rows {
 public:
  Rows(SideRows& side, SideRows* twin) : side_(side), twin_(twin) {}

  void Head(std::string_view start, std::string_view end, std::string_view text = {}) {
    side_.Append(start, end, text);
    if (twin_) twin_->Append(start, end, {});
  }
  void HeadText(std::string_view text) { side_.SetLastText(text); }
  void Continuation(std::string_view text) {
    side_.Append({}, {}, text);
    if (twin_) twin_->AppendEmpty();
  }
  void Separator() {
    side_.AppendEmpty();
    if (twin_) twin_->AppendEmpty();
  }

 private:
  SideRows& side_;
  SideRows* twin_;
};

void Stop(TranslationReadOutcome& outcome, Message message) {
  outcome.status = ReadStatus::StoppedAtBadLine;
  outcome.message = std::move(message);
}

// Every line is a row: "{start}{end}text", the text's "|" kept as the line separator.
void ReadSubLines(std::string_view firstLine, TextLineReader& reader, Rows& rows, TranslationReadOutcome& outcome,
                  ProgressGauge& gauge) {
  SubLineParts parts;
  std::int64_t count = 1;
  std::string_view line = firstLine;
  do {
    if (!ScanSubLine(line, parts)) return Stop(outcome, BadLineMessage());
    if (parts.hasStart) rows.Head(parts.start, parts.end, parts.text);
    gauge.Show(++count);
  } while (reader.Next(line));
}

// The translation's own SRT time line: ":" at 3, 6, 20 and 23, "," at 9 and 26, "-->" at 14-16;
// the values are taken as they stand, characters 1-12 and 18-29.
bool ReadTimeLine(std::string_view line, std::string_view& start, std::string_view& end) {
  const FixedColumns c(line, 29);
  const bool shape = c.At(3) == ':' && c.At(6) == ':' && c.At(9) == ',' && c.At(14) == '-' && c.At(15) == '-' &&
                     c.At(16) == '>' && c.At(20) == ':' && c.At(23) == ':' && c.At(26) == ',';
  if (!shape) return false;
  start = c.Slice(1, 12);
  end = c.Slice(18, 29);
  return true;
}

// SRT after the counter line that announced it: each text line a row of its own, each blank
// line after an entry a separator row. Counter lines are only checked to be numbers.
void ReadSrtLines(TextLineReader& reader, Rows& rows, TranslationReadOutcome& outcome, ProgressGauge& gauge) {
  enum class State { ExpectTime, ExpectFirstText, ExpectFurtherText, ExpectNumber };
  State state = State::ExpectTime;
  std::int64_t count = 1;
  std::string_view line;
  while (reader.Next(line)) {
    if (line.empty() && (state == State::ExpectFirstText || state == State::ExpectFurtherText)) {
      state = State::ExpectNumber;
    } else {
      switch (state) {
        case State::ExpectTime: {
          std::string_view start, end;
          if (!ReadTimeLine(line, start, end)) {
            outcome.loadErrorReason = "A hiba oka: A következő sorban hiba van: " + QuoteLine(line);
            return Stop(outcome, SrtStopMessage(outcome.loadErrorReason));
          }
          rows.Head(start, end);
          state = State::ExpectFirstText;
          break;
        }
        case State::ExpectFirstText:
          rows.HeadText(line);
          state = State::ExpectFurtherText;
          break;
        case State::ExpectFurtherText: rows.Continuation(line); break;
        case State::ExpectNumber:
          if (line.empty()) break;
          if (!ReadsAsWholeNumber(line)) {
            outcome.loadErrorReason = SrtNumberReason(line);
            return Stop(outcome, SrtStopMessage(outcome.loadErrorReason));
          }
          state = State::ExpectTime;
          break;
      }
    }
    gauge.Show(++count);
    if (state == State::ExpectNumber) rows.Separator();
  }
}

// Time ranges: the time line, the text line with "[br]" for line breaks, a dropped line, the next
// time line. Each entry is a head row and a separator row.
void ReadTimeRanges(std::string_view firstTimeLine, TextLineReader& reader, Rows& rows,
                    TranslationReadOutcome& outcome, ProgressGauge& gauge) {
  // Only the first 23 characters of a time line matter.
  constexpr std::size_t kTimeLineBytes = 64;
  std::string timeLine(firstTimeLine.substr(0, kTimeLineBytes));
  std::int64_t count = 1;
  std::string_view line;
  while (reader.Next(line)) {
    const auto times = ReadTimeRangeLine(timeLine);
    if (!times) {
      outcome.loadErrorReason = kTimeRangeReason;
      return Stop(outcome, BadLineMessage());
    }
    rows.Head(times->start, times->end, line.empty() ? std::string() : BrToBar(line));
    rows.Separator();
    gauge.Show(3 * count + 3);
    if (!reader.Next(line) || !reader.Next(line)) return;
    timeLine.assign(line.substr(0, kTimeLineBytes));
    ++count;
  }
}

// Rows a file of this layout gives, about: one per SUB line; for SRT the counter and time lines of
// an entry give none of their own; for time ranges two of every three lines.
std::size_t ExpectedRows(FormatKind kind, const TextScan& scan) {
  std::int64_t rows = scan.lineCount;
  if (kind == FormatKind::SrtBlocks) rows -= 2 * scan.blankLines;
  if (kind == FormatKind::TimeRanges) rows = rows * 2 / 3 + 2;
  return static_cast<std::size_t>(std::max<std::int64_t>(rows, 0));
}

TranslationReadOutcome ReadLines(TextLineReader& reader, std::string_view name, SubtitleTable& side,
                                 SubtitleTable* emptyTranslation, const ProgressCallback& progress,
                                 std::optional<TextEncoding> encoding) {
  TranslationReadOutcome outcome;
  const auto fail = [&](int error) {
    TranslationReadOutcome failed;
    failed.encoding = outcome.encoding;
    failed.encodingOrigin = std::move(outcome.encodingOrigin);
    outcome = std::move(failed);
    outcome.status = ReadStatus::Unreadable;
    outcome.message = UnreadableMessage(name, error);
  };
  // Both tables are emptied whatever happens; the rows read replace them at the end.
  std::optional<SideRows> sideRows, twinRows;
  try {
    if (!reader.Scan(encoding)) {
      fail(reader.Error());
    } else {
      const TextScan& scan = reader.Result();
      outcome.encoding = scan.encoding;
      outcome.encodingOrigin = scan.encodingOrigin;
      outcome.replacedBytes = scan.replacesBytes;
      outcome.brokenMark = scan.brokenMark;
      ProgressGauge gauge(scan.lineCount, progress);

      // Every line before the one that announces the layout is skipped.
      std::string_view line;
      std::optional<DetectedFormat> detected;
      while (!detected && reader.Next(line)) detected = DetectFormat(line);

      if (detected) {
        outcome.kind = detected->kind;
        outcome.mode = detected->timingMode;
        outcome.status = ReadStatus::Complete;
        const std::size_t expected = ExpectedRows(detected->kind, scan);
        sideRows.emplace(side.Shape(), expected, static_cast<std::size_t>(scan.byteCount));
        if (emptyTranslation) twinRows.emplace(emptyTranslation->Shape(), expected, 0);
        Rows rows(*sideRows, twinRows ? &*twinRows : nullptr);
        switch (detected->kind) {
          case FormatKind::SubFrames: ReadSubLines(line, reader, rows, outcome, gauge); break;
          case FormatKind::SrtBlocks: ReadSrtLines(reader, rows, outcome, gauge); break;
          case FormatKind::TimeRanges: ReadTimeRanges(line, reader, rows, outcome, gauge); break;
          case FormatKind::NoneRecognised: break;
        }
      }
      if (reader.Error() != 0) {
        fail(reader.Error());
      } else if (reader.LineTooLong()) {
        // As the editor's read: damage before any layout is a file with nothing recognised.
        if (detected) outcome.status = ReadStatus::StoppedAtBadLine;
        outcome.loadErrorReason = LongLineReason(reader.LinesRead() + 1);
        outcome.message = LongLineMessage(reader.LinesRead() + 1);
      } else if (!detected) {
        outcome.message = NothingRecognisedMessage();
      }
    }
  } catch (const std::bad_alloc&) {
    fail(ENOMEM);
  }
  // An unreadable file leaves both tables empty, as does a file with nothing recognised.
  if (outcome.status == ReadStatus::Unreadable || !sideRows) {
    sideRows.emplace(side.Shape(), 0, 0);
    if (emptyTranslation) twinRows.emplace(emptyTranslation->Shape(), 0, 0);
  }
  sideRows->TrimTrailingEmpty();
  sideRows->HandOver(side);
  if (emptyTranslation) {
    // The twins of the side's trimmed rows go with them, so both keep one row count (the twins
    // of an entry's further text lines are empty too, and stay).
    twinRows->KeepFirst(side.RecordCount());
    twinRows->HandOver(*emptyTranslation);
  }
  return outcome;
}

}  // namespace

TranslationReadOutcome ReadTranslationFile(const std::string& path, SubtitleTable& side,
                                           SubtitleTable* emptyTranslation, const ProgressCallback& progress,
                                           std::optional<TextEncoding> encoding) {
  TextLineReader reader(path);
  return ReadLines(reader, ExtractNameOnly(path), side, emptyTranslation, progress, encoding);
}

TranslationReadOutcome ReadTranslationBytes(std::string_view bytes, SubtitleTable& side,
                                            SubtitleTable* emptyTranslation, const ProgressCallback& progress,
                                            std::optional<TextEncoding> encoding) {
  TextLineReader reader(bytes);
  return ReadLines(reader, "", side, emptyTranslation, progress, encoding);
}

void TrimTrailingEmptyRows(SubtitleTable& table) {
  std::size_t keep = table.RecordCount();
  while (keep > 0 && IsAllEmpty(table.At(keep - 1))) --keep;
  if (keep == table.RecordCount()) return;
  const std::size_t recNo = table.RecNo();
  while (table.RecordCount() > keep) {
    table.SetRecNo(table.RecordCount());
    table.Delete();
  }
  table.SetRecNo(std::min(recNo, keep));
}

}  // namespace lumora
