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

/// The name to offer the user for a recovered window: its first side's file name without the
/// folder, or "Új felirat" for a subtitle never saved.
std::string RecoveredName(const RecoveredWork& work);

}  // namespace lumora
