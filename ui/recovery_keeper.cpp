#include "ui/recovery_keeper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include "subtitle/safe_file.h"
#include "ui/qt_text.h"

namespace lumora {

namespace {

constexpr char kExtension[] = ".lrec";

// A file's session is the part of its name before the first dot.
QString SessionOf(const QString& fileName) { return fileName.section('.', 0, 0); }

}  // namespace

RecoveryKeeper::RecoveryKeeper(QString folder, std::chrono::milliseconds interval)
    : folder_(std::move(folder)),
      session_(
          QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch())) {
  timer_.setInterval(interval);
  connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::WriteChanged);
}

RecoveryKeeper::~RecoveryKeeper() = default;

QString RecoveryKeeper::DefaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/recovery");
}

void RecoveryKeeper::Watch(RecoveryWindow window, const RecoverySource& source) {
  watched_[static_cast<std::size_t>(window)].source = &source;
}

void RecoveryKeeper::Start() { timer_.start(); }

QString RecoveryKeeper::PathOf(RecoveryWindow window) const {
  const char* name = window == RecoveryWindow::Editor ? ".editor" : ".translation";
  return folder_ + '/' + session_ + QLatin1String(name) + QLatin1String(kExtension);
}

bool RecoveryKeeper::EnsureSession() {
  if (sessionLock_) return true;
  if (!QDir().mkpath(folder_)) return false;
  // The user's unsaved subtitles are nobody else's to read.
  QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  auto lock = std::make_unique<QLockFile>(folder_ + '/' + session_ + QStringLiteral(".lock"));
  // The session lasts as long as the program: only a dead owner makes its lock stale, never age.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return false;
  sessionLock_ = std::move(lock);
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
    SafeFileWriter file(ToStd(PathOf(window)));
    if (file.Open() && file.Write(w.source->RecoveryBytes()) && file.Commit()) {
      w.written = true;
      w.writtenStamp = stamp;
    }
  }
}

void RecoveryKeeper::Forget(RecoveryWindow window) {
  Watched& w = watched_[static_cast<std::size_t>(window)];
  if (!w.written) return;
  QFile::remove(PathOf(window));
  w.written = false;
}

void RecoveryKeeper::Adopt(RecoveryWindow window, const QString& leftOverPath) {
  Watched& w = watched_[static_cast<std::size_t>(window)];
  const QString path = PathOf(window);
  if (!w.source || !EnsureSession()) return;
  QFile::remove(path);
  if (!QFile::rename(leftOverPath, path)) return;
  w.written = true;
  w.writtenStamp = w.source->WorkStamp();
}

QStringList RecoveryKeeper::LeftOver() {
  const QDir dir(folder_);
  QFileInfoList files = dir.entryInfoList({QStringLiteral("*") + QLatin1String(kExtension)}, QDir::Files, QDir::Name);
  std::stable_sort(files.begin(), files.end(),
                   [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() < b.lastModified(); });
  QStringList found;
  QStringList checked;
  QStringList ended;
  for (const QFileInfo& file : files) {
    const QString session = SessionOf(file.fileName());
    if (session == session_) continue;
    if (!checked.contains(session)) {
      checked << session;
      auto lock = std::make_unique<QLockFile>(dir.filePath(session + QStringLiteral(".lock")));
      lock->setStaleLockTime(0);
      // Taken only when its owner is gone (or it has no lock at all): a running session keeps it.
      if (lock->tryLock(0)) {
        ended << session;
        takenLocks_.push_back(std::move(lock));
      }
    }
    if (ended.contains(session)) found << file.filePath();
  }
  // The lock of a session that crashed after its work was saved has no file left to offer.
  for (const QFileInfo& file : dir.entryInfoList({QStringLiteral("*.lock")}, QDir::Files)) {
    const QString session = SessionOf(file.fileName());
    if (session == session_ || checked.contains(session)) continue;
    QLockFile lock(file.filePath());
    lock.setStaleLockTime(0);
    if (lock.tryLock(0)) lock.unlock();
  }
  return found;
}

std::optional<RecoveredWork> RecoveryKeeper::Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  return DecodeRecovery(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void RecoveryKeeper::Remove(const QString& path) { QFile::remove(path); }

QString RecoveryKeeper::PutAside(const QString& path) {
  const QString aside = path + QStringLiteral(".damaged");
  QFile::remove(aside);
  return QFile::rename(path, aside) ? aside : path;
}

}  // namespace lumora
