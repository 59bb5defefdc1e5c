#include "ui/table_grid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <algorithm>

namespace lumora {

namespace {

// Repaints the header sections of rows [first, last) that are in sight, and only those: a
// section's paint costs many times a cell's.
void RepaintRowHeaders(QTableView& grid, std::size_t first, std::size_t last) {
  QHeaderView& header = *grid.verticalHeader();
  last = std::min(last, static_cast<std::size_t>(header.count()));
  if (first >= last) return;
  // The sections in sight: from the one at the top to the one at the bottom, or the last one.
  const int topShown = header.logicalIndexAt(0);
  const int bottomShown = header.logicalIndexAt(header.viewport()->height() - 1);
  const int from = std::max(static_cast<int>(first), topShown);
  const int to = std::min(static_cast<int>(last) - 1, bottomShown < 0 ? header.count() - 1 : bottomShown);
  if (topShown < 0 || from > to) return;
  const int top = header.sectionViewportPosition(from);
  const int bottom = header.sectionViewportPosition(to) + header.sectionSize(to);
  header.viewport()->update(0, top, header.viewport()->width(), bottom - top);
}

}  // namespace

TableGrid::TableGrid(SubtitleTable& table, QWidget* parent)
    : QTableView(parent), table_(table), model_(new SubtitleTableModel(table, this)) {
  const int columns = model_->columnCount();
  emptyModel_ = new QStandardItemModel(0, columns, this);
  for (int column = 0; column < columns; ++column) {
    emptyModel_->setHeaderData(column, Qt::Horizontal, model_->headerData(column, Qt::Horizontal, Qt::DisplayRole));
  }
  Show(model_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setTabKeyNavigation(false);  // Tab leaves the grid; the arrows move in it
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setContextMenuPolicy(Qt::CustomContextMenu);
  setWordWrap(false);
  horizontalHeader()->setStretchLastSection(true);
  connect(model_, &SubtitleTableModel::CursorMoved, this, [this](int) { SelectCurrentRow(); });
}

void TableGrid::SetRowMetrics(int rowHeight, int headerWidth) {
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(rowHeight);
  verticalHeader()->setFixedWidth(headerWidth);
}

void TableGrid::Show(QAbstractItemModel* model) {
  if (QTableView::model() == model) return;
  // The view makes a new selection model for every model it is given; the old one is ours to free.
  QItemSelectionModel* previous = selectionModel();
  setModel(model);
  delete previous;
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TableGrid::CurrentRowChanged);
}

void TableGrid::Detach() {
  model_->Detach();
  Show(emptyModel_);
}

void TableGrid::Attach() {
  model_->Attach();
  Show(model_);
  SelectCurrentRow();
}

void TableGrid::CurrentRowChanged(const QModelIndex& current) {
  if (followingTable_ || !current.isValid() || model() != model_ || model_->IsChangingRows()) return;
  table_.SetRecNo(static_cast<std::size_t>(current.row()) + 1);
}

void TableGrid::SelectCurrentRow() {
  if (!model_->IsAttached() || model() != model_ || table_.IsEmpty()) return;
  followingTable_ = true;
  const QModelIndex index =
      model_->index(static_cast<int>(table_.CurrentIndex()), std::max(0, currentIndex().column()));
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(index);
  followingTable_ = false;
}

void TableGrid::RepaintMarks(std::size_t first, std::size_t last) {
  model_->MarksChanged(first, last);
  RepaintRowHeaders(*this, first, last);
}

}  // namespace lumora
