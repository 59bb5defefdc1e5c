#include "subtitle/undo_history.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace lumora {

UndoHistory::UndoHistory(std::size_t budgetBytes)
    : budget_(budgetBytes), baseState_(++lastState_), savedState_(baseState_) {}

std::size_t UndoHistory::Step::Bytes() const {
  return sizeof(Step) + ops.size() * sizeof(Op) + images.size() * sizeof(Image) + blockBytes;
}

std::uint64_t UndoHistory::State() const { return undo_.empty() ? baseState_ : undo_.back().state; }

bool UndoHistory::CanUndo() const { return open_ || !undo_.empty(); }

// A row's index means another row after an insert or a remove, so its image is taken again.
void UndoHistory::NewGeneration() {
  if (++generation_ != 0) return;
  std::fill(seen_.begin(), seen_.end(), 0);
  generation_ = 1;
}

UndoHistory::Step& UndoHistory::Open() {
  if (replaying_ || open_) return step_;
  for (const Step& step : redo_) bytes_ -= step.Bytes();
  redo_.clear();
  step_ = Step{};
  open_ = true;
  NewGeneration();
  if (stepOpened_) stepOpened_();
  return step_;
}

std::size_t UndoHistory::AddImage(Step& step, const TableRow& row) {
  constexpr std::size_t kBlock = std::size_t{64} << 10;
  const std::string_view kezdes = row.Kezdes;
  const std::string_view befejezes = row.Befejezes;
  const std::size_t size = kezdes.size() + befejezes.size() + row.Szoveg.size();
  if (static_cast<std::size_t>(step.end - step.next) < size) {
    // Blocks double up to kBlock, so a one-row step stays small.
    const std::size_t room = std::max(size, std::min(kBlock, std::max<std::size_t>(256, step.blockBytes)));
    step.blocks.push_back(std::make_unique_for_overwrite<char[]>(room));
    step.blockBytes += room;
    step.next = step.blocks.back().get();
    step.end = step.next + room;
  }
  char* const at = step.next;
  // An empty value may have no data pointer at all: copy only what is there.
  char* out = at;
  for (const std::string_view part :
       {std::string_view(kezdes), std::string_view(befejezes), std::string_view(row.Szoveg)}) {
    if (!part.empty()) std::memcpy(out, part.data(), part.size());
    out += part.size();
  }
  step.next += size;
  step.images.push_back({row.Sorszam, at, static_cast<std::uint32_t>(kezdes.size()),
                         static_cast<std::uint32_t>(befejezes.size()), static_cast<std::uint32_t>(row.Szoveg.size())});
  return step.images.size() - 1;
}

void UndoHistory::BeforeRowChange(std::size_t index, const TableRow& row) {
  Step& step = Open();
  if (index >= seen_.size()) seen_.resize(index + 1);
  if (seen_[index] == generation_) return;
  seen_[index] = generation_;
  step.ops.push_back({OpKind::Change, index, AddImage(step, row)});
}

void UndoHistory::AfterInsert(std::size_t index) {
  Open().ops.push_back({OpKind::Insert, index, 0});
  NewGeneration();
}

void UndoHistory::BeforeRemove(std::size_t index, const TableRow& row) {
  Step& step = Open();
  step.ops.push_back({OpKind::Remove, index, AddImage(step, row)});
  NewGeneration();
}

void UndoHistory::BeforeReplaceAll(const SubtitleTable& table) {
  Step& step = Open();
  const std::size_t first = step.images.size();
  for (const TableRow& row : table.Rows()) AddImage(step, row);
  step.ops.push_back({OpKind::ReplaceAll, table.RecordCount(), first});
  NewGeneration();
}

void UndoHistory::NoteMode(std::optional<TimingMode> before, std::optional<TimingMode> after) {
  Step& step = Open();
  if (!step.modeNoted) step.modeBefore = before;
  step.modeNoted = true;
  step.modeAfter = after;
}

void UndoHistory::EndStep(bool typing) {
  if (!open_) {
    // Nothing changed since the last end: a typing key that has not changed the text yet (its
    // press) keeps the run going.
    if (!typing) typingRow_.reset();
    return;
  }
  const std::optional<std::size_t> typedRow = typingRow_;
  typingRow_.reset();
  open_ = false;
  const bool oneText = typing && step_.ops.size() == 1 && step_.ops[0].kind == OpKind::Change && !step_.modeNoted;
  if (oneText) typingRow_ = step_.ops[0].index;
  const std::size_t cursor = table_ && !table_->IsEmpty() ? table_->CurrentIndex() : 0;
  if (oneText && typedRow == typingRow_) {
    // The previous step already holds the row as it was before the typing began.
    undo_.back().state = ++lastState_;
    undo_.back().cursor = cursor;
  } else {
    step_.state = ++lastState_;
    step_.cursor = cursor;
    bytes_ += step_.Bytes();
    undo_.push_back(std::move(step_));
  }
  step_ = Step{};
  Trim();
}

