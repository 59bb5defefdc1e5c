#include "subtitle/text_lines.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "subtitle/file_io.h"
#include "subtitle/simd/byte_blocks.h"

namespace lumora {

namespace {

constexpr std::size_t kChunk = 1 << 18;

struct LineCounts {
  std::int64_t lf = 0;
  std::int64_t cr = 0;
  std::int64_t blankLf = 0;  // an LF followed by a line end: an empty line in LF files
  std::int64_t blankCr = 0;  // a CR followed by a CR: an empty line in CR files
  std::int64_t crLf = 0;     // a CR followed by an LF
  unsigned char last = '\n';
  std::int64_t bytes = 0;

  void Count(const char* text, std::size_t n) {
    const auto* d = reinterpret_cast<const unsigned char*>(text);
    std::size_t i = 0;
    if (n > 0) CountOne(d[i++]);  // its pair began in the chunk before
    // Blocks at a time where the processor allows: the first pass must cost little next to
    // reading the file.
    const simd::LineEndCounts blocks = simd::CountLineEnds(d, i, n);
    lf += blocks.lf;
    cr += blocks.cr;
    blankLf += blocks.blankLf;
    blankCr += blocks.blankCr;
    crLf += blocks.crLf;
    i = blocks.end;
    if (i > 0) last = d[i - 1];
    for (; i < n; ++i) CountOne(d[i]);
    bytes += static_cast<std::int64_t>(n);
  }

  void CountOne(unsigned char c) {
    lf += c == '\n';
    cr += c == '\r';
    blankLf += (last == '\n') & ((c == '\n') | (c == '\r'));
    blankCr += (last == '\r') & (c == '\r');
    crLf += (last == '\r') & (c == '\n');
    last = c;
  }

