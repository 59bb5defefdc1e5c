#pragma once
// The recovery file: what a window had not saved, written now and then while the user works so
// that a crash or a power cut loses at most the last few seconds. It holds each table with its
// file name, encoding, timing mode, cursor and whether it was changed, and ends in a checksum,
// so a file cut short or damaged is told apart from a good one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "subtitle/subtitle_table.h"
#include "subtitle/text_encoding.h"
#include "subtitle/timing_mode.h"

namespace lumora {

/// The window whose work a recovery file holds: the editor one table, the translation window two
/// (the original, then its translation).
enum class RecoveryWindow : std::uint8_t { Editor, Translation };

/// One table's state as it is written.
struct RecoverySideView {
  std::string_view path;  // the file it was read from or saved to; "" for one never saved
  TextEncoding encoding = TextEncoding::Windows1250;
  std::optional<TimingMode> mode;
  bool changed = false;
  const SubtitleTable* table = nullptr;
};

/// One table's state as it is read back.
struct RecoveredSide {
  std::string path;
  TextEncoding encoding = TextEncoding::Windows1250;
  std::optional<TimingMode> mode;
  bool changed = false;
  std::size_t cursor = 0;  // 0-based; 0 in an empty table
  std::vector<SubtitleRow> rows;
};

struct RecoveredWork {
  RecoveryWindow window = RecoveryWindow::Editor;
  std::vector<RecoveredSide> sides;
};

/// The file's bytes for a window's tables, in one linear pass over each table.
std::string EncodeRecovery(RecoveryWindow window, const std::vector<RecoverySideView>& sides);

/// The work a recovery file holds; nothing when its bytes are not a whole, undamaged recovery
/// file of this program (cut short, changed, of another version, or not one at all).
std::optional<RecoveredWork> DecodeRecovery(std::string_view bytes);

/// A recovery file larger than this holds more than any table the program can: it is damaged
/// without being read.
inline constexpr std::uint64_t kLargestRecoveryFile = std::uint64_t{4} << 30;

/// Where a recovery file's bytes come from, in order.
class RecoveryInput {
 public:
  virtual ~RecoveryInput() = default;
  /// Up to `size` further bytes: the count read, 0 at the end, -1 on an error (errno says which).
  virtual std::int64_t Read(char* into, std::size_t size) = 0;
  /// Back to the first byte, for a second pass.
  virtual void Restart() = 0;
};

struct DecodedRecovery {
  enum class Status { Read, Damaged, Unreadable };
  Status status = Status::Damaged;
  std::optional<RecoveredWork> work;  // for Read
  int error = 0;                      // for Unreadable: the errno
};

/// Reads a recovery file of `size` bytes from the input a piece at a time, twice: the first pass
/// checks the checksum, so a damaged file is refused before a row is made for it; the second
/// checks every count and length against the bytes left and against a sane largest value before
/// anything is made for it, so even a forged file costs no more memory than its rows hold. A
/// file larger than kLargestRecoveryFile is damaged without a read.
DecodedRecovery DecodeRecovery(RecoveryInput& input, std::uint64_t size);

/// The name to offer the user for a recovered window: its first side's file name without the
/// folder, or "Új felirat" for a subtitle never saved; for a translation never saved,
/// "Új fordítás (<the original's name>)".
std::string RecoveredName(const RecoveredWork& work);

/// The recovery file of a window in a session: "<session>.editor.lrec" or
/// "<session>.translation.lrec".
std::string RecoveryFileName(std::string_view session, RecoveryWindow window);
/// Whether a name is a recovery file's ("….lrec").
bool IsRecoveryFileName(std::string_view name);
/// The session a recovery file or a lock belongs to: its name up to the first ".".
std::string_view SessionOfFile(std::string_view name);

}  // namespace lumora
