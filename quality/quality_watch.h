#pragma once
// The quality check of one table while a window shows it: the report follows every change to the
// table as the table tells its observers, and whoever marks or lists the findings hears which
// places of the list changed. While the check is off the table is not observed at all, so an
// edit costs nothing more than without the check.
#include <cstddef>
#include <vector>

#include "quality/quality_report.h"
#include "subtitle/subtitle_table.h"

namespace lumora {

/// Hears of the changes to a watch's findings.
class QualityListener {
 public:
  virtual ~QualityListener() = default;
  /// These places of the list changed (a whole check: every place, before and after). Comes after
  /// the report has changed.
  virtual void FindingsChanged(const FindingsChange& change) = 0;
};

class QualityWatch : private TableObserver {
 public:
  explicit QualityWatch(SubtitleTable& table);
  ~QualityWatch() override;
  QualityWatch(const QualityWatch&) = delete;
  QualityWatch& operator=(const QualityWatch&) = delete;

  const SubtitleTable& Table() const { return table_; }
  const QualityReport& Report() const { return report_; }
  const QualityRules& Rules() const { return rules_; }
  bool IsOn() const { return on_; }

  /// The check starts: the whole table is checked, then every change to it is followed.
  void Start();
  /// The check ends: no findings, and the table's changes are no longer followed.
  void Stop();

  /// The limits and switches; the table's timing mode and the frame rate that turns its frames
  /// into seconds. A change of either checks the whole table again while the check is on.
  void SetSettings(const QualitySettings& settings);
  void SetTiming(TimingMode mode, FrameRate frameRate);

  void AddListener(QualityListener* listener);
  void RemoveListener(QualityListener* listener);

 private:
  void RowValuesChanged(std::size_t index) override;
  void RowInserted(std::size_t index) override;
  void RowRemoved(std::size_t index) override;
  void TableReset() override;

  void ApplyRules(const QualityRules& rules);
  void CheckAll();
  void Tell(const FindingsChange& change);

  SubtitleTable& table_;
  QualityRules rules_;
  QualityReport report_;
  bool on_ = false;
  std::vector<QualityListener*> listeners_;
};

}  // namespace lumora
