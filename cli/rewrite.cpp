/*
 * Gives the commands that write a new subtitle file a shared sequence of reading, noting and
 * writing. A Rewrite first takes the encoding options. Read then fills the table, the timing mode
 * and the output encoding from a complete read. The passes change the table and add lines to
 * notes_ through NoteRead, NoteMoves, NoteUnreadableValues and Note. Write checks the file name
 * against the mode and saves, and only after a successful save prints the gathered notes to the
 * error stream, so notes added before a refused write are never shown. The free helpers map read
 * statuses to exit codes and check frame-rate options.
 */
#include "cli/rewrite.h"

#include <ostream>

#include "cli/encoding_names.h"
#include "subtitle/frame_rate.h"
#include "subtitle/subtitle_format.h"
#include "subtitle/subtitle_writer.h"
#include "subtitle/timecode.h"
#include "subtitle/timing_mode.h"
#include "subtitle/unwritable_text.h"
#include "timing/timing_values.h"

namespace lumora::cli {

// Each read status gets its own exit code. The return after the switch covers a value outside the
// enumerators, which a switch over an enum cannot rule out, and treats it as unreadable.
int ExitStatusOf(ReadStatus status) {
  switch (status) {
    case ReadStatus::Complete: return kDone;
    case ReadStatus::StoppedAtBadLine: return kStoppedAtBadLine;
    case ReadStatus::NothingRecognised: return kNothingRecognised;
    case ReadStatus::Unreadable: return kCannotReadOrWrite;
  }
  return kCannotReadOrWrite;
}

// An absent option passes here; whether it is required is left to argument parsing. Only a present
// value that ParseFrameRate rejects fails, and the message offers 25 or 23,976 as examples.
bool CheckRateOption(const Arguments& arguments, std::string_view option, Streams streams) {
  const std::string* rate = arguments.Option(option);
  if (!rate || ParseFrameRate(*rate)) return true;
  PrintMessage(streams.err,
               {"Hiba!", MessageKind::hiba, "Hibás FPS érték a(z) " + std::string(option) + " kapcsolónál: " + *rate,
                "Helyes megadás pl: 25 vagy 23,976"});
  return false;
}

// A line that NoteLine returns empty is dropped, so a read with no zeroed times yields an empty
// vector.
std::vector<std::string> ReadNoteLines(const RowTally& zeroedTimes) {
  std::vector<std::string> lines;
  if (std::string line = NoteLine(zeroedTimes, "olvashatatlan vagy túl nagy idejét 00:00:00,000-ra cseréltem");
      !line.empty()) {
    lines.push_back(std::move(line));
  }
  return lines;
}

// The ok flag is threaded through EncodingOption, and --to-encoding is looked at only after
// --encoding succeeded, so at most one refusal is printed. --lossy is refused unless writeEncoding
// was given.
bool Rewrite::TakeEncodingOptions(const Arguments& arguments, Streams streams) {
  bool ok = true;
  readEncoding = EncodingOption(arguments, "--encoding", streams, ok);
  if (ok) writeEncoding = EncodingOption(arguments, "--to-encoding", streams, ok);
  if (!ok) return false;
  lossy = arguments.Option("--lossy") != nullptr;
  if (lossy && !writeEncoding) {
    streams.err << "Hibás használat: a --lossy csak a --to-encoding kapcsolóval együtt adható meg.\n";
    return false;
  }
  return true;
}

// If the read is not complete, the table is not used: the read's message, if any, is printed, and
// a read that stopped at a bad line also says that nothing was saved. A complete read sets the
// mode and the output encoding (--to-encoding, else the one found by the read). It also records
// readReplaced for the write's loss guard and notes the times read as zero.
int Rewrite::Read(const std::string& path, Streams streams) {
  ReadOptions options;
  options.encoding = readEncoding;
  const ReadOutcome outcome = ReadSubtitleFile(path, table, options);
  if (outcome.status != ReadStatus::Complete) {
    if (outcome.message) PrintMessage(streams.err, *outcome.message);
    if (outcome.status == ReadStatus::StoppedAtBadLine) streams.err << "Nem mentettem semmit.\n";
    return ExitStatusOf(outcome.status);
  }
  // A complete read has always recognised its layout, and with it the mode.
  mode = outcome.loadedKind.value_or(TimingMode::Frame);
  encoding = writeEncoding.value_or(outcome.encoding);
  readReplaced = outcome.replacedBytes;
  NoteRead(outcome.zeroedTimes);
  return kDone;
}

void Rewrite::NoteRead(const RowTally& zeroedTimes) {
  for (std::string& line : ReadNoteLines(zeroedTimes)) {
    notes_.push_back(std::move(line));
  }
}

void Rewrite::NoteMoves(const MoveTallies& moves) {
  for (std::string& line : MoveNoteLines(moves, mode)) notes_.push_back(std::move(line));
}

// Values are checked strictly in the table's own mode: as time codes in Time mode, as frame
// numbers otherwise. Rows are counted from 1, so a bad Kezdes at index 0 adds row 1. A row with
// both values bad is added once, because the || stops at the first.
void Rewrite::NoteUnreadableValues(std::string_view left) {
  const bool time = mode == TimingMode::Time;
  const auto unreadable = [time](std::string_view value) {
    if (value.empty()) return false;
    return time ? !StrictTimeCodeToMillis(value) : !StrictParseFrameNumber(value);
  };
  RowTally rows;
  for (std::size_t i = 0; i < table.RecordCount(); ++i) {
    const TableRow& row = table.At(i);
    if (unreadable(row.Kezdes) || unreadable(row.Befejezes)) rows.Add(i + 1);
  }
  Note(rows, "hibás értékét " + std::string(left));
}

// The check compares format objects: the one chosen by the file name must be the very one for the
// mode. A Time table saved as out.sub is therefore refused with status 2 before anything is
// written.
int Rewrite::Write(const std::string& path, Streams streams) {
  const bool frames = mode == TimingMode::Frame;
  const SubtitleFormat& format = SavedFormat(mode);
  if (SavedFormatForFileName(path) != &format) {
    PrintMessage(streams.err, {"Eltérés!", MessageKind::info, "A file neve nem egyezik meg a típussal!",
                               std::string(frames ? "Képkocka alapú (Frame) felirat csak .sub nevű file-ba menthető."
                                                  : "Idő alapú (Time) felirat csak .srt nevű file-ba menthető.")});
    return kWrongUsage;
  }
  // Counted before the save, which moves the cursor but changes no value.
  RowTally leftOut;
  RowTally pastDayEnd;
  // Rows with an empty start or end are counted as left out. In Time mode only, a value beyond
  // kMillisPerDay is counted as past the end of the day.
  for (std::size_t i = 0; i < table.RecordCount(); ++i) {
    const TableRow& row = table.At(i);
    if (row.Kezdes.empty() || row.Befejezes.empty()) leftOut.Add(i + 1);
    if (frames) continue;
    for (const std::string_view value : {std::string_view(row.Kezdes), std::string_view(row.Befejezes)}) {
      const auto millis = StrictTimeCodeToMillis(value);
      if (millis && *millis > kMillisPerDay) pastDayEnd.Add(i + 1);
    }
  }
  // The encoding pass finds what the file would lose; the old file stays until it is asked for.
  const WriteOutcome written = format.writer(path, table, encoding, {}, LossGuard{!lossy, readReplaced});
  if (written.stoppedAt.unwritable) {
    // The search runs again here only to name the characters. If it finds nothing, only the remedy
    // line is printed.
    if (const std::optional<UnwritableText> unwritable = FindUnwritableText(table, encoding)) {
      PrintMessage(streams.err, UnwritableTextMessage(*unwritable, encoding));
    }
    streams.err << "Nem mentettem semmit. Más kódolásba: --to-encoding NÉV (pl. utf-8); a karakterek helyén "
                   "„?”-lel: --to-encoding NÉV --lossy\n";
    return kWrongUsage;
  }
  if (written.stoppedAt.replacement) {
    PrintMessage(streams.err, ReplacementCharacterMessage(FindReplacementCharacters(table)));
    streams.err << "Nem mentettem semmit. Más kódolással olvasva: --encoding NÉV (pl. windows-1250)\n";
    return kWrongUsage;
  }
  if (!written.ok) {
    if (written.message) PrintMessage(streams.err, *written.message);
    streams.err << written.reason << '\n';
    return kCannotReadOrWrite;
  }
  // Only a save that was allowed to lose characters pays for naming them.
  if (lossy) {
    if (const std::optional<UnwritableText> unwritable = FindUnwritableText(table, encoding)) {
      notes_.push_back("Figyelem: " + std::to_string(unwritable->count) +
                       " karakter helyére „?” került, mert a kódolás nem tudja tárolni őket (első: " +
                       std::to_string(unwritable->rows.firstRow) + ". sor, összesen " +
                       std::to_string(unwritable->rows.rows) + " sorban).");
    }
  }
  // These notes come after the read and pass notes, so the error stream lists them in that order.
  Note(leftOut, "kimaradt a file-ból, mert nincs kezdő vagy befejező értéke");
  Note(pastDayEnd, "értéke 24:00:00,000 utáni, amit a beolvasás 00:00:00,000-nak vesz");
  for (const std::string& note : notes_) streams.err << note << '\n';
  streams.out << "A file-t elmentettem!\n";
  return kDone;
}

void Rewrite::Note(const RowTally& rows, std::string_view what) {
  if (std::string line = NoteLine(rows, what); !line.empty()) notes_.push_back(std::move(line));
}

}  // namespace lumora::cli
