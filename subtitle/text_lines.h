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
  bool crEnds = false;            // CR is the line end (an old Mac file): CR, LF and CR LF each end a line
  bool replacesBytes = false;     // the lines hold U+FFFD for bytes the chosen encoding does not allow
  // The encoding a byte-order mark named when the bytes after it broke its rules and were read in
  // a code page instead.
  std::optional<TextEncoding> brokenMark;
};

/// Error code for a path that names something other than a regular file (a device, a pipe).
inline constexpr int kNotRegularFile = -2;
/// Error code for a file with a UTF-32 byte-order mark: an encoding the program does not read.
inline constexpr int kUtf32Text = -3;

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

  /// The next line in UTF-8, without its line end. A line ends at LF, and a CR and what follows
  /// it up to the LF are not part of it; in a file whose line end is CR (crEnds), CR, LF and
  /// CR LF each end a line. False at the end of the file or on a read error (see Error()). The view
  /// stays valid until the next call.
  bool Next(std::string_view& line);

  /// The errno of a failure (or kNotRegularFile); 0 when all went well.
  int Error() const { return error_; }

 private:
  bool Fill();    // reads more bytes behind the unread ones; false at the end or on an error
  void Rewind();  // to the start, for the next pass
  bool ScanUtf16(bool bigEndian, bool chosen);
  std::string_view Decode(std::string_view text);  // a line with a byte above 0x7F

  file_io::FileHandle fd_ = file_io::kNoFile;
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
  bool skipLf_ = false;  // the last line ended at a CR: an LF right after it is part of that end

  bool inMemory_ = false;  // reading text_ rather than the file
  std::string_view text_;  // the bytes given, or utf16Text_
  std::string utf16Text_;  // a UTF-16 file turned into UTF-8, or its bytes when they are not UTF-16
  std::string line_;       // a line decoded into UTF-8
};

}  // namespace lumora
