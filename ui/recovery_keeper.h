#pragma once
// Keeps the user's unsaved work on disk while the program runs: every so often each watched
// window that has changes no file holds has them written to its recovery file, and the file goes
// once the work is saved or given up. Files that a crashed session left behind are found at the
// next start, and only those: a session holds a lock that another running copy of the program
// sees, so it never takes a file of a session that is still at work. The folder and its files
// are handled by the core's RecoveryFolder, which refuses a folder that is not the user's own.
#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "subtitle/message.h"
#include "subtitle/recovery_file.h"
#include "subtitle/recovery_folder.h"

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

  /// Where the keeper tells the user that unsaved work is not being kept (a folder refused, a
  /// write that failed): said once a run.
  void ReportTo(std::function<void(const Message&)> report);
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

  /// Recovery files that sessions no longer running left behind, oldest first. What such a
  /// session's write left under a temporary name is made whole first, or removed when damaged.
  /// Nothing when the folder is refused (which is said).
  QStringList LeftOver();
  /// What a left-over file holds.
  RecoveryRead Read(const QString& path) const;
  /// A left-over file whose work was declined.
  void Remove(const QString& path);
  /// A left-over file that cannot be read back is put aside under a name that is not offered again,
  /// and kept for the user; returns the path it is kept under.
  QString PutAside(const QString& path);

 private:
  struct Watched {
    const RecoverySource* source = nullptr;
    std::uint64_t writtenStamp = 0;
    bool written = false;
  };
  std::string NameOf(RecoveryWindow window) const;
  bool EnsureFolder();
  bool EnsureSession();
  void Report(const Message& message);
  /// Whether a session has ended (its lock is taken then, and held).
  bool Ended(const QString& session);
  /// The lock of an ended session goes once none of its files is left to offer.
  void ReleaseIfDone(const QString& session);

  QString folderPath_;
  RecoveryFolder folder_;
  bool refused_ = false;   // the folder failed its check: nothing is kept this run
  bool reported_ = false;  // the user has been told that work is not kept
  std::function<void(const Message&)> report_;
  QString session_;  // this session's name: its process id and start time
  std::unique_ptr<QLockFile> sessionLock_;
  std::array<Watched, 2> watched_;
  QTimer timer_;
  // The locks of ended sessions whose files are being offered: held until each file is answered,
  // so that a second copy started meanwhile does not offer them as well.
  std::map<QString, std::unique_ptr<QLockFile>> takenLocks_;
  std::map<QString, bool> ended_;  // sessions already looked at
};

}  // namespace lumora
