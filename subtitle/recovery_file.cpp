#include "subtitle/recovery_file.h"

#include <algorithm>
#include <cerrno>
#include <new>

#include "subtitle/row_text.h"

namespace lumora {

namespace {

constexpr std::string_view kMagic = "LUMORA-RECOVERY\n";
constexpr std::uint8_t kVersion = 1;
constexpr std::size_t kChecksumBytes = 8;
constexpr std::uint8_t kHasMode = 1;
constexpr std::uint8_t kChanged = 2;
constexpr std::uint8_t kHasSorszam = 1;

constexpr std::string_view kExtension = ".lrec";
// Far more than any row or path holds, far less than memory: a larger length is damage.
constexpr std::uint32_t kLongestText = 1u << 20;
// More rows than any subtitle has; each is read before the next is made.
constexpr std::uint64_t kMostRows = std::uint64_t{1} << 24;

// FNV-1a: enough to tell a damaged or cut file from a whole one; it guards against accidents,
// not against anyone forging a file.
constexpr std::uint64_t kChecksumStart = 14695981039346656037ull;
std::uint64_t Checksum(std::uint64_t hash, std::string_view bytes) {
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  void U8(std::uint8_t value) { out_.push_back(static_cast<char>(value)); }
  void U32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) U8(static_cast<std::uint8_t>(value >> shift));
  }
  void U64(std::uint64_t value) {
    for (int shift = 0; shift < 64; shift += 8) U8(static_cast<std::uint8_t>(value >> shift));
  }
  void Text(std::string_view text) {
    U32(static_cast<std::uint32_t>(text.size()));
    out_.append(text);
  }

 private:
  std::string& out_;
};

class MemoryInput final : public RecoveryInput {
 public:
  explicit MemoryInput(std::string_view bytes) : whole_(bytes), bytes_(bytes) {}
  std::int64_t Read(char* into, std::size_t size) override {
    const std::size_t n = std::min(size, bytes_.size());
    std::copy_n(bytes_.data(), n, into);
    bytes_.remove_prefix(n);
    return static_cast<std::int64_t>(n);
  }
  void Restart() override { bytes_ = whole_; }

 private:
  std::string_view whole_;
  std::string_view bytes_;
};

// Reads the body of the file (all but its checksum) a buffer at a time, summing what it hands
// out. Every read checks that the bytes are there: a damaged count cannot read past the end.
class Reader {
 public:
  Reader(RecoveryInput& input, std::uint64_t bodySize) : input_(input), unread_(bodySize), left_(bodySize) {}

  /// The next `size` bytes into `into`, or only summed when it is null.
  bool Bytes(char* into, std::uint64_t size) {
    if (size > left_) return false;
    while (size > 0) {
      if (at_ == buffer_.size() && !Fill()) return false;
      const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(size, buffer_.size() - at_));
      const std::string_view piece(buffer_.data() + at_, n);
      hash_ = Checksum(hash_, piece);
      if (into != nullptr) {
        std::copy(piece.begin(), piece.end(), into);
        into += n;
      }
      size -= n;
      at_ += n;
      left_ -= n;
    }
    return true;
  }
  bool U8(std::uint8_t& value) {
    std::uint64_t wide = 0;
    if (!Unsigned(1, wide)) return false;
    value = static_cast<std::uint8_t>(wide);
    return true;
  }
  bool U32(std::uint32_t& value) {
    std::uint64_t wide = 0;
    if (!Unsigned(4, wide)) return false;
    value = static_cast<std::uint32_t>(wide);
    return true;
  }
  bool U64(std::uint64_t& value) { return Unsigned(8, value); }
  bool Text(std::string& text) {
    std::uint32_t size = 0;
    if (!U32(size) || size > left_ || size > kLongestText) return false;
    text.resize(size);
    return Bytes(text.data(), size);
  }
  std::uint64_t Left() const { return left_; }
  std::uint64_t Sum() const { return hash_; }
  int Error() const { return error_; }

 private:
  bool Unsigned(int bytes, std::uint64_t& value) {
    unsigned char raw[8];
    if (!Bytes(reinterpret_cast<char*>(raw), static_cast<std::size_t>(bytes))) return false;
    value = 0;
    for (int i = 0; i < bytes; ++i) value |= std::uint64_t{raw[i]} << (8 * i);
    return true;
  }
  bool Fill() {
    buffer_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(unread_, kBufferSize)));
    at_ = 0;
    std::size_t got = 0;
    while (got < buffer_.size()) {
      const std::int64_t n = input_.Read(buffer_.data() + got, buffer_.size() - got);
      if (n < 0) error_ = errno;
      if (n <= 0) return false;  // an error, or a file that became shorter than it was
      got += static_cast<std::size_t>(n);
    }
    unread_ -= got;
    return true;
  }

  static constexpr std::size_t kBufferSize = 64 * 1024;
  RecoveryInput& input_;
  std::vector<char> buffer_;
  std::size_t at_ = 0;
  std::uint64_t unread_;  // body bytes not yet in the buffer
  std::uint64_t left_;    // body bytes not yet handed out
  std::uint64_t hash_ = kChecksumStart;
  int error_ = 0;
};

