#pragma once
// The two fixes of the quality check, "Átfedések javítása" and "Rövid sorok nyújtása". Each is
// planned first, as a list of the end values it would change, so the window can show the list
// before anything changes, and then applied in one pass.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "quality/quality_settings.h"
#include "subtitle/subtitle_table.h"

namespace lumora {

/// An end value (Befejezes) that a fix changes.
struct EndValueChange {
  std::size_t row = 0;  // 0-based place in the table
  std::string from;     // the value the row holds
  std::string to;       // the value the fix writes
  friend bool operator==(const EndValueChange&, const EndValueChange&) = default;
};

/// The change as the list before a fix shows it: "12. sor: 00:00:05,000 → 00:00:04,920".
std::string EndValueChangeText(const EndValueChange& change);

/// "Átfedések javítása": each row that the next row starts in is to end the shortest gap (minGap,
/// or minGapFrames in Frame mode) before the next row's start; at that start itself where the gap
/// would leave it no time after its own start. A row whose next row starts no later than it does,
/// and a row next to an unreadable value, stays. Linear.
std::vector<EndValueChange> PlanOverlapFix(const SubtitleTable& table, const QualityRules& rules);

/// "Rövid sorok nyújtása": each row shorter than minDuration is to last minDuration (in Frame mode
/// the fewest frames that do at the frame rate), but to end no later than the shortest gap
/// before the next row's start. A row that cannot get longer so, a row whose start is not before
/// its end, and a row before an unreadable start stay. Linear.
std::vector<EndValueChange> PlanShortRowFix(const SubtitleTable& table, const QualityRules& rules);

/// Writes the planned end values through the table's setters in one BulkChange: the observers
/// hear one reset and the table's journal (its undo history) keeps every value, so one EndStep
/// afterwards makes the fix one undo step. A change whose row no longer holds `from` is left out.
/// Returns how many values were written.
std::size_t ApplyEndValueChanges(SubtitleTable& table, std::span<const EndValueChange> changes);

}  // namespace lumora
