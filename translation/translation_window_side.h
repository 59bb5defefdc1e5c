#pragma once
// Inside the translation window: one side's table and controls, shared by the window's files.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "quality/quality_target.h"
#include "quality/quality_watch.h"
#include "quality/row_marks.h"
#include "subtitle/subtitle_table.h"
#include "subtitle/text_encoding.h"
#include "subtitle/undo_history.h"
#include "translation/translation_entries.h"
#include "translation/translation_window.h"
#include "ui/list_toggle.h"
#include "ui/qt_text.h"
#include "ui/subtitle_table_model.h"
#include "ui/table_grid.h"

namespace lumora {

/// One side's table and controls; side F's controls are the twins of side E's.
struct TranslationWindow::SideView {
  SubtitleTable table{TableShape::Translation()};
  // The quality check judges the side's entries, a subtitle a row.
  TranslationEntries entries{table};
  QualityWatch quality{entries.Table()};
  UndoHistory history;
  TextEncoding encoding = TextEncoding::Windows1250;
  // How the read found the encoding, in the words of the encoding label's "Kódolás alapja".
  std::string encodingBasis;
  // The read put U+FFFD in place of bytes the chosen encoding does not allow: a save asks first.
  bool readReplaced = false;
  QLineEdit* name = nullptr;
  QLabel* encodingLabel = nullptr;  // the encoding of the side's file, beside its name
  QMenu* reopenMenu = nullptr;      // "… újranyitása kódolással…"
  QMenu* saveInMenu = nullptr;      // "… mentése kódolással…"
  QPushButton* open = nullptr;
  QPushButton* save = nullptr;
  QPushButton* lineBreak = nullptr;
  QPushButton* insert = nullptr;
  QPushButton* remove = nullptr;
  QPushButton* check = nullptr;
  ListToggle<QPushButton>* qualityButton = nullptr;  // "Hibák": down while the side's list is shown
  QLineEdit* search = nullptr;
  QPushButton* searchButton = nullptr;
  QProgressBar* gauge = nullptr;
  QPushButton* first = nullptr;
  QPushButton* last = nullptr;
  TableGrid* grid = nullptr;
  QLineEdit* start = nullptr;
  QLineEdit* end = nullptr;
  QLineEdit* text = nullptr;
  QLineEdit* mode = nullptr;  // hidden: shows the side's timing mode as its word
  QMenu* popup = nullptr;
  QAction* italic = nullptr;
  QAction* bold = nullptr;
  QAction* underline = nullptr;
  QAction* stripAll = nullptr;
  QAction* insertBefore = nullptr;
  QAction* insertAfter = nullptr;
  QAction* cut = nullptr;
  QAction* copy = nullptr;
  QAction* paste = nullptr;
  QMenu* insertMenu = nullptr;
  std::unique_ptr<SideObserver> observer;
  std::unique_ptr<SideQuality> qualityTarget;
  // The side's file; empty for a translation not yet saved. Its name field shows it.
  std::string path;
  // A file (or recovered work) is on the side: it can be saved and its rows pasted into.
  bool loaded = false;
  // The rows read when the side's file was read only in part: a save over it asks first.
  std::optional<std::size_t> partialRows;
  // How the side's values count time; none before a load that recognised them.
  std::optional<TimingMode> timing;

