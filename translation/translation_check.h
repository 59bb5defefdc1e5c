#pragma once
// The "E" check of one side of the translation window: every row's start and end value, each row
// for itself (neither their order nor overlaps between rows, nor the texts).
#include <cstddef>
#include <optional>

#include "subtitle/message.h"
#include "subtitle/progress_gauge.h"
#include "subtitle/subtitle_table.h"
#include "subtitle/timing_mode.h"

namespace lumora {

struct SideCheck {
  bool ok = true;
  /// Passed: "Ellenőrzés"/info/"Mindent rendben találtam!", shown by the check button only (a save
  /// goes on silently). Failed: the first failing row's message.
  Message message;
  /// The 0-based row that failed; nothing when the side passed or an empty table failed. The window
  /// leaves its cursor where it stood: the message alone tells the failure.
  std::optional<std::size_t> failedRow;
};

/// Checks the rows in order and stops at the first failure. Time mode: a row with both values empty
/// passes (continuation and separator rows), any other goes through CheckTimeCodePair. Frame mode,
/// or a side never read (no mode): a row with an empty value fails with "Ellenőrzés"/hiba/
/// "Üres mező!"/"Kérem töltse fel a sort rendesen!", any other goes through CheckFramePair (only a
/// leading 0 is refused; letters pass). An empty table is checked as one all-empty row: it fails
/// in Frame mode and passes in Time mode. The gauge hears each passed row.
SideCheck CheckTranslationSide(const SubtitleTable& table, std::optional<TimingMode> mode,
                               const ProgressCallback& progress = {});

}  // namespace lumora
