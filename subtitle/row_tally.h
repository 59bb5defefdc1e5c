#pragma once
// Rows that something happened to without a word (a text cut to its width, a time read as zero):
// how many, and the first of them, for lumora-cli to report.
#include <cstddef>

namespace lumora {

struct RowTally {
  std::size_t rows = 0;
  std::size_t firstRow = 0;  // 1-based position of a row; 0 while no row is counted
  std::size_t lastRow = 0;

  /// Counts the row at a 1-based position, once however often it is named; rows come in order.
  void Add(std::size_t position) {
    if (rows > 0 && lastRow == position) return;
    if (rows++ == 0) firstRow = position;
    lastRow = position;
  }

  /// Counts the rows of a tally of rows that come after these, their positions moved on by offset.
  void AddLater(const RowTally& later, std::size_t offset) {
    if (later.rows == 0) return;
    if (rows == 0) firstRow = later.firstRow + offset;
    rows += later.rows;
    lastRow = later.lastRow + offset;
  }

  friend bool operator==(const RowTally&, const RowTally&) = default;
};

/// What moving start and end values did that the file does not show: values it could not read
/// as a number of the mode (or too large for its arithmetic) and left as they were, and values
/// held at the lowest value (0, 00:00:00,000) or at the highest (24:00:00,000; 999999 frames
/// for a move of frames that has a ceiling).
struct MoveTallies {
  RowTally unmoved;
  RowTally atZero;
  RowTally atDayEnd;

  void AddLater(const MoveTallies& later, std::size_t offset) {
    unmoved.AddLater(later.unmoved, offset);
    atZero.AddLater(later.atZero, offset);
    atDayEnd.AddLater(later.atDayEnd, offset);
  }

  friend bool operator==(const MoveTallies&, const MoveTallies&) = default;
};

}  // namespace lumora