void UndoHistory::ContinueNewestStep() {
  EndStep();
  if (undo_.empty() || !redo_.empty()) return;
  bytes_ -= undo_.back().Bytes();
  step_ = std::move(undo_.back());
  undo_.pop_back();
  open_ = true;
  // The step's images are of rows before its first change; a row changed again is imaged again,
  // and the replay, going backwards, ends with the older image.
  NewGeneration();
}

void UndoHistory::MarkSaved() {
  EndStep();
  savedState_ = State();
}

void UndoHistory::ForgetSavedState() {
  EndStep();
  // States are given out counting up from baseState_, so this one is never reached.
  savedState_ = ~std::uint64_t{0};
}

void UndoHistory::Clear() {
  undo_.clear();
  redo_.clear();
  step_ = Step{};
  open_ = false;
  typingRow_.reset();
  bytes_ = 0;
  baseState_ = savedState_ = ++lastState_;
}

// The newest step stays even when it alone is over the budget: the pass that filled it is the
// one the user most likely wants back.
void UndoHistory::Trim() {
  while (bytes_ > budget_ && !undo_.empty() && undo_.size() + redo_.size() > 1) {
    bytes_ -= undo_.front().Bytes();
    baseState_ = undo_.front().state;
    undo_.pop_front();
  }
}

UndoHistory::Step UndoHistory::Replay(const Step& step, SubtitleTable& table, std::size_t& row) {
  replaying_ = true;
  step_ = Step{};
  NewGeneration();
  {
    SubtitleTable::BulkChange bulk(table);
    const auto text = [](const Image& image) {
      return std::array<std::string_view, 3>{std::string_view(image.at, image.kezdes),
                                             std::string_view(image.at + image.kezdes, image.befejezes),
                                             std::string_view(image.at + image.kezdes + image.befejezes, image.szoveg)};
    };
    const auto value = [&](const Image& image) {
      const auto [kezdes, befejezes, szoveg] = text(image);
      return SubtitleRow{image.sorszam, std::string(kezdes), std::string(befejezes), std::string(szoveg)};
    };
    for (auto op = step.ops.rbegin(); op != step.ops.rend(); ++op) {
      row = op->kind == OpKind::ReplaceAll ? 0 : op->index;
      switch (op->kind) {
        case OpKind::Change: {
          // Only the values that differ are stored: most passes change one or two of them.
          const Image& image = step.images[op->image];
          const auto [kezdes, befejezes, szoveg] = text(image);
          const TableRow& now = table.At(op->index);
          if (now.Sorszam != image.sorszam) table.SetSorszamAt(op->index, image.sorszam);
          if (now.Kezdes.View() != kezdes) table.SetKezdesAt(op->index, kezdes);
          if (now.Befejezes.View() != befejezes) table.SetBefejezesAt(op->index, befejezes);
          if (now.Szoveg != szoveg) table.SetSzovegAt(op->index, szoveg);
          break;
        }
        case OpKind::Insert: table.RemoveRowAt(op->index); break;
        case OpKind::Remove: table.InsertRowAt(op->index, value(step.images[op->image])); break;
        case OpKind::ReplaceAll: {
          std::vector<SubtitleRow> rows;
          rows.reserve(op->index);
          for (std::size_t i = 0; i < op->index; ++i) rows.push_back(value(step.images[op->image + i]));
          table.ReplaceRows(rows);
          break;
        }
      }
    }
    row = table.IsEmpty() ? 0 : std::min(row, table.RecordCount() - 1);
    table.SetRecNo(row + 1);
  }
  replaying_ = false;
  Step reverse = std::move(step_);
  step_ = Step{};
  return reverse;
}

UndoResult UndoHistory::Move(std::deque<Step>& from, std::deque<Step>& to, SubtitleTable& table, bool undo) {
  EndStep();
  if (from.empty()) return {};
  const Step step = std::move(from.back());
  from.pop_back();
  bytes_ -= step.Bytes();
  UndoResult result;
  result.done = true;
  Step reverse = Replay(step, table, result.row);
  // Undone or redone, the cursor goes where the command itself left it.
  if (!table.IsEmpty()) {
    result.row = std::min(step.cursor, table.RecordCount() - 1);
    table.SetRecNo(result.row + 1);
  }
  // Doing the reverse again leads back to the state the step led to, the cursor where it was.
  reverse.state = step.state;
  reverse.cursor = step.cursor;
  reverse.modeNoted = step.modeNoted;
  reverse.modeBefore = step.modeBefore;
  reverse.modeAfter = step.modeAfter;
  if (step.modeNoted) {
    result.modeSwitched = true;
    result.mode = undo ? step.modeBefore : step.modeAfter;
  }
  bytes_ += reverse.Bytes();
  to.push_back(std::move(reverse));
  Trim();
  return result;
}

UndoResult UndoHistory::Undo(SubtitleTable& table) { return Move(undo_, redo_, table, true); }

UndoResult UndoHistory::Redo(SubtitleTable& table) { return Move(redo_, undo_, table, false); }

}  // namespace lumora
