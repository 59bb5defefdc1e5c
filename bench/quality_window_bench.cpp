// The editor with a 100,000-entry SRT and its quality check: a keystroke in the row's text with
// the check off and on (the grid and the "Hibák" list painted after it), turning the check on,
// and a fix of most rows written and taken back.
#include <benchmark/benchmark.h>
#include <QAction>
#include <QCheckBox>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include "app/lumora_app.h"
#include "bench/window_bench_support.h"
#include "editor/editor_window.h"
#include "quality/quality_fixes.h"
#include "ui/app_context.h"

namespace lumora::bench {
namespace {

constexpr std::size_t kRows = 100'000;

const std::filesystem::path& BigSrt() {
  static const std::filesystem::path path = WriteBigSrt("lumora-quality-window-bench");
  return path;
}

// The program with the file in its editor, the current row near the end of the table, where a
// list line takes the most steps to find.
struct Program {
  ShowOnlyModal modal;
  FixedScreen screen;
  NoClock clock;
  AppContext context{modal, screen, clock};
  LumoraApp app{context, {}};
  EditorWindow& editor = *app.AllWindows().editor;
  QCheckBox* check = editor.findChild<QCheckBox*>("CbMinoseg");
  QTextEdit* text = editor.findChild<QTextEdit*>("szoveg");

  Program() {
    editor.Show();
    editor.OpenFile(BigSrt().string());
    // A row near the end, chosen as a user does: a click on it in the grid.
    auto* grid = editor.findChild<QTableView*>("racs");
    const QModelIndex row = grid->model()->index(kRows - 10, 1);
    grid->scrollTo(row);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(row).center());
    QCoreApplication::processEvents();
  }
};

// One letter typed and taken back, each a key press and release in the row's text, until the
// window has painted what changed.
void BM_Keystroke(benchmark::State& state) {
  Program program;
  if (state.range(0) == 1) program.check->click();
  program.text->setFocus();
  program.text->moveCursor(QTextCursor::End);
  for (auto _ : state) {
    QTest::keyClick(program.text, Qt::Key_X);
    QCoreApplication::processEvents();
    QTest::keyClick(program.text, Qt::Key_Backspace);
    QCoreApplication::processEvents();
  }
  state.SetItemsProcessed(2 * state.iterations());
  state.counters["findings"] = static_cast<double>(program.editor.Quality().Report().Count());
}

// "Minőség" on: every row checked, the list filled and shown, the grid marked; then off.
void BM_CheckOnAndOff(benchmark::State& state) {
  Program program;
  for (auto _ : state) {
    program.check->click();
    QCoreApplication::processEvents();
    program.check->click();
    QCoreApplication::processEvents();
  }
}

// "Rövid sorok nyújtása" with a shortest duration of 5 s, which most generated rows are below,
// written as one step and checked again, then taken back, with the check on.
void BM_ShortRowFixAndUndo(benchmark::State& state) {
  Program program;
  program.check->click();
  QualitySettings longer;
  longer.minDuration = 5'000;
  program.editor.Quality().SetSettings(longer);
  QAction* undo = program.editor.findChild<QAction*>("Visszavonas");
  std::size_t changed = 0;
  for (auto _ : state) {
    const QualityWatch& watch = program.editor.Quality();
    const std::vector<EndValueChange> changes = PlanShortRowFix(watch.Table(), watch.Rules());
    changed = changes.size();
    program.editor.ApplyEndValues(changes);
    QCoreApplication::processEvents();
    undo->trigger();
    QCoreApplication::processEvents();
  }
  state.counters["rows_changed"] = static_cast<double>(changed);
}

BENCHMARK(BM_Keystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_CheckOnAndOff)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_ShortRowFixAndUndo)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
}  // namespace lumora::bench

int main(int argc, char** argv) {
  return lumora::bench::RunWindowBenchmarks(argc, argv, "lumora-quality-window-bench");
}
