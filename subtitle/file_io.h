#pragma once
// The operating system's file calls, in one place: the reader and the safe save call these, and
// posix/file_io.cpp makes them of POSIX calls, so another system is one more file. Failures
// return false (or kNoFile, or -1) and leave the reason in errno.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::file_io {

/// An open file (a POSIX descriptor).
using FileHandle = int;
inline constexpr FileHandle kNoFile = -1;

enum class FileKind { Regular, Directory, SymbolicLink, Other };

/// What the safe save and the recovery folder need to know of an existing file.
struct FileFacts {
  FileKind kind = FileKind::Other;
  bool anyWritePermission = false;  // someone, the owner or another, may write it
  bool othersMayWrite = false;      // its group or anyone else may write it
  bool ownedByMe = false;           // its owner is this process's user
  std::uint64_t links = 1;          // hard links: names of the same file
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // nanoseconds since 1970
  std::uint64_t device = 0;   // device and inode: the same pair is the same file
  std::uint64_t inode = 0;
};

// Reading.
/// Opens a file for reading; a pipe does not block the open.
FileHandle OpenForReading(const std::string& path);
/// The kind of an open file; false when it cannot be told.
bool KindOf(FileHandle file, FileKind& kind);
/// The size in bytes of an open file; false when it cannot be told.
bool SizeOf(FileHandle file, std::uint64_t& size);
/// Reads up to size bytes at the byte offset: the count read, 0 at the end, -1 on an error.
std::int64_t ReadAt(FileHandle file, char* into, std::size_t size, std::int64_t offset);
/// Closes the file; false when the system reports a failure (a late write error).
bool Close(FileHandle file);

// Writing.
/// Creates a file without a name in the folder, or kNoFile (errno EOPNOTSUPP, EISDIR or EINVAL
/// where the system or the file system has no such files).
FileHandle CreateUnnamed(const std::string& folder);
/// Creates the file; fails with EEXIST when it exists.
FileHandle CreateNew(const std::string& path);
/// Opens an existing file for writing, its contents kept (to be written over in place).
FileHandle OpenForOverwrite(const std::string& path);
/// Makes sure the disk holds room for the first `length` bytes of the file, its contents kept (it
/// may grow to `length`, with zeros); false (ENOSPC for a full disk) when the room is not there,
/// and the file as it was.
bool Reserve(FileHandle file, std::uint64_t length);
/// Cuts the file, or lengthens it with zeros, to `length` bytes.
bool Truncate(FileHandle file, std::uint64_t length);
/// Opens a device or a pipe for writing: without waiting for a reader (ENXIO instead), writes
/// then wait.
FileHandle OpenDevice(const std::string& path);
/// Writes some of the bytes: the count written, or -1 on an error.
std::int64_t WriteSome(FileHandle file, std::string_view bytes);
/// Starts putting written bytes on the disk without waiting; only advice.
void StartFlush(FileHandle file, std::int64_t offset, std::int64_t length);
/// Waits until the file's bytes are on the disk.
bool Flush(FileHandle file);
/// Gives an unnamed file a name; EEXIST when the name is taken.
bool NameUnnamed(FileHandle file, const std::string& path);

// Names.
/// The facts of the file a path names, its links followed; false when it does not exist
/// (errno ENOENT) or cannot be looked at.
bool FactsOf(const std::string& path, FileFacts& facts);
/// The facts of the link itself where the path names a symbolic link (kind SymbolicLink).
bool LinkFactsOf(const std::string& path, FileFacts& facts);
/// The facts of an open file or folder.
bool FactsOfOpen(FileHandle file, FileFacts& facts);
/// Whether this process may write the file (as the system decides, also for the superuser).
bool MayWrite(const std::string& path);
/// The path with the symbolic links of its last part followed. It need not exist: a dangling
/// link names the file to create. False on a loop or an error.
bool FollowLinks(const std::string& path, std::string& target);
/// The owner, permissions and extended attributes of the file at `from` onto the open file, as
/// far as the system allows.
void CopyAttributes(const std::string& from, FileHandle to);
bool Rename(const std::string& from, const std::string& to);
void Remove(const std::string& path);
/// Puts a folder's changes of names on the disk; best effort.
void FlushFolder(const std::string& folder);
/// The folder part of a path ("." for a bare name).
std::string FolderOf(const std::string& path);
/// A number that tells this process from others saving beside it.
unsigned long ProcessNumber();

// Private folders: a folder opened once, and the files in it reached through that handle only,
// so that a symbolic link put in place of the folder or of a file in it is never followed. What
// is created there is readable and writable by its owner only.
/// Makes the folder and the missing folders above it, each for its owner only (0700); true when
/// it exists afterwards, whatever it is.
bool MakeFolders(const std::string& path);
/// Opens a folder; fails with ELOOP when the path's last part is a symbolic link, ENOTDIR when it
/// is no folder.
FileHandle OpenFolder(const std::string& path);
/// Leaves the open folder to its owner alone (0700).
bool KeepFolderPrivate(FileHandle folder);
/// One entry of a folder, its symbolic links not followed.
struct FolderEntry {
  std::string name;
  FileFacts facts;
};
/// The entries of an open folder, without "." and "..".
bool ListFolder(FileHandle folder, std::vector<FolderEntry>& entries);
/// Opens a file of the folder for reading; ELOOP when the name is a symbolic link.
FileHandle OpenInFolder(FileHandle folder, const std::string& name);
/// A file without a name in the folder, or kNoFile (as CreateUnnamed).
FileHandle CreateUnnamedIn(FileHandle folder);
/// Creates a file of the folder; EEXIST when the name is taken, by a link too.
FileHandle CreateNewIn(FileHandle folder, const std::string& name);
/// Gives an unnamed file a name in the folder; EEXIST when the name is taken.
bool NameUnnamedIn(FileHandle file, FileHandle folder, const std::string& name);
/// Renames within the folder, replacing what `to` names (a link itself, never its target).
bool RenameIn(FileHandle folder, const std::string& from, const std::string& to);
/// Renames within the folder only when `to` is free; EEXIST otherwise.
bool RenameToFreeNameIn(FileHandle folder, const std::string& from, const std::string& to);
/// Removes a file (or a link) of the folder.
bool RemoveIn(FileHandle folder, const std::string& name);

// Stopping.
/// Holds back the signals that stop the process while it lives, so that what it guards is never
/// cut in half.
class StopSignalsHeld {
 public:
  StopSignalsHeld();
  ~StopSignalsHeld();
  StopSignalsHeld(const StopSignalsHeld&) = delete;
  StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

 private:
  alignas(8) unsigned char saved_[128];  // the signals held before
};
/// Lists a file to remove should a stop signal end the process: its slot, or -1 when the list is
/// full (the file is then removed only by its writer).
int RemoveOnStop(const std::string& path);
/// Takes a file off that list.
void KeepOnStop(int slot);

/// Opens /dev/null on each standard descriptor (0-2) that is closed, so that no file opened
/// later takes its number and receives what is meant for the terminal. True when standard
/// output was open.
bool ReserveStandardDescriptors();

// Memory.
/// Advises the system to back a block with huge pages; only advice.
void AdviseHugePages(void* block, std::size_t bytes);

}  // namespace lumora::file_io
