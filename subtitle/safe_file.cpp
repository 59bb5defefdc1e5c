#include "subtitle/safe_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <iterator>
#include <mutex>
#include <string>

namespace lumora {

namespace {

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Short and free of the target's name, so that a target with the longest legal name (255
// bytes) can still be saved.
std::string TemporaryName(const std::string& dir) {
  static std::atomic<unsigned> counter{0};
  return dir + "/.mentes-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

// The signals sent to stop a program; by default each ends the process.
constexpr int kStopSignals[] = {SIGHUP, SIGINT, SIGTERM};

// Holds the stop signals back while it lives, so that what it guards is never cut in half.
class StopSignalsHeld {
 public:
  StopSignalsHeld() {
    sigset_t set;
    ::sigemptyset(&set);
    for (const int signal : kStopSignals) ::sigaddset(&set, signal);
    ::pthread_sigmask(SIG_BLOCK, &set, &saved_);
  }
  ~StopSignalsHeld() {
    const int error = errno;
    ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
    errno = error;
  }
  StopSignalsHeld(const StopSignalsHeld&) = delete;
  StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

 private:
  sigset_t saved_;
};

// Named temporary files that a stop signal removes before the process ends. The room is fixed,
// so that the handler needs no allocation.
struct PendingFile {
  std::atomic<bool> set{false};
  char name[PATH_MAX];
};
PendingFile pendingFiles[8];
std::mutex pendingMutex;
int pendingCount = 0;
bool handlerInstalled[std::size(kStopSignals)] = {};

void RemovePendingFiles(int signal) {
  for (PendingFile& file : pendingFiles) {
    if (file.set.load()) ::unlink(file.name);
  }
  // SA_RESETHAND has put the default action back: the signal ends the process as it would have.
  ::raise(signal);
}

// Only signals that would end the process get the handler; one the program ignores or handles
// itself does not stop the save, whose own clean-up then runs.
void InstallHandlers() {
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i) {
    struct sigaction current {};
    handlerInstalled[i] = false;
    if (::sigaction(kStopSignals[i], nullptr, &current) != 0) continue;
    if ((current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction action {};
    action.sa_handler = RemovePendingFiles;
    ::sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    handlerInstalled[i] = ::sigaction(kStopSignals[i], &action, nullptr) == 0;
  }
}

void RestoreHandlers() {
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i) {
    if (!handlerInstalled[i]) continue;
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    ::sigemptyset(&standard.sa_mask);
    ::sigaction(kStopSignals[i], &standard, nullptr);
    handlerInstalled[i] = false;
  }
}

// The slot of the file in the list, or -1 when the list is full (the file is then removed only
// by the writer itself).
int AddPendingFile(const std::string& name) {
  if (name.size() >= PATH_MAX) return -1;
  const std::lock_guard lock(pendingMutex);
  for (std::size_t slot = 0; slot < std::size(pendingFiles); ++slot) {
    PendingFile& file = pendingFiles[slot];
    if (file.set.load()) continue;
    std::memcpy(file.name, name.c_str(), name.size() + 1);
    file.set.store(true);
    if (pendingCount++ == 0) InstallHandlers();
    return static_cast<int>(slot);
  }
  return -1;
}

void DropPendingFile(int slot) {
  if (slot < 0) return;
  const std::lock_guard lock(pendingMutex);
  pendingFiles[slot].set.store(false);
  if (--pendingCount == 0) RestoreHandlers();
}

// The file a path names once the symbolic links of its last part are followed. It need not
// exist: a dangling link names the file to create. False, with errno set, on a loop or an error.
bool FollowLinks(const std::string& path, std::string& target) {
  target = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) return errno == ENOENT;
    if (!S_ISLNK(st.st_mode)) return true;
    char link[PATH_MAX];
    const ssize_t length = ::readlink(target.c_str(), link, sizeof link);
    if (length < 0) return false;
    if (static_cast<std::size_t>(length) == sizeof link) {
      errno = ENAMETOOLONG;
      return false;
    }
    const std::string to(link, static_cast<std::size_t>(length));
    target = to.starts_with('/') ? to : DirectoryOf(target) + "/" + to;
  }
  errno = ELOOP;
  return false;
}

void CopyExtendedAttributes(const std::string& from, int to) {
  ssize_t size = ::listxattr(from.c_str(), nullptr, 0);
  if (size <= 0) return;
  std::string names(static_cast<std::size_t>(size), '\0');
  size = ::listxattr(from.c_str(), names.data(), names.size());
  if (size <= 0) return;
  std::string value;
  for (std::size_t at = 0; at < static_cast<std::size_t>(size); at = names.find('\0', at) + 1) {
    const char* name = names.c_str() + at;
    const ssize_t length = ::getxattr(from.c_str(), name, nullptr, 0);
    if (length < 0) continue;
    value.resize(static_cast<std::size_t>(length));
    const ssize_t read = ::getxattr(from.c_str(), name, value.data(), value.size());
    if (read >= 0) ::fsetxattr(to, name, value.data(), static_cast<std::size_t>(read), 0);
  }
}

// The old file's owner, permissions and extended attributes (ACLs among them) on the new one.
// What the system refuses (another owner for an ordinary user, an attribute the file system
// lacks) is left out: the save itself matters more.
void CopyAttributes(const std::string& from, const struct stat& st, int to) {
  if (::fchown(to, st.st_uid, st.st_gid) != 0) {
    // Only the superuser may give a file away; the file stays the saver's.
  }
  ::fchmod(to, st.st_mode & 07777);  // after fchown, which may clear the set-id bits
  CopyExtendedAttributes(from, to);
}

// Gives an unnamed file a name. The /proc path lets any user do it; without /proc, AT_EMPTY_PATH,
// which older kernels allow only to privileged processes.
bool LinkUnnamed(int fd, const std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  if (errno != ENOENT) return false;
  return ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}

void SyncDirectory(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename is done either way
  ::close(fd);
}

}  // namespace

