// dump, check, convert and repair: a subtitle read exactly as the editor reads it.
#include <ostream>
#include <string>

#include "cli/commands.h"
#include "cli/encoding_names.h"
#include "cli/rewrite.h"
#include "subtitle/encoding_detection.h"
#include "subtitle/read_messages.h"
#include "subtitle/subtitle_format.h"
#include "subtitle/subtitle_reader.h"
#include "subtitle/subtitle_writer.h"
#include "subtitle/text_repair.h"
#include "subtitle/timing_mode.h"
#include "subtitle/visible_text.h"
#include "timing/mode_switch.h"

namespace lumora::cli {

namespace {

std::string_view LayoutName(FormatKind kind) {
  switch (kind) {
    case FormatKind::SubFrames: return "SUB, képkocka alapú sorok";
    case FormatKind::SrtBlocks: return "SRT, számozott blokkok";
    case FormatKind::TimeRanges: return "időtartományos blokkok (SubViewer 2.0)";
    case FormatKind::NoneRecognised: return "nem felismerhető";
  }
  return "";
}

// The read options of dump and check: the encoding --encoding names. False, with the refusal on
// the error stream, for a name no encoding has.
bool TakeReadOptions(const Arguments& arguments, Streams streams, ReadOptions& options) {
  bool ok = true;
  options.encoding = EncodingOption(arguments, "--encoding", streams, ok);
  return ok;
}

}  // namespace

int Dump(const Arguments& arguments, Streams streams) {
  ReadOptions options;
  if (!TakeReadOptions(arguments, streams, options)) return kWrongUsage;
  SubtitleTable table;
  const ReadOutcome outcome = ReadSubtitleFile(arguments.files[0], table, options);
  std::string line;
  for (const TableRow& row : table.Rows()) {
    if (!streams.out) break;  // a full disk or a closed stream: the rest would not arrive either
    line.clear();
    if (row.Sorszam) line += std::to_string(*row.Sorszam);
    // A control character in a value or a text is shown, not obeyed, and a TAB adds no column.
    line.append("\t").append(VisibleText(row.Kezdes)).append("\t").append(VisibleText(row.Befejezes));
    line.append("\t").append(VisibleText(row.Szoveg));
    line += '\n';
    streams.out << line;
  }
  streams.out.flush();
  if (outcome.message) PrintMessage(streams.err, *outcome.message);
  return ExitStatusOf(outcome.status);
}

int Check(const Arguments& arguments, Streams streams) {
  ReadOptions options;
  if (!TakeReadOptions(arguments, streams, options)) return kWrongUsage;
  SubtitleTable table;
  const ReadOutcome outcome = ReadSubtitleFile(arguments.files[0], table, options);
  if (outcome.status != ReadStatus::Unreadable) {
    streams.out << "Formátum: " << ToText(outcome.kind) << " (" << LayoutName(outcome.kind) << ")\n"
                << "Időalap: " << (outcome.loadedKind ? TimingModeText(*outcome.loadedKind) : "-") << '\n'
                << "Kódolás: " << EncodingName(outcome.encoding) << '\n'
                << "Kódolás alapja: " << VisibleText(EncodingBasisText(outcome.encodingOrigin, outcome.brokenMark))
                << '\n'
                << "Sorok száma: " << table.RecordCount() << '\n';
    if (outcome.status == ReadStatus::StoppedAtBadLine) streams.out << "A beolvasás hibás sornál megállt.\n";
    streams.out.flush();
  }
  if (outcome.message) PrintMessage(streams.err, *outcome.message);
  return ExitStatusOf(outcome.status);
}

int Convert(const Arguments& arguments, Streams streams) {
  // A wrong rate is refused even where no conversion needs it: it was meant for something.
  if (!CheckRateOption(arguments, "--fps", streams)) return kWrongUsage;
  Rewrite rewrite;
  if (!rewrite.TakeEncodingOptions(arguments, streams)) return kWrongUsage;
  if (const int status = rewrite.Read(arguments.files[0], streams); status != kDone) return status;
  const SubtitleFormat* wanted = SavedFormatForFileName(arguments.files[1]);
  if (wanted && wanted->mode != rewrite.mode) {
    // The other timing mode: every value is converted at the given frame rate.
    const std::string* rate = arguments.Option("--fps");
    if (!rate) {
      PrintMessage(streams.err, {"Eltérés!", MessageKind::info, "A file neve nem egyezik meg a típussal!",
                                 "Az időalap váltásához meg kell adni a képkockasebességet: --fps FPS"});
      return kWrongUsage;
    }
    SwitchTimingMode(rewrite.table, rewrite.mode, wanted->mode, *rate);
    rewrite.mode = wanted->mode;
  }
  return rewrite.Write(arguments.files[1], streams);
}

int Repair(const Arguments& arguments, Streams streams) {
  Rewrite rewrite;
  if (!rewrite.TakeEncodingOptions(arguments, streams)) return kWrongUsage;
  if (const int status = rewrite.Read(arguments.files[0], streams); status != kDone) return status;
  const SubtitleTable read = rewrite.table;
  // The double encoding first: undone, it may show letters that a Latin-1 detour damaged before.
  const RowTally doubled = RepairDoubleEncodedRows(rewrite.table);
  const RowTally letters = RepairDamagedHungarianLetters(rewrite.table);
  std::size_t changed = 0;
  for (std::size_t i = 0; i < read.RecordCount(); ++i) {
    if (read.At(i).Szoveg != rewrite.table.At(i).Szoveg) ++changed;
  }
  const int status = rewrite.Write(arguments.files[1], streams);
  if (status == kDone) {
    streams.out << "Javított sorok: " << changed << " (kétszer kódolt UTF-8: " << doubled.rows
                << ", õ/û helyett ő/ű: " << letters.rows << ")\n";
  }
  return status;
}

}  // namespace lumora::cli