constexpr std::uint8_t kLastEncoding = static_cast<std::uint8_t>(TextEncoding::Iso8859_15);
constexpr std::uint8_t kLastMode = static_cast<std::uint8_t>(TimingMode::Time);
constexpr std::uint8_t kLastWindow = static_cast<std::uint8_t>(RecoveryWindow::Translation);
// The fewest bytes a row takes: its flags, number and three empty texts.
constexpr std::size_t kSmallestRow = 1 + 4 + 3 * 4;

bool ReadSide(Reader& in, RecoveredSide& side) {
  std::uint8_t flags = 0, encoding = 0, mode = 0;
  std::uint64_t cursor = 0, count = 0;
  if (!in.U8(flags) || !in.U8(encoding) || !in.U8(mode) || !in.Text(side.path) || !in.U64(cursor) || !in.U64(count)) {
    return false;
  }
  if (encoding > kLastEncoding || mode > kLastMode || count > in.Left() / kSmallestRow || count > kMostRows) {
    return false;
  }
  if (count == 0 ? cursor != 0 : cursor >= count) return false;
  side.encoding = static_cast<TextEncoding>(encoding);
  if (flags & kHasMode) side.mode = static_cast<TimingMode>(mode);
  side.changed = (flags & kChanged) != 0;
  side.cursor = static_cast<std::size_t>(cursor);
  // Made row by row as the bytes come, never all at once for a count that might be damaged.
  side.rows.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(count, 4096)));
  for (std::uint64_t i = 0; i < count; ++i) {
    SubtitleRow& row = side.rows.emplace_back();
    std::uint8_t rowFlags = 0;
    std::uint32_t number = 0;
    if (!in.U8(rowFlags) || !in.U32(number) || !in.Text(row.Kezdes) || !in.Text(row.Befejezes) ||
        !in.Text(row.Szoveg)) {
      return false;
    }
    if (rowFlags & kHasSorszam) row.Sorszam = static_cast<std::int32_t>(number);
  }
  return true;
}

// A read that ended early: damage, or the system's error.
DecodedRecovery Stopped(const Reader& in) {
  DecodedRecovery result;
  if (in.Error() != 0) {
    result.status = DecodedRecovery::Status::Unreadable;
    result.error = in.Error();
  }
  return result;
}

// The checksum that follows the body, read after it.
std::optional<std::uint64_t> StoredChecksum(RecoveryInput& input, DecodedRecovery& stopped) {
  Reader tail(input, kChecksumBytes);
  std::uint64_t stored = 0;
  if (tail.U64(stored)) return stored;
  stopped = Stopped(tail);
  return std::nullopt;
}

