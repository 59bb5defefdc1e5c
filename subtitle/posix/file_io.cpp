/*
 * Wraps POSIX calls for reading, creating, reserving, writing, flushing and naming files and for
 * inspecting and listing folders; failures return false or kNoFile with the reason left in errno.
 * A save can write an unnamed O_TMPFILE file and link a name to it afterwards, or create a new
 * file under an exclusive name. While such a file has a name, RemoveOnStop records it in a fixed
 * slot table: the first record installs handlers for SIGHUP, SIGINT and SIGTERM that unlink every
 * recorded name and re-raise, and the KeepOnStop that frees the last slot restores the default
 * actions. StopSignalsHeld blocks those signals for a scope.
 */
#include "subtitle/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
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
  // Read by the handler at any moment; atomic so that it sees either a free slot or one whose name
  // is already complete.
  std::atomic<bool> set{false};
  char name[PATH_MAX];
};
// With all eight slots taken, RemoveOnStop returns -1 and that file is not removed on a stop.
PendingFile pendingFiles[8];
std::mutex pendingMutex;
// Number of taken slots, guarded by pendingMutex; handlers go in when it leaves zero and come out
// when it returns to zero.
int pendingCount = 0;
// Which stop signals got the handler, so that RestoreHandlers resets only those and leaves a
// signal the program set up itself.
bool handlerInstalled[std::size(kStopSignals)] = {};

// Takes no lock and ignores pendingCount: it walks every slot and unlinks only those whose flag is
// set.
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
    // A signal already set to SIG_IGN, or to any handler of the program's own, is left as it is.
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
// Both listxattr and getxattr are called twice, first without a buffer to learn the size, then to
// fill it; a value that grows between the calls makes the second call fail, and that attribute is
// skipped.
void CopyExtendedAttributes(const std::string& from, int to) {
  ssize_t size = ::listxattr(from.c_str(), nullptr, 0);
  if (size <= 0) return;
  std::string names(static_cast<std::size_t>(size), '\0');
  size = ::listxattr(from.c_str(), names.data(), names.size());
  if (size <= 0) return;
  std::string value;
  // The names come as NUL-terminated strings back to back: for "user.a\0user.b\0" (14 bytes), at
  // goes 0, 7, then 14 and the loop ends.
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

FileKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::Regular;
  if (S_ISDIR(mode)) return FileKind::Directory;
  if (S_ISLNK(mode)) return FileKind::SymbolicLink;
  return FileKind::Other;
}

// anyWritePermission looks at all three write bits, othersMayWrite only at group and other;
// ownedByMe compares with the effective user. modified is in nanoseconds: 5 s and 250 ns give
// 5000000250.
void FillFacts(const struct stat& st, FileFacts& facts) {
  facts.kind = KindOfMode(st.st_mode);
  facts.anyWritePermission = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  facts.othersMayWrite = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
  facts.ownedByMe = st.st_uid == ::geteuid();
  facts.links = static_cast<std::uint64_t>(st.st_nlink);
  facts.size = st.st_size < 0 ? 0 : static_cast<std::uint64_t>(st.st_size);
  facts.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
  facts.device = static_cast<std::uint64_t>(st.st_dev);
  facts.inode = static_cast<std::uint64_t>(st.st_ino);
}

// Names an unnamed file: the /proc path lets any user do it; without /proc, AT_EMPTY_PATH, which
// older kernels allow only to privileged processes.
bool LinkUnnamed(FileHandle file, int folder, const char* name) {
#if defined(__linux__)
  const std::string self = "/proc/self/fd/" + std::to_string(file);
  if (::linkat(AT_FDCWD, self.c_str(), folder, name, AT_SYMLINK_FOLLOW) == 0) return true;
  // ENOENT means /proc is not there; any other error, EEXIST for a taken name among them, is
  // returned without the second try.
  if (errno != ENOENT) return false;
  return ::linkat(file, "", folder, name, AT_EMPTY_PATH) == 0;
#else
  (void)file, (void)folder, (void)name;
  errno = EOPNOTSUPP;
  return false;
#endif
}

}  // namespace

// O_NONBLOCK keeps the open of a FIFO from waiting for a writer; reads of a regular file ignore
// the flag.
FileHandle OpenForReading(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); }

bool KindOf(FileHandle file, FileKind& kind) {
  struct stat st {};
  if (::fstat(file, &st) != 0) return false;
  // Unlike KindOfMode this never reports SymbolicLink: fstat of an open descriptor sees the file
  // the descriptor refers to.
  kind = S_ISREG(st.st_mode) ? FileKind::Regular : S_ISDIR(st.st_mode) ? FileKind::Directory : FileKind::Other;
  return true;
}

bool SizeOf(FileHandle file, std::uint64_t& size) {
  struct stat st {};
  if (::fstat(file, &st) != 0 || st.st_size < 0) return false;
  size = static_cast<std::uint64_t>(st.st_size);
  return true;
}

