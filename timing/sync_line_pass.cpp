// The pass along the fitted line. It has a file of its own: with no other reader of values beside
// it, the compiler inlines the reading of each value into the loop, where a call per value made
// the pass a quarter slower than the shift of all rows.
#include "timing/sync.h"
#include "timing/sync_line.h"
#include "timing/sync_moves.h"
#include "timing/time_shift.h"

namespace lumora {

SyncApplied ApplySync(SubtitleTable& table, TimingMode mode, const FittedLine& line, SyncRows rows,
                      const ProgressCallback& progress) {
  return sync_moves::MoveRows(table, mode, LineValues(line, MovedValueCeiling(mode)), rows, progress);
}

}  // namespace lumora
