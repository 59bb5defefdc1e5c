/*
 * Tests how UndoHistory records a SubtitleTable's changes as steps and plays them back once it is
 * attached as the table's journal. Changes gather in an open step until EndStep closes it. Undo
 * and Redo restore the rows and the cursor. Each returns an UndoResult telling whether there was a
 * step, where the cursor went, and which timing mode to restore. The tests also cover merging
 * typed text into one step, the saved-state mark, dropping redo steps on a new change, and the
 * byte budget that trims the oldest steps.
 */
#include "subtitle/undo_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/row_operations.h"
#include "timing/time_shift.h"

namespace lumora {
namespace {

// These are the rows every fixture loads, and every full undo is compared against them.
std::vector<SubtitleRow> FourRows() {
  return {{1, "00:00:01,000", "00:00:02,000", "első"},
          {2, "00:00:03,000", "00:00:04,000", "második|sor"},
          {3, "00:00:05,000", "00:00:06,000", "harmadik"},
          {4, "00:00:07,000", "00:00:08,000", "negyedik"}};
}

// A table of four rows with a fresh history attached, as after a load.
struct Fixture {
  // The journal is attached only after the rows are loaded, and the history is then cleared. This
  // keeps the load out of the undo steps and makes the start the saved state, as AtSavedState
  // confirms at the top of saved_state_is_reached_again_only_by_undo_and_redo.
  explicit Fixture(std::size_t budget = UndoHistory::kDefaultBudget) : history(budget) {
    table.Create();
    table.ReplaceRows(FourRows());
    table.SetJournal(&history);
    history.Clear();
  }
  // Records one text change and closes it as a step of its own.
  void Edit(std::size_t row, const std::string& text) {
    table.SetSzovegAt(row, text);
    history.EndStep();
  }
  SubtitleTable table;
  UndoHistory history;
};

struct StepCase {
  const char* name;
  std::function<void(SubtitleTable&)> change;
  std::size_t cursorRow;  // where the change left the cursor, which an undo puts it back to
};

// Each kind of change runs on a fresh fixture. One Undo must give back the four loaded rows and
// put the cursor at cursorRow. A Redo must give back the changed rows and cursor, and undoing the
// redone step must restore the load again.
TEST(UndoHistory, each_kind_of_step_undoes_and_redoes_exactly) {
  const std::vector<StepCase> cases = {
      {"value edit of the current row",
       [](SubtitleTable& t) {
         // SetRecNo counts from 1, so record 2 is index 1, the cursorRow this case expects.
         t.SetRecNo(2);
         t.SetKezdes("00:00:02,500");
         t.Post();
       },
       1},
      {"text edit by index, the cursor left alone", [](SubtitleTable& t) { t.SetSzovegAt(2, "új|szöveg"); }, 0},
      {"every value of a row, some twice",
       [](SubtitleTable& t) {
         t.SetKezdesAt(0, "1");
         // A value set twice in one step must be undone to the loaded value, not to the first new
         // one.
         t.SetKezdesAt(0, "2");
         t.SetBefejezesAt(0, "a long value beyond sixteen");
         t.SetSorszamAt(0, std::nullopt);
         t.SetSzovegAt(0, "");
       },
       0},
      {"insert with values",
       [](SubtitleTable& t) {
         // Inserting at record 2 leaves the cursor on index 1.
         t.SetRecNo(2);
         t.Insert();
         t.SetSzoveg("beszúrt");
       },
       1},
      {"delete", [](SubtitleTable& t) { t.SetRecNo(3), t.Delete(); }, 2},
      {"delete of every row",
       [](SubtitleTable& t) {
         while (!t.IsEmpty()) t.Delete();
       },
       0},
      {"append", [](SubtitleTable& t) { t.Append(), t.SetKezdes("00:00:09,000"); }, 3},
      {"append of a whole row, the cursor left alone",
       [](SubtitleTable& t) {
         // AppendRow adds the row without moving the cursor, so an undo puts it back at 0.
         t.AppendRow({5, "9", "10", "ötödik"});
       },
       0},
      {"renumbering in a bulk change",
       [](SubtitleTable& t) {
         // Every renumbered row is set while one BulkChange is alive, and the result must still be
         // a single step.
         SubtitleTable::BulkChange bulk(t);
         for (std::size_t i = 0; i < t.RecordCount(); ++i) t.SetSorszamAt(i, static_cast<int>(10 * i));
       },
       0},
      {"shift of all rows", [](SubtitleTable& t) { ShiftAllRows(t, TimingMode::Time, "00:00:01,500", ShiftSign::Add); },
       0},
      {"edits around a delete and an insert",
       [](SubtitleTable& t) {
         // The indexes used here shift with the delete and the insert in between. One undo must
         // still restore all four loaded rows.
         t.SetSzovegAt(1, "egy");
         t.SetRecNo(1), t.Delete();
         t.SetSzovegAt(0, "kettő");
         t.SetRecNo(2), t.Insert();
         t.SetSzovegAt(1, "három");
         t.SetSzovegAt(2, "négy");
       },
       1},
      {"replacement of every row",
       [](SubtitleTable& t) {
         t.ReplaceRows({{7, "1", "2", "más"}});
       },
       0},
      {"emptying after an edit",
       [](SubtitleTable& t) {
         // The cursor stands on record 4 (index 3) before the table is emptied, but cursorRow is
         // 0.
         t.SetRecNo(4);
         t.SetSzovegAt(3, "előtte");
         t.Empty();
       },
       0},
      {"rows taken from another table",
       [](SubtitleTable& t) {
         // other never gets a journal, so filling it records nothing in f.history; only TakeRowsOf
         // is recorded.
         SubtitleTable other;
         other.ReplaceRows({{1, "5", "6", "másik"}, {2, "7", "8", "tábla"}});
         t.TakeRowsOf(std::move(other));
       },
       0},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    c.change(f.table);
    // EndStep closes the change as one step before the snapshots are taken.
    f.history.EndStep();
    const std::vector<SubtitleRow> after = f.table.CopyRows();
    const std::size_t cursorAfter = f.table.CurrentIndex();
    // A change that left the loaded rows as they were would let the undo checks pass without
    // testing anything.
    ASSERT_NE(after, FourRows());

    const UndoResult undone = f.history.Undo(f.table);
    EXPECT_TRUE(undone.done);
    EXPECT_EQ(f.table.CopyRows(), FourRows());
    EXPECT_EQ(undone.row, c.cursorRow);
    EXPECT_EQ(f.table.CurrentIndex(), c.cursorRow);
    // None of these changes noted a timing mode, so the undo reports no switch.
    EXPECT_FALSE(undone.modeSwitched);
    // Each change is exactly one step, so after one undo nothing is left to undo.
    EXPECT_FALSE(f.history.CanUndo());

    EXPECT_TRUE(f.history.Redo(f.table).done);
    EXPECT_EQ(f.table.CopyRows(), after);
    EXPECT_EQ(f.table.CurrentIndex(), cursorAfter);
    EXPECT_FALSE(f.history.CanRedo());
    // The step made by a redo is undone as the first one was.
    f.history.Undo(f.table);
    EXPECT_EQ(f.table.CopyRows(), FourRows());
  }
}

// Three steps are undone one by one, and the rows are recorded before each undo. states[0] holds
// the rows after all three steps, so the first redo must give states[2], the rows after the first
// step.
TEST(UndoHistory, steps_go_back_and_forth_in_order) {
  Fixture f;
  f.Edit(0, "a");
  f.table.SetRecNo(2), f.table.Delete();
  f.history.EndStep();
  f.Edit(0, "b");
  std::vector<std::vector<SubtitleRow>> states;
  for (int i = 0; i < 3; ++i) {
    states.push_back(f.table.CopyRows());
    f.history.Undo(f.table);
  }
  EXPECT_EQ(f.table.CopyRows(), FourRows());
  // Past the oldest step, Undo reports done as false.
  EXPECT_FALSE(f.history.Undo(f.table).done);
  for (int i = 2; i >= 0; --i) {
    f.history.Redo(f.table);
    EXPECT_EQ(f.table.CopyRows(), states[i]);
  }
  EXPECT_FALSE(f.history.Redo(f.table).done);
}

// The change is never closed by EndStep, yet it can still be undone, because Undo closes the open
// step first.
TEST(UndoHistory, an_undo_closes_the_open_step_first) {
  Fixture f;
  f.table.SetSzovegAt(1, "nyitott");
  EXPECT_TRUE(f.history.CanUndo());
  f.history.Undo(f.table);
  EXPECT_EQ(f.table.CopyRows(), FourRows());
}

// Undoing the ReplaceRows({}) that emptied the table brings back four rows through one TableReset,
// with no RowInserted calls.
TEST(UndoHistory, an_undo_tells_the_observers_one_reset) {
  struct Resets : TableObserver {
    int resets = 0;
    int inserts = 0;
    void TableReset() override { ++resets; }
    void RowInserted(std::size_t) override { ++inserts; }
  } observer;
  Fixture f;
  f.table.ReplaceRows({});
  f.history.EndStep();
  f.table.AddObserver(&observer);
  f.history.Undo(f.table);
  EXPECT_EQ(observer.resets, 1);
  EXPECT_EQ(observer.inserts, 0);
}

// NoteMode(before, after) records a timing mode switch with the step. Undo gives back the first
// note's before mode, Frame, and Redo gives the last note's after mode, here no mode at all.
TEST(UndoHistory, the_mode_switch_is_given_back_to_restore) {
  Fixture f;
  f.history.NoteMode(TimingMode::Frame, TimingMode::Time);
  f.table.SetKezdesAt(0, "00:00:00,040");
  f.history.NoteMode(TimingMode::Time, std::nullopt);  // a second note keeps the first "before"
  f.history.EndStep();
  // The mode a step gives back to restore; nothing when it switched none.
  const auto switchedTo = [](const UndoResult& result) -> std::optional<std::optional<TimingMode>> {
    if (!result.modeSwitched) return std::nullopt;
    return std::optional<std::optional<TimingMode>>(std::in_place, result.mode);
  };
  // An empty outer optional means no switch was made. An engaged outer optional holding nullopt
  // means a switch to no mode, which is what the redo gives.
  EXPECT_EQ(switchedTo(f.history.Undo(f.table)), std::optional(std::optional(TimingMode::Frame)));
  EXPECT_EQ(switchedTo(f.history.Redo(f.table)), std::optional<std::optional<TimingMode>>(std::in_place, std::nullopt));
  EXPECT_EQ(switchedTo(f.history.Undo(f.table)), std::optional(std::optional(TimingMode::Frame)));
}

// Three typed texts in row 1 ("g", "gé", "gép") are each closed with EndStep(true), and the step
// count shows which events in between break the merge. Every case must still undo back to the
// loaded rows.
TEST(UndoHistory, typing_in_one_row_is_one_step_until_it_is_broken) {
  struct Case {
    const char* name;
    std::function<void(Fixture&)> between;  // runs between two typing steps in row 1
    std::size_t steps;
  };
  // Typing in row 2, or a value edit, becomes a step of its own between the two typing runs, so
  // the count is 3. A plain EndStep or a save only splits the run, so the count is 2.
  const std::vector<Case> cases = {
      {"nothing", [](Fixture&) {}, 1},
      {"a typing key that changed nothing yet", [](Fixture& f) { f.history.EndStep(true); }, 1},
      {"the cursor leaves the row", [](Fixture& f) { f.history.EndStep(); }, 2},
      {"typing in another row",
       [](Fixture& f) {
         f.table.SetSzovegAt(2, "más");
         f.history.EndStep(true);
       },
       3},
      {"a value edit of the row",
       [](Fixture& f) {
         f.table.SetKezdesAt(1, "7");
         f.history.EndStep();
       },
       3},
      {"a save", [](Fixture& f) { f.history.MarkSaved(); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.table.SetSzovegAt(1, "g");
    // EndStep(true) closes a typing step, which the next typing step in the same row may extend.
    f.history.EndStep(true);
    f.table.SetSzovegAt(1, "gé");
    f.history.EndStep(true);
    c.between(f);
    f.table.SetSzovegAt(1, "gép");
    f.history.EndStep(true);
    EXPECT_EQ(f.history.UndoSteps(), c.steps);
    while (f.history.CanUndo()) f.history.Undo(f.table);
    EXPECT_EQ(f.table.CopyRows(), FourRows());
  }
}

// The saved mark belongs to one point of the history. Undo or redo can reach it from either side,
// but once a new change replaces the steps leading back to it, it is lost.
TEST(UndoHistory, saved_state_is_reached_again_only_by_undo_and_redo) {
  Fixture f;
  EXPECT_TRUE(f.history.AtSavedState());
  f.table.SetSzovegAt(0, "nyitott");
  // An open change that EndStep has not yet closed already leaves the saved state.
  EXPECT_FALSE(f.history.AtSavedState());
  f.history.EndStep();
  f.history.MarkSaved();
  EXPECT_TRUE(f.history.AtSavedState());
  f.Edit(1, "b");
  EXPECT_FALSE(f.history.AtSavedState());
  f.history.Undo(f.table);
  EXPECT_TRUE(f.history.AtSavedState());
  f.history.Undo(f.table);
  EXPECT_FALSE(f.history.AtSavedState());
  f.history.Redo(f.table);
  EXPECT_TRUE(f.history.AtSavedState());
  f.history.Redo(f.table);
  EXPECT_FALSE(f.history.AtSavedState());

  // Past the save, a new change leaves the saved state behind for good.
  f.history.Undo(f.table);
  f.history.Undo(f.table);
  f.Edit(2, "c");
  EXPECT_FALSE(f.history.CanRedo());
  f.history.Undo(f.table);
  EXPECT_FALSE(f.history.AtSavedState());

  // Clear drops every step and makes the current rows the saved state.
  f.history.Clear();
  EXPECT_TRUE(f.history.AtSavedState());
  EXPECT_FALSE(f.history.CanUndo());
}

TEST(UndoHistory, a_new_change_clears_the_redo_steps) {
  Fixture f;
  f.Edit(0, "a");
  f.Edit(1, "b");
  f.history.Undo(f.table);
  f.history.Undo(f.table);
  EXPECT_TRUE(f.history.CanRedo());
  f.table.SetSzovegAt(3, "c");
  // The redo steps are dropped as soon as the change is made, before any EndStep.
  EXPECT_FALSE(f.history.CanRedo());
  f.history.Undo(f.table);
  EXPECT_EQ(f.table.CopyRows(), FourRows());
}

// The probe measures the bytes of a history holding one single-edit step. A budget of three and a
// half such steps then keeps three of the five equal edits.
TEST(UndoHistory, the_budget_drops_the_oldest_steps) {
  std::size_t oneStep = 0;
  {
    Fixture probe;
    probe.Edit(0, "x");
    oneStep = probe.history.Bytes();
  }
  // For example, with oneStep = 100 the budget is 350, so of five 100-byte steps only c, d and e
  // fit.
  Fixture f(3 * oneStep + oneStep / 2);
  for (const char* text : {"a", "b", "c", "d", "e"}) f.Edit(0, text);
  EXPECT_EQ(f.history.UndoSteps(), 3u);
  EXPECT_LE(f.history.Bytes(), 3 * oneStep + oneStep / 2);
  while (f.history.CanUndo()) f.history.Undo(f.table);
  std::vector<SubtitleRow> expected = FourRows();
  expected[0].Szoveg = "b";  // the two oldest steps are gone
  EXPECT_EQ(f.table.CopyRows(), expected);
  // Their states are gone too: the oldest state left is not the load's.
  EXPECT_FALSE(f.history.AtSavedState());
}

// A 16-byte budget keeps only the newest step. The earlier edit's step is dropped, and the undo
// below takes back the shift alone.
TEST(UndoHistory, a_step_over_the_budget_is_kept_alone) {
  Fixture f(16);
  f.Edit(0, "a");
  ShiftAllRows(f.table, TimingMode::Time, "00:00:01,000", ShiftSign::Add);
  f.history.EndStep();
  EXPECT_EQ(f.history.UndoSteps(), 1u);
  const std::vector<SubtitleRow> afterShift = f.table.CopyRows();
  f.history.Undo(f.table);
  std::vector<SubtitleRow> expected = FourRows();
  expected[0].Szoveg = "a";
  // The edit's step was dropped, so its "a" stays after the undo.
  EXPECT_EQ(f.table.CopyRows(), expected);
  EXPECT_FALSE(f.history.CanUndo());
  EXPECT_TRUE(f.history.Redo(f.table).done);
  EXPECT_EQ(f.table.CopyRows(), afterShift);
}

TEST(UndoHistory, a_pass_stores_each_row_once) {
  Fixture f;
  // The byte count of an empty closed history is the baseline subtracted below.
  f.history.EndStep();
  const std::size_t empty = f.history.Bytes();
  RenumberRows(f.table);
  ShiftAllRows(f.table, TimingMode::Time, "00:00:01,000", ShiftSign::Add);
  f.history.EndStep();
  Fixture once;
  ShiftAllRows(once.table, TimingMode::Time, "00:00:01,000", ShiftSign::Add);
  once.history.EndStep();
  // The renumbering and the shift fall in one step. Above the baseline, that step must cost the
  // same bytes as a shift alone in a fresh fixture.
  EXPECT_EQ(f.history.Bytes() - empty, once.history.Bytes());
}

}  // namespace
}  // namespace lumora
