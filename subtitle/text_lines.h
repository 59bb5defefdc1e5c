#pragma once
// A subtitle file as UTF-8 lines. The file is read twice in chunks, never held whole: the first
// pass finds the encoding (or takes the one chosen) and counts the lines, the second hands out
// the lines one by one.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "subtitle/code_pages.h"
#include "subtitle/encoding_detection.h"
#include "subtitle/file_io.h"
#include "subtitle/text_encoding.h"

namespace lumora {

/// What the first pass learnt about a file.
struct TextScan {
  TextEncoding encoding = TextEncoding::Windows1250;
  EncodingOrigin encodingOrigin;  // how the encoding was found
  std::int64_t byteCount = 0;     // the text's bytes (in UTF-8 for a UTF-16 file), without a mark
  std::int64_t lineCount = 0;     // lines, the last one counted even without a line end
  std::int64_t blankLines = 0;    // lines with no text: a rough count of SRT blocks
  bool replacesBytes = false;     // the lines hold U+FFFD for bytes the chosen encoding does not allow
  // The encoding a byte-order mark named when the bytes after it broke its rules and were read in
  // a code page instead.
  std::optional<TextEncoding> brokenMark;
};

/// Error code for a path that names something other than a regular file (a device, a pipe).
inline constexpr int kNotRegularFile = -2;
/// Error code for a file with a UTF-32 byte-order mark: an encoding the program does not read.
inline constexpr int kUtf32Text = -3;
/// Error code for a file larger than kLargestSubtitleFile.
inline constexpr int kFileTooLarge = -4;

/// No subtitle comes near this size (a million rows take about 100 MiB): a larger file is
/// something else, and is refused before a byte of it is read.
inline constexpr std::uint64_t kLargestSubtitleFile = std::uint64_t{512} << 20;
/// The longest line a subtitle may have, in the file's bytes: a longer one is damage (a binary
/// file, zeros), and the read stops at it rather than hold it.
inline constexpr std::size_t kLongestLine = std::size_t{1} << 20;

class TextLineReader {
 public:
  /// Reads the file at path (opened at once; see Error()).
  explicit TextLineReader(const std::string& path);
  /// Reads bytes held in memory (they must outlive the reader).
  explicit TextLineReader(std::string_view bytes);
  ~TextLineReader();
  TextLineReader(const TextLineReader&) = delete;
  TextLineReader& operator=(const TextLineReader&) = delete;

  /// The first pass: with an encoding chosen, the file is read in it (skipping only its own
  /// byte-order mark); otherwise the encoding is found as encoding_detection.h says, and bytes
  /// after a mark that break its encoding's rules are read in the code page found for them as
  /// for a file without one. False when the file cannot be read, or without a choice starts with
  /// a UTF-32 mark (see Error()).
  bool Scan(std::optional<TextEncoding> chosen = std::nullopt);
  const TextScan& Result() const { return scan_; }

  /// The next line in UTF-8, without its line end. LF, CR LF and a lone CR each end a line, so a
  /// file that mixes them loses no text; CR CR LF is one end too (a CR LF written through a
  /// text-mode write). False at the end of the file, on a read error (see Error()) and at a line
  /// longer than kLongestLine (see LineTooLong()). The view stays valid until the next call.
  bool Next(std::string_view& line);

  /// The errno of a failure (or kNotRegularFile, kUtf32Text, kFileTooLarge); 0 when all went well.
  int Error() const { return error_; }
  /// The reading stopped at a line longer than kLongestLine; it is line LinesRead() + 1.
  bool LineTooLong() const { return lineTooLong_; }
  /// The lines Next has handed out.
  std::int64_t LinesRead() const { return linesRead_; }

 private:
  bool Fill();    // reads more bytes behind the unread ones; false at the end or on an error
  void Rewind();  // to the start, for the next pass
  bool ScanUtf16(bool bigEndian, bool chosen);
  std::string_view Decode(std::string_view text);  // a line with a byte above 0x7F
  // Hands out the line from begin_ to textEnd; the next one starts at next.
  bool Hand(std::size_t textEnd, std::size_t next, bool high, std::string_view& line);
  bool StopAtLongLine();

  file_io::FileHandle fd_ = file_io::kNoFile;
  std::uint64_t size_ = 0;     // of the file, when it was opened
  std::int64_t consumed_ = 0;  // the file offset the next read starts at
  int error_ = 0;
  TextScan scan_;
  std::size_t markLength_ = 0;          // the byte-order mark the lines start after
  const CodePage* codePage_ = nullptr;  // the single-byte code page of the file, if it has one
  bool scanned_ = false;
  bool secondPass_ = false;
  // The first pass found every byte valid UTF-8, so UTF-8 lines need no second look. (Should the
  // file change between the passes, a bad byte reaches the table; the writers still write
  // valid UTF-8.)
  bool fileIsValidUtf8_ = false;

  // The bytes being read: a chunk of the file, or the whole text held in memory.
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  const char* data_ = nullptr;
  std::size_t begin_ = 0;  // first unread byte
  std::size_t end_ = 0;    // end of the bytes read
  bool atEnd_ = false;
  bool lineTooLong_ = false;
  std::int64_t linesRead_ = 0;

  bool inMemory_ = false;  // reading text_ rather than the file
  std::string_view text_;  // the bytes given, or utf16Text_
  std::string utf16Text_;  // a UTF-16 file turned into UTF-8, or its bytes when they are not UTF-16
  std::string line_;       // a line decoded into UTF-8
};

}  // namespace lumora
