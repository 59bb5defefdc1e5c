// lint: the quality check of the editor's "Hibák" window, on a file.
#include <charconv>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "cli/rewrite.h"
#include "quality/finding_text.h"
#include "quality/quality_rules.h"
#include "subtitle/frame_rate.h"
#include "subtitle/subtitle_reader.h"
#include "subtitle/visible_text.h"

namespace lumora::cli {

namespace {

// A non-negative decimal ("17", "15,5", "0.08") in thousandths; nothing for any other text, more
// than three fraction digits included.
std::optional<std::int64_t> ParseThousandths(std::string_view text) {
  // Worked cases: "15,5" reads the digits 155 and pads two places to 15500; "0.08" reads 8 and
  // pads one place to 80; "17" pads three places to 17000.
  const std::size_t point = text.find_first_of(",.");
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
  // This refuses "", ",5", "1." and "1,2345". A second separator or a sign falls to the digit test
  // below.
  if (whole.empty() || fraction.size() > 3 || (point != std::string_view::npos && fraction.empty())) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  for (const std::string_view part : {whole, fraction}) {
    for (const char c : part) {
      // The bound is tested before each new digit, which stops the digit run once the value so far
      // passes kLargestQualityLimit.
      if (c < '0' || c > '9' || value > kLargestQualityLimit) return std::nullopt;
      value = value * 10 + (c - '0');
    }
  }
  for (std::size_t i = fraction.size(); i < 3; ++i) value *= 10;
  return value;
}

// from_chars accepts a leading '-', so it is refused explicitly. "+5", "5x", "" and a value that
// overflows are refused too.
std::optional<std::int64_t> ParseWhole(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || text[0] == '-' || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value > kLargestQualityLimit) return std::nullopt;
  return value;
}

// The options' values read into the settings; false, with the option named on the error stream,
// for a value that is not a number of its kind.
bool ReadLimits(const Arguments& arguments, QualitySettings& settings, std::optional<Millis>& minGap,
                std::ostream& err) {
  // Each entry names its option, its parser (whole or thousandths), the field it fills and the
  // example shown on refusal.
  struct Limit {
    std::string_view option;
    bool whole;
    std::int64_t* field;
    std::string_view example;
  };
  // --min-gap goes into a local value, not the settings, so it can be applied after the read, when
  // the timing mode is known.
  std::int64_t gap = 0;
  const Limit limits[] = {
      {"--max-cps", false, &settings.maxReadingSpeed, "17 vagy 15,5"},
      {"--max-line", true, &settings.maxLineLength, "37"},
      {"--max-lines", true, &settings.maxLines, "2"},
      {"--min-duration", false, &settings.minDuration, "1 vagy 0,8 (másodperc)"},
      {"--max-duration", false, &settings.maxDuration, "7 vagy 6,5 (másodperc)"},
      {"--min-gap", false, &gap, "0,08 (másodperc)"},
  };
  for (const Limit& limit : limits) {
    const std::string* text = arguments.Option(limit.option);
    if (!text) continue;
    const std::optional<std::int64_t> value = limit.whole ? ParseWhole(*text) : ParseThousandths(*text);
    // The first bad value stops the loop; fields already filled keep their values.
    if (!value) {
      err << "Hibás használat: a(z) " << limit.option << " értéke nem negatív szám legyen, pl. " << limit.example
          << ": " << VisibleText(*text) << '\n';
      return false;
    }
    *limit.field = *value;
  }
  // minGap is set only when the option was given, so a given 0 differs from no option at all.
  if (arguments.Option("--min-gap")) minGap = gap;
  return true;
}

std::string_view SeverityId(QualitySeverity severity) {
  switch (severity) {
    case QualitySeverity::Error: return "error";
    case QualitySeverity::Warning: return "warning";
    case QualitySeverity::Notice: return "notice";
  }
  return "";
}

std::string_view UnitId(QualityUnit unit) {
  switch (unit) {
    case QualityUnit::None: return "";
    case QualityUnit::CharsPerSecond: return "characters-per-second";
    case QualityUnit::Characters: return "characters";
    case QualityUnit::Lines: return "lines";
    case QualityUnit::Seconds: return "seconds";
    case QualityUnit::Frames: return "frames";
  }
  return "";
}

// A JSON string: quotes, backslashes and control characters escaped, the C1 ones (U+0080-U+009F,
// the UTF-8 bytes C2 80 to C2 9F) too, as a terminal obeys them as well; other UTF-8 as it is.
void AppendJsonString(std::string& out, std::string_view text) {
  const auto escape = [&out](unsigned code) {
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\u00";
    out += kHex[code >> 4];
    out += kHex[code & 0xF];
  };
  out += '"';
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      escape(byte);
    } else if (byte == 0xC2 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80) {
      escape(static_cast<unsigned char>(text[++i]));  // the lead byte makes a continuation byte 0x80-0x9F
    } else {
      out += c;
    }
  }
  out += '"';
}

