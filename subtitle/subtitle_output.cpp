/*
 * Carries one save through a fixed order: the constructor sets up the buffer and the replacing
 * file, Open writes the byte-order mark, Text and Ascii fill the buffer, Finish flushes and
 * commits, and Failure turns a false result into an outcome. A failed write sets failed_, after
 * which no more bytes reach the file.
 */
#include "subtitle/subtitle_output.h"

#include <cerrno>

#include "subtitle/row_text.h"
#include "subtitle/system_error_text.h"

namespace lumora {

namespace {
constexpr std::size_t kBufferSize = 256 * 1024;
}

SubtitleOutput::SubtitleOutput(const std::string& path, TextEncoding encoding, LossGuard guard)
    : path_(path),
      encoding_(encoding),
      guard_(guard),
      file_(path),
      buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize)),
      capacity_(kBufferSize),
      utf16_(encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE) {}

bool SubtitleOutput::Open() {
  if (!file_.Open()) {
    failed_ = true;
    return false;
  }
  const std::string_view mark = ByteOrderMark(encoding_);
  // The buffer is still empty here, so the mark becomes the first bytes of the file.
  std::memcpy(Room(mark.size()), mark.data(), mark.size());
  used_ += mark.size();
  return true;
}

void SubtitleOutput::MakeRoom(std::size_t bytes) {
  Flush();
  // Flush has already sent the old bytes and reset used_ to 0, so the whole capacity is free and
  // replacing the buffer loses nothing.
  if (bytes > capacity_) {
    // A piece longer than the whole buffer (a table with very wide texts).
    buffer_ = std::make_unique_for_overwrite<char[]>(bytes);
    capacity_ = bytes;
  }
}

bool SubtitleOutput::Flush() {
  // After a failure, later flushes drop their bytes but still empty the buffer, so the writers can
  // keep going until Finish.
  if (!failed_ && !file_.Write(std::string_view(buffer_.get(), used_))) failed_ = true;
  used_ = 0;
  return !failed_;
}

bool SubtitleOutput::Finish() {
  const EncodingLosses stopped = Stopped();
  // Stopped, the temporary file is dropped unseen and the old file stays.
  if (stopped.unwritable || stopped.replacement) return false;
  return Flush() && file_.Commit();
}

WriteOutcome SubtitleOutput::Failure() const {
  WriteOutcome outcome;
  const EncodingLosses stopped = Stopped();
  // A guard stop is reported only when no write failed; otherwise the file's error takes
  // precedence.
  if (!failed_ && (stopped.unwritable || stopped.replacement)) {
    outcome.stoppedAt = stopped;
    return outcome;
  }
  const int error = file_.Error();
  const std::string name = ExtractNameOnly(path_);
  // A full disk is not the file's fault: the user must free room, not change the file.
  if (error == ENOSPC || error == EDQUOT) {
    outcome.message = Message{"Betelt a lemez!", MessageKind::hiba,
                              "Nincs elég hely a lemezen a következő file-hoz: " + name, "A kért mentés nem sikerült!"};
  } else {
    outcome.message = Message{"Írásvédett file!", MessageKind::hiba, "Írásvédett a következő file: " + name,
                              "A kért mentés nem sikerült!"};
  }
  outcome.reason = SystemErrorText(error);
  return outcome;
}

WriteOutcome Saved(SavedNumbering numbering) { return WriteOutcome{true, numbering, std::nullopt, {}, {}}; }

}  // namespace lumora
