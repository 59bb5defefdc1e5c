#pragma once
// The quality check's settings of the program: one set for the editor and both sides of the
// translation window, kept between runs in the user's settings file.
#include <QObject>

#include "quality/quality_settings.h"

class QSettings;

namespace lumora {

class QualitySettingsStore : public QObject {
  Q_OBJECT

 public:
  /// Reads the kept settings; a value missing, not a whole number, negative or beyond any sense
  /// keeps its default. Without `kept` the settings last as long as the program.
  explicit QualitySettingsStore(QSettings* kept, QObject* parent = nullptr);

  const QualitySettings& Settings() const { return settings_; }
  /// New settings: kept, and every check hears of them.
  void Set(const QualitySettings& settings);

 signals:
  void Changed();

 private:
  QSettings* kept_;
  QualitySettings settings_;
};

}  // namespace lumora