// "rule: detail", or the rule alone where the detail is empty.
std::string Description(const QualityFinding& finding, const TableRow& row) {
  std::string text(QualityRuleName(finding.rule));
  const std::string detail = FindingDetail(finding, row);
  if (!detail.empty()) text.append(": ").append(detail);
  return text;
}

void AppendLine(std::string& out, const QualityFinding& finding, const TableRow& row) {
  // Findings hold zero-based rows and are shown from 1. The file's own number is added only when
  // the row has one.
  out += std::to_string(finding.row + 1) + ". sor";
  if (row.Sorszam) out += " (sorszám: " + std::to_string(*row.Sorszam) + ")";
  out += ": ";
  out += VisibleText(Description(finding, row));
  out += '\n';
}

void AppendJson(std::string& out, const QualityFinding& finding, const TableRow& row) {
  // A finding without a unit writes null for value, limit and unit alike.
  const bool measured = finding.unit != QualityUnit::None;
  out += "{\"row\":" + std::to_string(finding.row + 1);
  out += ",\"number\":" + (row.Sorszam ? std::to_string(*row.Sorszam) : "null");
  out += ",\"rule\":";
  AppendJsonString(out, QualityRuleId(finding.rule));
  out += ",\"severity\":";
  AppendJsonString(out, SeverityId(finding.Severity()));
  // The '.' separator keeps the amounts valid JSON numbers.
  out += ",\"value\":" + (measured ? AmountText(finding.value, finding.unit, '.') : "null");
  out += ",\"limit\":" + (measured ? AmountText(finding.limit, finding.unit, '.') : "null");
  out += ",\"unit\":";
  if (measured) {
    AppendJsonString(out, UnitId(finding.unit));
  } else {
    out += "null";
  }
  out += ",\"text\":";
  AppendJsonString(out, Description(finding, row));
  out += "}\n";
}

}  // namespace

// Lint reads the limits and the rate first, then the file, then checks the rows in parts. Findings
// go to the output stream as text lines or JSON objects, and the read notes follow on the error
// stream. The exit status puts a stop at a bad line before findings.
int Lint(const Arguments& arguments, Streams streams) {
  QualityRules rules;
  std::optional<Millis> minGap;
  if (!ReadLimits(arguments, rules.settings, minGap, streams.err)) return kWrongUsage;
  if (!CheckRateOption(arguments, "--fps", streams)) return kWrongUsage;

  SubtitleTable table;
  const ReadOutcome outcome = ReadSubtitleFile(arguments.files[0], table);
  // A file that stopped at a bad line is still checked as far as it was read.
  if (outcome.status == ReadStatus::Unreadable || outcome.status == ReadStatus::NothingRecognised) {
    if (outcome.message) PrintMessage(streams.err, *outcome.message);
    return ExitStatusOf(outcome.status);
  }
  // A file whose timing was not recognised is checked as Time.
  rules.mode = outcome.loadedKind.value_or(TimingMode::Time);
  if (minGap) rules.settings.minGap = *minGap;
  if (rules.mode == TimingMode::Frame) {
    const std::string* rate = arguments.Option("--fps");
    if (!rate) {
      streams.err << "Hibás használat: képkocka alapú (Frame) felirat ellenőrzéséhez meg kell adni a "
                     "képkockasebességet: --fps FPS (pl. 25 vagy 23,976)\n";
      return kWrongUsage;
    }
    // Dereferenced unchecked because CheckRateOption accepted the value above.
    rules.frameRate = *ParseFrameRate(*rate);  // checked above
    // In Frame mode the gap also becomes a frame count at the given rate.
    if (minGap) rules.settings.minGapFrames = FramesLasting(*minGap, rules.frameRate);
  }

  // A few thousand rows at a time, each part written as it is checked: a long film's findings
  // and their lines never pile up in memory.
  constexpr std::size_t kRowsAtATime = 4096;
  const bool json = arguments.Option("--json") != nullptr;
  bool found = false;
  std::vector<QualityFinding> findings;
  std::string out;
  // The loop stops once the output stream fails, so a closed pipe ends the checking early.
  for (std::size_t first = 0; first < table.RecordCount() && streams.out; first += kRowsAtATime) {
    findings.clear();
    CheckRows(table, first, first + kRowsAtATime, rules, findings);
    found = found || !findings.empty();
    out.clear();
    for (const QualityFinding& finding : findings) {
      const TableRow& row = table.At(finding.row);
      json ? AppendJson(out, finding, row) : AppendLine(out, finding, row);
    }
    streams.out << out;
  }
  streams.out.flush();
  // What the read changed without a word, as the other commands say it.
  for (const std::string& line : ReadNoteLines(outcome.zeroedTimes)) {
    streams.err << line << '\n';
  }
  // A stop at a bad line outranks findings in the exit status.
  if (outcome.status == ReadStatus::StoppedAtBadLine) {
    if (outcome.message) PrintMessage(streams.err, *outcome.message);
    return kStoppedAtBadLine;
  }
  // kFindingsFound is 5, which sets it apart from a clean run.
  return found ? kFindingsFound : kDone;
}

}  // namespace lumora::cli
