#include "subtitle/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/mman.h>
#include <sys/xattr.h>
#endif

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <iterator>
#include <mutex>

namespace lumora::file_io {

namespace {

// The signals sent to stop a program; by default each ends the process.
constexpr int kStopSignals[] = {SIGHUP, SIGINT, SIGTERM};

// Files that a stop signal removes before the process ends. The room is fixed, so that the
// handler needs no allocation.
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

#if defined(__linux__)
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
#endif

}  // namespace

FileHandle OpenForReading(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); }

bool KindOf(FileHandle file, FileKind& kind) {
  struct stat st {};
  if (::fstat(file, &st) != 0) return false;
  kind = S_ISREG(st.st_mode) ? FileKind::Regular : S_ISDIR(st.st_mode) ? FileKind::Directory : FileKind::Other;
  return true;
}

bool SizeOf(FileHandle file, std::uint64_t& size) {
  struct stat st {};
  if (::fstat(file, &st) != 0 || st.st_size < 0) return false;
  size = static_cast<std::uint64_t>(st.st_size);
  return true;
}

std::int64_t ReadAt(FileHandle file, char* into, std::size_t size, std::int64_t offset) {
  ssize_t n;
  do {
    n = ::pread(file, into, size, offset);
  } while (n < 0 && errno == EINTR);
  return n;
}

bool Close(FileHandle file) { return ::close(file) == 0; }

FileHandle CreateUnnamed(const std::string& folder) {
#ifdef O_TMPFILE
  // 0666 so the process's umask decides, as for any new file.
  return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#else
  (void)folder;
  errno = EOPNOTSUPP;
  return kNoFile;
#endif
}

FileHandle CreateNew(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

FileHandle OpenTruncated(const std::string& path) { return ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC); }

FileHandle OpenDevice(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return kNoFile;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return kNoFile;
  }
  return fd;
}

std::int64_t WriteSome(FileHandle file, std::string_view bytes) {
  ssize_t n;
  do {
    n = ::write(file, bytes.data(), bytes.size());
  } while (n < 0 && errno == EINTR);
  return n;
}

void StartFlush(FileHandle file, std::int64_t offset, std::int64_t length) {
#if defined(__linux__)
  ::sync_file_range(file, offset, length, SYNC_FILE_RANGE_WRITE);
#else
  (void)file, (void)offset, (void)length;
#endif
}

bool Flush(FileHandle file) { return ::fsync(file) == 0; }

bool NameUnnamed(FileHandle file, const std::string& path) {
#if defined(__linux__)
  // The /proc path lets any user do it; without /proc, AT_EMPTY_PATH, which older kernels allow
  // only to privileged processes.
  const std::string self = "/proc/self/fd/" + std::to_string(file);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  if (errno != ENOENT) return false;
  return ::linkat(file, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0;
#else
  (void)file, (void)path;
  errno = EOPNOTSUPP;
  return false;
#endif
}

bool FactsOf(const std::string& path, FileFacts& facts) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  facts.kind = S_ISREG(st.st_mode) ? FileKind::Regular : S_ISDIR(st.st_mode) ? FileKind::Directory : FileKind::Other;
  facts.anyWritePermission = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  facts.links = static_cast<std::uint64_t>(st.st_nlink);
  return true;
}

bool MayWrite(const std::string& path) { return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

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
    target = to.starts_with('/') ? to : FolderOf(target) + "/" + to;
  }
  errno = ELOOP;
  return false;
}

// What the system refuses (another owner for an ordinary user, an attribute the file system
// lacks) is left out: the save itself matters more.
void CopyAttributes(const std::string& from, FileHandle to) {
  struct stat st {};
  if (::stat(from.c_str(), &st) != 0) return;
  if (::fchown(to, st.st_uid, st.st_gid) != 0) {
    // Only the superuser may give a file away; the file stays the saver's.
  }
  ::fchmod(to, st.st_mode & 07777);  // after fchown, which may clear the set-id bits
#if defined(__linux__)
  CopyExtendedAttributes(from, to);
#endif
}

bool Rename(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()) == 0; }

void Remove(const std::string& path) { ::unlink(path.c_str()); }

void FlushFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

unsigned long ProcessNumber() { return static_cast<unsigned long>(::getpid()); }

static_assert(sizeof(sigset_t) <= 128 && alignof(sigset_t) <= 8, "StopSignalsHeld keeps a sigset_t");

StopSignalsHeld::StopSignalsHeld() {
  sigset_t set;
  ::sigemptyset(&set);
  for (const int signal : kStopSignals) ::sigaddset(&set, signal);
  ::pthread_sigmask(SIG_BLOCK, &set, reinterpret_cast<sigset_t*>(saved_));
}

StopSignalsHeld::~StopSignalsHeld() {
  const int error = errno;
  ::pthread_sigmask(SIG_SETMASK, reinterpret_cast<const sigset_t*>(saved_), nullptr);
  errno = error;
}

int RemoveOnStop(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  const std::lock_guard lock(pendingMutex);
  for (std::size_t slot = 0; slot < std::size(pendingFiles); ++slot) {
    PendingFile& file = pendingFiles[slot];
    if (file.set.load()) continue;
    std::memcpy(file.name, path.c_str(), path.size() + 1);
    file.set.store(true);
    if (pendingCount++ == 0) InstallHandlers();
    return static_cast<int>(slot);
  }
  return -1;
}

void KeepOnStop(int slot) {
  if (slot < 0) return;
  const std::lock_guard lock(pendingMutex);
  pendingFiles[slot].set.store(false);
  if (--pendingCount == 0) RestoreHandlers();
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

void AdviseHugePages(void* block, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  ::madvise(block, bytes, MADV_HUGEPAGE);
#else
  (void)block, (void)bytes;
#endif
}

}  // namespace lumora::file_io