  void FillScan(TextScan& scan) const {
    // CRs that no LF follows outnumber the LFs: an old Mac file, maybe with a stray LF or CR LF.
    const std::int64_t loneCr = cr - crLf;
    scan.crEnds = loneCr > lf;
    const std::int64_t ends = scan.crEnds ? cr + lf - crLf : lf;
    const bool lastEnds = scan.crEnds ? (last == '\r' || last == '\n') : last == '\n';
    scan.lineCount = ends + (bytes > 0 && !lastEnds ? 1 : 0);
    scan.blankLines = scan.crEnds ? blankCr : blankLf;
    scan.byteCount = bytes;
  }
};

// Index of the first byte not yet known to be valid UTF-8: the end when all is valid, the start
// of an unfinished sequence at the end, or npos for a malformed sequence. Sets multiByte.
std::size_t ValidateUtf8(std::string_view text, bool& multiByte) {
  const auto* d = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  const auto cont = [&](std::size_t k) { return (d[k] & 0xC0) == 0x80; };
  std::size_t i = 0;
  while (i < n) {
    i += simd::SkipAscii(d + i, n - i);  // straight to the next byte above 0x7F, where it can
    if (i == n) break;
    const unsigned char lead = d[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The two-byte form (accented Latin letters) is the common one: test it inline.
    if (lead >= 0xC2 && lead <= 0xDF && i + 1 < n) {
      if (!cont(i + 1)) return std::string_view::npos;
      multiByte = true;
      i += 2;
      continue;
    }
    const int length = Utf8SequenceLength(text, i);
    if (length < 0) return std::string_view::npos;
    if (length == 0) return i;
    multiByte = true;
    i += static_cast<std::size_t>(length);
  }
  return i;
}

constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

// The first byte equal to a or b in [p, end), or nullptr; sets high when a byte before it is
// above 0x7F, so the same scan that finds a line's end tells whether it needs decoding.
const char* FindEither(const char* p, const char* end, char a, char b, bool& high) {
  if (const char* found = simd::FindEither(p, end, a, b, high)) return found;
  for (; p < end; ++p) {
    if (*p == a || *p == b) return p;
    high = high || static_cast<unsigned char>(*p) >= 0x80;
  }
  return nullptr;
}

const char* FindCrOrLf(const char* p, const char* end, bool& high) { return FindEither(p, end, '\r', '\n', high); }

bool IsValidUtf8(std::string_view text) {
  bool multiByte = false;
  return ValidateUtf8(text, multiByte) == text.size();
}

}  // namespace

TextLineReader::TextLineReader(const std::string& path) {
  fd_ = file_io::OpenForReading(path);
  if (fd_ == file_io::kNoFile) {
    error_ = errno;
    return;
  }
  file_io::FileKind kind;
  if (!file_io::KindOf(fd_, kind)) {
    error_ = errno;
  } else if (kind == file_io::FileKind::Directory) {
    error_ = EISDIR;
  } else if (kind != file_io::FileKind::Regular) {
    // A device or a pipe may never end (/dev/zero) or wait for a writer: not a subtitle.
    error_ = kNotRegularFile;
  }
}

TextLineReader::TextLineReader(std::string_view bytes) : inMemory_(true), text_(bytes) {}

TextLineReader::~TextLineReader() {
  if (fd_ != file_io::kNoFile) file_io::Close(fd_);
}

void TextLineReader::Rewind() {
  begin_ = end_ = 0;
  atEnd_ = false;
  if (inMemory_) {
    data_ = text_.data();
    end_ = text_.size();
    atEnd_ = true;
    return;
  }
  consumed_ = 0;
  if (!buffer_) {
    buffer_ = std::make_unique_for_overwrite<char[]>(kChunk);
    capacity_ = kChunk;
  }
  data_ = buffer_.get();
}

bool TextLineReader::Fill() {
  if (atEnd_) return false;
  const std::size_t unread = end_ - begin_;
  if (begin_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + begin_, unread);
    begin_ = 0;
    end_ = unread;
  }
  if (end_ == capacity_) {
    // One line longer than the buffer: make room for it whole.
    auto bigger = std::make_unique_for_overwrite<char[]>(capacity_ * 2);
    std::memcpy(bigger.get(), buffer_.get(), end_);
    buffer_ = std::move(bigger);
    capacity_ *= 2;
  }
  data_ = buffer_.get();
  const std::int64_t n = file_io::ReadAt(fd_, buffer_.get() + end_, capacity_ - end_, consumed_);
  if (n < 0) {
    error_ = errno;
    atEnd_ = true;
    return false;
  }
  if (n == 0) {
    atEnd_ = true;
    return false;
  }
  end_ += static_cast<std::size_t>(n);
  consumed_ += n;
  return true;
}

bool TextLineReader::Scan(std::optional<TextEncoding> chosen) {
  if (error_ != 0) return false;
  Rewind();
  while (end_ - begin_ < 4 && Fill()) {
  }
  if (error_ != 0) return false;
  const std::string_view lead(data_ + begin_, std::min<std::size_t>(end_ - begin_, 4));
  const MarkedEncoding marked = EncodingFromMark(lead);
  if (chosen) {
    scan_.encoding = *chosen;
    scan_.encodingOrigin = {EncodingSource::Chosen, std::nullopt};
    // UTF-8 chosen without a mark still steps over one the file has.
    const std::string_view ownMark = ByteOrderMark(*chosen == TextEncoding::Utf8 ? TextEncoding::Utf8Bom : *chosen);
    markLength_ = !ownMark.empty() && lead.starts_with(ownMark) ? ownMark.size() : 0;
  } else {
    // FF FE 00 00 would otherwise pass for a UTF-16LE mark followed by a NUL character.
    if (lead == std::string_view("\xFF\xFE\0\0", 4) || lead == std::string_view("\0\0\xFE\xFF", 4)) {
      error_ = kUtf32Text;
      return false;
    }
    scan_.encoding = marked.encoding;
    scan_.encodingOrigin = {marked.markLength > 0 ? EncodingSource::ByteOrderMark : EncodingSource::Default,
                            std::nullopt};
    markLength_ = marked.markLength;
  }
  if (scan_.encoding == TextEncoding::Utf16LE || scan_.encoding == TextEncoding::Utf16BE) {
    return ScanUtf16(scan_.encoding == TextEncoding::Utf16BE, chosen.has_value());
  }
  begin_ += markLength_;

  // Without a choice, the start of the file (after a UTF-8 mark) is what the code page is found
  // from, should the file turn out not to be UTF-8.
  const bool utf8Mark = !chosen && marked.markLength > 0;
  const bool detect = !chosen && marked.markLength == 0;
  std::string sample;
  if (detect || utf8Mark) sample.assign(data_ + begin_, std::min(end_ - begin_, kDetectionSampleBytes));

  LineCounts counts;
  // A code page needs no check: every byte is a character of it.
  bool valid = !chosen || !IsSingleByte(*chosen);
  bool multiByte = false;
  std::size_t fresh = begin_;  // bytes before this one are counted already
  while (true) {
    counts.Count(data_ + fresh, end_ - fresh);
    if (valid) {
      const std::size_t done = ValidateUtf8(std::string_view(data_ + begin_, end_ - begin_), multiByte);
      if (done == std::string_view::npos) {
        valid = false;
        begin_ = end_;
      } else {
        begin_ += done;  // an unfinished sequence waits for the next chunk
      }
    } else {
      begin_ = end_;
    }
    const std::size_t carried = end_ - begin_;
    if (!Fill()) break;
    fresh = begin_ + carried;
  }
  if (error_ != 0) return false;
  if (end_ > begin_) valid = false;  // the file ends inside a sequence

  fileIsValidUtf8_ = valid;
  if (detect && valid && multiByte) {
    scan_.encoding = TextEncoding::Utf8;
    scan_.encodingOrigin = {EncodingSource::Utf8, std::nullopt};
  } else if (detect || (utf8Mark && !valid)) {
    const DetectedCodePage found = DetectCodePage(sample);
    scan_.encoding = found.encoding;
    scan_.encodingOrigin = found.origin;
    if (utf8Mark) scan_.brokenMark = TextEncoding::Utf8Bom;
  }
  scan_.replacesBytes = !valid && !IsSingleByte(scan_.encoding);
  codePage_ = CodePageOf(scan_.encoding);
  counts.FillScan(scan_);
  scanned_ = true;
  return true;
}

bool TextLineReader::ScanUtf16(bool bigEndian, bool chosen) {
  // UTF-16 files are small and rare: read whole, turn into UTF-8, and read that from memory.
  std::string raw;
  if (fd_ >= 0) {
    begin_ += markLength_;
    do {
      raw.append(data_ + begin_, end_ - begin_);
      begin_ = end_;
    } while (Fill());
    if (error_ != 0) return false;
  } else {
    raw.assign(text_.substr(markLength_));
  }
  utf16Text_.reserve(raw.size() * 3 / 2);
  const std::size_t replaced = AppendUtf16AsUtf8(utf16Text_, raw, bigEndian);
  if (replaced > 0 && !chosen) {
    // Not UTF-16 after all: the bytes after the mark are read in a code page, as any unmarked file.
    const DetectedCodePage found = DetectCodePage(raw);
    scan_.brokenMark = scan_.encoding;
    scan_.encoding = found.encoding;
    scan_.encodingOrigin = found.origin;
    codePage_ = CodePageOf(found.encoding);
    utf16Text_ = std::move(raw);
  } else {
    scan_.replacesBytes = replaced > 0;
  }
  inMemory_ = true;
  text_ = utf16Text_;
  markLength_ = 0;  // the text in memory has none
  LineCounts counts;
  counts.Count(utf16Text_.data(), utf16Text_.size());
  counts.FillScan(scan_);
  scanned_ = true;
  return true;
}

std::string_view TextLineReader::Decode(std::string_view raw) {
  if (codePage_ != nullptr) {
    // line_ only grows, so a line costs no clearing of the room it is decoded into.
    if (line_.size() < raw.size() * 3 + 16) line_.resize(raw.size() * 3 + 16);
    return std::string_view(line_.data(), codePage_->ToUtf8(raw, line_.data()));
  }
  switch (scan_.encoding) {
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: return raw;  // made valid when it was turned into UTF-8
    default:
      if (fileIsValidUtf8_ || IsValidUtf8(raw)) return raw;
      line_.clear();
      AppendSanitizedUtf8(line_, raw);
      return line_;
  }
}

bool TextLineReader::Next(std::string_view& line) {
  if (!scanned_ || error_ != 0) return false;
  if (!secondPass_) {
    secondPass_ = true;
    Rewind();
    if (markLength_ > 0) {
      while (end_ - begin_ < markLength_ && Fill()) {
      }
      if (error_ != 0) return false;
      begin_ += std::min(markLength_, end_ - begin_);
    }
  }
  // One scan finds the line's end, the CR that ends its text, and whether it is all ASCII.
  std::size_t searched = begin_;    // no line end before this byte
  std::size_t textEnd = kNotFound;  // offset from begin_ of the first CR
  bool high = false;                // a byte above 0x7F in the text
  while (true) {
    const char* from = data_ + searched;
    const char* end = data_ + end_;
    const char* found;
    if (scan_.crEnds) {
      found = FindCrOrLf(from, end, high);
      if (found != nullptr && *found == '\n' && skipLf_ && found == data_ + begin_) {
        // The LF of a CR LF whose CR ended the line before.
        skipLf_ = false;
        begin_ = searched = static_cast<std::size_t>(found - data_) + 1;
        continue;
      }
    } else if (textEnd == kNotFound) {
      found = FindCrOrLf(from, end, high);
      if (found != nullptr && *found == '\r') {
        textEnd = static_cast<std::size_t>(found - (data_ + begin_));
        if (found + 1 < end && found[1] == '\n') {
          ++found;  // CR LF, the usual line end: no second search
        } else {
          searched = static_cast<std::size_t>(found - data_) + 1;
          continue;
        }
      }
    } else {
      bool ignored = false;  // bytes after the CR are not part of the line
      found = FindEither(from, end, '\n', '\n', ignored);
    }
    if (found != nullptr) {
      skipLf_ = *found == '\r';
      const std::size_t at = static_cast<std::size_t>(found - data_);
      const std::size_t length = textEnd != kNotFound ? textEnd : at - begin_;
      const std::string_view raw(data_ + begin_, length);
      line = high ? Decode(raw) : raw;
      begin_ = at + 1;
      return true;
    }
    const std::size_t unread = end_ - begin_;
    if (!Fill()) {
      if (error_ != 0) return false;
      if (end_ > begin_) {  // the last line has no line end
        const std::size_t length = textEnd != kNotFound ? textEnd : end_ - begin_;
        const std::string_view raw(data_ + begin_, length);
        line = high ? Decode(raw) : raw;
        begin_ = end_;
        return true;
      }
      return false;
    }
    searched = begin_ + unread;
  }
}

}  // namespace lumora
