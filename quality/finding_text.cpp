/*
 * Builds the Hungarian words for quality findings, row measures and report summaries. Seconds and
 * CharsPerSecond values arrive as thousandths and go through Fixed, which cuts rather than rounds.
 * MeasureNumber first rounds a speed up to tenths, AmountText trims trailing zeros, and LimitText
 * keeps three decimals for seconds. FindingDetail chooses a text for each rule. It locates places
 * in the row text by character index, which ByteOffsetOfChar turns into a byte offset before
 * WordAt, LineOf or substr use it.
 */
#include "quality/finding_text.h"

#include <algorithm>
#include <utility>

#include "subtitle/hungarian_text.h"
#include "subtitle/row_text.h"
#include "subtitle/utf8.h"

namespace lumora {

namespace {

// thousandths as a decimal with `decimals` fraction digits (1 to 3), cut, never rounded.
std::string Fixed(std::int64_t thousandths, int decimals, char separator) {
  // The negation is done in unsigned arithmetic, so even the most negative int64 has a magnitude.
  const std::uint64_t magnitude =
      thousandths < 0 ? 0 - static_cast<std::uint64_t>(thousandths) : static_cast<std::uint64_t>(thousandths);
  std::string text = thousandths < 0 ? "-" : "";
  text += std::to_string(magnitude / 1000);
  // Adding 1000 and dropping the leading 1 pads the fraction to three digits: 7 becomes "1007",
  // then "007".
  std::string fraction = std::to_string(magnitude % 1000 + 1000).substr(1);
  text += separator;
  text += fraction.substr(0, static_cast<std::size_t>(decimals));
  return text;
}

bool InThousandths(QualityUnit unit) { return unit == QualityUnit::Seconds || unit == QualityUnit::CharsPerSecond; }

// A measure's number: seconds with three decimals, a reading speed with one, rounded up (a
// flagged speed is above its limit and so stays above it), counts whole.
std::string MeasureNumber(std::int64_t value, QualityUnit unit) {
  if (unit == QualityUnit::Seconds) return Fixed(value, 3, ',');
  // Rounds up to whole hundreds of thousandths: 21301 becomes 21400 ("21,4"), while 21300 stays
  // "21,3".
  if (unit == QualityUnit::CharsPerSecond) return Fixed((value + 99) / 100 * 100, 1, ',');
  return std::to_string(value);
}

std::string LimitText(std::int64_t limit, QualityUnit unit) {
  // A seconds limit keeps three decimals to match the measure beside it ("0,600 < 1,000 mp");
  // other limits are trimmed, so 17000 prints as "17".
  return unit == QualityUnit::Seconds ? Fixed(limit, 3, ',') : AmountText(limit, unit);
}

std::string Against(const QualityFinding& f, std::string_view relation) {
  return MeasureNumber(f.value, f.unit) + " " + std::string(relation) + " " + LimitText(f.limit, f.unit) + " " +
         std::string(QualityUnitText(f.unit));
}

// "0,250 mp-cel", "3 képkockával".
std::string ByHowMuch(std::int64_t amount, QualityUnit unit) {
  // Frame amounts are whole counts; every other unit is printed as seconds from thousandths.
  if (unit == QualityUnit::Frames) return std::to_string(amount) + " képkockával";
  return Fixed(amount, 3, ',') + " mp-cel";
}

std::string Quoted(std::string_view text) { return "„" + std::string(text) + "”"; }

// "az 5. karakternél": a 1-based place among the row text's characters.
std::string AtCharacter(std::uint32_t textAt) {
  // Widened before adding 1, so the largest index still has a place.
  const std::uint64_t place = std::uint64_t{textAt} + 1;
  // The article is chosen from the place number, as in "az 5. karakternél".
  return std::string(ArticleBefore(place)) + " " + std::to_string(place) + ". karakternél";
}

// The word of the text that holds the character at `textAt`: from the space before it to the
// space, line break or end after it.
std::string_view WordAt(std::string_view text, std::uint32_t textAt) {
  const std::size_t at = ByteOffsetOfChar(text, textAt);
  std::size_t start = at;
  while (start > 0 && text[start - 1] != ' ' && text[start - 1] != kLineSeparator) --start;
  // With no space or "|" after the place, npos is clamped to the text's end.
  const std::size_t end = std::min(text.find_first_of(" |", at), text.size());
  return text.substr(start, end - start);
}

// The 1-based line of the character at `textAt`.
std::size_t LineOf(std::string_view text, std::uint32_t textAt) {
  const std::string_view before = text.substr(0, ByteOffsetOfChar(text, textAt));
  // The line is one more than the number of separators before the character.
  return static_cast<std::size_t>(std::count(before.begin(), before.end(), kLineSeparator)) + 1;
}

std::string RepairHint(std::string_view word) {
  std::string hint;
  // Each damaged letter found in the word adds its meant letter once: "mûvész" gives " (ű?)".
  for (const auto& [damaged, meant] : {std::pair{"õ", "ő"}, {"û", "ű"}, {"Õ", "Ő"}, {"Û", "Ű"}}) {
    if (word.find(damaged) == std::string_view::npos) continue;
    hint += hint.empty() ? " (" : ", ";
    hint += meant;
  }
  return hint.empty() ? hint : hint + "?)";
}

// An empty value is described in words rather than shown as empty quotes.
std::string BrokenValueDetail(std::string_view value) { return value.empty() ? "nincs megadva" : Quoted(value); }

}  // namespace

std::string_view QualityUnitText(QualityUnit unit) {
  switch (unit) {
    case QualityUnit::None: return "";
    case QualityUnit::CharsPerSecond: return "karakter/mp";
    case QualityUnit::Characters: return "karakter";
    case QualityUnit::Lines: return "szövegsor";
    case QualityUnit::Seconds: return "mp";
    case QualityUnit::Frames: return "képkocka";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

std::string MeasureText(std::int64_t value, QualityUnit unit) {
  return MeasureNumber(value, unit) + " " + std::string(QualityUnitText(unit));
}

std::string AmountText(std::int64_t amount, QualityUnit unit, char separator) {
  if (!InThousandths(unit)) return std::to_string(amount);
  std::string text = Fixed(amount, 3, separator);
  while (text.back() == '0') text.pop_back();
  if (text.back() == separator) text.pop_back();
  return text;
}

std::string FindingDetail(const QualityFinding& f, const TableRow& row) {
  const std::string_view text = row.Szoveg;
  switch (f.rule) {
    case QualityRule::BrokenStart: return BrokenValueDetail(row.Kezdes);
    case QualityRule::BrokenEnd: return BrokenValueDetail(row.Befejezes);
    case QualityRule::EndNotAfterStart:
      // A value of 0 means the start and end are equal; otherwise the value is negated to print a
      // positive distance.
      if (f.value == 0) return "a kezdés és a befejezés egyenlő";
      return "a befejezés " + ByHowMuch(-f.value, f.unit) + " a kezdés előtt van";
    case QualityRule::EmptyText: return "";
    case QualityRule::Order: return ByHowMuch(f.value, f.unit) + " az előző sor előtt kezdődik";
    case QualityRule::Overlap: return "a következő sor " + ByHowMuch(f.value, f.unit) + " a vége előtt kezdődik";
    case QualityRule::ShortGap:
    case QualityRule::ShortDuration: return Against(f, "<");
    case QualityRule::LongDuration:
    case QualityRule::ReadingSpeed:
    case QualityRule::LineCount: return Against(f, ">");
    case QualityRule::LineLength:
      // Adds the 1-based line in which the long line was found.
      return Against(f, ">") + " (" + std::to_string(LineOf(text, f.textAt)) + ". szövegsor)";
    case QualityRule::DashWithoutSpace: return Quoted(WordAt(text, f.textAt));
    case QualityRule::LoneDialogueDash: return "„-” csak egyes szövegsorok elején";
    case QualityRule::DamagedAccent: {
      const std::string_view word = WordAt(text, f.textAt);
      return Quoted(word) + RepairHint(word);
    }
    case QualityRule::DoubleSpace: return AtCharacter(f.textAt);
    case QualityRule::SpaceBeforePunctuation: {
      const std::size_t at = ByteOffsetOfChar(text, f.textAt);
      // The two bytes from the finding's place: the space and the mark after it.
      return Quoted(text.substr(at, 2)) + " " + AtCharacter(f.textAt);
    }
    case QualityRule::UnbalancedItalic: {
      const std::size_t at = ByteOffsetOfChar(text, f.textAt);
      // A closing tag "</i>" is four bytes and an opening "<i>" three, so the quote holds just the
      // tag.
      return Quoted(text.substr(at, text.substr(at).starts_with("</") ? 4 : 3)) + " " + AtCharacter(f.textAt);
    }
    case QualityRule::ArticleAtLineEnd: {
      const std::size_t line = LineOf(text, f.textAt);
      // The article here is chosen for the line number, not the character place.
      return Quoted(WordAt(text, f.textAt)) + " " + std::string(ArticleBefore(line)) + " " + std::to_string(line) +
             ". szövegsor végén";
    }
  }
  return "";
}

std::string RowMeasuresText(const RowQualityMeasures& measures) {
  // A row without a reading speed shows a dash in its place but keeps the unit.
  std::string text = measures.readingSpeed ? MeasureText(*measures.readingSpeed, QualityUnit::CharsPerSecond)
                                           : std::string("– ").append(QualityUnitText(QualityUnit::CharsPerSecond));
  // The numbers are lengths, one per line: the label says so, lest "8" read as eight lines.
  text += " · sorok hossza: ";
  for (std::size_t i = 0; i < measures.lineLengths.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(measures.lineLengths[i]);
  }
  return text + " karakter";
}

std::string FindingsSummary(const QualityReport& report) {
  std::string text;
  // Severities are listed from Error down to Notice, and a severity with no findings is skipped.
  for (const QualitySeverity severity : {QualitySeverity::Error, QualitySeverity::Warning, QualitySeverity::Notice}) {
    const std::size_t count = report.CountOf(severity);
    if (count == 0) continue;
    if (!text.empty()) text += ", ";
    text += std::to_string(count) + " " + std::string(SeverityText(severity));
  }
  // With no findings at all the heading is "Nincs hiba."; otherwise the counts end in a full stop.
  text = text.empty() ? "Nincs hiba." : text + ".";
  const QualityRules& rules = report.Rules();
  // A Frame-mode check with a non-positive numerator or denominator judged no duration, and the
  // summary says so.
  if (rules.mode == TimingMode::Frame && (rules.frameRate.numerator <= 0 || rules.frameRate.denominator <= 0)) {
    text += " Képkockasebesség nélkül az időtartamot és az olvasási sebességet nem vizsgálja.";
  }
  return text;
}

}  // namespace lumora
