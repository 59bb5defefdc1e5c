#include "film/avi_header.h"

#include <algorithm>
#include <cstring>

#include "subtitle/file_io.h"

namespace lumora {

namespace {

// Where the walk gets its bytes: bytes in memory, or an open file.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::uint64_t Size() const = 0;
  /// Exactly `count` bytes (at most kLongestRead) at `offset`, or false.
  virtual bool Read(std::uint64_t offset, std::size_t count, unsigned char* into) = 0;
};

constexpr std::size_t kLongestRead = 28;  // the part of a strh up to dwRate

class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  std::uint64_t Size() const override { return bytes_.size(); }
  bool Read(std::uint64_t offset, std::size_t count, unsigned char* into) override {
    if (offset > bytes_.size() || count > bytes_.size() - offset) return false;
    std::memcpy(into, bytes_.data() + offset, count);
    return true;
  }

 private:
  std::string_view bytes_;
};

// Reads a block at a time: the header lists are a few hundred bytes at the start, so the whole
// walk is one or two reads, and a flood of tiny chunks is not a read each.
class FileSource final : public ByteSource {
 public:
  FileSource(file_io::FileHandle file, std::uint64_t size) : file_(file), size_(size) {}
  std::uint64_t Size() const override { return size_; }
  bool Read(std::uint64_t offset, std::size_t count, unsigned char* into) override {
    if (offset > size_ || count > size_ - offset) return false;
    if (offset < blockStart_ || offset + count > blockStart_ + blockSize_) {
      if (!Load(offset)) return false;
    }
    std::memcpy(into, block_ + (offset - blockStart_), count);
    return true;
  }

 private:
  bool Load(std::uint64_t offset) {
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof block_, size_ - offset));
    blockSize_ = 0;  // a read that fails half way leaves nothing to trust
    std::size_t got = 0;
    while (got < wanted) {
      const std::int64_t n =
          file_io::ReadAt(file_, block_ + got, wanted - got, static_cast<std::int64_t>(offset + got));
      if (n <= 0) return false;  // an error, or the file became shorter than it was
      got += static_cast<std::size_t>(n);
    }
    blockStart_ = offset;
    blockSize_ = got;
    return true;
  }

  file_io::FileHandle file_;
  std::uint64_t size_;
  char block_[4096];
  std::uint64_t blockStart_ = 0;
  std::size_t blockSize_ = 0;
};

