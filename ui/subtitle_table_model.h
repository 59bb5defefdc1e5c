#pragma once
// The grid's view of a SubtitleTable. While the grid is detached the model stays silent, so a
// bulk pass over 100,000 rows sends no signal per row; attaching resets it once.
#include <QAbstractTableModel>
#include <QColor>
#include <functional>

#include "subtitle/row_display.h"
#include "subtitle/subtitle_table.h"

namespace lumora {

class SubtitleTableModel : public QAbstractTableModel, private TableObserver {
  Q_OBJECT

 public:
  SubtitleTableModel(SubtitleTable& table, QObject* parent);
  ~SubtitleTableModel() override;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  /// The background colour rule of a row (the window's colouring options).
  void SetRowColouring(std::function<RowColour(const TableRow&)> colouring) { colouring_ = std::move(colouring); }
  /// A mark of a row by its 0-based place (the quality check's): its colour, an invalid one for
  /// none. It shows in the row's header, and as the row's background where the colouring leaves
  /// the row plain, so the colouring keeps its colours.
  void SetRowMark(std::function<QColor(std::size_t row)> mark) { mark_ = std::move(mark); }
  /// The marks of rows [first, last) changed: the view paints their rows again. The header's
  /// marks are the view's to repaint (a header told of changed header data lays out every row
  /// again, a keystroke's cost many times over).
  void MarksChanged(std::size_t first, std::size_t last);

  /// Detached: no signals until Attach, which resets the model to the table as it is then.
  void Detach() { attached_ = false; }
  void Attach();
  bool IsAttached() const { return attached_; }
  /// Rows are being inserted or removed: a current row the view reports meanwhile is its own
  /// guess from the old rows, not the user's choice.
  bool IsChangingRows() const { return changingRows_; }

 signals:
  /// The table's cursor moved to this 0-based row.
  void CursorMoved(int row);

 private:
  int FirstColumn() const;
  QColor MarkOf(int row) const;
  void CurrentRowMoved() override;
  void CurrentRowValuesChanged() override;
  void RowValuesChanged(std::size_t index) override;
  void RowAboutToBeInserted(std::size_t index) override;
  void RowInserted(std::size_t index) override;
  void RowAboutToBeRemoved(std::size_t index) override;
  void RowRemoved(std::size_t index) override;
  void TableAboutToBeReset() override;
  void TableReset() override;

  SubtitleTable& table_;
  std::function<RowColour(const TableRow&)> colouring_;
  std::function<QColor(std::size_t)> mark_;
  bool attached_ = true;
  bool changingRows_ = false;
  int indicatorRow_ = -1;
};

}  // namespace lumora
