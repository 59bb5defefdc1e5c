#pragma once
// The whole program with a recovery folder in a temporary folder, and the work a crashed session
// leaves there.
#include <QDir>

#include <memory>
#include <string>
#include <vector>

#include "subtitle/recovery_file.h"
#include "tests/editor/editor_test_support.h"
#include "tests/support/test_tables.h"
#include "ui/recovery_keeper.h"

namespace lumora::testing {

class Recovery : public EditorRouteFixture {
 protected:
  void SetUp() override {
    folder_ = QDir(dir_.path()).filePath("recovery");
    QDir().mkpath(folder_);
    keeper_ = std::make_unique<RecoveryKeeper>(folder_);
    recovery_ = keeper_.get();
  }
  // A file a crashed session (no lock held) left behind.
  void LeaveFile(const QString& name, const std::string& bytes) {
    WriteBytes(QDir(folder_).filePath(name), QByteArray::fromStdString(bytes));
  }
  QStringList Files() const { return QDir(folder_).entryList(QDir::Files | QDir::Hidden); }
  QStringList RecoveryFiles() const { return QDir(folder_).entryList({"*.lrec"}, QDir::Files); }

  QString folder_;
  std::unique_ptr<RecoveryKeeper> keeper_;
};

inline std::vector<SubtitleRow> EditedRows() {
  return {{1, "00:00:01,000", "00:00:02,000", "egy javítva"}, {2, "00:00:03,000", "00:00:04,000", "ketto"}};
}

/// The bytes of an editor's recovery file holding the rows, for a subtitle never saved.
inline std::string EditorWork(const std::vector<SubtitleRow>& rows = EditedRows()) {
  SubtitleTable table = TableWith(rows);
  return EncodeRecovery(RecoveryWindow::Editor, {{"", TextEncoding::Windows1250, TimingMode::Time, true, &table}});
}

}  // namespace lumora::testing
