#pragma once
// The folder of the recovery files. They hold the user's unsaved subtitles, so the folder must be
// the user's own: it is checked before any use, its files are reached through the open folder
// alone, never through a symbolic link, and each file is readable by its owner only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "subtitle/file_io.h"
#include "subtitle/message.h"
#include "subtitle/recovery_file.h"

namespace lumora {

/// Why the recovery folder is not used.
enum class FolderRefusal : std::uint8_t {
  None,
  SymbolicLink,  // its name is a symbolic link
  OtherOwner,    // it belongs to another user
  OpenToOthers,  // its group or anyone else may write it
  NotAFolder,    // something else stands at its name
  Unusable,      // it cannot be made or opened (see the error)
};

/// What reading one file of the folder gave.
struct RecoveryRead {
  enum class Status {
    Read,
    Damaged,     // not a whole recovery file: put it aside
    Unreadable,  // the system refused (see the error): leave it where it is
    NotAFile,    // a symbolic link or another kind of entry: leave it alone
  };
  Status status = Status::Damaged;
  std::optional<RecoveredWork> work;  // for Read
  int error = 0;                      // for Unreadable: the errno
};

class RecoveryFolder {
 public:
  RecoveryFolder() = default;
  ~RecoveryFolder();
  RecoveryFolder(const RecoveryFolder&) = delete;
  RecoveryFolder& operator=(const RecoveryFolder&) = delete;

  /// Looks at the folder with lstat and opens it when it is a real folder of this user that no one
  /// else may write; a missing one is made first (with the missing folders above it). The open
  /// folder is left to its owner alone (0700). None when it is open.
  FolderRefusal Open(const std::string& path);
  bool IsOpen() const { return folder_ != file_io::kNoFile; }
  /// The errno behind an Unusable refusal.
  int Error() const { return error_; }

  /// The names of the folder's regular files, oldest first; links and anything else are left out.
  std::vector<std::string> Files() const;
  RecoveryRead Read(const std::string& name) const;
  /// Puts a new file for its owner only under the name, whole or not at all: the bytes go to a
  /// temporary file that is renamed over the name. 0, or the errno of the failure.
  int Write(const std::string& name, std::string_view bytes) const;
  /// Renames a file of the folder, replacing what `to` names.
  bool Rename(const std::string& from, const std::string& to) const;
  void Remove(const std::string& name) const;
  /// Moves a file that cannot be read back to a name that is not offered again, kept for the user:
  /// the name with ".damaged", or ".damaged-2", ".damaged-3"… where that is taken. The new name.
  std::optional<std::string> PutAside(const std::string& name) const;

  /// Whether a name is one a write leaves behind when it is cut short: a recovery file's name
  /// after a "." (this folder's writes) or ".mentes-…" (the safe save's).
  static bool IsTemporaryName(std::string_view name);
  /// What a write cut short left: one whose checksum holds becomes the recovery file it was to
  /// replace (its name without the leading "."; ".mentes-1-2" of the editor's work becomes
  /// "mentes-1-2.editor.lrec"), whose name is returned; a damaged one is removed.
  std::optional<std::string> KeepTemporary(const std::string& name) const;

 private:
  file_io::FileHandle folder_ = file_io::kNoFile;
  int error_ = 0;
};

/// The message of a folder that is not used: it names the folder and why, and that no work is
/// kept in it until the program ends.
Message RecoveryFolderMessage(FolderRefusal refusal, const std::string& path, int error);
/// The message of a recovery file that could not be written (a full disk), naming the folder.
Message RecoveryWriteMessage(const std::string& path, int error);
/// The message of a file that cannot be read: its path and the system's reason; it stays.
Message UnreadableRecoveryMessage(const std::string& path, int error);
/// The message of a damaged file put aside under `kept`.
Message DamagedRecoveryMessage(const std::string& kept);

}  // namespace lumora
