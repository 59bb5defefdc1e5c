#pragma once
// The "Hibák" list's view of a watch's findings: one line per finding, in the report's order.
// It follows each change the watch tells by the places it names, so the user's place in the
// list stays put while the table is edited.
#include <QAbstractTableModel>
#include <optional>

#include "quality/quality_watch.h"

namespace lumora {

class QualityTarget;

class FindingsModel : public QAbstractTableModel, public QualityListener {
  Q_OBJECT

 public:
  enum Column { kRow, kRule, kDetail, kColumnCount };

  explicit FindingsModel(QObject* parent);

  /// Lists the findings of the target's check from now on.
  void Show(QualityTarget* target);
  /// The target's grid row (0-based) a line of the list is about.
  std::optional<std::size_t> GridRowAt(int line) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void FindingsChanged(const FindingsChange& change) override;

 private:
  const QualityFinding* FindingAt(int line) const;

  QualityTarget* target_ = nullptr;
  const QualityWatch* watch_ = nullptr;
  // The lines the view knows of; it follows the report one step behind while a change is told.
  int lines_ = 0;
};

}  // namespace lumora
