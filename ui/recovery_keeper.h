#pragma once
// Keeps the user's unsaved work on disk while the program runs: every so often each watched
// window that has changes no file holds has them written to its recovery file, and the file goes
// once the work is saved or given up. Files that a crashed session left behind are found at the
// next start, and only those: a session holds a lock that another running copy of the program
// sees, so it never takes a file of a session that is still at work.
#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "subtitle/recovery_file.h"

namespace lumora {

/// A window whose unsaved work the keeper writes.
class RecoverySource {
 public:
  virtual ~RecoverySource() = default;
  /// There are changes that no file holds.
  virtual bool HasUnsavedWork() const = 0;
  /// Differs whenever the work differs (from its tables' revisions).
  virtual std::uint64_t WorkStamp() const = 0;
  /// The recovery file's bytes for the work as it is now.
  virtual std::string RecoveryBytes() const = 0;
};

class RecoveryKeeper : public QObject {
 public:
  static constexpr std::chrono::seconds kInterval{30};

  /// folder: where the recovery files live (made when first needed).
  explicit RecoveryKeeper(QString folder, std::chrono::milliseconds interval = kInterval);
  ~RecoveryKeeper() override;

  /// The user's state folder's "recovery" folder.
  static QString DefaultFolder();

  void Watch(RecoveryWindow window, const RecoverySource& source);
  /// Starts writing every interval.
  void Start();
  /// Writes each watched window's unsaved work when it changed since its last write, and
  /// removes the file of a window that no longer has any.
  void WriteChanged();
  /// The window's work was saved or given up: its file goes now.
  void Forget(RecoveryWindow window);
  /// The window now holds the work of a left-over file: the file becomes this session's file of
  /// the window, so the work is never without one.
  void Adopt(RecoveryWindow window, const QString& leftOverPath);

  /// Recovery files that sessions no longer running left behind, oldest first.
  QStringList LeftOver();
  /// The work a recovery file holds; nothing when it cannot be read or is damaged.
  static std::optional<RecoveredWork> Read(const QString& path);
  /// A left-over file whose work was restored or declined.
  static void Remove(const QString& path);
  /// A left-over file that cannot be read back is put aside under a name that is not offered again,
  /// and kept for the user; returns that name.
  static QString PutAside(const QString& path);

 private:
  struct Watched {
    const RecoverySource* source = nullptr;
    std::uint64_t writtenStamp = 0;
    bool written = false;
  };
  QString PathOf(RecoveryWindow window) const;
  bool EnsureSession();

  QString folder_;
  QString session_;  // this session's name: its process id and start time
  std::unique_ptr<QLockFile> sessionLock_;
  std::array<Watched, 2> watched_;
  QTimer timer_;
  // The locks of ended sessions whose files were offered: held until the program ends, so that
  // a second copy started meanwhile does not offer them as well.
  std::vector<std::unique_ptr<QLockFile>> takenLocks_;
};

}  // namespace lumora
