/*
 * Keeps a QualityReport in step with one SubtitleTable. Start registers the watch as the table's
 * observer and checks every row; each observer call then lets the report recheck the rows
 * concerned and passes the resulting FindingsChange to every listener. Stop unregisters it and
 * empties the report. New settings or timing recheck the whole table while the check is on, and
 * only replace the report while it is off.
 */
#include "quality/quality_watch.h"

#include <algorithm>

namespace lumora {

// report_ may take rules_ here because the header declares rules_ before report_, so rules_ is
// built first.
QualityWatch::QualityWatch(SubtitleTable& table) : table_(table), report_(rules_) {}

// Unregisters only when Start registered it, matching Stop.
QualityWatch::~QualityWatch() {
  if (on_) table_.RemoveObserver(this);
}

void QualityWatch::Start() {
  if (on_) return;
  on_ = true;
  table_.AddObserver(this);
  CheckAll();
}

void QualityWatch::Stop() {
  if (!on_) return;
  on_ = false;
  table_.RemoveObserver(this);
  // The former count is taken before the report is replaced, so listeners hear that every place of
  // the old list changed and none remain.
  const std::size_t before = report_.Count();
  report_ = QualityReport(rules_);
  Tell({0, before, 0, 0, table_.RecordCount()});
}

void QualityWatch::SetSettings(const QualitySettings& settings) {
  QualityRules rules = rules_;
  rules.settings = settings;
  ApplyRules(rules);
}

void QualityWatch::SetTiming(TimingMode mode, FrameRate frameRate) {
  QualityRules rules = rules_;
  rules.mode = mode;
  rules.frameRate = frameRate;
  ApplyRules(rules);
}

void QualityWatch::ApplyRules(const QualityRules& rules) {
  // Equal rules do nothing, so a target that sets the same timing again costs no recheck.
  if (rules == rules_) return;
  rules_ = rules;
  if (on_) {
    CheckAll();
  } else {
    // While off, a fresh report under the new rules is kept, so a later Start checks with them.
    report_ = QualityReport(rules_);
  }
}

void QualityWatch::CheckAll() {
  const std::size_t before = report_.Count();
  report_.SetRules(table_, rules_);
  Tell({0, before, report_.Count(), 0, table_.RecordCount()});
}

void QualityWatch::AddListener(QualityListener* listener) { listeners_.push_back(listener); }

void QualityWatch::RemoveListener(QualityListener* listener) {
  // Erase-remove takes out every copy of the listener, not just the first.
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

// A store to the current row is told both as a row change and, after Post, as a change of the
// current row; the first is enough.
void QualityWatch::RowValuesChanged(std::size_t index) { Tell(report_.RowChanged(table_, index)); }

void QualityWatch::RowInserted(std::size_t index) { Tell(report_.RowInserted(table_, index)); }

void QualityWatch::RowRemoved(std::size_t index) { Tell(report_.RowRemoved(table_, index)); }

void QualityWatch::TableReset() { CheckAll(); }

void QualityWatch::Tell(const FindingsChange& change) {
  for (QualityListener* listener : listeners_) listener->FindingsChanged(change);
}

}  // namespace lumora