  /// Changed since its last load or save (undoing back to it counts as unchanged), or recovered
  /// work that no file holds: leaving or replacing the side asks first.
  bool Unsaved() const { return table.IsOpen() && !history.AtSavedState(); }
  /// Whether the control is one of the side's own: its keys act on this side.
  bool Holds(const QWidget* control) const {
    for (const QWidget* own :
         std::initializer_list<const QWidget*>{name, open, save, lineBreak, insert, remove, check, search, searchButton,
                                               first, last, grid, start, end, text}) {
      if (control == own) return true;
    }
    return false;
  }
  /// The pop-up items that a load enables or disables together.
  std::array<QAction*, 6> LoadItems() const { return {italic, bold, underline, insertBefore, insertAfter, stripAll}; }
  /// A successful load: the side's commands are on and its table is on its first row.
  void EnableLoaded() {
    loaded = true;
    save->setEnabled(true);
    table.First();
    if (!table.IsEmpty()) {
      for (QAction* item : {italic, bold, underline, insertBefore, insertAfter, stripAll, cut, copy}) {
        item->setEnabled(true);
      }
    }
    for (QWidget* w : std::initializer_list<QWidget*>{insert, remove, check, qualityButton, search, searchButton}) {
      w->setEnabled(true);
    }
    first->show();
    last->show();
  }
  /// The side's timing mode, with the hidden field that names it and the line break of Frame texts.
  void SetTiming(std::optional<TimingMode> mode) {
    timing = mode;
    // The translation window has no frame rate: a Frame-mode side's durations go unjudged.
    entries.SetMode(mode.value_or(TimingMode::Time));
    quality.SetTiming(mode.value_or(TimingMode::Time), FrameRate{0, 1});
    this->mode->setText(mode ? ToQt(TimingModeText(*mode)) : QString());
    lineBreak->setVisible(mode == TimingMode::Frame);
  }
  void SetPath(std::string file) {
    path = std::move(file);
    name->setText(ToQt(path));
  }
  void ShowEditRow(bool shown) const {
    for (QLineEdit* field : {start, end, text}) field->setVisible(shown);
  }
};

/// What a side's "Hibák" window asks of the window; it also paints the side's marks again when
/// the findings change.
class TranslationWindow::SideQuality : public QualityTarget, public QualityListener {
 public:
  SideQuality(TranslationWindow& window, Side side) : window_(window), side_(side) {}
  QualityWatch& Quality() override { return window_.View(side_).quality; }
  void StartCheck(const QualitySettings& settings) override {
    SideView& s = window_.View(side_);
    s.entries.Start(s.timing.value_or(TimingMode::Time));
    s.quality.SetSettings(settings);
    s.quality.Start();
  }
  void StopCheck() override {
    SideView& s = window_.View(side_);
    s.quality.Stop();
    s.entries.Stop();
  }
  std::size_t GridRowOf(std::size_t checkedRow) const override {
    return window_.View(side_).entries.FirstRowOf(checkedRow);
  }
  void GoToRow(std::size_t row) override { window_.GoToRow(side_, row); }
  void ApplyEndValues(std::span<const EndValueChange> changes) override { window_.ApplyEndValues(side_, changes); }
  /// The other side's grid: the side being checked, its grid and its edit row stay in sight.
  QRect SpareArea() const override {
    const QWidget* grid = window_.View(Other(side_)).grid;
    return {grid->mapToGlobal(QPoint(0, 0)), grid->size()};
  }
  void FindingsChanged(const FindingsChange& change) override {
    SideView& s = window_.View(side_);
    const RowSpan changed = marks.Update(s.quality.Report(), change, s.entries.Table().RecordCount());
    if (changed.Empty()) return;
    // The side's rows from the first changed entry's to the end of the last changed one.
    const std::size_t entries = s.entries.Table().RecordCount();
    const auto firstRow = [&](std::size_t entry) {
      return entry < entries ? s.entries.FirstRowOf(entry) : s.table.RecordCount();
    };
    s.grid->RepaintMarks(firstRow(changed.first), firstRow(changed.last));
  }
  /// The marks of the side's entries.
  RowMarks marks;

 private:
  TranslationWindow& window_;
  Side side_;
};

/// Keeps a side's edit row on its table's current row.
class TranslationWindow::SideObserver : public TableObserver {
 public:
  SideObserver(TranslationWindow& window, Side side) : window_(window), side_(side) {}
  void CurrentRowMoved() override { window_.RefreshEditRow(side_); }
  void CurrentRowValuesChanged() override { window_.RefreshEditRow(side_); }
  void TableReset() override { window_.RefreshEditRow(side_); }

 private:
  TranslationWindow& window_;
  Side side_;
};

}  // namespace lumora
