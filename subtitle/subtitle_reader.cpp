#include "subtitle/subtitle_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <string>

#include "subtitle/progress_gauge.h"
#include "subtitle/read_messages.h"
#include "subtitle/row_text.h"
#include "subtitle/text_lines.h"
#include "subtitle/timecode.h"
#include "subtitle/timing_mode.h"
#include "subtitle/utf8.h"
#include "subtitle/whole_number.h"

namespace lumora {

namespace {

// The rows of one read, with their values cut to the table's width; texts are kept whole.
class RowBuilder {
 public:
  RowBuilder(const TableShape& shape, std::size_t expectedRows, std::size_t textBytes) : shape_(shape) {
    rows_.reserve(expectedRows);
    texts_.Reserve(textBytes);
  }

  TableRow& Append() { return rows_.emplace_back(); }
  TableRow& Last() { return rows_.back(); }
  std::size_t Count() const { return rows_.size(); }

  void SetValue(StoredValue& field, std::string_view value) {
    field.Set(LeadingChars(value, shape_.valueWidth), texts_);
  }
  void SetText(TableRow& row, std::string_view text) { row.Szoveg = texts_.Add(text); }
  /// The last row has a time read as zero in place of one it could not take.
  void NoteZeroedTime() { zeroedTimes_.Add(rows_.size()); }
  /// What the merge's move did to a value of the last row.
  void NoteUnmoved() { moves_.unmoved.Add(rows_.size()); }
  void NoteAtZero() { moves_.atZero.Add(rows_.size()); }
  void NoteAtDayEnd() { moves_.atDayEnd.Add(rows_.size()); }

  // A text gathered from several lines: BeginText, its pieces, then EndText. The pieces meet in
  // one buffer that keeps its room from text to text.
  void BeginText() { gathering_.clear(); }
  void AddToText(std::string_view piece) { gathering_.append(piece); }
  void EndText(TableRow& row) { SetText(row, gathering_); }

  void HandOver(SubtitleTable& table, ReadOutcome& outcome) {
    outcome.zeroedTimes = zeroedTimes_;
    outcome.moves = moves_;
    table.TakeRows(std::move(rows_), std::move(texts_));
  }

 private:
  TableShape shape_;
  RowVector rows_;
  TextStore texts_;
  std::string gathering_;
  RowTally zeroedTimes_;
  MoveTallies moves_;
};

// Each layout below has the same members, called without a virtual call on every line:
//   bool Line(std::string_view line)  reads one line; false stops the read (the outcome then
//                                      holds the message);
//   void Finish()                     is called when the file ends without a stop;
//   std::int64_t Progress() const     is the gauge's count after the latest line.

// SUB: "{start}{end}text", one row per line.
class SubLayout {
 public:
  SubLayout(RowBuilder& rows, ReadOutcome& outcome, const ReadOptions& options)
      : rows_(rows), outcome_(outcome), options_(options) {}

  bool Line(std::string_view line) {
    const auto rowNumber = static_cast<std::int32_t>(options_.firstRowNumber + lineIndex_);
    ++lineIndex_;
    if (!ScanSubLine(line, parts_)) {
      outcome_.status = ReadStatus::StoppedAtBadLine;
      outcome_.message = BadLineMessage();
      return false;
    }
    if (!parts_.hasStart) return true;
    TableRow& row = rows_.Append();
    rows_.SetValue(row.Kezdes, Moved(parts_.start));
    if (!parts_.hasEnd) return true;
    rows_.SetValue(row.Befejezes, Moved(parts_.end));
    rows_.SetText(row, parts_.text);
    row.Sorszam = rowNumber;
    return true;
  }

  void Finish() {}
  std::int64_t Progress() const { return lineIndex_; }

