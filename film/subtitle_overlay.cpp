#include "film/subtitle_overlay.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <queue>

namespace lumora {

namespace {

// A row's start and end in the mode's unit (frames or milliseconds).
struct Range {
  std::int64_t start;
  std::int64_t end;
  std::uint32_t row;
};

std::optional<std::int64_t> ValueIn(TimingMode mode, std::string_view value) {
  return mode == TimingMode::Frame ? ParseFrameNumber(value) : StrictTimeCodeToMillis(value);
}

}  // namespace

// A sweep over the points where the answer can change (each start, and the point after each
// end), keeping the rows begun so far in a heap by (latest start, first in the table); rows that
// have ended are dropped when they come to its top.
void SubtitleOverlay::Build(const SubtitleTable& table, TimingMode mode) {
  std::vector<Range> ranges;
  ranges.reserve(table.RecordCount());
  for (std::size_t i = 0; i < table.RecordCount(); ++i) {
    const TableRow& row = table.At(i);
    const auto start = ValueIn(mode, row.Kezdes);
    const auto end = ValueIn(mode, row.Befejezes);
    if (start && end && *end >= *start) ranges.push_back({*start, *end, static_cast<std::uint32_t>(i)});
  }
  std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.start < b.start; });
  std::vector<std::int64_t> afterEnds;
  afterEnds.reserve(ranges.size());
  for (const Range& r : ranges) afterEnds.push_back(r.end + 1);
  std::sort(afterEnds.begin(), afterEnds.end());

  const auto shownBefore = [&](std::size_t a, std::size_t b) {  // heap order: b shows rather than a
    return ranges[a].start < ranges[b].start || (ranges[a].start == ranges[b].start && ranges[a].row > ranges[b].row);
  };
  std::priority_queue<std::size_t, std::vector<std::size_t>, decltype(shownBefore)> begun(shownBefore);
  spans_.clear();
  spans_.reserve(2 * ranges.size());
  // Every end is past its own start, so while starts remain, so do ends.
  for (std::size_t nextStart = 0, nextEnd = 0; nextEnd < afterEnds.size();) {
    const std::int64_t at =
        nextStart < ranges.size() ? std::min(ranges[nextStart].start, afterEnds[nextEnd]) : afterEnds[nextEnd];
    for (; nextStart < ranges.size() && ranges[nextStart].start == at; ++nextStart) begun.push(nextStart);
    while (nextEnd < afterEnds.size() && afterEnds[nextEnd] == at) ++nextEnd;
    while (!begun.empty() && ranges[begun.top()].end < at) begun.pop();
    const std::uint32_t row = begun.empty() ? kNoRow : ranges[begun.top()].row;
    if (spans_.empty() ? row != kNoRow : spans_.back().row != row) spans_.push_back({at, row});
  }
  builtRevision_ = table.Revision();
  builtMode_ = mode;
}

std::string SubtitleOverlay::TextAt(const SubtitleTable& table, TimingMode mode, FrameRate fps, Millis position) {
  if (builtRevision_ != table.Revision() || builtMode_ != mode) Build(table, mode);
  const Millis at = std::max<Millis>(position, 0);
  const std::int64_t point = mode == TimingMode::Frame ? MillisToFrames(at, fps) : at;
  const auto after = std::upper_bound(spans_.begin(), spans_.end(), point,
                                      [](std::int64_t p, const Span& span) { return p < span.from; });
  if (after == spans_.begin() || std::prev(after)->row == kNoRow) return {};
  return std::string(table.At(std::prev(after)->row).Szoveg);
}

std::string OverlayHtml(std::string_view rowText) {
  constexpr std::array<std::string_view, 6> kTags = {"<i>", "</i>", "<b>", "</b>", "<u>", "</u>"};
  const auto tagAt = [&](std::size_t at) -> std::string_view {
    for (std::string_view tag : kTags) {
      if (rowText.size() - at < tag.size()) continue;
      const bool same = std::equal(tag.begin(), tag.end(), rowText.begin() + static_cast<std::ptrdiff_t>(at),
                                   [](char t, char c) { return t == (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
      if (same) return tag;
    }
    return {};
  };
  std::string html;
  html.reserve(rowText.size() + 16);
  for (std::size_t i = 0; i < rowText.size(); ++i) {
    const char c = rowText[i];
    if (c == '<') {
      if (const std::string_view tag = tagAt(i); !tag.empty()) {
        html += tag;
        i += tag.size() - 1;
        continue;
      }
    }
    switch (c) {
      case '|': html += "<br>"; break;
      case '<': html += "&lt;"; break;
      case '>': html += "&gt;"; break;
      case '&': html += "&amp;"; break;
      case '"': html += "&quot;"; break;
      default: html += c;
    }
  }
  return html;
}

}  // namespace lumora
