#pragma once
// Undo and redo of a table's changes. The history is the table's journal: it keeps, per step, the
// old values of the rows a change touched (once per row), the rows removed and where rows were
// inserted, in order, so a pass over every row costs one row image each, not a copy of the table.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "subtitle/subtitle_table.h"
#include "subtitle/timing_mode.h"

namespace lumora {

struct UndoResult {
  bool done = false;
  /// Where the command left the cursor, for undo and redo alike (the table's cursor is there).
  std::size_t row = 0;
  /// The step switched the timing mode: mode is the one to restore (nullopt: none loaded).
  bool modeSwitched = false;
  std::optional<TimingMode> mode;
};

class UndoHistory : public TableJournal {
 public:
  static constexpr std::size_t kDefaultBudget = std::size_t{64} << 20;

  /// Beyond budgetBytes the oldest steps go; the newest step stays even when alone it is larger.
  explicit UndoHistory(std::size_t budgetBytes = kDefaultBudget);

  /// Closes the open step (the window calls it after each command). typing: the step was typing
  /// in one row's text; it joins the previous step when that was typing in the same row's text
  /// too. Any other EndStep, an undo, a redo or a save ends such a run; a typing EndStep with
  /// nothing changed since the last one leaves it going.
  void EndStep(bool typing = false);
  /// Closes the open step, and lets the next changes join the newest step instead of opening one
  /// of their own: what a save does to the rows (their numbers) belongs to the change it saved.
  void ContinueNewestStep();
  /// The open step switches the timing mode from before to after.
  void NoteMode(std::optional<TimingMode> before, std::optional<TimingMode> after);

  /// Takes back the newest step (closing an open one first), in one BulkChange. The table's
  /// journal must be this history: it records the way back as the step to redo.
  UndoResult Undo(SubtitleTable& table);
  UndoResult Redo(SubtitleTable& table);
  bool CanUndo() const;
  bool CanRedo() const { return !redo_.empty(); }

  /// A load or a new subtitle: no steps, and the table as it is counts as saved.
  void Clear();
  void MarkSaved();
  /// No state of the history is the saved one: the table holds work that no file has.
  void ForgetSavedState();
  /// The table is as at the last save or load (also after undoing back to it).
  bool AtSavedState() const { return !open_ && savedState_ == State(); }

  /// Called when a change opens a new step, so that what shows the unsaved state follows the
  /// table at once, not only when the command ends.
  void OnStepOpened(std::function<void()> opened) { stepOpened_ = std::move(opened); }

  std::size_t Bytes() const { return bytes_; }
  std::size_t UndoSteps() const { return undo_.size(); }

  void BeforeRowChange(std::size_t index, const TableRow& row) override;
  void AfterInsert(std::size_t index) override;
  void BeforeRemove(std::size_t index, const TableRow& row) override;
  void BeforeReplaceAll(const SubtitleTable& table) override;
  void Attached(const SubtitleTable* table) override { table_ = table; }

 private:
  // A row's values; its texts lie one after the other in a block of the step's.
  struct Image {
    std::optional<std::int32_t> sorszam;
    const char* at;
    std::uint32_t kezdes;
    std::uint32_t befejezes;
    std::uint32_t szoveg;
  };
  enum class OpKind : std::uint8_t { Change, Insert, Remove, ReplaceAll };
  // Change and Remove: images[image] is the row; ReplaceAll: the images from image on are the rows.
  struct Op {
    OpKind kind;
    std::size_t index;
    std::size_t image;
  };
  struct Step {
    std::uint64_t state = 0;  // the table's state once the step is done
    std::size_t cursor = 0;   // where the command left the table's cursor
    // Deques and blocks that never move: a pass over every row grows a step by megabytes, and
    // copying it at each growth costs more than the pass itself.
    std::deque<Op> ops;
    std::deque<Image> images;
    std::vector<std::unique_ptr<char[]>> blocks;
    std::size_t blockBytes = 0;
    char* next = nullptr;  // free room of the newest block
    char* end = nullptr;
    bool modeNoted = false;
    std::optional<TimingMode> modeBefore;
    std::optional<TimingMode> modeAfter;
    std::size_t Bytes() const;
  };

  std::uint64_t State() const;
  Step& Open();
  void NewGeneration();
  UndoResult Move(std::deque<Step>& from, std::deque<Step>& to, SubtitleTable& table, bool undo);
  std::size_t AddImage(Step& step, const TableRow& row);
  /// Applies step's ops backwards to the table, recording their reverse as a new step.
  Step Replay(const Step& step, SubtitleTable& table, std::size_t& row);
  void Trim();

  std::size_t budget_;
  const SubtitleTable* table_ = nullptr;  // the table whose journal this is
  std::deque<Step> undo_;
  std::deque<Step> redo_;
  Step step_;  // the open step, or the reverse of a replayed one
  bool open_ = false;
  bool replaying_ = false;
  std::function<void()> stepOpened_;
  std::optional<std::size_t> typingRow_;  // the newest step was typing in this row
  std::uint64_t lastState_ = 0;           // the newest state given out
  std::uint64_t baseState_;               // the state below the oldest undo step
  std::uint64_t savedState_;
  std::size_t bytes_ = 0;  // of every kept step
  // Rows whose image the open step holds since its last insert or remove: seen_[i] == generation_.
  std::vector<std::uint32_t> seen_;
  std::uint32_t generation_ = 0;
};

}  // namespace lumora