 private:
  // In merge mode every value moves by target - first start value, in whole frames; a value
  // that would fall below 0 becomes 0. A value that is not a whole number stays as read, and
  // so does every value when the first start is not one.
  std::string_view Moved(std::string_view value) {
    if (!options_.mergeMode) return value;
    const auto number = ParseWholeNumber(value);
    if (!offset_) {
      const auto target = ParseWholeNumber(options_.mergeTarget);
      if (number && target) offset_ = std::int64_t{*target} - *number;
    }
    if (!number || !offset_) {
      if (!value.empty()) rows_.NoteUnmoved();
      return value;
    }
    if (*offset_ == 0) return value;
    std::int64_t moved = *number + *offset_;
    if (moved < 0) {
      rows_.NoteAtZero();
      moved = 0;
    }
    moved_ = std::to_string(moved);
    return moved_;
  }

  RowBuilder& rows_;
  ReadOutcome& outcome_;
  const ReadOptions& options_;
  std::int64_t lineIndex_ = 0;
  SubLineParts parts_;
  std::string moved_;
  std::optional<std::int64_t> offset_;
};

// Merge mode of the two time layouts: the first row is moved to the target and every later row by
// the same amount, through OffsetTimeValue. A value that is not a TimeCode stays as read, and so
// does every value when the first start or the target is not one.
class TimeMerge {
 public:
  explicit TimeMerge(const ReadOptions& options) : options_(options) {}

  void Move(RowBuilder& rows, TableRow& row) {
    if (!options_.mergeMode) return;
    if (!offset_ && !firstSeen_) {
      firstSeen_ = true;
      const auto start = TimeCodeToMillis(row.Kezdes);
      const auto target = TimeCodeToMillis(options_.mergeTarget);
      if (start && target) offset_ = *start - *target;
    }
    for (StoredValue* value : {&row.Kezdes, &row.Befejezes}) MoveValue(rows, *value);
  }

 private:
  void MoveValue(RowBuilder& rows, StoredValue& value) {
    const auto millis = TimeCodeToMillis(value);
    if (!millis || !offset_) {
      if (!value.empty()) rows.NoteUnmoved();
      return;
    }
    if (*offset_ == 0) return;
    const Millis moved = *millis - *offset_;
    if (moved < 0) rows.NoteAtZero();
    if (moved > kMillisPerDay) rows.NoteAtDayEnd();
    if (auto text = OffsetTimeValue(value, *offset_)) rows.SetValue(value, *text);
  }

  const ReadOptions& options_;
  std::optional<Millis> offset_;
  bool firstSeen_ = false;
};

// SRT: counter line, time line, text lines, blank line.
class SrtLayout {
 public:
  SrtLayout(RowBuilder& rows, ReadOutcome& outcome, const ReadOptions& options)
      : rows_(rows), outcome_(outcome), merge_(options), rowNumber_(options.firstRowNumber) {}

  bool Line(std::string_view line) {
    ++linesRead_;
    switch (state_) {
      case State::ExpectTime: {
        SrtTimeValues values;
        if (!ReadSrtTimeLine(line, values)) {
          return Stop("A hiba oka: A következő sor számformátuma nem jó: " + QuoteLine(line));
        }
        TableRow& row = rows_.Append();
        rows_.SetValue(row.Kezdes, std::string_view(values.start, SrtTimeValues::kLength));
        rows_.SetValue(row.Befejezes, std::string_view(values.end, SrtTimeValues::kLength));
        row.Sorszam = rowNumber_;
        if (values.zeroed) rows_.NoteZeroedTime();
        merge_.Move(rows_, row);
        state_ = State::ExpectFirstText;
        return true;
      }
      case State::ExpectFirstText:
        if (line.empty()) {
          ++rowNumber_;  // the row keeps its empty text
          state_ = State::BetweenBlocks;
        } else {
          rows_.BeginText();
          AddLine(line);
          state_ = State::InText;
        }
        return true;
      case State::InText:
        if (line.empty()) {
          StoreText();
          ++rowNumber_;
          state_ = State::BetweenBlocks;
        } else {
          rows_.AddToText(std::string_view(&kLineSeparator, 1));
          AddLine(line);
        }
        return true;
      case State::BetweenBlocks:
        if (line.empty()) return true;
        if (ReadsAsWholeNumber(line)) {
          state_ = State::ExpectTime;
          return true;
        }
        return Stop(SrtNumberReason(line));
    }
    return true;
  }