// pread leaves the descriptor's own offset alone; the call is repeated on EINTR, and a short count
// or 0 at end of file is handed back as it is.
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

// O_EXCL makes the open fail with EEXIST when the name already exists, a symbolic link included.
FileHandle CreateNew(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

// No O_TRUNC: old bytes past what gets written stay until Truncate cuts them.
FileHandle OpenForOverwrite(const std::string& path) { return ::open(path.c_str(), O_WRONLY | O_CLOEXEC); }

bool Reserve(FileHandle file, std::uint64_t length) {
  // posix_fallocate refuses a length of zero with EINVAL, so that case succeeds here at once.
  if (length == 0) return true;
  struct stat st {};
  if (::fstat(file, &st) != 0) return false;
  // The system's own reservation where the file system has one (it also answers for a file
  // size limit), zeros written where it has none. A failure puts the old length back.
  const int error = ::posix_fallocate(file, 0, static_cast<off_t>(length));
  if (error == 0) return true;
  if (::ftruncate(file, st.st_size) != 0) {
    // The zeros stay at the end: the old contents before them are whole.
  }
  // posix_fallocate gives its error as the return value, not in errno; storing it lets callers
  // read errno as after the other calls, over whatever ftruncate left there.
  errno = error;
  return false;
}

bool Truncate(FileHandle file, std::uint64_t length) { return ::ftruncate(file, static_cast<off_t>(length)) == 0; }

FileHandle OpenDevice(const std::string& path) {
  // Opened non-blocking so that the open of a FIFO without a reader does not hang, then switched
  // back to blocking so that WriteSome waits instead of getting EAGAIN.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return kNoFile;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    // errno is kept across close so that the caller sees the fcntl failure.
    const int error = errno;
    ::close(fd);
    errno = error;
    return kNoFile;
  }
  return fd;
}

// A single write repeated on EINTR; the count returned may be shorter than bytes.size().
std::int64_t WriteSome(FileHandle file, std::string_view bytes) {
  ssize_t n;
  do {
    n = ::write(file, bytes.data(), bytes.size());
  } while (n < 0 && errno == EINTR);
  return n;
}

// Only starts writeback of the range without waiting, giving a later Flush less to do; elsewhere
// than on Linux it does nothing.
void StartFlush(FileHandle file, std::int64_t offset, std::int64_t length) {
#if defined(__linux__)
  ::sync_file_range(file, offset, length, SYNC_FILE_RANGE_WRITE);
#else
  (void)file, (void)offset, (void)length;
#endif
}

bool Flush(FileHandle file) { return ::fsync(file) == 0; }

bool NameUnnamed(FileHandle file, const std::string& path) { return LinkUnnamed(file, AT_FDCWD, path.c_str()); }

bool FactsOf(const std::string& path, FileFacts& facts) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  FillFacts(st, facts);
  return true;
}

bool LinkFactsOf(const std::string& path, FileFacts& facts) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return false;
  FillFacts(st, facts);
  return true;
}

bool FactsOfOpen(FileHandle file, FileFacts& facts) {
  struct stat st {};
  if (::fstat(file, &st) != 0) return false;
  FillFacts(st, facts);
  return true;
}

// AT_EACCESS tests with the effective user and group, the ones an open would be checked against,
// not the real ones.
bool MayWrite(const std::string& path) { return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

// Follows a chain of links one hop at a time, giving up with ELOOP after 40; a missing end counts
// as success, with target naming the missing path. A relative link is taken from the link's
// folder: "/home/u/a.srt" pointing to "sub/b.srt" gives "/home/u/sub/b.srt".
bool FollowLinks(const std::string& path, std::string& target) {
  target = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) return errno == ENOENT;
    if (!S_ISLNK(st.st_mode)) return true;
    char link[PATH_MAX];
    const ssize_t length = ::readlink(target.c_str(), link, sizeof link);
    if (length < 0) return false;
    // readlink does not mark a cut result, so one that fills the whole buffer is treated as too
    // long.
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

// fsync on the folder makes a new or changed name in it durable; failures are ignored.
void FlushFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// "a.srt" gives ".", "/a.srt" gives "/", "/x/y/a.srt" gives "/x/y".
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

unsigned long ProcessNumber() { return static_cast<unsigned long>(::getpid()); }

// Creates each prefix before a slash, then the whole path: for "/a/b", "/a" then "/a/b". The
// search starts at index 1 so that a leading "/" is no part; EEXIST counts as success.
bool MakeFolders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) return true;
  }
}

