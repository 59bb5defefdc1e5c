/*
 * Presents a SubtitleTable's rows to Qt views. The model registers as the table's observer when
 * built and unregisters when destroyed, and it turns each table notice into Qt's row, reset and
 * dataChanged signals, but only while attached. Model columns are shifted by FirstColumn, so a
 * table without row numbers starts at kKezdes. A row's background comes from the colouring rule
 * first, and the mark fills only rows the rule leaves plain. The vertical header shows the mark
 * and an arrow on indicatorRow_, the table's cursor row.
 */
#include "ui/subtitle_table_model.h"

#include <QColor>
#include <algorithm>

#include "ui/qt_text.h"

namespace lumora {

namespace {
// The order matches kTitles in headerData; kColumnCount is the full count, before FirstColumn
// removes kSorszam.
enum Column { kSorszam, kKezdes, kBefejezes, kSzoveg, kColumnCount };
}

SubtitleTableModel::SubtitleTableModel(SubtitleTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {
  table_.AddObserver(this);
}

SubtitleTableModel::~SubtitleTableModel() { table_.RemoveObserver(this); }

int SubtitleTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.RecordCount());
}

// A table without row numbers (the translation's) has no "Sorszám" column.
int SubtitleTableModel::FirstColumn() const { return table_.Shape().hasSorszam ? kSorszam : kKezdes; }

int SubtitleTableModel::columnCount(const QModelIndex& parent) const {
  // Example: without Sorszam, FirstColumn is kKezdes (1), so the model has 4 - 1 = 3 columns.
  return parent.isValid() ? 0 : kColumnCount - FirstColumn();
}

QVariant SubtitleTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || static_cast<std::size_t>(index.row()) >= table_.RecordCount()) return {};
  const TableRow& row = table_.At(static_cast<std::size_t>(index.row()));
  if (role == Qt::DisplayRole) {
    // Model column plus FirstColumn gives the Column; column 0 of a table without Sorszam is
    // kKezdes.
    switch (index.column() + FirstColumn()) {
      case kSorszam: return row.Sorszam ? QVariant(*row.Sorszam) : QVariant(QString());
      case kKezdes: return ToQt(row.Kezdes);
      case kBefejezes: return ToQt(row.Befejezes);
      case kSzoveg: return ToQt(row.Szoveg);
    }
  }
  if (role == Qt::BackgroundRole) {
    // Red or green from the colouring wins; only a Normal row falls through to the mark.
    switch (colouring_ ? colouring_(row) : RowColour::Normal) {
      case RowColour::Red: return QColor(Qt::red);
      case RowColour::Green: return QColor(Qt::green);
      case RowColour::Normal: break;
    }
    if (const QColor mark = MarkOf(index.row()); mark.isValid()) return mark;
  }
  return {};
}

QColor SubtitleTableModel::MarkOf(int row) const { return mark_ ? mark_(static_cast<std::size_t>(row)) : QColor(); }

void SubtitleTableModel::MarksChanged(std::size_t first, std::size_t last) {
  // Clamping to the table's size lets callers pass a wide span; an empty span, or a detached
  // model, sends nothing.
  last = std::min(last, table_.RecordCount());
  if (!attached_ || first >= last) return;
  const int from = static_cast<int>(first);
  const int to = static_cast<int>(last) - 1;
  emit dataChanged(index(from, 0), index(to, columnCount() - 1), {Qt::BackgroundRole});
}

QVariant SubtitleTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::BackgroundRole && orientation == Qt::Vertical && section >= 0 && section < rowCount()) {
    if (const QColor mark = MarkOf(section); mark.isValid()) return mark;
  }
  if (role != Qt::DisplayRole) return {};
  // Only the cursor's row gets text, the arrow; every other row header is blank.
  if (orientation == Qt::Vertical) return section == indicatorRow_ ? QStringLiteral("▶") : QString();
  static const char* const kTitles[kColumnCount] = {"Sorszám", "Kezdés", "Befejezés", "Szöveg"};
  const int column = section + FirstColumn();
  return column >= 0 && column < kColumnCount ? QString::fromUtf8(kTitles[column]) : QVariant();
}

void SubtitleTableModel::Attach() {
  attached_ = true;
  beginResetModel();
  // The cursor is read again inside the reset, so the view sees the arrow row together with the
  // new rows; an empty table has none (-1).
  indicatorRow_ = table_.IsEmpty() ? -1 : static_cast<int>(table_.CurrentIndex());
  endResetModel();
}

void SubtitleTableModel::CurrentRowMoved() {
  if (!attached_) return;
  const int previous = indicatorRow_;
  indicatorRow_ = table_.IsEmpty() ? -1 : static_cast<int>(table_.CurrentIndex());
  // The old arrow row is repainted only if it still exists, since rows may have gone since it was
  // set.
  if (previous >= 0 && previous < rowCount()) emit headerDataChanged(Qt::Vertical, previous, previous);
  if (indicatorRow_ >= 0) emit headerDataChanged(Qt::Vertical, indicatorRow_, indicatorRow_);
  emit CursorMoved(indicatorRow_);
}

void SubtitleTableModel::CurrentRowValuesChanged() {
  if (!attached_ || table_.IsEmpty()) return;
  const int row = static_cast<int>(table_.CurrentIndex());
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void SubtitleTableModel::RowValuesChanged(std::size_t i) {
  if (!attached_) return;
  const int row = static_cast<int>(i);
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void SubtitleTableModel::RowAboutToBeInserted(std::size_t i) {
  if (!attached_) return;
  // changingRows_ spans the insert, so TableGrid ignores the current row that the view reports in
  // the meantime.
  changingRows_ = true;
  beginInsertRows({}, static_cast<int>(i), static_cast<int>(i));
}

void SubtitleTableModel::RowInserted(std::size_t) {
  if (!attached_) return;
  endInsertRows();
  changingRows_ = false;
}

void SubtitleTableModel::RowAboutToBeRemoved(std::size_t i) {
  if (!attached_) return;
  changingRows_ = true;
  beginRemoveRows({}, static_cast<int>(i), static_cast<int>(i));
}

void SubtitleTableModel::RowRemoved(std::size_t) {
  if (!attached_) return;
  endRemoveRows();
  changingRows_ = false;
}

void SubtitleTableModel::TableAboutToBeReset() {
  if (attached_) beginResetModel();
}

void SubtitleTableModel::TableReset() {
  if (!attached_) return;
  // A reset clears the arrow until the next cursor move sets it again.
  indicatorRow_ = -1;
  endResetModel();
}

}  // namespace lumora
