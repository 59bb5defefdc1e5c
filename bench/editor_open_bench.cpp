// Opening a 100,000-entry SRT from the open dialog until the editor's grid shows row 1, against
// the core read of the same file alone, in the same run.
#include <benchmark/benchmark.h>
#include <QLineEdit>
#include <QTableView>

#include "app/lumora_app.h"
#include "bench/window_bench_support.h"
#include "editor/editor_window.h"
#include "subtitle/subtitle_reader.h"
#include "ui/app_context.h"
#include "ui/folder_browser.h"
#include "ui/open_dialog.h"

namespace lumora::bench {
namespace {

const std::filesystem::path& BigSrt() {
  static const std::filesystem::path path = WriteBigSrt("lumora-open-bench");
  return path;
}

void BM_CoreRead(benchmark::State& state) {
  for (auto _ : state) {
    SubtitleTable table;
    table.Create();
    benchmark::DoNotOptimize(ReadSubtitleFile(BigSrt().string(), table));
  }
}
BENCHMARK(BM_CoreRead)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_OpenFromDialog(benchmark::State& state) {
  ShowOnlyModal modal;
  FixedScreen screen;
  NoClock clock;
  AppContext context(modal, screen, clock);
  LumoraApp app(context, {});
  EditorWindow& editor = *app.AllWindows().editor;
  OpenDialog& dialog = *app.AllWindows().openDialog;
  QTableView* grid = editor.findChild<QTableView*>("racs");
  QLineEdit* nameField = dialog.findChild<QLineEdit*>("e1");
  editor.Show();
  const QString folder = QString::fromStdString(BigSrt().parent_path().string());
  for (auto _ : state) {
    dialog.ShowBesideFor(OpenTarget::Subtitle, editor);
    dialog.browser->SetDirectory(folder);
    nameField->setText("film.srt");
    dialog.megnyitasClick();  // closes the dialog, which reads the file into the editor
    grid->viewport()->repaint();
    if (grid->model()->rowCount() != 100'000 || grid->currentIndex().row() != 0) {
      state.SkipWithError("the grid does not show the file");
    }
  }
}
BENCHMARK(BM_OpenFromDialog)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
}  // namespace lumora::bench

int main(int argc, char** argv) { return lumora::bench::RunWindowBenchmarks(argc, argv, "lumora-open-bench"); }
