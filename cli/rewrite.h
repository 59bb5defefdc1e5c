#pragma once
// What the commands that write a new file share: a read that must reach the end of the file,
// a save in the layout of the timing mode, under a name that fits it, and word of every row
// that the read, a pass or the save changed or left out without a message of its own.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "subtitle/row_tally.h"
#include "subtitle/subtitle_reader.h"
#include "timing/move_notes.h"

namespace lumora::cli {

/// The exit status of a read: 0 complete, 3 stopped at a bad line, 4 nothing recognised, 1 unreadable.
int ExitStatusOf(ReadStatus status);

/// True when the option is not given or its value reads as a frame rate; otherwise false, with a
/// message naming the option and its value on the error stream.
bool CheckRateOption(const Arguments& arguments, std::string_view option, Streams streams);

/// The lines that tell what a read did without a word: the times it read as zero.
std::vector<std::string> ReadNoteLines(const RowTally& zeroedTimes);

struct Rewrite {
  SubtitleTable table;
  TimingMode mode = TimingMode::Frame;  // as read or converted
  /// The encoding the file is written in: the one it was read in, or the one --to-encoding names.
  TextEncoding encoding = TextEncoding::Windows1250;
  /// The encoding the file is read in (--encoding); nothing: found from the file.
  std::optional<TextEncoding> readEncoding;
  /// The encoding the file is written in (--to-encoding); nothing: the one it was read in.
  std::optional<TextEncoding> writeEncoding;
  /// The write puts "?" in place of what the encoding cannot hold (--lossy, with --to-encoding).
  bool lossy = false;
  /// The read put U+FFFD in place of bytes the encoding it was read in does not allow: the write
  /// refuses to put them in the file.
  bool readReplaced = false;

  /// Takes --encoding, and --to-encoding and --lossy where the command has them. False, with the
  /// refusal on the error stream, for a name no encoding has or --lossy without --to-encoding.
  bool TakeEncodingOptions(const Arguments& arguments, Streams streams);
  /// Reads the file as the editor does, in readEncoding when one is given. Anything short of a
  /// complete read prints the message and gives the exit status; kDone otherwise.
  int Read(const std::string& path, Streams streams);
  /// Notes the rows whose times a read took as zero.
  void NoteRead(const RowTally& zeroedTimes);
  /// Notes what moving the values did without a word.
  void NoteMoves(const MoveTallies& moves);
  /// Notes the rows with a value that the timing passes cannot read in the table's mode and so
  /// leave as it is; `left` says what was not done to it ("nem toltam el"). Empty values are not
  /// counted: their rows are left out of the file and noted then.
  void NoteUnreadableValues(std::string_view left);
  /// Saves the table in the layout of its mode, in `encoding`, when the name fits the mode, unless
  /// lossy the encoding holds every character, and no U+FFFD that the read put in the table would
  /// be written (otherwise the rows and the characters go to the error stream, nothing is
  /// written, and the status is 2); the exit status. After a save the notes go to
  /// the error stream, one line per kind.
  int Write(const std::string& path, Streams streams);
  /// Notes the rows something was done to (or not) without a word, as NoteLine words them.
  void Note(const RowTally& rows, std::string_view what);

 private:
  std::vector<std::string> notes_;
};

}  // namespace lumora::cli
