#include "discs/disc_split.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "subtitle/subtitle_format.h"
#include "subtitle/subtitle_output.h"
#include "subtitle/timecode.h"
#include "subtitle/timing_mode.h"
#include "subtitle/utf8.h"
#include "subtitle/whole_number.h"

namespace lumora {

namespace {

// Frame values are read as the reader's merge reads them, so a split and a merge of the same
// files agree on what counts as a number.
std::optional<std::int64_t> FrameNumber(std::string_view value) {
  const auto number = ParseWholeNumber(value);
  if (!number) return std::nullopt;
  return *number;
}

// The second disc's values are moved one row at a time: the row's place in the table is kept for
// the notes of what the move did without a word.
struct MoveNotes {
  MoveTallies tallies;
  std::size_t row = 0;  // 1-based place in the table of the row being moved
};

// The second disc's frame value: moved earlier by the offset, never below 0. A value that is not
// a number is written as it stands.
class FrameMove {
 public:
  FrameMove(std::int64_t offset, MoveNotes& notes) : offset_(offset), notes_(&notes) {}

  std::string_view operator()(std::string_view value) {
    const auto number = FrameNumber(value);
    if (!number) {
      notes_->tallies.unmoved.Add(notes_->row);
      return value;
    }
    std::int64_t moved = *number - offset_;
    if (moved < 0) {
      notes_->tallies.atZero.Add(notes_->row);
      moved = 0;
    }
    const auto written = std::to_chars(digits_, digits_ + sizeof digits_, moved);
    return {digits_, static_cast<std::size_t>(written.ptr - digits_)};
  }

 private:
  std::int64_t offset_;
  MoveNotes* notes_;
  char digits_[24];
};

// The second disc's time value through OffsetTimeValue; a value that is not a TimeCode is
// written as it stands.
class TimeMove {
 public:
  TimeMove(Millis offset, MoveNotes& notes) : offset_(offset), notes_(&notes) {}

  std::string_view operator()(std::string_view value) {
    const auto millis = TimeCodeToMillis(value);
    if (!millis) {
      notes_->tallies.unmoved.Add(notes_->row);
      return value;
    }
    if (*millis - offset_ < 0) notes_->tallies.atZero.Add(notes_->row);
    if (*millis - offset_ > kMillisPerDay) notes_->tallies.atDayEnd.Add(notes_->row);
    text_ = *OffsetTimeValue(value, offset_);
    return text_;
  }

 private:
  Millis offset_;
  MoveNotes* notes_;
  std::string text_;
};

// Writes rows [begin, end) as one disc's file, each value through a Move of its own (a moved value
// lives in its Move until the next call). SRT blocks are numbered from 1 over the rows written.
// With notes, each row's place in the table is set there before its values are moved.
template <typename Move>
bool WriteDisc(SubtitleOutput& out, const SubtitleTable& table, std::size_t begin, std::size_t end, TimingMode mode,
               ProgressGauge& gauge, Move move, MoveNotes* notes = nullptr) {
  Move moveStart = move;
  Move moveEnd = move;
  // Rows come in order, those without both values left out: the place is found by walking on.
  std::size_t place = begin;
  const auto noteRow = [&](const TableRow& row) {
    if (!notes) return;
    while (&table.At(place) != &row) ++place;
    notes->row = place + 1;
  };
  if (mode == TimingMode::Frame) {
    return WriteRowRange(out, table, begin, end, gauge, [&](const TableRow& row) {
      noteRow(row);
      WriteSubLine(out, moveStart(row.Kezdes), moveEnd(row.Befejezes), row.Szoveg);
    });
  }
  std::int32_t number = 0;
  return WriteRowRange(out, table, begin, end, gauge, [&](const TableRow& row) {
    noteRow(row);
    WriteSrtBlock(out, ++number, moveStart(row.Kezdes), moveEnd(row.Befejezes), row.Szoveg);
  });
}

}  // namespace

std::string DiscFileName(std::string_view name, int disc, TimingMode mode) {
  const std::string suffix = disc == 1 ? " cd1" : " cd2";
  const std::size_t chars = CountChars(name);
  if (chars >= 5 && NameFitsMode(name, mode)) {
    const std::size_t cut = ByteOffsetOfChar(name, chars - 4);
    if (name.substr(cut).find('.') != std::string_view::npos) {
      return std::string(name.substr(0, cut)) + suffix + std::string(name.substr(cut));
    }
  }
  return std::string(name) + suffix + std::string(SavedFormat(mode).extension);
}

std::optional<std::int64_t> SplitOffset(TimingMode mode, std::string_view chosenStart, std::string_view newStart) {
  if (mode == TimingMode::Frame) {
    const auto chosen = FrameNumber(chosenStart);
    const auto wanted = FrameNumber(newStart);
    if (!chosen || !wanted) return std::nullopt;
    return *chosen - *wanted;
  }
  const auto chosen = TimeCodeToMillis(chosenStart);
  const auto wanted = TimeCodeToMillis(newStart);
  if (!chosen || !wanted) return std::nullopt;
  return *chosen - *wanted;
}

std::optional<Message> SplitOverwriteQuestion(bool firstExists, bool secondExists, std::string_view firstName,
                                              std::string_view secondName) {
  if (firstExists && secondExists) {
    return Message{"Létező file-ok!", MessageKind::kerdes,
                   "Már létezik a 2 file: " + std::string(firstName) + ", " + std::string(secondName),
                   "Felülírjam őket?"};
  }
  if (!firstExists && !secondExists) return std::nullopt;
  return Message{"Létező file!", MessageKind::kerdes,
                 "Már létezik a file: " + std::string(firstExists ? firstName : secondName), "Felülírjam?"};
}

SplitOutcome WriteSplitDiscs(const SubtitleTable& table, std::size_t secondDiscRow, TimingMode mode,
                             std::int64_t offset, const std::string& firstPath, const std::string& secondPath,
                             TextEncoding encoding, const ProgressCallback& progress) {
  const std::size_t rows = table.RecordCount();
  const std::size_t split = std::min(secondDiscRow, rows);
  // One gauge over both files, by the row's place in the table; the SUB files do not move it.
  ProgressGauge gauge(static_cast<std::int64_t>(rows), mode == TimingMode::Time ? progress : ProgressCallback{});
  const auto failed = [](SplitStatus status, const SubtitleOutput& out) {
    WriteOutcome failure = out.Failure();
    SplitOutcome outcome;
    outcome.status = status;
    outcome.message = std::move(failure.message);
    outcome.message->line2 = "A kért szétválasztás nem sikerült!";
    outcome.reason = std::move(failure.reason);
    return outcome;
  };
  {
    SubtitleOutput out(firstPath, encoding);
    const auto unchanged = [](std::string_view value) { return value; };
    if (!WriteDisc(out, table, 0, split, mode, gauge, unchanged)) return failed(SplitStatus::FirstFailed, out);
  }
  SubtitleOutput out(secondPath, encoding);
  MoveNotes notes;
  const bool written = mode == TimingMode::Frame
                           ? WriteDisc(out, table, split, rows, mode, gauge, FrameMove(offset, notes), &notes)
                           : WriteDisc(out, table, split, rows, mode, gauge, TimeMove(offset, notes), &notes);
  if (!written) return failed(SplitStatus::SecondFailed, out);
  SplitOutcome outcome;
  outcome.moves = notes.tallies;
  return outcome;
}

}  // namespace lumora