DecodedRecovery Decode(RecoveryInput& input, std::uint64_t size) {
  DecodedRecovery damaged;
  if (size < kMagic.size() + kChecksumBytes || size > kLargestRecoveryFile) return damaged;
  // The whole body is summed first: the rows a damaged header claims are never made.
  {
    Reader body(input, size - kChecksumBytes);
    if (!body.Bytes(nullptr, size - kChecksumBytes)) return Stopped(body);
    DecodedRecovery stopped;
    const std::optional<std::uint64_t> stored = StoredChecksum(input, stopped);
    if (!stored) return stopped;
    if (*stored != body.Sum()) return damaged;
  }
  input.Restart();
  Reader in(input, size - kChecksumBytes);
  char magic[kMagic.size()];
  if (!in.Bytes(magic, sizeof magic)) return Stopped(in);
  if (std::string_view(magic, sizeof magic) != kMagic) return damaged;
  std::uint8_t version = 0, window = 0, count = 0;
  if (!in.U8(version) || !in.U8(window) || !in.U8(count)) return Stopped(in);
  if (version != kVersion || window > kLastWindow) return damaged;
  RecoveredWork work;
  work.window = static_cast<RecoveryWindow>(window);
  if (count != (work.window == RecoveryWindow::Editor ? 1 : 2)) return damaged;
  work.sides.resize(count);
  for (RecoveredSide& side : work.sides) {
    if (!ReadSide(in, side)) return Stopped(in);
  }
  // Summed again: a file changed between the two passes is no whole one either.
  if (in.Left() != 0) return damaged;
  DecodedRecovery tailStopped;
  const std::optional<std::uint64_t> stored = StoredChecksum(input, tailStopped);
  if (!stored) return tailStopped;
  if (*stored != in.Sum()) return damaged;
  return {DecodedRecovery::Status::Read, std::move(work), 0};
}

}  // namespace

std::string EncodeRecovery(RecoveryWindow window, const std::vector<RecoverySideView>& sides) {
  std::size_t size = kMagic.size() + 3 + kChecksumBytes;
  for (const RecoverySideView& side : sides) {
    size += 3 + 4 + side.path.size() + 16;
    for (const TableRow& row : side.table->Rows()) {
      size += kSmallestRow + row.Kezdes.View().size() + row.Befejezes.View().size() + row.Szoveg.size();
    }
  }
  std::string out;
  out.reserve(size);
  out.append(kMagic);
  Writer w(out);
  w.U8(kVersion);
  w.U8(static_cast<std::uint8_t>(window));
  w.U8(static_cast<std::uint8_t>(sides.size()));
  for (const RecoverySideView& side : sides) {
    const SubtitleTable& table = *side.table;
    w.U8(static_cast<std::uint8_t>((side.mode ? kHasMode : 0) | (side.changed ? kChanged : 0)));
    w.U8(static_cast<std::uint8_t>(side.encoding));
    w.U8(static_cast<std::uint8_t>(side.mode.value_or(TimingMode::Frame)));
    w.Text(side.path);
    w.U64(table.IsEmpty() ? 0 : table.CurrentIndex());
    w.U64(table.RecordCount());
    for (const TableRow& row : table.Rows()) {
      w.U8(row.Sorszam ? kHasSorszam : 0);
      w.U32(static_cast<std::uint32_t>(row.Sorszam.value_or(0)));
      w.Text(row.Kezdes.View());
      w.Text(row.Befejezes.View());
      w.Text(row.Szoveg);
    }
  }
  w.U64(Checksum(kChecksumStart, out));
  return out;
}

std::optional<RecoveredWork> DecodeRecovery(std::string_view bytes) {
  MemoryInput input(bytes);
  return DecodeRecovery(input, bytes.size()).work;
}

DecodedRecovery DecodeRecovery(RecoveryInput& input, std::uint64_t size) {
  try {
    return Decode(input, size);
  } catch (const std::bad_alloc&) {
    // Not the file's fault: it is left for a later start with more memory.
    return {DecodedRecovery::Status::Unreadable, std::nullopt, ENOMEM};
  }
}

std::string RecoveredName(const RecoveredWork& work) {
  const std::string& path = work.sides.front().path;
  if (work.window == RecoveryWindow::Translation) {
    const std::string& translated = work.sides.back().path;
    if (translated.empty()) {
      return path.empty() ? std::string("Új fordítás") : "Új fordítás (" + ExtractNameOnly(path) + ")";
    }
    // Both files are named: either may be the one whose changes were not saved.
    return (path.empty() ? std::string("Új felirat") : ExtractNameOnly(path)) + " és fordítása, " +
           ExtractNameOnly(translated);
  }
  return path.empty() ? std::string("Új felirat") : ExtractNameOnly(path);
}

std::string RecoveryFileName(std::string_view session, RecoveryWindow window) {
  return std::string(session) + (window == RecoveryWindow::Editor ? ".editor" : ".translation") +
         std::string(kExtension);
}

bool IsRecoveryFileName(std::string_view name) { return name.ends_with(kExtension); }

std::string_view SessionOfFile(std::string_view name) { return name.substr(0, name.find('.')); }

}  // namespace lumora
