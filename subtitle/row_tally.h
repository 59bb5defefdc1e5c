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

  friend bool operator==(const RowTally&, const RowTally&) = default;
};

}  // namespace lumora
