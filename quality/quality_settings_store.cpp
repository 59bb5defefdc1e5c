/*
 * Loads QualitySettings from a QSettings file when constructed and writes them back each time Set
 * brings different settings, then emits Changed. The seven limits are read and written through
 * member pointers listed in kLimits, and each text rule's switch is kept under "quality/rules/"
 * plus the rule's id.
 */
#include "quality/quality_settings_store.h"

#include <QSettings>
#include <cstdint>

namespace lumora {

namespace {

// The limits under their keys: durations in milliseconds, the reading speed in thousandths of a
// character a second, as the check counts them.
struct LimitKey {
  const char* key;
  std::int64_t QualitySettings::*limit;
};

// Every member pointer must be to std::int64_t, so Millis and Frames have to be that type for this
// table to compile.
constexpr LimitKey kLimits[] = {
    {"quality/max-reading-speed", &QualitySettings::maxReadingSpeed},
    {"quality/max-line-length", &QualitySettings::maxLineLength},
    {"quality/max-lines", &QualitySettings::maxLines},
    {"quality/min-duration", &QualitySettings::minDuration},
    {"quality/max-duration", &QualitySettings::maxDuration},
    {"quality/min-gap", &QualitySettings::minGap},
    {"quality/min-gap-frames", &QualitySettings::minGapFrames},
};

// fromLatin1 is enough because the ids are ASCII; DoubleSpace gives "quality/rules/double-space".
QString SwitchKey(QualityRule rule) {
  return QStringLiteral("quality/rules/") +
         QString::fromLatin1(QualityRuleId(rule).data(), static_cast<qsizetype>(QualityRuleId(rule).size()));
}

}  // namespace

QualitySettingsStore::QualitySettingsStore(QSettings* kept, QObject* parent) : QObject(parent), kept_(kept) {
  if (!kept_) return;
  for (const LimitKey& limit : kLimits) {
    bool whole = false;
    const qlonglong value = kept_->value(QString::fromLatin1(limit.key)).toLongLong(&whole);
    // A kept value counts only if it converts to a whole number from 0 to kLargestQualityLimit;
    // otherwise the default stays.
    if (whole && value >= 0 && value <= kLargestQualityLimit) settings_.*limit.limit = value;
  }
  for (const QualityRule rule : kTextRules) {
    // A missing key gives an invalid QVariant, so a switch never written keeps its default on.
    const QVariant on = kept_->value(SwitchKey(rule));
    if (on.isValid()) settings_.SetTextRuleOn(rule, on.toBool());
  }
}

void QualitySettingsStore::Set(const QualitySettings& settings) {
  // Equal settings do nothing: nothing is written and Changed is not emitted, so no check reruns.
  if (settings == settings_) return;
  settings_ = settings;
  if (kept_) {
    // Every limit and switch is written, not only the changed ones, and sync flushes them at once.
    for (const LimitKey& limit : kLimits)
      kept_->setValue(QString::fromLatin1(limit.key), static_cast<qlonglong>(settings_.*limit.limit));
    for (const QualityRule rule : kTextRules) kept_->setValue(SwitchKey(rule), settings_.IsOn(rule));
    kept_->sync();
  }
  emit Changed();
}

}  // namespace lumora
