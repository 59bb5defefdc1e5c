/*
 * Builds repeatable benchmark inputs: whole subtitle files in three layouts and encodings, and
 * tables filled directly in Time or Frame mode, plus a per-process work directory and a whole-file
 * read. GenerateSubtitleFile draws everything from one freshly seeded generator, so equal
 * arguments give byte-identical files. It builds UTF-8 first and converts only at the end.
 */
#include "bench/subtitle_generator.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "subtitle/timecode.h"

namespace lumora::bench {

namespace {

// Several of these words hold accented letters, so the encoded file is not plain ASCII.
constexpr std::array<std::string_view, 16> kWords = {
    "a",      "film",  "őrült", "tükör", "nem",  "látod",  "hogy",  "árvíz",
    "mindig", "ember", "szép",  "idő",   "fúró", "gépünk", "éjjel", "úgy",
};
// For a Windows-1252 file: a French text, which the detector has to be asked about.
constexpr std::array<std::string_view, 16> kFrenchWords = {
    "la",     "film", "très",      "bien", "où",    "déjà",    "voilà", "ça",
    "garçon", "été",  "peut-être", "mer",  "chère", "fenêtre", "à",     "noël",
};

// A small linear congruential generator: the same seed, the same file, on every machine.
struct Random {
  std::uint64_t state = 0x2545F4914F6CDD1DULL;
  std::uint32_t Next() {
    // Each step multiplies and adds modulo 2^64, and only the top 31 bits are returned because the
    // low bits of such a generator repeat quickly.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::uint32_t>(state >> 33);
  }
};

void AppendLine(std::string& out, Random& random, const std::array<std::string_view, 16>& words) {
  // Gives four to eight words per line, and 2^31 divides evenly by 16, so each word is equally
  // likely.
  const std::uint32_t count = 4 + random.Next() % 5;
  for (std::uint32_t w = 0; w < count; ++w) {
    if (w > 0) out += ' ';
    out.append(words[random.Next() % words.size()]);
  }
}

// Keeps the first 11 characters with the ninth turned to '.', so a time code like 00:00:01,000
// becomes 00:00:01.00.
std::string Hundredths(Millis ms) {
  std::string tc = MillisToTimeCode(ms);
  tc[8] = '.';
  return tc.substr(0, 11);
}

}  // namespace

std::string GenerateSubtitleFile(FormatKind layout, std::size_t entries, TextEncoding encoding) {
  Random random;
  const auto& words = encoding == TextEncoding::Windows1252 ? kFrenchWords : kWords;
  std::string utf8;
  utf8.reserve(entries * 110);
  Millis start = 1000;
  for (std::size_t i = 0; i < entries; ++i) {
    // Durations run from 1000 to 4999 ms, and each row has one to three lines joined by the
    // layout's own break.
    const Millis end = start + 1000 + random.Next() % 4000;
    const std::uint32_t lines = 1 + random.Next() % 3;
    std::string text;
    for (std::uint32_t l = 0; l < lines; ++l) {
      if (l > 0) text += layout == FormatKind::SrtBlocks ? "\r\n" : layout == FormatKind::TimeRanges ? "[br]" : "|";
      AppendLine(text, random, words);
    }
    switch (layout) {
      case FormatKind::SubFrames:
        // Frames at 25 fps use integer division, so 1000 ms gives frame 25 and 1999 ms gives frame
        // 49.
        utf8.append("{").append(std::to_string(start * 25 / 1000)).append("}{");
        utf8.append(std::to_string(end * 25 / 1000)).append("}").append(text).append("\r\n");
        break;
      case FormatKind::SrtBlocks:
        utf8.append(std::to_string(i + 1)).append("\r\n");
        utf8.append(MillisToTimeCode(start)).append(" --> ").append(MillisToTimeCode(end)).append("\r\n");
        utf8.append(text).append("\r\n\r\n");
        break;
      case FormatKind::TimeRanges:
        utf8.append(Hundredths(start)).append(",").append(Hundredths(end)).append("\r\n");
        utf8.append(text).append("\r\n\r\n");
        break;
      case FormatKind::NoneRecognised: break;
    }
    // A gap of 100 to 2099 ms keeps the rows in order until the wrap below.
    start = end + 100 + random.Next() % 2000;
    if (start > 23 * 3'600'000) start = 1000;  // keep every value a valid TimeCode
  }
  if (encoding == TextEncoding::Utf8) return utf8;
  std::string out;
  out.reserve(utf8.size());
  AppendEncoded(out, utf8, encoding);
  return out;
}

// Rows start every 3000 ms and last 2000 ms plus the index mod 2000. Frame mode divides by 40, so
// index 2 spans 6000 to 8002 ms, or frames 150 to 200.
SubtitleTable GenerateTable(TimingMode mode, int rows, bool italicFirstLine) {
  SubtitleTable table;
  table.Create();
  table.Reserve(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    const Millis start = static_cast<Millis>(i) * 3000;
    const Millis end = start + 2000 + i % 2000;
    const std::string first = "Ez a(z) " + std::to_string(i + 1) + ". felirat első sora";
    std::string text = (italicFirstLine ? "<i>" + first + "</i>" : first) + "|és a második, hosszabb sora";
    if (mode == TimingMode::Time) {
      table.AppendRow({i + 1, MillisToTimeCode(start), MillisToTimeCode(end), std::move(text)});
    } else {
      table.AppendRow({i + 1, std::to_string(start / 40), std::to_string(end / 40), std::move(text)});
    }
  }
  return table;
}

// The lambda runs once per process, so the first benchName names the directory for every later
// call. The base is LUMORA_BENCH_DIR, else /dev/shm, else the temp directory.
const std::filesystem::path& BenchWorkDir(std::string_view benchName) {
  static const std::filesystem::path dir = [benchName] {
    const char* chosen = std::getenv("LUMORA_BENCH_DIR");
    const std::filesystem::path base =
        chosen ? chosen : (std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path());
    std::filesystem::path d = base / ("lumora-" + std::string(benchName) + "-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

// Sizes the string from fstat and loops, since one read may return fewer bytes. A result of 0 or
// below stops the loop, and any unread tail stays zero.
std::string PlainRead(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  struct stat st {};
  ::fstat(fd, &st);
  std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return bytes;
}

}  // namespace lumora::bench