constexpr std::uint32_t FourCC(const char (&name)[5]) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(name[0])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(name[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(name[2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(name[3])) << 24;
}

std::uint32_t Le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

struct Chunk {
  std::uint32_t id = 0;
  std::uint32_t listType = 0;  // a LIST's type, 0 for any other chunk
  std::uint64_t data = 0;      // where the data begins (after a LIST's type)
  std::uint64_t end = 0;       // where the data ends, before the pad byte
};

enum class Step { Next, Stop, CutShort };
enum class WalkEnd { Done, Stopped, CutShort };

// The header lists hold a few dozen chunks; a file of zeros holds one every 8 bytes. The walk
// gives up after this many, so that no file keeps the user waiting.
constexpr std::uint32_t kMostChunks = 1u << 16;

// Visits the chunks in [begin, end) in order until `visit` says stop. A chunk claiming more
// than its container holds ends the walk as cut short, before it is visited, and so does a walk
// that has used up the chunks it may visit (`budget`, shared by the walks of one file).
template <typename Visit>
WalkEnd Walk(ByteSource& source, std::uint64_t begin, std::uint64_t end, std::uint32_t& budget, Visit&& visit) {
  std::uint64_t at = begin;
  while (end - at >= 8) {
    if (budget == 0) return WalkEnd::CutShort;
    --budget;
    unsigned char head[8];
    if (!source.Read(at, 8, head)) return WalkEnd::CutShort;
    const std::uint32_t size = Le32(head + 4);
    Chunk chunk{Le32(head), 0, at + 8, at + 8 + size};
    if (chunk.end > end) return WalkEnd::CutShort;
    if (chunk.id == FourCC("LIST") && size >= 4) {
      unsigned char type[4];
      if (!source.Read(chunk.data, 4, type)) return WalkEnd::CutShort;
      chunk.listType = Le32(type);
      chunk.data += 4;
    }
    switch (visit(chunk)) {
      case Step::Next: break;
      case Step::Stop: return WalkEnd::Stopped;
      case Step::CutShort: return WalkEnd::CutShort;
    }
    at = chunk.end + (size & 1);  // odd sizes are padded to an even offset
    if (at > end) break;          // a last odd chunk without its pad byte
  }
  return WalkEnd::Done;
}

// A stream list's first strh: when it is a video stream's, its rate and scale go to `video`.
WalkEnd VideoRateOfStream(ByteSource& source, const Chunk& streamList, std::uint32_t& budget,
                          std::optional<AviRate>& video) {
  return Walk(source, streamList.data, streamList.end, budget, [&](const Chunk& chunk) {
    if (chunk.id != FourCC("strh")) return Step::Next;
    unsigned char strh[kLongestRead];
    if (chunk.end - chunk.data < sizeof strh) return Step::Stop;  // too short to be a stream header
    if (!source.Read(chunk.data, sizeof strh, strh)) return Step::CutShort;
    if (Le32(strh) == FourCC("vids")) video = AviRate{Le32(strh + 24), Le32(strh + 20)};  // dwRate, dwScale
    return Step::Stop;
  });
}

std::optional<AviRate> RateOfHeaderList(ByteSource& source, const Chunk& headerList, std::uint32_t& budget) {
  std::optional<std::uint32_t> microSecondsPerFrame;
  std::optional<AviRate> video;
  const WalkEnd end = Walk(source, headerList.data, headerList.end, budget, [&](const Chunk& chunk) {
    if (chunk.id == FourCC("avih") && !microSecondsPerFrame && chunk.end - chunk.data >= 4) {
      unsigned char avih[4];
      if (!source.Read(chunk.data, 4, avih)) return Step::CutShort;
      microSecondsPerFrame = Le32(avih);
    } else if (chunk.listType == FourCC("strl")) {
      if (VideoRateOfStream(source, chunk, budget, video) == WalkEnd::CutShort) return Step::CutShort;
      if (video) return Step::Stop;
    }
    return Step::Next;
  });
  if (end == WalkEnd::CutShort) return std::nullopt;
  if (!video && microSecondsPerFrame) video = AviRate{1'000'000, *microSecondsPerFrame};
  if (!video || video->rate == 0 || video->scale == 0) return std::nullopt;
  return video;
}

// Where the header list may begin: it comes first in a film, after a little JUNK at most.
constexpr std::uint64_t kHeaderListWithin = 16u << 20;

// The header list sits in the first RIFF form, "AVI "; the "AVIX" forms of an OpenDML file after
// it hold only frames, so they are never walked. The form's size is not trusted to end within
// the file: a film being streamed gives 0xFFFFFFFF, a film copied in part the size of the whole.
// The walk ends at the file's end, at the frames ("movi"), or past where a header list may begin;
// a whole header list is all it needs.
std::optional<AviRate> ParseHeaders(ByteSource& source) {
  unsigned char riff[12];
  if (!source.Read(0, sizeof riff, riff)) return std::nullopt;
  if (Le32(riff) != FourCC("RIFF") || Le32(riff + 8) != FourCC("AVI ")) return std::nullopt;
  const std::uint64_t riffEnd = std::min<std::uint64_t>(8 + std::uint64_t{Le32(riff + 4)}, source.Size());
  if (riffEnd < sizeof riff) return std::nullopt;
  std::optional<AviRate> rate;
  std::uint32_t budget = kMostChunks;
  Walk(source, sizeof riff, riffEnd, budget, [&](const Chunk& chunk) {
    if (chunk.listType == FourCC("hdrl")) {
      rate = RateOfHeaderList(source, chunk, budget);
      return Step::Stop;
    }
    if (chunk.listType == FourCC("movi") || chunk.end > kHeaderListWithin) return Step::Stop;
    return Step::Next;
  });
  return rate;
}

}  // namespace

std::optional<AviRate> ParseAviFrameRate(std::string_view bytes) {
  MemorySource source(bytes);
  return ParseHeaders(source);
}

std::optional<AviRate> ReadAviFrameRate(const std::string& path) {
  const file_io::FileHandle file = file_io::OpenForReading(path);
  if (file == file_io::kNoFile) return std::nullopt;
  file_io::FileKind kind;
  std::uint64_t size = 0;
  std::optional<AviRate> rate;
  if (file_io::KindOf(file, kind) && kind == file_io::FileKind::Regular && file_io::SizeOf(file, size)) {
    FileSource source(file, size);
    rate = ParseHeaders(source);
  }
  file_io::Close(file);
  return rate;
}

}  // namespace lumora
