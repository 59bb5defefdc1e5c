#include "ui/recovery_keeper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

#include "ui/qt_text.h"

namespace lumora {

namespace {

QString SessionOf(const std::string& fileName) { return ToQt(SessionOfFile(fileName)); }

// Takes the lock at the path unless a living process holds it. QLockFile writes the file with
// the default permissions, a dead session's too when it takes it over: it is left to its owner.
std::unique_ptr<QLockFile> TakeLock(const QString& path) {
  auto lock = std::make_unique<QLockFile>(path);
  // A session lasts as long as the program: only a dead owner makes its lock stale, never age.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return nullptr;
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
  return lock;
}

std::string FileNameOf(const QString& path) { return ToStd(QFileInfo(path).fileName()); }

}  // namespace

RecoveryKeeper::RecoveryKeeper(QString folder, std::chrono::milliseconds interval)
    : folderPath_(std::move(folder)),
      session_(
          QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch())) {
  timer_.setInterval(interval);
  connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::WriteChanged);
}

RecoveryKeeper::~RecoveryKeeper() = default;

QString RecoveryKeeper::DefaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/recovery");
}

void RecoveryKeeper::ReportTo(std::function<void(const Message&)> report) { report_ = std::move(report); }

void RecoveryKeeper::Watch(RecoveryWindow window, const RecoverySource& source) {
  watched_[static_cast<std::size_t>(window)].source = &source;
}

void RecoveryKeeper::Start() { timer_.start(); }

std::string RecoveryKeeper::NameOf(RecoveryWindow window) const { return RecoveryFileName(ToStd(session_), window); }

void RecoveryKeeper::Report(const Message& message) {
  if (reported_) return;
  reported_ = true;
  if (report_) report_(message);
}

bool RecoveryKeeper::EnsureFolder() {
  if (folder_.IsOpen()) return true;
  if (refused_) return false;
  const FolderRefusal refusal = folder_.Open(ToStd(folderPath_));
  if (refusal == FolderRefusal::None) return true;
  // A folder that is not the user's own is never used this run, even if it is mended meanwhile.
  refused_ = true;
  Report(RecoveryFolderMessage(refusal, ToStd(folderPath_), folder_.Error()));
  return false;
}

bool RecoveryKeeper::EnsureSession() {
  if (sessionLock_) return true;
  if (!EnsureFolder()) return false;
  errno = 0;
  sessionLock_ = TakeLock(folderPath_ + '/' + session_ + QStringLiteral(".lock"));
  if (!sessionLock_) {
    Report(RecoveryWriteMessage(ToStd(folderPath_), errno != 0 ? errno : EIO));
    return false;
  }
  return true;
}

void RecoveryKeeper::WriteChanged() {
  for (std::size_t i = 0; i < watched_.size(); ++i) {
    Watched& w = watched_[i];
    const auto window = static_cast<RecoveryWindow>(i);
    if (!w.source) continue;
    if (!w.source->HasUnsavedWork()) {
      if (w.written) Forget(window);
      continue;
    }
    const std::uint64_t stamp = w.source->WorkStamp();
    if (w.written && stamp == w.writtenStamp) continue;
    if (!EnsureSession()) continue;
    // A failed write (a full disk) keeps the last good file and is tried again next time.
    if (const int error = folder_.Write(NameOf(window), w.source->RecoveryBytes()); error != 0) {
      Report(RecoveryWriteMessage(ToStd(folderPath_), error));
      continue;
    }
    w.written = true;
    w.writtenStamp = stamp;
  }
}

void RecoveryKeeper::Forget(RecoveryWindow window) {
  Watched& w = watched_[static_cast<std::size_t>(window)];
  if (!w.written) return;
  folder_.Remove(NameOf(window));
  w.written = false;
}

void RecoveryKeeper::Adopt(RecoveryWindow window, const QString& leftOverPath) {
  Watched& w = watched_[static_cast<std::size_t>(window)];
  if (!w.source || !EnsureSession()) return;
  const std::string leftOver = FileNameOf(leftOverPath);
  if (!folder_.Rename(leftOver, NameOf(window))) return;
  w.written = true;
  w.writtenStamp = w.source->WorkStamp();
  ReleaseIfDone(SessionOf(leftOver));
}

bool RecoveryKeeper::Ended(const QString& session) {
  if (session == session_) return false;
  if (const auto known = ended_.find(session); known != ended_.end()) return known->second;
  // Taken only when its owner is gone (or it has no lock at all): a running session keeps it.
  std::unique_ptr<QLockFile> lock = TakeLock(folderPath_ + '/' + session + QStringLiteral(".lock"));
  const bool ended = lock != nullptr;
  if (ended) takenLocks_[session] = std::move(lock);
  ended_[session] = ended;
  return ended;
}

void RecoveryKeeper::ReleaseIfDone(const QString& session) {
  const auto taken = takenLocks_.find(session);
  if (taken == takenLocks_.end()) return;
  for (const std::string& name : folder_.Files()) {
    if (IsRecoveryFileName(name) && !name.starts_with('.') && SessionOf(name) == session) return;
  }
  takenLocks_.erase(taken);  // unlocked, and its file removed
}

QStringList RecoveryKeeper::LeftOver() {
  if (!EnsureFolder()) return {};
  // A write of an ended session cut short between its two steps left the work under a
  // temporary name: it takes the place of the file it was to replace.
  for (const std::string& name : folder_.Files()) {
    if (RecoveryFolder::IsTemporaryName(name) && Ended(SessionOf(name.substr(1)))) folder_.KeepTemporary(name);
  }
  QStringList found;
  const std::vector<std::string> files = folder_.Files();
  for (const std::string& name : files) {
    if (IsRecoveryFileName(name) && !name.starts_with('.') && Ended(SessionOf(name))) {
      found << folderPath_ + '/' + ToQt(name);
    }
  }
  // The lock of a session that crashed after its work was saved has no file left to offer: it
  // is taken, and goes below with those of the sessions whose temporary files were damaged.
  for (const std::string& name : files) {
    if (name.ends_with(".lock") && !name.starts_with('.')) Ended(SessionOf(name));
  }
  for (const auto& [session, ended] : ended_) {
    if (ended) ReleaseIfDone(session);
  }
  return found;
}

RecoveryRead RecoveryKeeper::Read(const QString& path) const { return folder_.Read(FileNameOf(path)); }

void RecoveryKeeper::Remove(const QString& path) {
  const std::string name = FileNameOf(path);
  folder_.Remove(name);
  ReleaseIfDone(SessionOf(name));
}

QString RecoveryKeeper::PutAside(const QString& path) {
  const std::string name = FileNameOf(path);
  const std::optional<std::string> aside = folder_.PutAside(name);
  ReleaseIfDone(SessionOf(name));
  return aside ? folderPath_ + '/' + ToQt(*aside) : path;
}

}  // namespace lumora
