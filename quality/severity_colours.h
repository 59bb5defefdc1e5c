#pragma once
// The colour of each severity: the grids' marks and the "Hibák" list show a finding in the same
// colour. Light tints, so a marked row's text stays readable and the colourings' red and green
// stand apart.
#include <QColor>
#include <optional>

#include "quality/quality_settings.h"

namespace lumora {

inline QColor SeverityColour(QualitySeverity severity) {
  switch (severity) {
    case QualitySeverity::Error: return {255, 170, 170};
    case QualitySeverity::Warning: return {255, 222, 140};
    case QualitySeverity::Notice: return {200, 220, 255};
  }
  return {};
}

/// A row's mark as a grid shows it: its severity's colour, or an invalid colour for no mark.
inline QColor MarkColour(std::optional<QualitySeverity> mark) { return mark ? SeverityColour(*mark) : QColor(); }

}  // namespace lumora
