// shift and fps: the timing passes of the editor, on files.
#include <ostream>

#include "cli/commands.h"
#include "cli/rewrite.h"
#include "timing/frame_rate_change.h"
#include "timing/time_shift.h"

namespace lumora::cli {

int Shift(const Arguments& arguments, Streams streams) {
  Rewrite rewrite;
  if (!rewrite.TakeEncodingOptions(arguments, streams)) return kWrongUsage;
  if (const int status = rewrite.Read(arguments.files[0], streams); status != kDone) return status;
  // A leading "-" or "+" gives the direction; the rest is checked as a shift value.
  std::string_view value = *arguments.Option("--by");
  const bool earlier = value.starts_with('-');
  if (earlier || value.starts_with('+')) value.remove_prefix(1);
  rewrite.NoteUnreadableValues("nem toltam el");
  const ShiftSign sign = earlier ? ShiftSign::Subtract : ShiftSign::Add;
  const ShiftAllResult result = ShiftAllRows(rewrite.table, rewrite.mode, value, sign);
  if (result.outcome != ShiftOutcome::Shifted) {
    PrintMessage(streams.err, result.message);
    return kWrongUsage;
  }
  return rewrite.Write(arguments.files[1], streams);
}

int Fps(const Arguments& arguments, Streams streams) {
  if (!CheckRateOption(arguments, "--from", streams) || !CheckRateOption(arguments, "--to", streams))
    return kWrongUsage;
  Rewrite rewrite;
  if (!rewrite.TakeEncodingOptions(arguments, streams)) return kWrongUsage;
  if (const int status = rewrite.Read(arguments.files[0], streams); status != kDone) return status;
  rewrite.NoteUnreadableValues("nem számoltam át");
  // Both rates were checked above, so the conversion runs.
  ConvertFrameRate(rewrite.table, rewrite.mode, *arguments.Option("--from"), *arguments.Option("--to"));
  return rewrite.Write(arguments.files[1], streams);
}

}  // namespace lumora::cli