// O_NOFOLLOW makes the open fail when the last component is a symbolic link.
FileHandle OpenFolder(const std::string& path) {
  return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// fchmod on the handle acts on the folder already opened, not on whatever the path names now.
bool KeepFolderPrivate(FileHandle folder) { return ::fchmod(folder, 0700) == 0; }

bool ListFolder(FileHandle folder, std::vector<FolderEntry>& entries) {
  entries.clear();
  // The listing reads through a handle of its own, from the start.
  const int copy = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (copy < 0) return false;
  DIR* dir = ::fdopendir(copy);
  if (!dir) {
    const int error = errno;
    ::close(copy);
    errno = error;
    return false;
  }
  int error = 0;
  for (;;) {
    // readdir returns null both at the end and on an error; errno is cleared before each call so
    // that the two can be told apart.
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (!entry) {
      error = errno;
      break;
    }
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    if (::fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;  // gone meanwhile
    FolderEntry& added = entries.emplace_back();
    added.name = entry->d_name;
    FillFacts(st, added.facts);
  }
  ::closedir(dir);
  // The readdir error is put back after closedir, which may change errno; a clean end leaves errno
  // at 0.
  errno = error;
  return error == 0;
}

FileHandle OpenInFolder(FileHandle folder, const std::string& name) {
  // A symbolic link in the folder is refused, and a FIFO does not hold up the open.
  return ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

FileHandle CreateUnnamedIn(FileHandle folder) {
#ifdef O_TMPFILE
  // Mode 0600 keeps group and others out whatever the umask, where CreateUnnamed leaves the mode
  // to the umask.
  return ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
#else
  (void)folder;
  errno = EOPNOTSUPP;
  return kNoFile;
#endif
}

FileHandle CreateNewIn(FileHandle folder, const std::string& name) {
  return ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

bool NameUnnamedIn(FileHandle file, FileHandle folder, const std::string& name) {
  return LinkUnnamed(file, folder, name.c_str());
}

bool RenameIn(FileHandle folder, const std::string& from, const std::string& to) {
  return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0;
}

bool RenameToFreeNameIn(FileHandle folder, const std::string& from, const std::string& to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
  if (::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // EINVAL or ENOSYS means the file system or kernel lacks RENAME_NOREPLACE; any other failure is
  // final.
  if (errno != EINVAL && errno != ENOSYS) return false;
#endif
  // Without the system's own test the name is looked at first; the folder is the user's own.
  struct stat st {};
  if (::fstatat(folder, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return false;
  }
  return RenameIn(folder, from, to);
}

bool RemoveIn(FileHandle folder, const std::string& name) { return ::unlinkat(folder, name.c_str(), 0) == 0; }

// saved_ holds the old mask as raw storage; this checks at compile time that a sigset_t fits
// within 128 bytes and 8-byte alignment.
static_assert(sizeof(sigset_t) <= 128 && alignof(sigset_t) <= 8, "StopSignalsHeld keeps a sigset_t");

// Blocks the stop signals for the calling thread only and keeps the previous mask; a signal
// arriving meanwhile stays pending and is delivered when the destructor puts that mask back.
StopSignalsHeld::StopSignalsHeld() {
  sigset_t set;
  ::sigemptyset(&set);
  for (const int signal : kStopSignals) ::sigaddset(&set, signal);
  ::pthread_sigmask(SIG_BLOCK, &set, reinterpret_cast<sigset_t*>(saved_));
}

StopSignalsHeld::~StopSignalsHeld() {
  // errno is kept so that code running at scope exit still sees the error of the last failed call.
  const int error = errno;
  ::pthread_sigmask(SIG_SETMASK, reinterpret_cast<const sigset_t*>(saved_), nullptr);
  errno = error;
}

// Returns the slot to hand to KeepOnStop, or -1 when the path with its terminator exceeds PATH_MAX
// or all eight slots are taken.
int RemoveOnStop(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  const std::lock_guard lock(pendingMutex);
  for (std::size_t slot = 0; slot < std::size(pendingFiles); ++slot) {
    PendingFile& file = pendingFiles[slot];
    if (file.set.load()) continue;
    // The name and its terminator are copied before set goes true, so the handler does not see the
    // slot until its name is complete.
    std::memcpy(file.name, path.c_str(), path.size() + 1);
    file.set.store(true);
    if (pendingCount++ == 0) InstallHandlers();
    return static_cast<int>(slot);
  }
  return -1;
}

void KeepOnStop(int slot) {
  // The -1 of a failed RemoveOnStop is accepted and does nothing.
  if (slot < 0) return;
  const std::lock_guard lock(pendingMutex);
  pendingFiles[slot].set.store(false);
  if (--pendingCount == 0) RestoreHandlers();
}

// Each of 0, 1 and 2 that is closed (EBADF) gets /dev/null, so later opens cannot land on a
// standard number; false when standard output was closed.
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

// Advice only: its result is ignored.
void AdviseHugePages(void* block, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  ::madvise(block, bytes, MADV_HUGEPAGE);
#else
  (void)block, (void)bytes;
#endif
}

}  // namespace lumora::file_io
