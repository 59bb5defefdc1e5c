#include "subtitle/recovery_file.h"

#include "subtitle/row_text.h"

namespace lumora {

namespace {

constexpr std::string_view kMagic = "LUMORA-RECOVERY\n";
constexpr std::uint8_t kVersion = 1;
constexpr std::size_t kChecksumBytes = 8;
constexpr std::uint8_t kHasMode = 1;
constexpr std::uint8_t kChanged = 2;
constexpr std::uint8_t kHasSorszam = 1;

// FNV-1a: enough to tell a damaged or cut file from a whole one; it guards against accidents,
// not against anyone forging a file.
std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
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

// Every read checks that the bytes are there: a damaged count cannot read past the end.
class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}
  bool U8(std::uint8_t& value) {
    if (in_.empty()) return false;
    value = static_cast<std::uint8_t>(in_.front());
    in_.remove_prefix(1);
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
    if (!U32(size) || size > in_.size()) return false;
    text.assign(in_.substr(0, size));
    in_.remove_prefix(size);
    return true;
  }
  std::size_t Left() const { return in_.size(); }

 private:
  bool Unsigned(int bytes, std::uint64_t& value) {
    if (in_.size() < static_cast<std::size_t>(bytes)) return false;
    value = 0;
    for (int i = 0; i < bytes; ++i) value |= std::uint64_t{static_cast<unsigned char>(in_[i])} << (8 * i);
    in_.remove_prefix(bytes);
    return true;
  }
  std::string_view in_;
};

constexpr std::uint8_t kLastEncoding = static_cast<std::uint8_t>(TextEncoding::Utf16BE);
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
  if (encoding > kLastEncoding || mode > kLastMode || count > in.Left() / kSmallestRow) return false;
  if (count == 0 ? cursor != 0 : cursor >= count) return false;
  side.encoding = static_cast<TextEncoding>(encoding);
  if (flags & kHasMode) side.mode = static_cast<TimingMode>(mode);
  side.changed = (flags & kChanged) != 0;
  side.cursor = static_cast<std::size_t>(cursor);
  side.rows.resize(static_cast<std::size_t>(count));
  for (SubtitleRow& row : side.rows) {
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
  w.U64(Checksum(out));
  return out;
}

std::optional<RecoveredWork> DecodeRecovery(std::string_view bytes) {
  if (bytes.size() < kMagic.size() + kChecksumBytes || bytes.substr(0, kMagic.size()) != kMagic) return std::nullopt;
  const std::string_view body = bytes.substr(0, bytes.size() - kChecksumBytes);
  std::uint64_t stored = 0;
  Reader tail(bytes.substr(body.size()));
  if (!tail.U64(stored) || stored != Checksum(body)) return std::nullopt;

  Reader in(body.substr(kMagic.size()));
  std::uint8_t version = 0, window = 0, count = 0;
  if (!in.U8(version) || !in.U8(window) || !in.U8(count)) return std::nullopt;
  if (version != kVersion || window > kLastWindow) return std::nullopt;
  RecoveredWork work;
  work.window = static_cast<RecoveryWindow>(window);
  if (count != (work.window == RecoveryWindow::Editor ? 1 : 2)) return std::nullopt;
  work.sides.resize(count);
  for (RecoveredSide& side : work.sides) {
    if (!ReadSide(in, side)) return std::nullopt;
  }
  if (in.Left() != 0) return std::nullopt;
  return work;
}

std::string RecoveredName(const RecoveredWork& work) {
  const std::string& path = work.sides.front().path;
  return path.empty() ? std::string("Új felirat") : ExtractNameOnly(path);
}

}  // namespace lumora