  void Finish() {
    if (state_ == State::InText) StoreText();
  }

  std::int64_t Progress() const { return 1 + linesRead_; }

 private:
  enum class State { ExpectTime, ExpectFirstText, InText, BetweenBlocks };

  bool Stop(std::string reason) {
    outcome_.status = ReadStatus::StoppedAtBadLine;
    outcome_.loadErrorReason = reason;
    outcome_.message = SrtStopMessage(std::move(reason));
    return false;
  }

  void StoreText() { rows_.EndText(rows_.Last()); }

  void AddLine(std::string_view line) { rows_.AddToText(line); }

  RowBuilder& rows_;
  ReadOutcome& outcome_;
  TimeMerge merge_;
  State state_ = State::ExpectTime;
  std::int32_t rowNumber_;
  std::int64_t linesRead_ = 0;
};

// Time ranges: "hh:mm:ss.cc,hh:mm:ss.cc", the text line, a dropped line, the next time line.
class TimeRangeLayout {
 public:
  TimeRangeLayout(RowBuilder& rows, ReadOutcome& outcome, const ReadOptions& options, std::string_view firstTimeLine)
      : rows_(rows), outcome_(outcome), merge_(options), timeLine_(firstTimeLine) {}

  bool Line(std::string_view line) {
    switch (state_) {
      case State::ExpectText: {
        const auto times = ReadTimeRangeLine(timeLine_);
        if (!times) {
          outcome_.status = ReadStatus::StoppedAtBadLine;
          outcome_.loadErrorReason = kTimeRangeReason;
          outcome_.message = BadLineMessage();
          return false;
        }
        TableRow& row = rows_.Append();
        rows_.SetValue(row.Kezdes, times->start);
        rows_.SetValue(row.Befejezes, times->end);
        merge_.Move(rows_, row);
        if (!line.empty()) rows_.SetText(row, BrToBar(line));
        ++blocks_;
        state_ = State::DropLine;
        return true;
      }
      case State::DropLine: state_ = State::ExpectTime; return true;
      case State::ExpectTime:
        timeLine_.assign(line.substr(0, 64));  // only the first 23 characters matter
        state_ = State::ExpectText;
        return true;
    }
    return true;
  }

  void Finish() {}
  std::int64_t Progress() const { return 3 * (1 + blocks_); }

 private:
  enum class State { ExpectText, DropLine, ExpectTime };

