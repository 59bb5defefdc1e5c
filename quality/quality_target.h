#pragma once
// What the "Hibák" window asks of the window whose table it checks: the editor, or one side of
// the translation window. The target answers; the list never reaches into its controls.
#include <QRect>
#include <cstddef>
#include <span>

#include "quality/quality_fixes.h"
#include "quality/quality_watch.h"

namespace lumora {

class QualityTarget {
 public:
  virtual ~QualityTarget() = default;

  /// The check of the target's table; the target keeps its timing mode and frame rate current.
  virtual QualityWatch& Quality() = 0;
  /// Makes the row (0-based) the current one, with its fields, and brings the target forward.
  virtual void GoToRow(std::size_t row) = 0;
  /// Writes a fix's end values as one step of the target's history.
  virtual void ApplyEndValues(std::span<const EndValueChange> changes) = 0;
  /// Where the target's grid is on the screen, for the list placed beside it.
  virtual QRect GridOnScreen() const = 0;
};

}  // namespace lumora
