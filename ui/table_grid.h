#pragma once
// The grid of one SubtitleTable, as both work windows show it: the grid's current row follows
// the table's cursor and a row the user picks moves the cursor. Detached, the grid shows an
// empty model with the same column titles, so a bulk pass over the table repaints nothing.
#include <QTableView>

#include "subtitle/subtitle_table.h"
#include "ui/subtitle_table_model.h"

class QStandardItemModel;

namespace lumora {

class TableGrid : public QTableView {
  Q_OBJECT

 public:
  TableGrid(SubtitleTable& table, QWidget* parent);

  SubtitleTableModel& Model() const { return *model_; }
  /// Fixed row heights keep the grid instant for 100,000 rows.
  void SetRowMetrics(int rowHeight, int headerWidth);

  /// Shows the empty model; the table's changes reach the grid again at Attach.
  void Detach();
  /// Shows the table as it is now, on its current row.
  void Attach();
  /// Selects the table's current row and scrolls it into sight; the column stays where the
  /// user put it, so typing then goes to that column's field.
  void SelectCurrentRow();
  /// The marks of rows [first, last) changed: their cells and headers are painted again.
  void RepaintMarks(std::size_t first, std::size_t last);

 private:
  void Show(QAbstractItemModel* model);
  void CurrentRowChanged(const QModelIndex& current);

  SubtitleTable& table_;
  SubtitleTableModel* model_;
  QStandardItemModel* emptyModel_;
  // The grid follows the table's cursor: the row change that causes is not the user's.
  bool followingTable_ = false;
};

}  // namespace lumora
