/*
 * Maps each quality rule to its severity, to the name the program shows and to its stable ASCII
 * id, gives each severity its word, and lets a switch turn a text rule off. The names come from
 * one table read by the rule's enum value, so the rows of kNames must stay in QualityRule's order.
 * QualitySettings keeps only which rules are off, so its default turns every rule on.
 */
#include "quality/quality_settings.h"

#include <algorithm>

namespace lumora {

namespace {

// The shown name and the id of one rule, one entry for each QualityRule.
struct RuleNames {
  std::string_view name;
  std::string_view id;
};

// In the order of QualityRule.
constexpr std::array<RuleNames, kQualityRuleCount> kNames = {{
    {"hibás érték (kezdés)", "broken-start"},
    {"hibás érték (befejezés)", "broken-end"},
    {"kezdés ≥ befejezés", "end-not-after-start"},
    {"üres szöveg", "empty-text"},
    {"sorrend", "order"},
    {"átfedés", "overlap"},
    {"rövid szünet", "short-gap"},
    {"rövid időtartam", "short-duration"},
    {"hosszú időtartam", "long-duration"},
    {"olvasási sebesség", "reading-speed"},
    {"sorhossz", "line-length"},
    {"sorok száma", "line-count"},
    {"kötőjel szóköz nélkül", "dash-without-space"},
    {"párbeszédjel nem minden sorban", "lone-dialogue-dash"},
    {"sérült ékezet", "damaged-accent"},
    {"dupla szóköz", "double-space"},
    {"szóköz írásjel előtt", "space-before-punctuation"},
    {"páratlan <i> címke", "unbalanced-italic"},
    {"névelő a sor végén", "article-at-line-end"},
}};

// A linear search of the seven kTextRules; only these rules may be switched off.
bool IsTextRule(QualityRule rule) { return std::find(kTextRules.begin(), kTextRules.end(), rule) != kTextRules.end(); }

}  // namespace

// Each enumerator has a case, so the result is decided by the switch alone for every real rule.
QualitySeverity SeverityOf(QualityRule rule) {
  switch (rule) {
    case QualityRule::BrokenStart:
    case QualityRule::BrokenEnd:
    case QualityRule::EndNotAfterStart:
    case QualityRule::EmptyText:
    case QualityRule::Order:
    case QualityRule::Overlap: return QualitySeverity::Error;
    case QualityRule::ShortGap:
    case QualityRule::ShortDuration:
    case QualityRule::LongDuration:
    case QualityRule::ReadingSpeed:
    case QualityRule::LineLength:
    case QualityRule::LineCount:
    case QualityRule::DamagedAccent: return QualitySeverity::Warning;
    case QualityRule::DashWithoutSpace:
    case QualityRule::LoneDialogueDash:
    case QualityRule::DoubleSpace:
    case QualityRule::SpaceBeforePunctuation:
    case QualityRule::UnbalancedItalic:
    case QualityRule::ArticleAtLineEnd: return QualitySeverity::Notice;
  }
  // Reached only by a value outside the enumerators, which then counts as a Notice.
  return QualitySeverity::Notice;
}

// The enumerator's value is the row of kNames: ReadingSpeed, the tenth rule, reads row 9.
std::string_view QualityRuleName(QualityRule rule) { return kNames[static_cast<std::size_t>(rule)].name; }

std::string_view QualityRuleId(QualityRule rule) { return kNames[static_cast<std::size_t>(rule)].id; }

std::string_view SeverityText(QualitySeverity severity) {
  switch (severity) {
    case QualitySeverity::Error: return "hiba";
    case QualitySeverity::Warning: return "figyelmeztetés";
    case QualitySeverity::Notice: return "megjegyzés";
  }
  return "";
}

// off_ holds the inverse of "on", so an all-clear bitset means every rule checked; a rule that is
// not a text rule is ignored here and IsOn stays true for it.
void QualitySettings::SetTextRuleOn(QualityRule rule, bool on) {
  if (IsTextRule(rule)) off_[static_cast<std::size_t>(rule)] = !on;
}

}  // namespace lumora
