/*
 * Opens a recovery folder only after checking that it is a real folder, owned by the user and not
 * writable by others, then keeps that folder's handle and does every later file operation relative
 * to it. Open must succeed before the other members use folder_. Files lists the regular files,
 * oldest first. Read opens one file without following links and feeds it to DecodeRecovery through
 * FileInput. Write puts the new bytes in a hidden temporary and then renames it to the name, while
 * PutAside and KeepTemporary move damaged or left-over files; the Message builders turn refusals
 * and errno values into text.
 */
#include "subtitle/recovery_folder.h"

#include <algorithm>
#include <cerrno>
#include <tuple>

#include "subtitle/system_error_text.h"

namespace lumora {

namespace fio = file_io;

namespace {

// A recovery file's bytes, read from its start.
class FileInput final : public RecoveryInput {
 public:
  // The handle belongs to the caller; Read closes it once decoding is done.
  explicit FileInput(fio::FileHandle file) : file_(file) {}
  std::int64_t Read(char* into, std::size_t size) override {
    const std::int64_t n = fio::ReadAt(file_, into, size, offset_);
    // The offset moves only on a positive count; 0 and -1 go back unchanged, and Reader treats
    // both as an early stop.
    if (n > 0) offset_ += n;
    return n;
  }
  void Restart() override { offset_ = 0; }

