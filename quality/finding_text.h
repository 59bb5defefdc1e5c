#pragma once
// A finding in words, as the "Hibák" list and lumora-cli show it, with the Hungarian decimal comma.
#include <cstdint>
#include <string>
#include <string_view>

#include "quality/quality_report.h"
#include "quality/quality_rules.h"
#include "subtitle/subtitle_row.h"

namespace lumora {

/// The unit's word after a number: "karakter/mp", "karakter", "szövegsor", "mp", "képkocka";
/// empty for QualityUnit::None.
std::string_view QualityUnitText(QualityUnit unit);

/// An amount of the unit as a decimal number with as few fraction digits as it needs ("17",
/// "0,08", "21,367"): thousandths for Seconds and CharsPerSecond, whole numbers otherwise.
/// separator: "," for Hungarian text, "." for machine-read output.
std::string AmountText(std::int64_t amount, QualityUnit unit, char separator = ',');

/// A measure with its unit as the list and the row fields show it: "21,4 karakter/mp" (one
/// decimal, rounded up), "0,600 mp", "38 karakter".
std::string MeasureText(std::int64_t value, QualityUnit unit);

/// What is wrong, beside the rule's name: the measure against the limit ("21,4 > 17 karakter/mp",
/// "0,600 < 1,000 mp", "1 < 2 képkocka"), by how much values are out of place ("a következő sor
/// 0,250 mp-cel a vége előtt kezdődik"), or where in the text ("„mûvész” (ű?)", "az 5.
/// karakternél"). Empty for an empty text. `row` is the row the finding was made of; texts of the
/// row are quoted as they are (a terminal's caller escapes them).
std::string FindingDetail(const QualityFinding& finding, const TableRow& row);

/// The current row's measures as the row fields show them beside the character count: the
/// reading speed and the shown characters of each line, "14,2 karakter/mp · sorok hossza: 16, 15 karakter".
/// A row without a duration to divide by (unreadable or reversed values, a Frame-mode row without
/// a frame rate) has "– karakter/mp".
std::string RowMeasuresText(const RowQualityMeasures& measures);

/// How many findings a report has, by severity, as the "Hibák" window's heading: "2 hiba, 1
/// figyelmeztetés, 4 megjegyzés" (a severity without findings left out), or "Nincs hiba." A
/// Frame-mode check without a frame rate says that it judged no duration.
std::string FindingsSummary(const QualityReport& report);

}  // namespace lumora
