#include "discs/disc_merge.h"

#include <utility>

#include "subtitle/subtitle_reader.h"

namespace lumora {

CheckResult CheckSameDiscType(std::string_view firstPath, std::string_view secondPath) {
  if (!firstPath.empty() && !secondPath.empty() && firstPath.back() == secondPath.back()) return CheckResult::Pass();
  return CheckResult::Fail({"Hiba", MessageKind::hiba, "Csak azonos típusú file-t lehet kiválasztani!", ""});
}

std::optional<TimingMode> DiscTargetMode(std::string_view firstPath, std::string_view secondPath) {
  for (const TimingMode mode : {TimingMode::Time, TimingMode::Frame}) {
    if (NameFitsMode(firstPath, mode) && NameFitsMode(secondPath, mode)) return mode;
  }
  return std::nullopt;
}

MergeOutcome MergeDiscs(const std::string& firstPath, const std::string& secondPath, std::string_view target,
                        SubtitleTable& table, const ProgressCallback& progress) {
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
  const ReadOutcome first = ReadSubtitleFile(firstPath, merged, options);
  if (const auto failure = readFailure(first)) return refused(*failure, first);

  // The gauge starts again for the second file.
  if (progress) progress(0);
  options.firstRowNumber = static_cast<std::int32_t>(merged.RecordCount() + 1);
  options.mergeMode = true;
  options.mergeTarget = std::string(target);
  const ReadOutcome second = ReadSubtitleFile(secondPath, merged, options);
  if (const auto failure = readFailure(second)) return refused(*failure, second);

  if (first.kind != second.kind) {
    outcome.status = MergeStatus::DifferentLayouts;
    outcome.messages.push_back({"Stílushiba!", MessageKind::hiba, "A két file eltérő stílusú/Frame,Time/!", ""});
    return outcome;
  }
  outcome.kind = first.kind;
  outcome.mode = *first.loadedKind;  // a recognised layout always has its mode
  // The first file's encoding, unless it is the single-byte code page and the second file is in
  // a Unicode one: the code page would turn the second disc's other letters into "?".
  outcome.encoding = first.encoding == TextEncoding::Windows1250 ? second.encoding : first.encoding;
  for (const ReadOutcome* read : {&first, &second}) {
    if (read->status == ReadStatus::StoppedAtBadLine && read->message) outcome.messages.push_back(*read->message);
  }
  table.TakeRowsOf(std::move(merged));
  return outcome;
}

}  // namespace lumora
