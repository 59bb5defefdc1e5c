#pragma once
// The subtitle shown over the playing film.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "subtitle/frame_rate.h"
#include "subtitle/subtitle_table.h"
#include "subtitle/timecode.h"
#include "subtitle/timing_mode.h"

namespace lumora {

/// Which row's text shows over the film at a position: a row whose start-end range holds it
/// (start and end inclusive), in the editor's mode (frames at the rate, or time). Rows may be out
/// of order and overlap: among the rows holding the position the one with the latest start
/// shows, on equal starts the one first in the table. Rows without a readable start and end, or
/// ending before they start, never show.
/// The lookup is a binary search in spans built from the table once, and again only after the
/// table changed (its Revision) or the mode did, so a 100 ms tick on 100,000 rows does not scan them.
class SubtitleOverlay {
 public:
  /// The text to show, "" for none. A negative position counts as 0.
  std::string TextAt(const SubtitleTable& table, TimingMode mode, FrameRate fps, Millis position);

 private:
  void Build(const SubtitleTable& table, TimingMode mode);

  static constexpr std::uint32_t kNoRow = UINT32_MAX;
  /// From `from` up to the next span's `from`, row `row` shows (kNoRow: none).
  struct Span {
    std::int64_t from;
    std::uint32_t row;
  };
  std::vector<Span> spans_;
  std::uint64_t builtRevision_ = 0;  // 0: never built (no table has revision 0)
  TimingMode builtMode_ = TimingMode::Time;
};

/// A row text as rich text for the overlay: HTML-escaped, each "|" a line break (<br>), the <i>,
/// <b> and <u> tags and their closing tags kept as tags (so they render), every other "<...>"
/// escaped and shown as typed.
std::string OverlayHtml(std::string_view rowText);

}  // namespace lumora