 private:
  fio::FileHandle file_;
  std::int64_t offset_ = 0;
};

bool WriteAll(fio::FileHandle file, std::string_view bytes) {
  while (!bytes.empty()) {
    // WriteSome may write only part of the bytes, so the loop goes on with the rest; on a negative
    // count errno is left for the caller.
    const std::int64_t n = fio::WriteSome(file, bytes);
    if (n < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Names starting with this are counted as temporaries by IsTemporaryName, even without the
// recovery extension.
constexpr std::string_view kSafeSaveTemporary = ".mentes-";

}  // namespace

RecoveryFolder::~RecoveryFolder() {
  if (IsOpen()) fio::Close(folder_);
}

FolderRefusal RecoveryFolder::Open(const std::string& path) {
  // Keeps the errno in error_ so RecoveryFolderMessage can show the system's reason for an
  // Unusable refusal.
  const auto unusable = [this](int error) {
    error_ = error;
    return FolderRefusal::Unusable;
  };
  fio::FileFacts facts;
  if (!fio::LinkFactsOf(path, facts)) {
    if (errno != ENOENT) return unusable(errno);
    // A missing folder is made together with its parents and then looked at again; any other
    // failure to look is Unusable.
    if (!fio::MakeFolders(path) || !fio::LinkFactsOf(path, facts)) return unusable(errno);
  }
  if (facts.kind == fio::FileKind::SymbolicLink) return FolderRefusal::SymbolicLink;
  if (facts.kind != fio::FileKind::Directory) return FolderRefusal::NotAFolder;
  // The owner and the permissions are those of the folder opened, which cannot be a link: a
  // folder put in the place of the one looked at is judged as itself.
  const fio::FileHandle folder = fio::OpenFolder(path);
  // ELOOP here means that a link now stands where the folder was looked at.
  if (folder == fio::kNoFile) return errno == ELOOP ? FolderRefusal::SymbolicLink : unusable(errno);
  fio::FileFacts opened;
  FolderRefusal refusal = FolderRefusal::None;
  if (!fio::FactsOfOpen(folder, opened)) {
    refusal = unusable(errno);
  } else if (!opened.ownedByMe) {
    refusal = FolderRefusal::OtherOwner;
  } else if (opened.othersMayWrite) {
    refusal = FolderRefusal::OpenToOthers;
  }
  // On any refusal the handle is closed and folder_ is left unset, so IsOpen stays false.
  if (refusal != FolderRefusal::None) {
    fio::Close(folder);
    return refusal;
  }
  // Readable by others or not, its files are nobody else's to list.
  fio::KeepFolderPrivate(folder);
  folder_ = folder;
  return FolderRefusal::None;
}

std::vector<std::string> RecoveryFolder::Files() const {
  std::vector<fio::FolderEntry> entries;
  fio::ListFolder(folder_, entries);
  // Links, folders and any other kind of entry are dropped; only regular files are offered.
  std::erase_if(entries, [](const fio::FolderEntry& entry) { return entry.facts.kind != fio::FileKind::Regular; });
  std::sort(entries.begin(), entries.end(), [](const fio::FolderEntry& a, const fio::FolderEntry& b) {
    // Ties in modification time are broken by name, so the order comes out the same on every call.
    return std::tie(a.facts.modified, a.name) < std::tie(b.facts.modified, b.name);
  });
  std::vector<std::string> names;
  names.reserve(entries.size());
  for (fio::FolderEntry& entry : entries) names.push_back(std::move(entry.name));
  return names;
}

RecoveryRead RecoveryFolder::Read(const std::string& name) const {
  RecoveryRead read;
  const fio::FileHandle file = fio::OpenInFolder(folder_, name);
  if (file == fio::kNoFile) {
    // A link is not followed, and a file gone meanwhile has nothing to offer.
    if (errno == ELOOP || errno == ENOENT) {
      read.status = RecoveryRead::Status::NotAFile;
    } else {
      read.status = RecoveryRead::Status::Unreadable;
      read.error = errno;
    }
    return read;
  }
  fio::FileFacts facts;
  // The kind and size come from the opened handle, so they describe the very file that is decoded.
  if (!fio::FactsOfOpen(file, facts)) {
    read.status = RecoveryRead::Status::Unreadable;
    read.error = errno;
  } else if (facts.kind != fio::FileKind::Regular) {
    read.status = RecoveryRead::Status::NotAFile;
  } else {
    FileInput input(file);
    // The size is taken when the file is opened; if the file shrinks later, Reader stops at the
    // missing bytes.
    DecodedRecovery decoded = DecodeRecovery(input, facts.size);
    switch (decoded.status) {
      case DecodedRecovery::Status::Read: read.status = RecoveryRead::Status::Read; break;
      case DecodedRecovery::Status::Damaged: read.status = RecoveryRead::Status::Damaged; break;
      case DecodedRecovery::Status::Unreadable: read.status = RecoveryRead::Status::Unreadable; break;
    }
    read.work = std::move(decoded.work);
    // error is nonzero only when decoding reported Unreadable.
    read.error = decoded.error;
  }
  fio::Close(file);
  return read;
}

int RecoveryFolder::Write(const std::string& name, std::string_view bytes) const {
  // The temporary is the name with a leading dot, which IsTemporaryName recognises when the name
  // is a recovery file's.
  const std::string temporary = "." + name;
  // An unnamed file has no name in the folder until NameUnnamedIn gives it one.
  fio::FileHandle file = fio::CreateUnnamedIn(folder_);
  const bool unnamed = file != fio::kNoFile;
  if (!unnamed) {
    // Older kernels and some file systems have no unnamed files: a named one, hidden.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
    file = fio::CreateNewIn(folder_, temporary);
    // A temporary left by an earlier write is removed, and the file is created once more.
    if (file == fio::kNoFile && errno == EEXIST && fio::RemoveIn(folder_, temporary)) {
      file = fio::CreateNewIn(folder_, temporary);
    }
    if (file == fio::kNoFile) return errno;
  }
  // Only a named temporary needs removing; an unnamed file never got a name.
  const auto failed = [&](int error) {
    if (file != fio::kNoFile) fio::Close(file);
    if (!unnamed) fio::RemoveIn(folder_, temporary);
    return error;
  };
  // The bytes are flushed before the file gets its name, so the name never points at a file that
  // is only partly written.
  if (!WriteAll(file, bytes) || !fio::Flush(file)) return failed(errno);
  {
    const fio::StopSignalsHeld held;  // named and renamed in one step
    if (unnamed && !fio::NameUnnamedIn(file, folder_, temporary)) {
      // A temporary name left by a write cut short in this session is taken over.
      if (errno != EEXIST || !fio::RemoveIn(folder_, temporary) || !fio::NameUnnamedIn(file, folder_, temporary)) {
        const int error = errno;
        fio::Close(file);
        return error;
      }
    }
    // The result of the close is checked, since a close can report a failed write; file is cleared
    // so it is never closed twice.
    const bool closed = fio::Close(file);
    file = fio::kNoFile;
    // On failure the temporary is removed and the target name is left untouched.
    if (!closed || !fio::RenameIn(folder_, temporary, name)) {
      const int error = errno;
      fio::RemoveIn(folder_, temporary);
      return error;
    }
  }
  fio::Flush(folder_);  // best effort: the rename is done either way
  return 0;
}

bool RecoveryFolder::Rename(const std::string& from, const std::string& to) const {
  return fio::RenameIn(folder_, from, to);
}

void RecoveryFolder::Remove(const std::string& name) const { fio::RemoveIn(folder_, name); }

std::optional<std::string> RecoveryFolder::PutAside(const std::string& name) const {
  // Tries name.damaged, then name.damaged-2 up to name.damaged-100; a taken name gives EEXIST and
  // the next number is tried, any other error gives up at once.
  for (int number = 1; number <= 100; ++number) {
    const std::string aside = name + ".damaged" + (number == 1 ? std::string() : "-" + std::to_string(number));
    if (fio::RenameToFreeNameIn(folder_, name, aside)) return aside;
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

bool RecoveryFolder::IsTemporaryName(std::string_view name) {
  // True for a dotted name that either ends in the recovery extension (Write's temporary) or
  // starts with ".mentes-".
  return name.starts_with('.') && (IsRecoveryFileName(name) || name.starts_with(kSafeSaveTemporary));
}

std::optional<std::string> RecoveryFolder::KeepTemporary(const std::string& name) const {
  const RecoveryRead read = Read(name);
  // A damaged temporary is removed, while an unreadable one or one that is not a file is left
  // where it is; only a whole read is kept.
  if (read.status == RecoveryRead::Status::Damaged) Remove(name);
  if (read.status != RecoveryRead::Status::Read) return std::nullopt;
  std::string kept = name.substr(1);
  // A name without the recovery extension gets its window's name: ".mentes-x" becomes
  // "mentes-x.editor.lrec".
  if (!IsRecoveryFileName(kept)) kept = RecoveryFileName(kept, read.work->window);
  if (!Rename(name, kept)) return std::nullopt;
  return kept;
}

Message RecoveryFolderMessage(FolderRefusal refusal, const std::string& path, int error) {
  const std::string unsafe = "A helyreállítási mappa nem biztonságos: " + path;
  const std::string unusable = "A helyreállítási mappa nem használható: " + path;
  const std::string off = " A program végéig nem készítek helyreállítási file-t.";
  // SymbolicLink, OtherOwner and OpenToOthers use the unsafe headline, NotAFolder the unusable
  // one, and every second line ends in the shared sentence off.
  switch (refusal) {
    case FolderRefusal::SymbolicLink:
      return {"Helyreállítás", MessageKind::hiba, unsafe, "Szimbolikus link, nem valódi mappa." + off};
    case FolderRefusal::OtherOwner:
      return {"Helyreállítás", MessageKind::hiba, unsafe, "Más felhasználó tulajdona." + off};
    case FolderRefusal::OpenToOthers: return {"Helyreállítás", MessageKind::hiba, unsafe, "Mások is írhatják." + off};
    case FolderRefusal::NotAFolder:
      return {"Helyreállítás", MessageKind::hiba, unusable, "Nem mappa, hanem file." + off};
    case FolderRefusal::None:
    // Unusable, and None if it is ever passed here, fall through to the system's text for error.
    case FolderRefusal::Unusable: break;
  }
  return {"Helyreállítás", MessageKind::hiba, unusable, SystemErrorText(error) + off};
}

Message RecoveryWriteMessage(const std::string& path, int error) {
  return {"Helyreállítás", MessageKind::hiba, "A helyreállítási mappa nem használható: " + path,
          SystemErrorText(error) + " A nem mentett munkáról most nem tudok helyreállítási file-t írni."};
}

Message UnreadableRecoveryMessage(const std::string& path, int error) {
  return {"Helyreállítás", MessageKind::hiba, "Egy helyreállítási file nem olvasható: " + path,
          SystemErrorText(error) + " A helyén hagytam."};
}

Message DamagedRecoveryMessage(const std::string& kept) {
  return {"Helyreállítás", MessageKind::info, "Egy helyreállítási file sérült, nem tudom visszaállítani.",
          "Megtartottam: " + kept};
}

}  // namespace lumora
