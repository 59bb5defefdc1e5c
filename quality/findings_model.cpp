/*
 * Presents a quality watch's findings as a three-column table model, one line per finding in
 * report order. Show swaps the target and resets the model, and from then on the watch calls
 * FindingsChanged for each change; the model turns it into row removals, row insertions and a
 * dataChanged over the rest, keeping lines_ in step with the report. Each data request looks its
 * finding up afresh through FindingAt, which returns nothing for a line past the report's end or
 * about a row past the table's end.
 */
#include "quality/findings_model.h"

#include "quality/finding_text.h"
#include "quality/quality_target.h"
#include "quality/severity_colours.h"
#include "ui/qt_text.h"

namespace lumora {

FindingsModel::FindingsModel(QObject* parent) : QAbstractTableModel(parent) {}

void FindingsModel::Show(QualityTarget* target) {
  beginResetModel();
  target_ = target;
  // A null target leaves both pointers null, so the list shows no lines.
  watch_ = target_ ? &target_->Quality() : nullptr;
  // lines_ is set between the begin and end of the reset, so views ask rowCount only once it
  // matches the report.
  lines_ = watch_ ? static_cast<int>(watch_->Report().Count()) : 0;
  endResetModel();
}

int FindingsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : lines_; }

int FindingsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

const QualityFinding* FindingsModel::FindingAt(int line) const {
  if (!watch_ || line < 0 || static_cast<std::size_t>(line) >= watch_->Report().Count()) return nullptr;
  const QualityFinding& finding = watch_->Report().At(static_cast<std::size_t>(line));
  // While a change is being told, a finding can name a row the table no longer has; that line
  // reads as empty.
  return finding.row < watch_->Table().RecordCount() ? &finding : nullptr;
}

std::optional<std::size_t> FindingsModel::GridRowAt(int line) const {
  const QualityFinding* finding = FindingAt(line);
  if (!finding) return std::nullopt;
  // target_ is set here, because FindingAt returns a finding only when watch_ is set, and Show
  // sets watch_ only from a target.
  return target_->GridRowOf(finding->row);
}

QVariant FindingsModel::data(const QModelIndex& index, int role) const {
  const QualityFinding* finding = index.isValid() ? FindingAt(index.row()) : nullptr;
  if (!finding) return {};
  switch (role) {
    case Qt::DisplayRole:
      switch (index.column()) {
        // Shows the 1-based grid row: a finding whose grid row is 6 displays 7.
        case kRow: return static_cast<qulonglong>(target_->GridRowOf(finding->row) + 1);
        case kRule: return ToQt(QualityRuleName(finding->rule));
        case kDetail: return ToQt(FindingDetail(*finding, watch_->Table().At(finding->row)));
        default: return {};
      }
    case Qt::BackgroundRole:
      if (index.column() == kRow) return SeverityColour(finding->Severity());
      return {};
    case Qt::ToolTipRole: return ToQt(SeverityText(finding->Severity()));
    case Qt::TextAlignmentRole:
      if (index.column() == kRow) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    default: return {};
  }
}

QVariant FindingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  switch (section) {
    case kRow: return QStringLiteral("Sor");
    case kRule: return QStringLiteral("Szabály");
    case kDetail: return QStringLiteral("Részletek");
    default: return {};
  }
}

void FindingsModel::FindingsChanged(const FindingsChange& change) {
  if (!watch_) return;
  const int position = static_cast<int>(change.position);
  const int removed = static_cast<int>(change.removed);
  const int added = static_cast<int>(change.added);
  // Places replaced one for one are changed lines; only the rest are removed or inserted, so a
  // line the user stands on stays where it is.
  const int kept = std::min(removed, added);
  if (removed > kept) {
    beginRemoveRows({}, position + kept, position + removed - 1);
    lines_ -= removed - kept;
    endRemoveRows();
  }
  if (added > kept) {
    beginInsertRows({}, position + kept, position + added - 1);
    lines_ += added - kept;
    endInsertRows();
  }
  // The changed lines, and the row numbers of the later ones, which move with an inserted or
  // removed table row.
  if (position < lines_) emit dataChanged(index(position, 0), index(lines_ - 1, kColumnCount - 1));
}

}  // namespace lumora
