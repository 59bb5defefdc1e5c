// The film's rules without a window: the AVI header walk, the rate text and the combo's choice,
// the panel's values, and the subtitle shown over the film.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "film/avi_header.h"
#include "film/film_values.h"
#include "film/fps_match.h"
#include "film/subtitle_overlay.h"
#include "tests/subtitle/file_test_support.h"
#include "tests/support/avi_writer.h"

namespace lumora {
namespace {

using namespace test_avi;

// Copies kFpsChoices into a list a test can add items to.
std::vector<std::string> StartingItems() { return {kFpsChoices.begin(), kFpsChoices.end()}; }

std::optional<AviRate> RateOf(const std::string& bytes) { return ParseAviFrameRate(bytes); }

// Where the header list of a film built by PlayableAvi ends: the frames follow.
std::size_t HeaderListEnd(const std::string& avi) {
  // Reads the little-endian 32-bit size at byte 16, the size of the list whose header starts at
  // byte 12 after the 12-byte RIFF header; that size counts from byte 20, so 20 plus the size is
  // where the list ends.
  const auto size = static_cast<unsigned char>(avi[16]) | static_cast<unsigned char>(avi[17]) << 8 |
                    static_cast<unsigned char>(avi[18]) << 16 | static_cast<unsigned char>(avi[19]) << 24;
  return 20 + static_cast<std::size_t>(size);
}

// ---- The AVI header walk ----

TEST(AviHeader, the_first_video_streams_rate_and_scale) {
  // Each rate and scale comes back exactly as written in the video stream header, not reduced:
  // 25/2 stays 25/2.
  const Film rates[] = {{25, 1}, {24000, 1001}, {30000, 1001}, {50, 1}, {25, 2}};
  for (const Film& film : rates) {
    EXPECT_EQ(RateOf(PlayableAvi(film)), (AviRate{film.rate, film.scale})) << film.rate << "/" << film.scale;
  }
  // A sound stream listed first is passed over.
  const Film film{30000, 1001};
  // An audio stream list placed before the video one must be passed over, not taken as the first
  // stream.
  const std::string soundFirst =
      Riff("AVI ", List("hdrl", MainHeader(film, 40000, 2) + AudioStreamList() + VideoStreamList(film)));
  EXPECT_EQ(RateOf(soundFirst), (AviRate{30000, 1001}));
}

// Without a video strh the result is 1,000,000 over the main header's frame time in microseconds,
// so 40000 gives 1000000/40000, which is 25 per second.
TEST(AviHeader, without_a_video_stream_header_the_main_headers_frame_time) {
  const Film film;
  EXPECT_EQ(RateOf(Riff("AVI ", List("hdrl", MainHeader(film, 40000, 0)))), (AviRate{1'000'000, 40000}));
  EXPECT_EQ(RateOf(Riff("AVI ", List("hdrl", MainHeader(film, 41708, 1) + AudioStreamList()))),
            (AviRate{1'000'000, 41708}));
  // A strh too short to hold a rate is no video stream header.
  const std::string shortStrh = List("strl", Chunk("strh", "vids" + std::string(20, '\0')));
  EXPECT_EQ(RateOf(Riff("AVI ", List("hdrl", MainHeader(film, 40000) + shortStrh))), (AviRate{1'000'000, 40000}));
}

// The walk steps over chunks of any tag at both the RIFF and the hdrl level and rounds each odd
// size up by a pad byte: the 3-byte JUNK takes 4 bytes after its 8-byte header.
TEST(AviHeader, skips_junk_info_and_unknown_chunks_and_pads_odd_sizes) {
  const Film film{24000, 1001};
  const std::string odd = Chunk("JUNK", "abc");  // 3 bytes and a pad byte
  const std::string streamList = List("strl", Chunk("strn", "video") + StreamHeader("vids", "DIB ", film, 0) +
                                                  Chunk("strf", std::string(40, '\0')) + Chunk("strd", "x"));
  const std::string header =
      List("hdrl", odd + MainHeader(film, 1) + odd + List("odml", Chunk("dmlh", "1")) + streamList);
  const std::string bytes = Riff("AVI ", odd + List("INFO", Chunk("ISFT", "Lumora")) +
                                             Chunk("abcd", std::string(1001, 'z')) + header + FramesAndIndex(film));
  EXPECT_EQ(RateOf(bytes), (AviRate{24000, 1001}));

  // A last odd chunk whose pad byte the list leaves out still ends the list cleanly.
  std::string unpadded = Riff("AVI ", List("hdrl", MainHeader(film, 40000, 0) + Chunk("JUNK", "abc")));
  unpadded.pop_back();
  Patch32(unpadded, 4, static_cast<std::uint32_t>(unpadded.size() - 8));
  Patch32(unpadded, 16, static_cast<std::uint32_t>(unpadded.size() - 20));
  EXPECT_EQ(RateOf(unpadded), (AviRate{1'000'000, 40000}));
}

// An OpenDML file: the first RIFF form has an indx chunk in its stream list and an odml list, and
// two AVIX forms follow. The rate is read from the first form's header list.
TEST(AviHeader, reads_an_opendml_file_from_its_first_form) {
  const Film film{30000, 1001, 4};
  const std::string superIndex = Chunk("indx", std::string(24, '\0'));
  const std::string streamList =
      List("strl", StreamHeader("vids", "DIB ", film, 0) + Chunk("strf", std::string(40, '\0')) + superIndex);
  const std::string extended = List("odml", Chunk("dmlh", U32(8) + std::string(244, '\0')));
  const std::string bytes =
      Riff("AVI ", List("hdrl", MainHeader(film, 33366) + streamList + extended) + FramesAndIndex(film)) +
      Riff("AVIX", FramesAndIndex(film)) + Riff("AVIX", FramesAndIndex(film));
  EXPECT_EQ(RateOf(bytes), (AviRate{30000, 1001}));
}

// strhData is where the strh data starts, 8 bytes past its tag; the scale is at +20, the rate at
// +24, and the chunk size sits 4 bytes before the data. Each case must give nullopt: a zero on
// either side of the ratio, a size running past the file or the form, another form type, a RIFX
// header, a header list outside any RIFF form, a text file, or no bytes.
TEST(AviHeader, nothing_for_zeros_foreign_files_and_sizes_it_cannot_trust) {
  const Film film;
  const std::string playable = PlayableAvi(film);
  const std::size_t strhData = playable.find("strh") + 8;
  std::string rateZero = playable;
  Patch32(rateZero, strhData + 24, 0);
  std::string scaleZero = playable;
  Patch32(scaleZero, strhData + 20, 0);
  std::string strhPastEnd = playable;
  Patch32(strhPastEnd, strhData - 4, 0xFFFFFFF0);
  std::string headerListPastRiff = playable;
  Patch32(headerListPastRiff, 16, static_cast<std::uint32_t>(playable.size()));
  std::string wave = playable;
  wave.replace(8, 4, "WAVE");
  std::string rifx = playable;
  rifx.replace(0, 4, "RIFX");
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"rate 0", rateZero},
      {"scale 0", scaleZero},
      {"a main header of 0 and no stream", Riff("AVI ", List("hdrl", MainHeader(film, 0, 0)))},
      {"a strh past the end of the file", strhPastEnd},
      {"hdrl past the end of the RIFF form", headerListPastRiff},
      {"a RIFF form of another kind", wave},
      {"not RIFF", rifx},
      {"no header list", Riff("AVI ", FramesAndIndex(film))},
      {"the header list after no RIFF", List("hdrl", MainHeader(film, 40000, 0))},
      {"a text file", "1\r\n00:00:01,000 --> 00:00:02,000\r\nSzia\r\n"},
      {"empty", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RateOf(c.bytes), std::nullopt) << c.what;
}

// Every prefix of a playable file is tried: any cut before the end of hdrl gives nothing, any cut
// at or after it gives 25/1, so the frames and the index are never needed.
TEST(AviHeader, a_file_cut_in_its_header_list_gives_nothing_and_one_cut_after_it_the_rate) {
  const std::string playable = PlayableAvi(Film{25, 1, 3});
  const std::size_t headerEnd = HeaderListEnd(playable);
  for (std::size_t size = 0; size < playable.size(); ++size) {
    const std::optional<AviRate> expected = size < headerEnd ? std::nullopt : std::optional(AviRate{25, 1});
    ASSERT_EQ(RateOf(playable.substr(0, size)), expected) << size;
  }
}

// The RIFF form's size is not the file's: a film being streamed says 0xFFFFFFFF, one copied in
// part the size of the whole. Either one's header list is whole.
TEST(AviHeader, a_whole_header_list_is_enough_whatever_the_riff_size_says) {
  // The streamed copy claims 0xFFFFFFFF bytes and the half copy stops 100 bytes past the header
  // list; both must be read from memory and from a file. A RIFF size of 12 ends the form inside
  // the header list, and that file is refused.
  testing_files::TempDir dir;
  const Film film{24000, 1001, 5};
  std::string streamed = PlayableAvi(film);
  Patch32(streamed, 4, 0xFFFFFFFF);
  const std::string playable = PlayableAvi(film);
  const std::string halfCopied = playable.substr(0, HeaderListEnd(playable) + 100);
  std::string shortForm = playable;  // a form that ends before its header list does
  Patch32(shortForm, 4, 12);
  for (const auto& [what, bytes] : {std::pair{"streamed", streamed}, std::pair{"half copied", halfCopied}}) {
    EXPECT_EQ(RateOf(bytes), (AviRate{24000, 1001})) << what;
    WriteFile(dir.File("film.avi"), bytes);
    EXPECT_EQ(ReadAviFrameRate(dir.File("film.avi")), (AviRate{24000, 1001})) << what;
  }
  EXPECT_EQ(RateOf(shortForm), std::nullopt);
}

// A header list is looked for only where a film has it: before the frames, within the first
// 16 MiB. A file of zeros after a RIFF header is given up at once, not walked 8 bytes at a time.
TEST(AviHeader, the_walk_ends_at_the_frames_past_16_mib_and_after_a_bounded_number_of_chunks) {
  // 16 MiB of junk puts the header list past the limit, while junk 64 bytes shorter keeps it
  // within; a header list placed after the frames is not found. 70,000 empty chunks run past the
  // chunk count bound, while 1,000 do not.
  const Film film{25, 1, 2};
  const std::string header = List("hdrl", MainHeader(film, 40000) + VideoStreamList(film));
  EXPECT_EQ(RateOf(Riff("AVI ", Chunk("JUNK", std::string(16u << 20, '\0')) + header)), std::nullopt);
  EXPECT_EQ(RateOf(Riff("AVI ", Chunk("JUNK", std::string((16u << 20) - 64, '\0')) + header)), (AviRate{25, 1}));
  EXPECT_EQ(RateOf(Riff("AVI ", FramesAndIndex(film) + header)), std::nullopt);
  // An empty chunk is 8 zeros.
  EXPECT_EQ(RateOf(Riff("AVI ", std::string(8 * 70'000, '\0') + header)), std::nullopt);
  EXPECT_EQ(RateOf(Riff("AVI ", std::string(8 * 1'000, '\0') + header)), (AviRate{25, 1}));

  testing_files::TempDir dir;
  // Each head is written and the file extended to 4 GiB with truncate, leaving a sparse tail of
  // zeros; the read must give nullopt in under a second, so it cannot walk those zeros chunk by
  // chunk.
  const std::uint64_t fourGiB = std::uint64_t{4} << 30;
  const struct {
    const char* what;
    std::string head;
  } zeroFilled[] = {
      {"zeros after the RIFF header", "RIFF" + U32(0xFFFFFFF0) + "AVI "},
      {"zeros in a header list", "RIFF" + U32(0xFFFFFFF0) + "AVI " + "LIST" + U32(0xFFFFFF00) + "hdrl"},
  };
  for (const auto& c : zeroFilled) {
    const std::string path = dir.File("zeros.avi");
    WriteFile(path, c.head);
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(fourGiB)), 0);  // sparse
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(ReadAviFrameRate(path), std::nullopt) << c.what;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << c.what;
  }
}

// The same film with 0, 4000, 4090 and 10000 junk bytes before hdrl is read from a file. Cutting 9
// bytes before the "movi" tag leaves the header list incomplete, and the file then gives nothing,
// as the bytes do; a missing file and a directory give nothing too.
TEST(AviHeader, reads_a_file_as_it_reads_its_bytes) {
  testing_files::TempDir dir;
  // Junk before the header list puts it across, or beyond, the first block the file is read in.
  for (const std::size_t junk : {0u, 4000u, 4090u, 10000u}) {
    const Film film{24000, 1001};
    const std::string bytes =
        Riff("AVI ", Chunk("JUNK", std::string(junk, '\0')) +
                         List("hdrl", MainHeader(film, 41708) + VideoStreamList(film)) + FramesAndIndex(film));
    const std::string path = dir.File("film" + std::to_string(junk) + ".avi");
    WriteFile(path, bytes);
    EXPECT_EQ(ReadAviFrameRate(path), (AviRate{24000, 1001})) << junk;
    const std::string cut = bytes.substr(0, bytes.find("movi") - 9);  // within the header list
    WriteFile(path, cut);
    EXPECT_EQ(ReadAviFrameRate(path), std::nullopt) << junk;
  }
  EXPECT_EQ(ReadAviFrameRate(dir.File("nincs.avi")), std::nullopt);
  EXPECT_EQ(ReadAviFrameRate(dir.Path().string()), std::nullopt);
}

// ---- The rate text and the combo ----

TEST(FrameRateText, exact_to_fifteen_significant_digits_without_trailing_zeros) {
  const struct {
    std::uint32_t rate, scale;
    const char* text;
  } cases[] = {
      {25, 1, "25"},
      {24000, 1001, "23,976023976024"},
      {30000, 1001, "29,97002997003"},
      {25, 2, "12,5"},
      {1, 7, "0,142857142857143"},
      {1'000'000, 41708, "23,9762155941306"},
      {4194304, 1, "4194304"},
      {1, 4194304, "0,000000238418579101563"},  // exactly ...5625: the half goes up
      {1, 4294967295, "0,00000000023283064370808"},
      {4294967295, 7, "613566756,428571"},
      {4294967295, 1, "4294967295"},
      {0, 1, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FrameRateText(c.rate, c.scale), c.text) << c.rate << "/" << c.scale;
}

// Only the first six characters count. An item equal to them is selected; otherwise they are
// rounded half to even to two decimals with trailing zeros dropped, and the result is selected,
// added when no item holds it yet: "29,970" becomes "29,97", and "25,001" selects "25". "50" gives
// Keep with no item, while "5", empty text, text without a number and a value that rounds to zero
// are refused.
TEST(MatchFps, the_combo_item_a_rate_text_selects) {
  using Kind = FpsMatch::Kind;
  const struct {
    const char* text;
    Kind kind;
    const char* item;
    bool added;
  } cases[] = {
      {"25", Kind::Select, "25", false},
      {"15", Kind::Select, "15", false},
      {"50", Kind::Keep, "", false},
      {"23,976023976024", Kind::Select, "23,976", false},
      {"29,976", Kind::Select, "29,976", false},
      {"29,97002997003", Kind::Select, "29,97", true},  // "29,970" is not "29,976"
      {"12,5", Kind::Select, "12,5", true},
      {"25,001", Kind::Select, "25", false},
      {"23,9762155941306", Kind::Select, "23,976", false},
      {"23,975", Kind::Select, "23,98", true},
      {"100", Kind::Select, "100", true},
      {"119,88011988012", Kind::Select, "119,88", true},
      {"4294967295", Kind::Select, "429496", true},  // only the first six characters count
      // Halves to even, exactly, on the first six characters.
      {"1,235", Kind::Select, "1,24", true},
      {"1,225", Kind::Select, "1,22", true},
      {"1,2251", Kind::Select, "1,23", true},
      {"1,22500001", Kind::Select, "1,22", true},
      {"2,5", Kind::Select, "2,5", true},
      {"0,005", Kind::Refuse, "", false},  // rounds to no rate at all
      {"0,0051", Kind::Select, "0,01", true},
      {"5", Kind::Refuse, "", false},
      {"", Kind::Refuse, "", false},
      {"abc", Kind::Refuse, "", false},
  };
  for (const auto& c : cases) {
    const FpsMatch match = MatchFps(c.text, StartingItems());
    EXPECT_EQ(match.kind, c.kind) << c.text;
    EXPECT_EQ(match.item, c.item) << c.text;
    EXPECT_EQ(match.added, c.added) << c.text;
  }
  // An item added before is selected, not added again.
  std::vector<std::string> items = StartingItems();
  items.push_back("29,97");
  const FpsMatch again = MatchFps("29,97002997003", items);
  EXPECT_EQ(again.item, "29,97");
  EXPECT_FALSE(again.added);
}

// ---- The panel's values ----

TEST(FilmValues, size_in_megabytes_is_cut_to_two_decimals) {
  // A megabyte is 1024 × 1024 bytes, and the value is cut, not rounded, to two decimals: one byte
  // short of 1 MB shows "0,99", 12.349 MB shows "12,34". Trailing zeros and a bare comma are
  // dropped, and UINT64_MAX comes out whole as "17592186044415,99".
  constexpr std::uint64_t kMB = 1024 * 1024;
  const struct {
    std::uint64_t bytes;
    const char* text;
  } cases[] = {
      {0, "0"},
      {kMB - 1, "0,99"},
      {kMB, "1"},
      {12 * kMB + kMB * 349 / 1000, "12,34"},
      {12 * kMB + kMB * 3 / 10 + 1, "12,3"},
      {700 * kMB, "700"},
      {UINT64_MAX, "17592186044415,99"},
  };
  for (const auto& c : cases) EXPECT_EQ(FilmSizeMBText(c.bytes), c.text) << c.bytes;
}

TEST(FilmValues, duration_position_counter_and_seek) {
  // Durations are minutes, seconds and milliseconds below an hour, and gain an unpadded hour field
  // from 3,600,000 ms on; a negative time shows as zero.
  EXPECT_EQ(FilmDurationText(0), "00:00,000");
  EXPECT_EQ(FilmDurationText(245'250), "04:05,250");
  EXPECT_EQ(FilmDurationText(3'599'999), "59:59,999");
  EXPECT_EQ(FilmDurationText(3'600'000), "1:00:00,000");
  EXPECT_EQ(FilmDurationText(3'723'500), "1:02:03,500");
  EXPECT_EQ(FilmDurationText(-1), "00:00,000");

  // A frame position is the time times the rate, cut to a whole frame: 10,500 ms at 25 fps is
  // 262.5, shown as 262, and 1,000 ms at 23976/1000 is 23.976, shown as 23. Negative times give
  // frame 0 or the zero time.
  const FrameRate fps25{25, 1};
  const FrameRate fps23976{23976, 1000};
  EXPECT_EQ(PositionValue(TimingMode::Frame, fps25, 10'500), "262");
  EXPECT_EQ(PositionValue(TimingMode::Time, fps25, 3'723'500), "01:02:03,500");
  EXPECT_EQ(PositionValue(TimingMode::Frame, fps23976, 1'000), "23");
  EXPECT_EQ(PositionValue(TimingMode::Frame, fps25, -40), "0");
  EXPECT_EQ(PositionValue(TimingMode::Time, fps25, -40), "00:00:00,000");

  // The counter joins position and length with " / ": in frame mode 5,400,000 ms at 25 fps is
  // 135000 frames, and in time mode the position is padded to hours while the length uses the
  // duration form.
  EXPECT_EQ(CounterText(TimingMode::Frame, fps25, 10'500, 5'400'000), "262 / 135000");
  EXPECT_EQ(CounterText(TimingMode::Time, fps25, 10'500, 5'400'123), "00:00:10,500 / 1:30:00,123");

  // Seeking gives a frame's start time: frame 262 at 25 fps is 262 × 40 = 10,480 ms, and frame 24
  // at 23976/1000 is about 1001.001 ms, given as 1,001. Text in the other mode's form, empty text
  // or a zero rate give nullopt.
  EXPECT_EQ(SeekPosition(TimingMode::Time, fps25, "01:02:03,500"), 3'723'500);
  EXPECT_EQ(SeekPosition(TimingMode::Frame, fps25, "262"), 10'480);
  EXPECT_EQ(SeekPosition(TimingMode::Frame, fps23976, "24"), 1'001);
  EXPECT_EQ(SeekPosition(TimingMode::Frame, fps25, "00:00:01,000"), std::nullopt);
  EXPECT_EQ(SeekPosition(TimingMode::Frame, fps25, ""), std::nullopt);
  EXPECT_EQ(SeekPosition(TimingMode::Frame, FrameRate{0, 1}, "25"), std::nullopt);
  EXPECT_EQ(SeekPosition(TimingMode::Time, fps25, "262"), std::nullopt);
}

// ---- The subtitle over the film ----

SubtitleTable TableOfRows(const std::vector<SubtitleRow>& rows) {
  SubtitleTable table;
  table.Create();
  table.ReplaceRows(rows);
  return table;
}

// Both ends count as inside: A shows at 1,000 and at 1,999, B from 2,000 to 3,000. Where rows
// overlap, the later start wins, so D beats C from 6,000 to 7,000; with equal starts the row first
// in the table wins, so E beats F until E ends at 21,000. A row without a start, or ending before
// it starts, never shows, while a zero-length row shows at its one instant.
TEST(SubtitleOverlay, shows_the_row_holding_the_position_latest_start_first) {
  SubtitleTable table = TableOfRows({
      {1, "00:00:20,000", "00:00:21,000", "E"},  // same start as F, first in the table
      {2, "00:00:01,000", "00:00:02,000", "A"},
      {3, "00:00:02,000", "00:00:03,000", "B"},  // starts where A ends
      {4, "00:00:05,000", "00:00:10,000", "C"},
      {5, "00:00:06,000", "00:00:07,000", "D"},  // inside C
      {6, "00:00:20,000", "00:00:25,000", "F"},
      {7, "", "00:00:40,000", "no start"},
      {8, "00:00:31,000", "00:00:30,000", "ends before it starts"},
      {9, "00:00:30,500", "00:00:30,500", "one instant"},
  });
  SubtitleOverlay overlay;
  const struct {
    Millis at;
    const char* text;
  } cases[] = {
      {0, ""},      {-500, ""},
      {999, ""},    {1000, "A"},
      {1999, "A"},  {2000, "B"},
      {3000, "B"},  {3001, ""},
      {5000, "C"},  {6000, "D"},
      {7000, "D"},  {7001, "C"},
      {10000, "C"}, {10001, ""},
      {20000, "E"}, {21000, "E"},
      {21001, "F"}, {25000, "F"},
      {25001, ""},  {30000, ""},
      {30499, ""},  {30500, "one instant"},
      {30501, ""},  {40000, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(overlay.TextAt(table, TimingMode::Time, {25, 1}, c.at), c.text) << c.at;
}

// Frame values become times at the given rate, and the end frame lasts until the next frame
// begins: at 25 fps frame 25 starts at 1,000 ms and frame 50 covers 2,000 to 2,039. At 50 fps
// frames 75 to 100 cover 1,500 to 2,019 ms, so 1,020 falls in no row.
TEST(SubtitleOverlay, counts_frames_at_the_rate_in_frame_mode) {
  SubtitleTable table = TableOfRows({{1, "25", "50", "first"}, {2, "75", "100", "second"}});
  SubtitleOverlay overlay;
  const FrameRate fps{25, 1};
  EXPECT_EQ(overlay.TextAt(table, TimingMode::Frame, fps, 999), "");
  EXPECT_EQ(overlay.TextAt(table, TimingMode::Frame, fps, 1000), "first");
  EXPECT_EQ(overlay.TextAt(table, TimingMode::Frame, fps, 2039), "first");  // frame 50
  EXPECT_EQ(overlay.TextAt(table, TimingMode::Frame, fps, 2040), "");
  EXPECT_EQ(overlay.TextAt(table, TimingMode::Frame, fps, 3000), "second");
  // The same frames at another rate are other times.
  EXPECT_EQ(overlay.TextAt(table, TimingMode::Frame, FrameRate{50, 1}, 1020), "");
  EXPECT_EQ(overlay.TextAt(table, TimingMode::Frame, FrameRate{50, 1}, 1500), "second");
}

// TextAt has to reflect each change at once: edits through the table, a change inside a BulkChange
// scope, an append, a delete, Empty, and a switch of mode or table. At 25 fps 2,500 ms is frame
// 62, past the end of 60 but inside the appended row's 62 to 63.
TEST(SubtitleOverlay, follows_every_change_of_the_table_and_of_the_mode) {
  SubtitleTable table = TableOfRows({{1, "00:00:01,000", "00:00:02,000", "one"}, {2, "50", "75", "frames"}});
  SubtitleOverlay overlay;
  const FrameRate fps{25, 1};
  EXPECT_EQ(overlay.TextAt(table, TimingMode::Time, fps, 1500), "one");
  table.SetKezdesAt(0, "00:00:01,600");
  EXPECT_EQ(overlay.TextAt(table, TimingMode::Time, fps, 1500), "");
  table.SetSzovegAt(0, "changed");
  EXPECT_EQ(overlay.TextAt(table, TimingMode::Time, fps, 1700), "changed");
  EXPECT_EQ(overlay.TextAt(table, TimingMode::Frame, fps, 2500), "frames");
  {
    // The check follows the end of the BulkChange scope, so the end of 60 set inside it is what
    // the next TextAt sees.
    const SubtitleTable::BulkChange bulk(table);
    table.SetBefejezesAt(1, "60");
  }
  EXPECT_EQ(overlay.TextAt(table, TimingMode::Frame, fps, 2500), "");
  table.Append();
  table.SetKezdes("62");
  table.SetBefejezes("63");
  table.SetSzoveg("appended");
  table.Post();
  EXPECT_EQ(overlay.TextAt(table, TimingMode::Frame, fps, 2500), "appended");
  table.First();
  table.Delete();
  EXPECT_EQ(overlay.TextAt(table, TimingMode::Frame, fps, 2500), "appended");
  // Another table, and a copy of it, through the same overlay.
  SubtitleTable other = TableOfRows({{1, "62", "63", "other"}});
  EXPECT_EQ(overlay.TextAt(other, TimingMode::Frame, fps, 2500), "other");
  // A temporary copy of the table gives the same answer as the table itself.
  EXPECT_EQ(overlay.TextAt(SubtitleTable(table), TimingMode::Frame, fps, 2500), "appended");
  table.Empty();
  EXPECT_EQ(overlay.TextAt(table, TimingMode::Frame, fps, 2500), "");
}

// Only i, b and u tags pass through, lower-cased, and '|' becomes <br>; every other '<', '>', '&'
// and '"' is escaped, including a tag left open at the end and the extra brackets in "<<i>>".
TEST(OverlayHtml, escapes_the_text_and_keeps_the_formatting_tags) {
  const struct {
    const char* text;
    const char* html;
  } cases[] = {
      {"Első sor|második sor", "Első sor<br>második sor"},
      {"<i>dőlt</i> <b>vastag</b> <u>aláhúzott</u>", "<i>dőlt</i> <b>vastag</b> <u>aláhúzott</u>"},
      {"<I>NAGY</I>", "<i>NAGY</i>"},
      {"<font color=red>piros</font>", "&lt;font color=red&gt;piros&lt;/font&gt;"},
      {"a & b < c > d \"e\"", "a &amp; b &lt; c &gt; d &quot;e&quot;"},
      {"vége <i", "vége &lt;i"},
      {"<<i>>", "&lt;<i>&gt;"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(OverlayHtml(c.text), c.html) << c.text;
}

}  // namespace
}  // namespace lumora
