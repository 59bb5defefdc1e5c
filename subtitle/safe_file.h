#pragma once
// Replacing a file without ever leaving a half-written one in its place: the bytes go to a
// temporary file beside the target, which is put in place of the target only when every byte
// has reached the disk. A failed or interrupted save leaves the old file as it was and no
// temporary file behind. The exceptions are the files that can only be written in place (see
// Open): their new bytes are kept until the commit, which reserves the room for them on the
// disk before it writes over the old ones, so that a full disk leaves the file as it was; an
// error after that leaves it partly written.
#include <string>
#include <string_view>

#include "subtitle/file_io.h"

namespace lumora {

class SafeFileWriter {
 public:
  /// Where the new contents wait. Unnamed: a file without a name (Linux O_TMPFILE), which a
  /// signal or a crash cannot leave behind; it gets a short name only for the instant of the
  /// rename. Where the file system has no such files, a Named one is used, removed when
  /// SIGHUP, SIGINT or SIGTERM ends the process.
  enum class Temporary { Unnamed, Named };

  explicit SafeFileWriter(std::string path, Temporary temporary = Temporary::Unnamed);
  ~SafeFileWriter();  // an uncommitted write is thrown away
  SafeFileWriter(const SafeFileWriter&) = delete;
  SafeFileWriter& operator=(const SafeFileWriter&) = delete;

  /// Checks the target and creates the temporary file. An existing target that is read-only
  /// fails with EACCES, also for the superuser: a file without any write permission is not
  /// replaced, as a read-only file is not on Windows. A symbolic link is followed: its target is
  /// replaced (or created, for a dangling link) and the link stays. The target is written in
  /// place (room reserved, written over, cut, flushed) when it has further hard links, which must
  /// stay one file, or when its folder refuses a temporary file but the file itself is writable. A target
  /// that is not a regular file (a device, a pipe) is written directly; a pipe without a reader
  /// fails with ENXIO rather than wait for one.
  bool Open();
  bool Write(std::string_view bytes);
  /// Flushes to the disk and puts the new file in place of the target.
  bool Commit();

  /// The errno of the first failure; 0 while all went well.
  int Error() const { return error_; }

 private:
  enum class Mode { None, Unnamed, Named, InPlace, Direct };

  bool Fail(int error);
  void Discard();
  bool CreateTemporary();
  bool OpenInPlace();
  bool OpenDirect();
  bool CommitUnnamed();
  bool WriteInPlace();

  std::string path_;
  std::string target_;     // the file to replace: path_ with symbolic links followed
  std::string temporary_;  // the Named temporary file
  std::string inPlace_;    // an InPlace write's bytes, until the commit
  Temporary kind_;
  Mode mode_ = Mode::None;
  file_io::FileHandle fd_ = file_io::kNoFile;
  int pending_ = -1;  // the Named file's slot in the list of files a signal removes
  long long written_ = 0;
  int error_ = 0;
  bool committed_ = false;
};

}  // namespace lumora
