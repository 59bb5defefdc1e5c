// shift, fps and sync: the timing passes of the editor, on files.
#include <optional>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/commands.h"
#include "cli/rewrite.h"
#include "subtitle/visible_text.h"
#include "timing/frame_rate_change.h"
#include "timing/sync.h"
#include "timing/time_shift.h"

namespace lumora::cli {

// The steps run in order: encoding options, read, then the --by value. A leading sign picks the
// direction: "-00:00:02,000" becomes Subtract with "00:00:02,000", while "+5" and "5" both become
// Add with "5". Unreadable values are noted before the shift, which leaves them unchanged. A
// refusal from ShiftAllRows prints its message, writes nothing and returns 2.
int Shift(const Arguments& arguments, Streams streams) {
  Rewrite rewrite;
  if (!rewrite.TakeEncodingOptions(arguments, streams)) return kWrongUsage;
  if (const int status = rewrite.Read(arguments.files[0], streams); status != kDone) return status;
  // A leading "-" or "+" gives the direction; the rest is checked as a shift value.
  std::string_view value = *arguments.Option("--by");
  const bool earlier = value.starts_with('-');
  if (earlier || value.starts_with('+')) value.remove_prefix(1);
  rewrite.NoteUnreadableValues("nem toltam el");
  const ShiftSign sign = earlier ? ShiftSign::Subtract : ShiftSign::Add;
  const ShiftAllResult result = ShiftAllRows(rewrite.table, rewrite.mode, value, sign);
  if (result.outcome != ShiftOutcome::Shifted) {
    PrintMessage(streams.err, result.message);
    return kWrongUsage;
  }
  rewrite.NoteMoves(result.held);
  return rewrite.Write(arguments.files[1], streams);
}

// Both rates are checked before the file is read, so a bad rate is refused without reading the
// input.
int Fps(const Arguments& arguments, Streams streams) {
  if (!CheckRateOption(arguments, "--from", streams) || !CheckRateOption(arguments, "--to", streams))
    return kWrongUsage;
  Rewrite rewrite;
  if (!rewrite.TakeEncodingOptions(arguments, streams)) return kWrongUsage;
  if (const int status = rewrite.Read(arguments.files[0], streams); status != kDone) return status;
  rewrite.NoteUnreadableValues("nem számoltam át");
  // Both rates were checked above, so the conversion runs.
  ConvertFrameRate(rewrite.table, rewrite.mode, *arguments.Option("--from"), *arguments.Option("--to"));
  return rewrite.Write(arguments.files[1], streams);
}

namespace {

// "K=V" of --point and --pair: the row's place before the "=", the text after it.
std::optional<std::pair<std::size_t, std::string_view>> RowAndValue(std::string_view text) {
  // The text is split at the first "=", and the rest, including any further "=", is the value. For
  // example, "12=00:01:02,500" gives (12, "00:01:02,500"). The row stays counted from 1 here;
  // callers subtract 1.
  const auto equals = text.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const auto row = ParseRowPlace(text.substr(0, equals));
  if (!row) return std::nullopt;
  return std::pair{*row, text.substr(equals + 1)};
}

// The rows --from-row and --to-row choose; nothing, with the reason on the error stream, when
// they do not fit the table.
std::optional<SyncRows> ChosenRows(const Arguments& arguments, std::size_t rowCount, std::ostream& err) {
  // By default the rows run from the first to the end of the table. Each given place must parse
  // and be no greater than rowCount. The result is a 0-based start and a count: --from-row 3
  // --to-row 7 gives {2, 5}, and --from-row 3 alone gives {2, nothing}.
  std::size_t first = 1;
  std::optional<std::size_t> last;
  for (const std::string_view option : {"--from-row", "--to-row"}) {
    const std::string* text = arguments.Option(option);
    if (!text) continue;
    const auto place = ParseRowPlace(*text);
    if (!place) {
      err << "Hibás használat: a(z) " << option
          << " értéke a sor helye a táblázatban, 1-től számolva: " << VisibleText(*text) << '\n';
      return std::nullopt;
    }
    if (*place > rowCount) {
      err << "Hibás használat: a táblázatnak csak " << rowCount << " sora van, a(z) " << *place
          << ". sor nem választható.\n";
      return std::nullopt;
    }
    if (option == "--from-row") {
      first = *place;
    } else {
      last = *place;
    }
  }
  // Equal rows are allowed and give a count of 1.
  if (last && *last < first) {
    err << "Hibás használat: a --to-row sora nem lehet a --from-row sora előtt.\n";
    return std::nullopt;
  }
  return SyncRows{first - 1, last ? std::optional<std::size_t>(*last - first + 1) : std::nullopt};
}

// Row indices are 0-based in the preview and printed from 1, old values before the arrow and new
// ones after.
void PrintPreview(std::ostream& out, const std::vector<PreviewRow>& preview) {
  for (const PreviewRow& row : preview) {
    out << row.row + 1 << ". sor: " << VisibleText(row.kezdes) << " - " << VisibleText(row.befejezes) << " → "
        << VisibleText(row.newKezdes) << " - " << VisibleText(row.newBefejezes) << '\n';
  }
}

// Prints the line (and, with asRateChange, the frame-rate change it reveals), moves the rows as
// the plan says and writes the result.
int WriteSynced(Rewrite& rewrite, const SyncPlan& plan, bool asRateChange, const std::string& path, Streams streams) {
  // A failed plan check is refused first. The speed, offset and largest error are printed next.
  // The FPS mismatch line is printed whenever the plan found one, even without --fps-change. With
  // --fps-change but no rate change found, nothing is saved and the status is 2. Otherwise the
  // preview is printed, the plan is applied and noted, and the table is written.
  if (!plan.check) {
    PrintMessage(streams.err, plan.check.message);
    return kWrongUsage;
  }
  const TimingMode mode = rewrite.mode;
  streams.out << "Sebesség: " << SpeedText(plan.line) << "\nEltolás: " << OffsetText(mode, plan.line)
              << "\nLegnagyobb eltérés a pontoknál: " << AmountText(mode, plan.largestError) << '\n';
  if (plan.rateChange) streams.out << RateMismatchText(plan.rateChange->rates) << '\n';
  if (asRateChange) {
    if (!plan.rateChange) {
      PrintMessage(streams.err, {"Szinkronizálás", MessageKind::info,
                                 "Nem találtam FPS-eltérést: a sebesség egyik FPS-pár arányától sincs 0,1 %-on belül.",
                                 "Nem mentettem semmit."});
      return kWrongUsage;
    }
    const RateChange& change = *plan.rateChange;
    streams.out << "FPS-átváltás: " << change.rates.from << " → " << change.rates.to
                << ", utána eltolás: " << SignedAmountText(mode, change.shift)
                << "\nLegnagyobb eltérés a pontoknál az átváltással: " << AmountText(mode, change.largestError) << '\n';
  }
  PrintPreview(streams.out, PreviewOf(plan, asRateChange));
  rewrite.NoteMoves(ApplySyncPlan(rewrite.table, mode, plan, asRateChange).moves);
  return rewrite.Write(path, streams);
}

// Points are taken in the order given, and the first bad one stops with status 2. A point's value
// is checked with CheckShiftValue in the table's mode, and its row is stored 0-based: "--point
// 10=00:05:00,000" becomes {9, amount}.
int SyncByPoints(const Arguments& arguments, Rewrite& rewrite, SyncRows rows, Streams streams) {
  std::vector<SyncPoint> points;
  for (const std::string_view text : arguments.Values("--point")) {
    const auto point = RowAndValue(text);
    if (!point) {
      streams.err << "Hibás használat: a --point értéke SOR=ÉRTÉK, ahol SOR a sor helye a táblázatban, 1-től "
                     "számolva: "
                  << VisibleText(text) << '\n';
      return kWrongUsage;
    }
    const ShiftAmount value = CheckShiftValue(rewrite.mode, point->second);
    if (!value.check) {
      PrintMessage(streams.err, value.check.message);
      streams.err << "A hibás pont: --point " << VisibleText(text) << '\n';
      return kWrongUsage;
    }
    points.push_back({point->first - 1, value.amount});
  }
  const SyncPlan plan = PlanPointSync(rewrite.table, rewrite.mode, points, rows);
  return WriteSynced(rewrite, plan, arguments.Option("--fps-change") != nullptr, arguments.files[1], streams);
}

// Both sides of a pair must be row places: "4=6" becomes {3, 5}. The other file is read by a fresh
// Rewrite without encoding options, so its encoding is found from the file.
int SyncLike(const Arguments& arguments, Rewrite& rewrite, SyncRows rows, Streams streams) {
  std::vector<RowPair> pairs;
  for (const std::string_view text : arguments.Values("--pair")) {
    const auto pair = RowAndValue(text);
    const auto theirs = pair ? ParseRowPlace(pair->second) : std::nullopt;
    if (!theirs) {
      streams.err << "Hibás használat: a --pair értéke SOR=SOR, a BE és a MÁSIK egy-egy sorának helye, 1-től "
                     "számolva: "
                  << VisibleText(text) << '\n';
      return kWrongUsage;
    }
    pairs.push_back({pair->first - 1, *theirs - 1});
  }
  Rewrite other;
  if (const int status = other.Read(*arguments.Option("--like"), streams); status != kDone) return status;
  const SubtitleSyncPlan plan = PlanSubtitleSync(rewrite.table, rewrite.mode, other.table, other.mode, pairs, rows);
  // A plan with a fit goes through the line-fit path that the points use. Otherwise a failed check
  // is refused. The hint about pairs is added only without pairs, in the same mode, with differing
  // row counts.
  if (plan.fit) {
    return WriteSynced(rewrite, *plan.fit, arguments.Option("--fps-change") != nullptr, arguments.files[1], streams);
  }
  if (!plan.check) {
    PrintMessage(streams.err, plan.check.message);
    // Pairs are the way past differing row counts; other refusals have their own remedy.
    if (pairs.empty() && rewrite.mode == other.mode && rewrite.table.RecordCount() != other.table.RecordCount()) {
      streams.err << "Párok megadása: --pair SOR=SOR\n";
    }
    return kWrongUsage;
  }
  streams.out << "A másik felirat kezdő és befejező értékeit vettem át soronként.\n";
  PrintPreview(streams.out, plan.preview);
  // Values the other subtitle cannot supply are left in place and noted.
  const SyncApplied applied = ApplySubtitleSync(rewrite.table, rewrite.mode, other.table, plan);
  rewrite.Note(applied.moves.unmoved, "értékét nem vettem át, mert a másik feliratban nem olvasható");
  return rewrite.Write(arguments.files[1], streams);
}

}  // namespace

// byPoints == like rejects both neither and both. --pair needs --like, and --fps-change with
// --like needs --pair. Sync takes no encoding options, so the input is read in the encoding found
// from it and written back in that one. Rows are chosen only after the read, because the choice is
// checked against the row count.
int Sync(const Arguments& arguments, Streams streams) {
  const bool byPoints = arguments.Option("--point") != nullptr;
  const bool like = arguments.Option("--like") != nullptr;
  if (byPoints == like) {
    streams.err << "Hibás használat: pontok (--point) vagy egy másik felirat (--like) kell, a kettő közül pontosan "
                   "az egyik.\n";
    return kWrongUsage;
  }
  if (arguments.Option("--pair") && !like) {
    streams.err << "Hibás használat: a --pair a --like MÁSIK felirat sorait párosítja.\n";
    return kWrongUsage;
  }
  if (arguments.Option("--fps-change") && like && !arguments.Option("--pair")) {
    streams.err << "Hibás használat: a --fps-change pontokon vagy párokon át illesztett egyenest vált ki.\n";
    return kWrongUsage;
  }
  Rewrite rewrite;
  if (const int status = rewrite.Read(arguments.files[0], streams); status != kDone) return status;
  const auto rows = ChosenRows(arguments, rewrite.table.RecordCount(), streams.err);
  if (!rows) return kWrongUsage;
  return byPoints ? SyncByPoints(arguments, rewrite, *rows, streams) : SyncLike(arguments, rewrite, *rows, streams);
}

}  // namespace lumora::cli
