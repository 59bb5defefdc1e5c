#include "subtitle/text_lines.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "subtitle/file_io.h"
#include "subtitle/simd/byte_blocks.h"

namespace lumora {

namespace {

constexpr std::size_t kChunk = 1 << 18;

// Line ends as Next finds them: LF, CR LF and a lone CR each end a line, and so does CR CR LF,
// the CR LF of a file that went through a text-mode write twice.
struct LineCounts {
  std::int64_t lf = 0;
  std::int64_t cr = 0;
  std::int64_t blankLf = 0;  // an LF followed by a CR or an LF
  std::int64_t blankCr = 0;  // a CR followed by a CR
  std::int64_t crLf = 0;     // a CR followed by an LF
  std::int64_t crCrLf = 0;   // CR CR LF
  unsigned char beforeLast = '\n';
  unsigned char last = '\n';
  std::int64_t bytes = 0;

  void Count(const char* text, std::size_t n) {
    const auto* d = reinterpret_cast<const unsigned char*>(text);
    std::size_t i = 0;
    for (; i < std::min<std::size_t>(n, 2); ++i) CountOne(d[i]);  // their pairs began in the chunk before
    // Blocks at a time where the processor allows: the first pass must cost little next to
    // reading the file.
    const simd::LineEndCounts blocks = simd::CountLineEnds(d, i, n);
    lf += blocks.lf;
    cr += blocks.cr;
    blankLf += blocks.blankLf;
    blankCr += blocks.blankCr;
    crLf += blocks.crLf;
    crCrLf += blocks.crCrLf;
    if (blocks.end > i) {
      i = blocks.end;
      beforeLast = d[i - 2];
      last = d[i - 1];
    }
    for (; i < n; ++i) CountOne(d[i]);
    bytes += static_cast<std::int64_t>(n);
  }

  void CountOne(unsigned char c) {
    lf += c == '\n';
    cr += c == '\r';
    blankLf += (last == '\n') & ((c == '\n') | (c == '\r'));
    blankCr += (last == '\r') & (c == '\r');
    crLf += (last == '\r') & (c == '\n');
    crCrLf += (beforeLast == '\r') & (last == '\r') & (c == '\n');
    beforeLast = last;
    last = c;
  }

  void FillScan(TextScan& scan) const {
    // A CR LF is one end, and so is a CR CR LF (its first CR not one of its own).
    const std::int64_t ends = lf + cr - crLf - crCrLf;
    const bool lastEnds = last == '\r' || last == '\n';
    scan.lineCount = ends + (bytes > 0 && !lastEnds ? 1 : 0);
    // An end right after an end is an empty line, but for the second CR of a CR CR LF.
    scan.blankLines = blankLf + blankCr - crCrLf;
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
  } else if (!file_io::SizeOf(fd_, size_)) {
    error_ = errno;
  } else if (size_ > kLargestSubtitleFile) {
    error_ = kFileTooLarge;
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
  // UTF-16 files are rare: turned into UTF-8 whole, and read from memory. The file's bytes are
  // turned a chunk at a time, so only the UTF-8 text is held.
  std::size_t replaced = 0;
  if (fd_ >= 0) {
    utf16Text_.reserve(static_cast<std::size_t>(size_));
    begin_ += markLength_;
    do {
      // An odd byte or the first half of a surrogate pair at the chunk's end waits for the rest.
      std::size_t whole = (end_ - begin_) & ~std::size_t{1};
      if (whole >= 2) {
        const auto high = static_cast<unsigned char>(data_[begin_ + whole - (bigEndian ? 2 : 1)]);
        if (high >= 0xD8 && high <= 0xDB) whole -= 2;
      }
      replaced += AppendUtf16AsUtf8(utf16Text_, std::string_view(data_ + begin_, whole), bigEndian);
      begin_ += whole;
    } while (Fill());
    if (error_ != 0) return false;
    replaced += AppendUtf16AsUtf8(utf16Text_, std::string_view(data_ + begin_, end_ - begin_), bigEndian);
  } else {
    replaced = AppendUtf16AsUtf8(utf16Text_, text_.substr(markLength_), bigEndian);
  }
  if (replaced > 0 && !chosen) {
    // Not UTF-16 after all: the bytes after the mark are read in a code page, as any unmarked
    // file. Such a file is read a second time, whole; its size is bounded like any subtitle's.
    std::string raw;
    if (fd_ >= 0) {
      Rewind();
      while (Fill()) {
      }
      if (error_ != 0) return false;
      raw.assign(data_ + markLength_, end_ - markLength_);
    } else {
      raw.assign(text_.substr(markLength_));
    }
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
  if (!scanned_ || error_ != 0 || lineTooLong_) return false;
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
  // One scan finds the line's end and whether the line is all ASCII.
  std::size_t searched = begin_;  // no line end before this byte
  bool high = false;              // a byte above 0x7F in the line
  while (true) {
    const char* found = FindCrOrLf(data_ + searched, data_ + end_, high);
    if (found != nullptr) {
      const auto at = static_cast<std::size_t>(found - data_);
      std::size_t next = at + 1;  // the first byte after the line end
      bool ended = true;
      if (*found == '\r') {
        // The two bytes after a CR tell a CR LF or a CR CR LF from a lone CR.
        if (at + 2 >= end_ && !atEnd_) {
          ended = false;
        } else if (next < end_ && data_[next] == '\n') {
          next += 1;
        } else if (next + 1 < end_ && data_[next] == '\r' && data_[next + 1] == '\n') {
          next += 2;
        }
      }
      if (ended) return Hand(at, next, high, line);
      searched = at;  // looked at again once the bytes after it are read
    } else {
      searched = end_;
    }
    if (searched - begin_ > kLongestLine) return StopAtLongLine();
    const std::size_t resume = searched - begin_;
    if (!Fill()) {
      if (error_ != 0) return false;
      if (begin_ + resume < end_) {  // a CR near the end: the file's end decides it
        searched = begin_ + resume;
        continue;
      }
      if (end_ > begin_) return Hand(end_, end_, high, line);  // the last line has no line end
      return false;
    }
    searched = begin_ + resume;
  }
}

bool TextLineReader::Hand(std::size_t textEnd, std::size_t next, bool high, std::string_view& line) {
  if (textEnd - begin_ > kLongestLine) return StopAtLongLine();
  const std::string_view raw(data_ + begin_, textEnd - begin_);
  line = high ? Decode(raw) : raw;
  begin_ = next;
  ++linesRead_;
  return true;
}

bool TextLineReader::StopAtLongLine() {
  lineTooLong_ = true;
  return false;
}

}  // namespace lumora
