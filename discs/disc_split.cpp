#include "discs/disc_split.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "subtitle/subtitle_output.h"
#include "subtitle/timecode.h"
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

// The second disc's frame value: moved earlier by the offset, never below 0. A value that is not
// a number is written as it stands.
class FrameMove {
 public:
  explicit FrameMove(std::int64_t offset) : offset_(offset) {}

  std::string_view operator()(std::string_view value) {
    const auto number = FrameNumber(value);
    if (!number) return value;
    const std::int64_t moved = std::max<std::int64_t>(*number - offset_, 0);
    const auto written = std::to_chars(digits_, digits_ + sizeof digits_, moved);
    return {digits_, static_cast<std::size_t>(written.ptr - digits_)};
  }

 private:
  std::int64_t offset_;
  char digits_[24];
};

// The second disc's time value through OffsetTimeValue; a value that is not a TimeCode is
// written as it stands.
class TimeMove {
 public:
  explicit TimeMove(Millis offset) : offset_(offset) {}

  std::string_view operator()(std::string_view value) {
    auto moved = OffsetTimeValue(value, offset_);
    if (!moved) return value;
    text_ = std::move(*moved);
    return text_;
  }

 private:
  Millis offset_;
  std::string text_;
};

// Writes rows [begin, end) as one disc's file, each value through a Move of its own (a moved value
// lives in its Move until the next call). SRT blocks are numbered from 1 over the rows written.
template <typename Move>
bool WriteDisc(SubtitleOutput& out, const SubtitleTable& table, std::size_t begin, std::size_t end, TimingMode mode,
               ProgressGauge& gauge, Move move) {
  Move moveStart = move;
  Move moveEnd = move;
  if (mode == TimingMode::Frame) {
    return WriteRowRange(out, table, begin, end, gauge, [&](const TableRow& row) {
      WriteSubLine(out, moveStart(row.Kezdes), moveEnd(row.Befejezes), row.Szoveg);
    });
  }
  std::int32_t number = 0;
  return WriteRowRange(out, table, begin, end, gauge, [&](const TableRow& row) {
    WriteSrtBlock(out, ++number, moveStart(row.Kezdes), moveEnd(row.Befejezes), row.Szoveg);
  });
}

}  // namespace

std::string DiscFileName(std::string_view name, int disc) {
  const std::string suffix = disc == 1 ? " cd1" : " cd2";
  const std::size_t chars = CountChars(name);
  if (chars >= 5) {
    const std::size_t cut = ByteOffsetOfChar(name, chars - 4);
    if (name.substr(cut).find('.') != std::string_view::npos) {
      return std::string(name.substr(0, cut)) + suffix + std::string(name.substr(cut));
    }
  }
  return std::string(name) + suffix;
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
    SplitOutcome outcome{status, std::move(failure.message), std::move(failure.reason)};
    outcome.message->line2 = "A kért szétválasztás nem sikerült!";
    return outcome;
  };
  {
    SubtitleOutput out(firstPath, encoding);
    const auto unchanged = [](std::string_view value) { return value; };
    if (!WriteDisc(out, table, 0, split, mode, gauge, unchanged)) return failed(SplitStatus::FirstFailed, out);
  }
  SubtitleOutput out(secondPath, encoding);
  const bool written = mode == TimingMode::Frame ? WriteDisc(out, table, split, rows, mode, gauge, FrameMove(offset))
                                                 : WriteDisc(out, table, split, rows, mode, gauge, TimeMove(offset));
  if (!written) return failed(SplitStatus::SecondFailed, out);
  return {};
}

}  // namespace lumora
