#include "discs/disc_merge.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "subtitle/file_io.h"
#include "subtitle/subtitle_reader.h"
#include "subtitle/unwritable_text.h"
#include "subtitle/value_checks.h"
#include "timing/timing_values.h"

namespace lumora {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A code page of the first file would turn the second disc's other letters into "?": it gives way
// to the second's Unicode, and to another code page that holds them all, or else to UTF-8.
TextEncoding MergedEncoding(TextEncoding first, TextEncoding second, const SubtitleTable& merged) {
  if (IsSingleByte(first) && !IsSingleByte(second)) return second;
  if (!FindUnwritableText(merged, first)) return first;
  return !FindUnwritableText(merged, second) ? second : TextEncoding::Utf8;
}

}  // namespace

CheckResult CheckSameDiscType(std::string_view firstPath, std::string_view secondPath) {
  if (!firstPath.empty() && !secondPath.empty() && Lower(firstPath.back()) == Lower(secondPath.back())) {
    return CheckResult::Pass();
  }
  return CheckResult::Fail({"Hiba", MessageKind::hiba, "Csak azonos típusú file-t lehet kiválasztani!", ""});
}

bool SameDiscFile(const std::string& firstPath, const std::string& secondPath) {
  file_io::FileFacts first;
  file_io::FileFacts second;
  return firstPath == secondPath || (file_io::FactsOf(firstPath, first) && file_io::FactsOf(secondPath, second) &&
                                     first.device == second.device && first.inode == second.inode);
}

CheckResult CheckDifferentDiscFiles(const std::string& firstPath, const std::string& secondPath) {
  if (!SameDiscFile(firstPath, secondPath)) return CheckResult::Pass();
  return CheckResult::Fail({"Duplikáció", MessageKind::info, "Ezt a feliratot már betöltötte az első file-hoz!", ""});
}

std::optional<TimingMode> DiscTargetMode(std::string_view firstPath, std::string_view secondPath) {
  for (const TimingMode mode : {TimingMode::Time, TimingMode::Frame}) {
    if (NameFitsMode(firstPath, mode) && NameFitsMode(secondPath, mode)) return mode;
  }
  return std::nullopt;
}

std::optional<TimingMode> DiscFilesMode(const std::string& firstPath, const std::string& secondPath) {
  for (const std::string* path : {&firstPath, &secondPath}) {
    if (const std::optional<DetectedFormat> format = DetectFileFormat(*path)) return format->timingMode;
  }
  return DiscTargetMode(firstPath, secondPath);
}

CheckResult CheckDiscStartValue(TimingMode mode, std::string_view value) {
  if (mode == TimingMode::Time) return CheckTimeCode(value);
  // The value window's key filter lets only digits in, but the command line takes any text; the
  // merge adds the value as a 32-bit whole number.
  if (CheckResult check = CheckFrameValue(value); !check) return check;
  const std::optional<Frames> frames = StrictParseFrameNumber(value);
  if (!frames || *frames > std::numeric_limits<std::int32_t>::max()) {
    return CheckResult::Fail({"Hiba!", MessageKind::hiba, "Hiba az értékben!", "Üss be egy egész számot!"});
  }
  return CheckResult::Pass();
}

MergeOutcome MergeDiscs(const std::string& firstPath, const std::string& secondPath, std::string_view target,
                        SubtitleTable& table, const ProgressCallback& progress, std::optional<TextEncoding> encoding) {
  MergeOutcome outcome;
  // Both files go into a table of their own, so that any failure leaves the caller's as it was.
  SubtitleTable merged(table.Shape());
  const auto refused = [&outcome](MergeStatus status, const ReadOutcome& read) {
    outcome.status = status;
    if (read.message) outcome.messages.push_back(*read.message);
    if (status == MergeStatus::Unreadable) outcome.reason = read.message ? read.message->line2 : std::string();
    return outcome;
  };
  const auto readFailure = [](const ReadOutcome& read) -> std::optional<MergeStatus> {
    if (read.status == ReadStatus::Unreadable) return MergeStatus::Unreadable;
    if (read.status == ReadStatus::NothingRecognised) return MergeStatus::NothingRecognised;
    return std::nullopt;
  };

  ReadOptions options;
  options.progress = progress;
  options.encoding = encoding;
  const ReadOutcome first = ReadSubtitleFile(firstPath, merged, options);
  if (const auto failure = readFailure(first)) return refused(*failure, first);
  const Message differentLayouts{"Stílushiba!", MessageKind::hiba, "A két file eltérő stílusú/Frame,Time/!", ""};
  // The value is read in the mode of what the file holds: time-range blocks in a ".sub" file
  // take a time. Two files that cannot be merged at all say that first.
  if (const CheckResult check = CheckDiscStartValue(*first.loadedKind, target); !check) {
    const std::optional<DetectedFormat> secondFormat = DetectFileFormat(secondPath);
    const bool different = secondFormat && secondFormat->kind != first.kind;
    outcome.status = different ? MergeStatus::DifferentLayouts : MergeStatus::RefusedValue;
    outcome.messages.push_back(different ? differentLayouts : check.message);
    return outcome;
  }
  const std::size_t firstRows = merged.RecordCount();

  // The gauge starts again for the second file.
  if (progress) progress(0);
  options.firstRowNumber = static_cast<std::int32_t>(merged.RecordCount() + 1);
  options.mergeMode = true;
  options.mergeTarget = std::string(target);
  const ReadOutcome second = ReadSubtitleFile(secondPath, merged, options);
  if (const auto failure = readFailure(second)) return refused(*failure, second);

  if (first.kind != second.kind) {
    outcome.status = MergeStatus::DifferentLayouts;
    outcome.messages.push_back(differentLayouts);
    return outcome;
  }
  outcome.kind = first.kind;
  outcome.mode = *first.loadedKind;  // a recognised layout always has its mode
  outcome.encoding = MergedEncoding(first.encoding, second.encoding, merged);
  for (const ReadOutcome* read : {&first, &second}) {
    if (read->status == ReadStatus::StoppedAtBadLine && read->message) outcome.messages.push_back(*read->message);
  }
  outcome.zeroedTimes = first.zeroedTimes;
  outcome.zeroedTimes.AddLater(second.zeroedTimes, firstRows);
  outcome.moves.AddLater(second.moves, firstRows);
  table.TakeRowsOf(std::move(merged));
  return outcome;
}

}  // namespace lumora