  RowBuilder& rows_;
  ReadOutcome& outcome_;
  TimeMerge merge_;
  std::string timeLine_;
  State state_ = State::ExpectText;
  std::int64_t blocks_ = 0;
};

std::size_t ExpectedRows(FormatKind kind, const TextScan& scan) {
  const std::int64_t lines = scan.lineCount;
  const std::int64_t blocks = kind == FormatKind::SubFrames ? lines : std::min(lines, scan.blankLines + 1);
  return static_cast<std::size_t>(std::max<std::int64_t>(blocks, 0));
}

// Feeds the layout the rest of the file's lines, until it stops at one.
template <typename Layout>
void FeedLines(Layout& layout, TextLineReader& reader, ProgressGauge& gauge) {
  std::string_view line;
  while (reader.Next(line)) {
    const bool goOn = layout.Line(line);
    gauge.Show(layout.Progress());
    if (!goOn) return;
  }
  layout.Finish();
}

// Reads the lines after the one that announced the layout (for SUB it is the first row).
void ReadLayout(const DetectedFormat& detected, std::string_view firstLine, TextLineReader& reader, RowBuilder& rows,
                ReadOutcome& outcome, const ReadOptions& options, ProgressGauge& gauge) {
  switch (detected.kind) {
    case FormatKind::SubFrames: {
      SubLayout layout(rows, outcome, options);
      const bool goOn = layout.Line(firstLine);
      gauge.Show(layout.Progress());
      if (goOn) FeedLines(layout, reader, gauge);
      return;
    }
    case FormatKind::SrtBlocks: {
      SrtLayout layout(rows, outcome, options);
      gauge.Show(layout.Progress());
      FeedLines(layout, reader, gauge);
      return;
    }
    case FormatKind::TimeRanges: {
      TimeRangeLayout layout(rows, outcome, options, firstLine);
      gauge.Show(layout.Progress());
      FeedLines(layout, reader, gauge);
      return;
    }
    case FormatKind::NoneRecognised: return;
  }
}

ReadOutcome ReadLines(TextLineReader& reader, std::string_view name, SubtitleTable& table, const ReadOptions& options) {
  ReadOutcome outcome;
  try {
    if (!reader.Scan(options.encoding)) {
      outcome.status = ReadStatus::Unreadable;
      outcome.message = UnreadableMessage(name, reader.Error());
      return outcome;
    }
    const TextScan& scan = reader.Result();
    outcome.encoding = scan.encoding;
    outcome.encodingOrigin = scan.encodingOrigin;
    outcome.replacedBytes = scan.replacesBytes;
    outcome.brokenMark = scan.brokenMark;
    ProgressGauge gauge(scan.lineCount, options.progress);

    // Lines before the first recognised one are skipped.
    std::string_view line;
    std::optional<DetectedFormat> detected;
    while (!detected && reader.Next(line)) detected = DetectFormat(line);
    std::optional<RowBuilder> rows;
    if (detected) {
      outcome.kind = detected->kind;
      outcome.loadedKind = detected->timingMode;
      outcome.status = ReadStatus::Complete;
      rows.emplace(table.Shape(), ExpectedRows(detected->kind, scan), static_cast<std::size_t>(scan.byteCount));
      ReadLayout(*detected, line, reader, *rows, outcome, options, gauge);
    }
    if (reader.Error() != 0) {
      const int error = reader.Error();
      outcome = ReadOutcome{};
      outcome.status = ReadStatus::Unreadable;
      outcome.message = UnreadableMessage(name, error);
      return outcome;
    }
    if (reader.LineTooLong()) {
      // Damage before any layout is a file with nothing recognised; after one, a stop that keeps
      // the rows read before it.
      if (detected) outcome.status = ReadStatus::StoppedAtBadLine;
      outcome.loadErrorReason = LongLineReason(reader.LinesRead() + 1);
      outcome.message = LongLineMessage(reader.LinesRead() + 1);
    } else if (!detected) {
      outcome.message = NothingRecognisedMessage();
    }
    if (!detected) return outcome;
    outcome.rowsRead = rows->Count();
    rows->HandOver(table, outcome);
  } catch (const std::bad_alloc&) {
    ReadOutcome failed;
    failed.encoding = outcome.encoding;
    failed.encodingOrigin = std::move(outcome.encodingOrigin);
    outcome = std::move(failed);
    outcome.status = ReadStatus::Unreadable;
    outcome.message = UnreadableMessage(name, ENOMEM);
  }
  return outcome;
}

}  // namespace

ReadOutcome ReadSubtitleFile(const std::string& path, SubtitleTable& table, const ReadOptions& options) {
  TextLineReader reader(path);
  return ReadLines(reader, ExtractNameOnly(path), table, options);
}

ReadOutcome ReadSubtitleBytes(std::string_view bytes, SubtitleTable& table, const ReadOptions& options) {
  TextLineReader reader(bytes);
  return ReadLines(reader, "", table, options);
}

std::optional<DetectedFormat> DetectFileFormat(const std::string& path) {
  TextLineReader reader(path);
  if (!reader.Scan()) return std::nullopt;
  std::string_view line;
  std::optional<DetectedFormat> detected;
  while (!detected && reader.Next(line)) detected = DetectFormat(line);
  return detected;
}

}  // namespace lumora
