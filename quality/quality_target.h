#pragma once
// What the "Hibák" window asks of the window whose rows it checks: the editor, or one side of
// the translation window. The target answers; the list never reaches into its controls. Rows the
// user sees are the target's grid rows; the checked table may be the grid's own table or one the
// target makes from it, a subtitle a row.
#include <QRect>
#include <cstddef>
#include <span>

#include "quality/quality_fixes.h"
#include "quality/quality_watch.h"

namespace lumora {

class QualityTarget {
 public:
  virtual ~QualityTarget() = default;

  /// The check; the target keeps its timing mode and frame rate current.
  virtual QualityWatch& Quality() = 0;
  /// The check starts with these settings, the whole table checked, or ends.
  virtual void StartCheck(const QualitySettings& settings) = 0;
  virtual void StopCheck() = 0;
  /// The grid row (0-based) where a row of the checked table begins.
  virtual std::size_t GridRowOf(std::size_t checkedRow) const = 0;
  /// Makes the grid row the current one, with its fields, and brings the target forward.
  virtual void GoToRow(std::size_t gridRow) = 0;
  /// Writes a fix's end values, given by grid rows, as one step of the target's history.
  virtual void ApplyEndValues(std::span<const EndValueChange> changes) = 0;
  /// Where on the screen the list may stand over the target's window when the screen has no
  /// room beside it: a part the user can spare while going through the findings.
  virtual QRect SpareArea() const = 0;
};

}  // namespace lumora