SafeFileWriter::SafeFileWriter(std::string path, Temporary temporary) : path_(std::move(path)), kind_(temporary) {}

SafeFileWriter::~SafeFileWriter() {
  if (!committed_) Discard();
}

bool SafeFileWriter::Fail(int error) {
  if (error_ == 0) error_ = error;
  Discard();
  return false;
}

void SafeFileWriter::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  DropPendingFile(pending_);
  pending_ = -1;
}

bool SafeFileWriter::Open() {
  if (path_.empty()) return Fail(ENOENT);
  if (!FollowLinks(path_, target_)) return Fail(errno);
  struct stat st {};
  const bool exists = ::stat(target_.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) return Fail(errno);
  if (exists) {
    if (S_ISDIR(st.st_mode)) return Fail(EISDIR);
    if (!S_ISREG(st.st_mode)) return OpenDirect();
    if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) return Fail(errno);
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Fail(EACCES);
    // Replacing one name of a hard-linked file would split it in two.
    if (st.st_nlink > 1) return OpenInPlace();
  }
  if (!CreateTemporary()) {
    const int error = errno;
    if (exists && (error == EACCES || error == EPERM)) return OpenInPlace();
    return Fail(error);
  }
  if (exists) CopyAttributes(target_, st, fd_);
  return true;
}

bool SafeFileWriter::CreateTemporary() {
  const std::string dir = DirectoryOf(target_);
#ifdef O_TMPFILE
  if (kind_ == Temporary::Unnamed) {
    // 0666 so the process's umask decides, as for any new file.
    fd_ = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      mode_ = Mode::Unnamed;
      return true;
    }
    // Older kernels and some file systems have no unnamed files.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return false;
  }
#endif
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = TemporaryName(dir);
    const StopSignalsHeld held;  // created and listed for removal in one step
    fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      temporary_ = name;
      pending_ = AddPendingFile(name);
      mode_ = Mode::Named;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  errno = EEXIST;
  return false;
}

bool SafeFileWriter::OpenInPlace() {
  fd_ = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd_ < 0) return Fail(errno);
  mode_ = Mode::InPlace;
  return true;
}

bool SafeFileWriter::OpenDirect() {
  // Opened without waiting, so that a pipe nobody reads fails at once (ENXIO) rather than hang;
  // written with waiting, so that a full pipe is waited on rather than given up.
  fd_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd_ < 0) return Fail(errno);
  const int flags = ::fcntl(fd_, F_GETFL);
  if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) return Fail(errno);
  mode_ = Mode::Direct;
  return true;
}

bool SafeFileWriter::Write(std::string_view bytes) {
  if (fd_ < 0) return Fail(error_ != 0 ? error_ : EBADF);
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail(errno);
    }
#if defined(__linux__)
    // Start putting the bytes on the disk now, while the next ones are made: the flush at the
    // end then waits only for the last of them. Only advice: the flush checks them all.
    if (mode_ != Mode::Direct) ::sync_file_range(fd_, written_, n, SYNC_FILE_RANGE_WRITE);
#endif
    written_ += n;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool SafeFileWriter::Commit() {
  if (fd_ < 0) return Fail(error_ != 0 ? error_ : EBADF);
  // A full disk may show itself only now, when the data is flushed. A device or a pipe has
  // nothing to flush.
  if (mode_ != Mode::Direct && ::fsync(fd_) != 0) return Fail(errno);
  if (mode_ == Mode::Unnamed) return CommitUnnamed();
  const int result = ::close(fd_);
  fd_ = -1;
  if (result != 0) return Fail(errno);
  if (mode_ == Mode::Named) {
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) return Fail(errno);
    temporary_.clear();
    DropPendingFile(pending_);
    pending_ = -1;
    SyncDirectory(DirectoryOf(target_));
  }
  committed_ = true;
  return true;
}

bool SafeFileWriter::CommitUnnamed() {
  // A name cannot be linked over an existing one, so the file gets a short name of its own and
  // is renamed over the target at once; a stop signal waits until both are done.
  const std::string dir = DirectoryOf(target_);
  const StopSignalsHeld held;
  std::string name;
  int error = EEXIST;
  for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
    name = TemporaryName(dir);
    error = LinkUnnamed(fd_, name) ? 0 : errno;
  }
  if (error != 0) return Fail(error);
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  if (!closed || ::rename(name.c_str(), target_.c_str()) != 0) {
    error = errno;
    ::unlink(name.c_str());
    return Fail(error);
  }
  committed_ = true;
  SyncDirectory(dir);
  return true;
}

bool ReserveStandardDescriptors() {
  bool outputOpen = true;
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) outputOpen = false;
    // A new descriptor takes the lowest free number: this one, as the lower ones are open now.
    ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
  }
  return outputOpen;
}

}  // namespace lumora
