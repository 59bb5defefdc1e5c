// split and merge: the disc tools of the editor, on files.
#include <ostream>
#include <string>

#include "cli/commands.h"
#include "cli/rewrite.h"
#include "discs/disc_merge.h"
#include "discs/disc_split.h"
#include "subtitle/file_io.h"
#include "subtitle/row_text.h"
#include "subtitle/timing_mode.h"
#include "subtitle/visible_text.h"

namespace lumora::cli {

namespace {

// A file the split would overwrite: only a regular file counts, as in the window.
bool RegularFileExists(const std::string& path) {
  // A path counts only when its facts can be read and its kind is Regular, so a missing path, a
  // folder or another kind of entry never raises the overwrite question.
  file_io::FileFacts facts;
  return file_io::FactsOf(path, facts) && facts.kind == file_io::FileKind::Regular;
}

}  // namespace

// Split refuses with kWrongUsage, before anything is written, at the first check that fails: row
// place, encoding options, row range, empty values, start value, first row, offset. Only then does
// it build the two disc names beside the input and write both files.
int Split(const Arguments& arguments, Streams streams) {
  // Dereferenced unchecked, so the command's entry must list --row (and --start below) among its
  // required options.
  const std::string& rowText = *arguments.Option("--row");
  // "0", "-3" or "abc" give nothing here and are refused with the text shown visibly.
  const auto place = ParseRowPlace(rowText);
  if (!place) {
    streams.err << "Hibás használat: a --row értéke a sor helye a táblázatban, 1-től számolva: " << VisibleText(rowText)
                << '\n';
    return kWrongUsage;
  }
  const std::size_t row = *place;
  Rewrite rewrite;
  if (!rewrite.TakeEncodingOptions(arguments, streams)) return kWrongUsage;
  if (const int status = rewrite.Read(arguments.files[0], streams); status != kDone) return status;
  const SubtitleTable& table = rewrite.table;
  // Places count from 1, so in a 4-row table 4 is the last valid place and 5 is refused. The check
  // comes before At, which takes row - 1.
  if (row > table.RecordCount()) {
    streams.err << "Hibás használat: a táblázatnak csak " << table.RecordCount() << " sora van, a(z) " << row
                << ". sor nem választható.\n";
    return kWrongUsage;
  }
  const TableRow& chosen = table.At(row - 1);
  // A row missing its start or end value cannot be a split point, whatever --start says.
  if (chosen.Kezdes.empty() || chosen.Befejezes.empty()) {
    PrintMessage(streams.err,
                 {"Információ", MessageKind::info, "Ezt a sort nem választhatja ki, mert nincs a sorban adat!", ""});
    return kWrongUsage;
  }
  const std::string& start = *arguments.Option("--start");
  // The start value is judged in the timing mode the read file turned out to have.
  if (const CheckResult check = CheckDiscStartValue(rewrite.mode, start); !check) {
    PrintMessage(streams.err, check.message);
    return kWrongUsage;
  }
  // Row 1 is refused only after the value checks, so a bad --start given with row 1 reports the
  // value first.
  if (row == 1) {
    PrintMessage(streams.err, {"Információ", MessageKind::info, "Az első sort nem jelölheted ki!", ""});
    return kWrongUsage;
  }
  // The offset is derived from the chosen row's start and the given start. It is empty when the
  // two cannot be combined, which is reported with both values.
  const auto offset = SplitOffset(rewrite.mode, chosen.Kezdes, start);
  if (!offset) {
    PrintMessage(streams.err, {"Hiba!", MessageKind::hiba,
                               "A(z) " + std::to_string(row) + ". sor kezdő értékéből (" + chosen.Kezdes.str() +
                                   ") és a megadott értékből (" + start + ") nem számolható eltolás.",
                               ""});
    return kWrongUsage;
  }

  std::string path = arguments.files[0];
  // A new path comes back only when the extension does not fit the mode; both disc names are then
  // built from the fitted path.
  if (auto fitted = PathWithModeExtension(path, rewrite.mode)) {
    PrintMessage(streams.err, {"Eltérés!", MessageKind::info, "A file neve nem egyezik meg a típussal!",
                               "Következmény: javítom az eltérést!"});
    path = std::move(*fitted);
  }
  const std::string folder = ExtractDirOnly(path);
  const std::string firstName = DiscFileName(ExtractNameOnly(path), 1, rewrite.mode);
  const std::string secondName = DiscFileName(ExtractNameOnly(path), 2, rewrite.mode);
  const std::string first = folder + firstName;
  const std::string second = folder + secondName;
  // Without --force, an existing regular file at either target produces the question and nothing
  // is written. A flag given has an empty value but a non-null Option.
  if (!arguments.Option("--force")) {
    if (auto question =
            SplitOverwriteQuestion(RegularFileExists(first), RegularFileExists(second), firstName, secondName)) {
      PrintMessage(streams.err, *question);
      streams.err << "Nem írtam semmit; felülíráshoz: --force\n";
      return kWrongUsage;
    }
  }
  // The row goes in zero-based; the first and second files are written with the encoding the read
  // settled on.
  const SplitOutcome outcome = WriteSplitDiscs(table, row - 1, rewrite.mode, *offset, first, second, rewrite.encoding);
  if (outcome.status != SplitStatus::Written) {
    if (outcome.message) PrintMessage(streams.err, *outcome.message);
    streams.err << outcome.reason << '\n';
    return kCannotReadOrWrite;
  }
  // Notes go to the error stream, so the output stream holds only the two written paths.
  for (const std::string& line : MoveNoteLines(outcome.moves, rewrite.mode)) streams.err << line << '\n';
  streams.out << VisibleText(first) << '\n' << VisibleText(second) << '\n';
  return kDone;
}

// Merge checks the two inputs and the target mode before any reading. MergeDiscs then fills
// rewrite.table, and the result is written to the third file.
int Merge(const Arguments& arguments, Streams streams) {
  const std::string& first = arguments.files[0];
  const std::string& second = arguments.files[1];
  // The checks run in this order, and only the first failing one is reported.
  for (const CheckResult& check : {CheckSameDiscType(first, second), CheckDifferentDiscFiles(first, second)}) {
    if (!check) {
      PrintMessage(streams.err, check.message);
      return kWrongUsage;
    }
  }
  // No target mode means the pair cannot be merged; the message limits this to .srt and .sub
  // files.
  if (!DiscTargetMode(first, second)) {
    PrintMessage(streams.err, {"Hiba", MessageKind::hiba, "Csak .srt vagy .sub file-ok egyesíthetők!", ""});
    return kWrongUsage;
  }
  // The start value is checked in the mode of what the files hold, once the first is read.
  Rewrite rewrite;
  if (!rewrite.TakeEncodingOptions(arguments, streams)) return kWrongUsage;
  const MergeOutcome outcome =
      MergeDiscs(first, second, *arguments.Option("--start"), rewrite.table, {}, rewrite.readEncoding);
  for (const Message& message : outcome.messages) PrintMessage(streams.err, message);
  // Every status but Merged returns here, after its messages have been printed above.
  switch (outcome.status) {
    case MergeStatus::Merged: break;
    case MergeStatus::RefusedValue:
    case MergeStatus::DifferentLayouts: return kWrongUsage;
    case MergeStatus::NothingRecognised: return kNothingRecognised;
    case MergeStatus::Unreadable: return kCannotReadOrWrite;
  }
  // Write saves in the mode and encoding of what the files held, not in Rewrite's defaults.
  rewrite.mode = outcome.mode;
  rewrite.encoding = outcome.encoding;
  rewrite.NoteRead(outcome.zeroedTimes);
  rewrite.NoteMoves(outcome.moves);
  if (const int status = rewrite.Write(arguments.files[2], streams); status != kDone) return status;
  // A file that stopped at a bad line was merged as far as it was read, as in the window.
  return outcome.messages.empty() ? kDone : kStoppedAtBadLine;
}

}  // namespace lumora::cli
