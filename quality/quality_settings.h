#pragma once
// The rules of readable subtitles that the quality check applies, their names, and the limits and
// switches a user sets. One set of rules for the editor, the translation window and lumora-cli.
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "subtitle/frame_rate.h"
#include "subtitle/timecode.h"
#include "subtitle/timing_mode.h"

namespace lumora {

/// What a finding is about. Within one row the findings come in this order.
enum class QualityRule : std::uint8_t {
  // Values: always checked.
  BrokenStart,       // the start value is missing or cannot be read in the timing mode
  BrokenEnd,         // the same for the end value
  EndNotAfterStart,  // start ≥ end
  EmptyText,         // no character is shown
  Order,             // the row starts before the previous row starts
  Overlap,           // the next row starts before this row ends
  // Limits.
  ShortGap,  // the next row starts less than the shortest gap after this row ends
  ShortDuration,
  LongDuration,
  ReadingSpeed,
  LineLength,
  LineCount,
  // Hungarian text rules, each one off by a switch.
  DashWithoutSpace,        // a line starts with "-" and no space after it ("-Gyere!")
  LoneDialogueDash,        // some lines of a text start with "-", not all
  DamagedAccent,           // "õ", "û", "Õ", "Û": ő and ű read in a wrong code page
  DoubleSpace,             // two spaces in a row
  SpaceBeforePunctuation,  // a space before . , ! ? : ;
  UnbalancedItalic,        // an <i> without its </i>, or a </i> without its <i>
  ArticleAtLineEnd,        // "a", "az" or "egy" ends a line that is not the last
};

inline constexpr std::size_t kQualityRuleCount = static_cast<std::size_t>(QualityRule::ArticleAtLineEnd) + 1;

/// The rules that a switch turns off, in the order a settings window lists them.
inline constexpr std::array<QualityRule, 7> kTextRules = {
    QualityRule::DashWithoutSpace, QualityRule::LoneDialogueDash,       QualityRule::DamagedAccent,
    QualityRule::DoubleSpace,      QualityRule::SpaceBeforePunctuation, QualityRule::UnbalancedItalic,
    QualityRule::ArticleAtLineEnd,
};

/// How much a finding matters: a mark's colour, a list's order.
enum class QualitySeverity : std::uint8_t {
  Error,    // values that cannot be right: broken, reversed, overlapping, out of order, no text
  Warning,  // a limit passed, a damaged letter
  Notice,   // a matter of style
};

QualitySeverity SeverityOf(QualityRule rule);

/// The rule's name as the program shows it: "olvasási sebesség", "hibás érték (kezdés)".
std::string_view QualityRuleName(QualityRule rule);

/// A stable ASCII name of the rule for settings keys and machine-read output: "reading-speed".
std::string_view QualityRuleId(QualityRule rule);

/// The severity's word: "hiba", "figyelmeztetés", "megjegyzés".
std::string_view SeverityText(QualitySeverity severity);

/// The largest limit a user may set, wherever one is typed or kept: beyond it a limit is no limit,
/// and it keeps every product of the rules' arithmetic in range.
inline constexpr std::int64_t kLargestQualityLimit = 1'000'000'000'000;

/// The limits and switches a user sets. Exactly at a limit is never flagged.
struct QualitySettings {
  /// Reading speed in thousandths of a character per second (17 000: 17 characters a second).
  std::int64_t maxReadingSpeed = 17'000;
  /// Characters of one line; 37 is the program's own colouring limit.
  std::int64_t maxLineLength = 37;
  std::int64_t maxLines = 2;
  Millis minDuration = 1'000;
  Millis maxDuration = 7'000;
  /// The shortest gap before the next row in Time mode, and in Frame mode.
  Millis minGap = 80;
  Frames minGapFrames = 2;

  /// Whether the rule is checked: a text rule while its switch is on, every other rule always.
  bool IsOn(QualityRule rule) const { return !off_[static_cast<std::size_t>(rule)]; }
  /// Turns a text rule on or off; the other rules cannot be turned off and stay on.
  void SetTextRuleOn(QualityRule rule, bool on);

  friend bool operator==(const QualitySettings&, const QualitySettings&) = default;

 private:
  std::bitset<kQualityRuleCount> off_;
};

/// What a check applies to a table: the settings, the table's timing mode and, for a Frame-mode
/// table, the frame rate chosen in the editor, which turns frames into seconds.
struct QualityRules {
  QualitySettings settings;
  TimingMode mode = TimingMode::Time;
  FrameRate frameRate{25, 1};

  friend bool operator==(const QualityRules&, const QualityRules&) = default;
};

}  // namespace lumora
