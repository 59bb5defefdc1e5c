#include "subtitle/safe_file.h"

#include <atomic>
#include <cerrno>
#include <string>

#include "subtitle/file_io.h"

namespace lumora {

namespace fio = file_io;

namespace {

// Short and free of the target's name, so that a target with the longest legal name (255
// bytes) can still be saved.
std::string TemporaryName(const std::string& dir) {
  static std::atomic<unsigned> counter{0};
  return dir + "/.mentes-" + std::to_string(fio::ProcessNumber()) + "-" + std::to_string(++counter);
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
  if (fd_ != fio::kNoFile) fio::Close(fd_);
  fd_ = fio::kNoFile;
  if (!temporary_.empty()) fio::Remove(temporary_);
  temporary_.clear();
  fio::KeepOnStop(pending_);
  pending_ = -1;
}

bool SafeFileWriter::Open() {
  if (path_.empty()) return Fail(ENOENT);
  if (!fio::FollowLinks(path_, target_)) return Fail(errno);
  fio::FileFacts facts;
  const bool exists = fio::FactsOf(target_, facts);
  if (!exists && errno != ENOENT) return Fail(errno);
  if (exists) {
    if (facts.kind == fio::FileKind::Directory) return Fail(EISDIR);
    if (facts.kind != fio::FileKind::Regular) return OpenDirect();
    if (!fio::MayWrite(target_)) return Fail(errno);
    if (!facts.anyWritePermission) return Fail(EACCES);
    // Replacing one name of a hard-linked file would split it in two.
    if (facts.links > 1) return OpenInPlace();
  }
  if (!CreateTemporary()) {
    const int error = errno;
    if (exists && (error == EACCES || error == EPERM)) return OpenInPlace();
    return Fail(error);
  }
  if (exists) fio::CopyAttributes(target_, fd_);
  return true;
}

bool SafeFileWriter::CreateTemporary() {
  const std::string dir = fio::FolderOf(target_);
  if (kind_ == Temporary::Unnamed) {
    fd_ = fio::CreateUnnamed(dir);
    if (fd_ != fio::kNoFile) {
      mode_ = Mode::Unnamed;
      return true;
    }
    // Older kernels, some file systems and other systems have no unnamed files.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return false;
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = TemporaryName(dir);
    const fio::StopSignalsHeld held;  // created and listed for removal in one step
    fd_ = fio::CreateNew(name);
    if (fd_ != fio::kNoFile) {
      temporary_ = name;
      pending_ = fio::RemoveOnStop(name);
      mode_ = Mode::Named;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  errno = EEXIST;
  return false;
}

bool SafeFileWriter::OpenInPlace() {
  // Nothing of the old contents goes before the room for the new ones is known to be there:
  // the bytes wait in memory until the commit.
  fd_ = fio::OpenForOverwrite(target_);
  if (fd_ == fio::kNoFile) return Fail(errno);
  mode_ = Mode::InPlace;
  return true;
}

bool SafeFileWriter::OpenDirect() {
  // A pipe nobody reads fails at once (ENXIO) rather than hang; a full one is waited on.
  fd_ = fio::OpenDevice(target_);
  if (fd_ == fio::kNoFile) return Fail(errno);
  mode_ = Mode::Direct;
  return true;
}

bool SafeFileWriter::Write(std::string_view bytes) {
  if (fd_ == fio::kNoFile) return Fail(error_ != 0 ? error_ : EBADF);
  if (mode_ == Mode::InPlace) {
    inPlace_.append(bytes);
    return true;
  }
  while (!bytes.empty()) {
    const std::int64_t n = fio::WriteSome(fd_, bytes);
    if (n < 0) return Fail(errno);
    // Start putting the bytes on the disk now, while the next ones are made: the flush at the
    // end then waits only for the last of them. Only advice: the flush checks them all.
    if (mode_ != Mode::Direct) fio::StartFlush(fd_, written_, n);
    written_ += n;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool SafeFileWriter::Commit() {
  if (fd_ == fio::kNoFile) return Fail(error_ != 0 ? error_ : EBADF);
  if (mode_ == Mode::InPlace && !WriteInPlace()) return false;
  // A full disk may show itself only now, when the data is flushed. A device or a pipe has
  // nothing to flush.
  if (mode_ != Mode::Direct && !fio::Flush(fd_)) return Fail(errno);
  if (mode_ == Mode::Unnamed) return CommitUnnamed();
  const bool closed = fio::Close(fd_);
  fd_ = fio::kNoFile;
  if (!closed) return Fail(errno);
  if (mode_ == Mode::Named) {
    if (!fio::Rename(temporary_, target_)) return Fail(errno);
    temporary_.clear();
    fio::KeepOnStop(pending_);
    pending_ = -1;
    fio::FlushFolder(fio::FolderOf(target_));  // best effort: the rename is done either way
  }
  committed_ = true;
  return true;
}

bool SafeFileWriter::WriteInPlace() {
  // With the room reserved, the old bytes are written over and the rest cut off; a full disk
  // is found before the first of them changes.
  if (!fio::Reserve(fd_, inPlace_.size())) return Fail(errno);
  std::string_view bytes = inPlace_;
  while (!bytes.empty()) {
    const std::int64_t n = fio::WriteSome(fd_, bytes);
    if (n < 0) return Fail(errno);
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (!fio::Truncate(fd_, inPlace_.size())) return Fail(errno);
  std::string().swap(inPlace_);
  return true;
}

bool SafeFileWriter::CommitUnnamed() {
  // A name cannot be linked over an existing one, so the file gets a short name of its own and
  // is renamed over the target at once; a stop signal waits until both are done.
  const std::string dir = fio::FolderOf(target_);
  const fio::StopSignalsHeld held;
  std::string name;
  int error = EEXIST;
  for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
    name = TemporaryName(dir);
    error = fio::NameUnnamed(fd_, name) ? 0 : errno;
  }
  if (error != 0) return Fail(error);
  const bool closed = fio::Close(fd_);
  fd_ = fio::kNoFile;
  if (!closed || !fio::Rename(name, target_)) {
    error = errno;
    fio::Remove(name);
    return Fail(error);
  }
  committed_ = true;
  fio::FlushFolder(dir);
  return true;
}

}  // namespace lumora
