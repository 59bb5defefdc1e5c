// split and merge given what a hostile user gives them: start values the merge cannot use, one
// file as both discs, names of any case or without an extension, and values the move changes
// without a word.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/cli/cli_test_support.h"

namespace lumora {
namespace {

using testing_files::ReadBytes;
using testing_files::WriteBytes;

// Exact stderr expected when merge refuses a --start value for frame-based files; the tests
// compare whole streams, so every byte and the closing newline count.
const std::string kBadFrame = "Hiba!\nHiba az értékben!\nÜss be egy egész számot!\n";
// The same for files whose blocks hold times, where a bare number such as 1500 is no valid start.
const std::string kBadTime = "Hiba!\nHiba az /egyik/ intervallumban!\nHelyes megadás pl: 01:10:34,567\n";

// The value is read in the mode of what the files hold, whatever their names say: time-range
// blocks in ".sub" files merge as Time, with a time, into an SRT file.
TEST_F(Cli, merge_checks_the_start_value_in_the_mode_of_what_the_files_hold) {
  // s1 and m2 hold frame blocks, so their pair merges in frame mode and --start must be a whole
  // frame number: letters, a value too large and a negative one are all refused.
  WriteBytes(dir.File("s1.sub"), "{1}{50}a\r\n");
  WriteBytes(dir.File("m2.sub"), "{100}{150}b\r\n");
  // t1 and t2 hold time-range blocks with a dot before the hundredths, and b1 and b2 hold SRT
  // blocks; under .sub names both pairs still merge as Time.
  WriteBytes(dir.File("t1.sub"), "00:00:01.00,00:00:02.00\r\negy\r\n\r\n");
  WriteBytes(dir.File("t2.sub"), "00:00:05.00,00:00:06.50\r\nkettő\r\n\r\n00:00:10.00,00:00:11.00\r\nhárom\r\n");
  WriteBytes(dir.File("b1.sub"), "1\r\n00:00:01,000 --> 00:00:02,000\r\negy\r\n");
  WriteBytes(dir.File("b2.sub"), "1\r\n00:00:05,000 --> 00:00:06,000\r\nkettő\r\n");
  // Builds "merge FIRST SECOND OUT" with every path quoted for the shell that std::system runs.
  const auto files = [this](const char* first, const char* second, const char* out) {
    return "merge " + Quoted(dir.File(first)) + " " + Quoted(dir.File(second)) + " " + Quoted(dir.File(out));
  };
  const struct {
    std::string arguments;
    std::string err;
  } refused[] = {
      {files("s1.sub", "m2.sub", "o.sub") + " --start abc", kBadFrame},
      {files("s1.sub", "m2.sub", "o.sub") + " --start 99999999999", kBadFrame},
      {files("s1.sub", "m2.sub", "o.sub") + " --start -5", kBadFrame},
      {files("t1.sub", "t2.sub", "t.srt") + " --start 1500", kBadTime},
      {files("b1.sub", "b2.sub", "o.srt") + " --start 1500", kBadTime},
  };
  // Every refusal exits 2 with the exact message and prints nothing on stdout.
  for (const auto& c : refused) {
    const CliRun run = Call(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_EQ(run.err, c.err) << c.arguments;
    EXPECT_EQ(run.out, "") << c.arguments;
  }
  // No refusal may leave an output file behind, not even an empty one.
  EXPECT_FALSE(std::filesystem::exists(dir.File("o.sub")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("t.srt")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("o.srt")));

  // The start sets where the second file's first block lands: 5,000 goes to 01:00,000, a shift of
  // 55 s, so 06,50 becomes 01:01,500 and 10,00 becomes 01:05,000, while the first file's block
  // keeps its time.
  const CliRun run = Call(files("t1.sub", "t2.sub", "t.srt") + " --start 00:01:00,000");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "A file-t elmentettem!\n");
  // The result is SRT with CR LF, numbered 1 to 3 across both files, hundredths written as
  // milliseconds, and a blank line after every block, the last included.
  EXPECT_EQ(ReadBytes(dir.File("t.srt")),
            "1\r\n00:00:01,000 --> 00:00:02,000\r\negy\r\n\r\n"
            "2\r\n00:01:00,000 --> 00:01:01,500\r\nkettő\r\n\r\n"
            "3\r\n00:01:05,000 --> 00:01:06,000\r\nhárom\r\n\r\n");
}

TEST_F(Cli, merge_refuses_one_file_as_both_discs_by_any_name) {
  WriteBytes(dir.File("A.srt"), "1\r\n00:00:01,000 --> 00:00:02,000\r\negy\r\n");
  // B.srt is a hard link, a second name for the same file, and C.srt a relative symlink to it;
  // neither path string equals the first one.
  ASSERT_EQ(::link(dir.File("A.srt").c_str(), dir.File("B.srt").c_str()), 0);
  std::filesystem::create_symlink("A.srt", dir.File("C.srt"));
  for (const char* second : {"A.srt", "B.srt", "C.srt", "./A.srt"}) {
    // For "./A.srt" the "/./" segment stays in the path: another spelling of the first file's
    // name.
    const std::string secondPath =
        std::string(second) == "./A.srt" ? dir.Path().string() + "/./A.srt" : dir.File(second);
    const CliRun run = Call("merge " + Quoted(dir.File("A.srt")) + " " + Quoted(secondPath) + " " +
                            Quoted(dir.File("AA.srt")) + " --start 00:00:03,000");
    EXPECT_EQ(run.status, 2) << second;
    EXPECT_EQ(run.err, "Duplikáció\nEzt a feliratot már betöltötte az első file-hoz!\n") << second;
  }
  // None of the four refusals creates AA.srt.
  EXPECT_FALSE(std::filesystem::exists(dir.File("AA.srt")));
}

// Whatever the name split is given, merge takes back the pair it wrote.
TEST_F(Cli, merge_takes_back_every_pair_that_split_wrote) {
  // Two SRT blocks with CR LF line ends, the last without a closing blank line.
  const std::string film =
      "1\r\n00:00:01,000 --> 00:00:02,000\r\negy\r\n\r\n2\r\n00:00:05,000 --> 00:00:06,000\r\nkettő\r\n";
  // Expected on stderr when the kind of the blocks does not match the extension of the name.
  const std::string mismatch =
      "Eltérés!\nA file neve nem egyezik meg a típussal!\nKövetkezmény: javítom az eltérést!\n";
  // Each case gives the name split gets and the two names it must print: an upper-case extension
  // is kept, a name without one or a name that is only ".srt" gets " cdN.srt" added, and SRT
  // blocks under a .sub name are written as .srt with the mismatch warning.
  const struct {
    const char* name;
    const char* first;
    const char* second;
    std::string err;
  } cases[] = {
      {"FILM.SRT", "FILM cd1.SRT", "FILM cd2.SRT", ""},
      {"nox", "nox cd1.srt", "nox cd2.srt", ""},
      {".srt", ".srt cd1.srt", ".srt cd2.srt", ""},
      {"film.SUB", "film cd1.srt", "film cd2.srt", mismatch},  // SRT blocks under a SUB name
  };
  for (const auto& c : cases) {
    WriteBytes(dir.File(c.name), film);
    // Splitting before row 2 with start 0 moves the second part's first block from 5,000 to zero.
    CliRun run = Call("split " + Quoted(dir.File(c.name)) + " --row 2 --start 00:00:00,000");
    EXPECT_EQ(run.status, 0) << c.name << run.err;
    EXPECT_EQ(run.out, dir.File(c.first) + "\n" + dir.File(c.second) + "\n") << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    // Merging with start 5,000 moves that block back, so the pair gives back the film's own times.
    run = Call("merge " + Quoted(dir.File(c.first)) + " " + Quoted(dir.File(c.second)) + " " +
               Quoted(dir.File("vissza.srt")) + " --start 00:00:05,000");
    EXPECT_EQ(run.status, 0) << c.name << run.err;
    // The merged file differs from the input only by the blank line merge writes after the last
    // block.
    EXPECT_EQ(ReadBytes(dir.File("vissza.srt")), film + "\r\n") << c.name;
  }
  const CliRun help = Call("split --help");
  EXPECT_NE(help.out.find("kiterjesztés nélküli név után"), std::string::npos) << help.out;
}

// The editor takes these in silence; the command line says what the written files show.
TEST_F(Cli, split_and_merge_name_each_kind_of_silent_change_by_its_row_count_and_first_row) {
  // Ten blocks, row i from i,000 to i,500 s; the tenth is added by hand because the loop's
  // "00:00:0" prefix fits one digit only.
  std::string ten;
  for (int i = 1; i <= 9; ++i) {
    const std::string s = std::to_string(i);
    ten += s + "\r\n00:00:0" + s + ",000 --> 00:00:0" + s + ",500\r\nsor " + s + "\r\n\r\n";
  }
  ten += "10\r\n00:00:10,000 --> 00:00:10,500\r\nsor 10\r\n";
  WriteBytes(dir.File("f.srt"), ten);
  // Row 3 has spaces inside its braces and row 4 an oversized end. Splitting at row 2 with start 0
  // shifts by -100: 100 to 0, 200 to 100, 300 to 200; 90, 50 and 60 would fall below zero and
  // become 0, in rows 3 and 5; the ends "100 " and 9999999999 are the two bad values left
  // unshifted. Row numbers in the messages count rows of the original file.
  WriteBytes(dir.File("k.sub"), "{10}{20}a\r\n{100}{200}b\r\n{ 90}{100 }c\r\n{300}{9999999999}d\r\n{50}{60}e\r\n");
  WriteBytes(dir.File("cd1.srt"), "1\r\n00:00:01,000 --> 00:00:02,000\r\negy\r\n");
  WriteBytes(dir.File("cd2.srt"),
             "1\r\n00:00:01,000 --> 00:00:02,000\r\nkettő\r\n\r\n2\r\n00:00:05,000 --> 00:00:06,000\r\nhárom\r\n");
  // Split at row 4 with start 23:59:59,500 shifts later rows by 86395,5 s: row 4 ends exactly at
  // 24:00:00,000, which passes, and rows 5 to 10, six in all, would go past it. Merging at
  // 23:59:59,000 puts cd2's second block at 24:00:03, past the limit, as row 3 of the merged file.
  const struct {
    std::string arguments;
    std::string err;
  } cases[] = {
      {"split " + Quoted(dir.File("f.srt")) + " --row 4 --start 23:59:59,500",
       "Figyelem: 6 sor értéke 24:00:00,000 utánra került volna, 24:00:00,000 lett (első: 5. sor).\n"},
      {"split " + Quoted(dir.File("k.sub")) + " --row 2 --start 0",
       "Figyelem: 2 sor hibás értékét nem toltam el (első: 3. sor).\n"
       "Figyelem: 2 sor értéke 0 alá került volna, 0 lett (első: 3. sor).\n"},
      {"merge " + Quoted(dir.File("cd1.srt")) + " " + Quoted(dir.File("cd2.srt")) + " " + Quoted(dir.File("m.srt")) +
           " --start 23:59:59,000",
       "Figyelem: 1 sor értéke 24:00:00,000 utánra került volna, 24:00:00,000 lett (első: 3. sor).\n"},
  };
  // Each silent change still succeeds with status 0 and is named only on stderr.
  for (const auto& c : cases) {
    const CliRun run = Call(c.arguments);
    EXPECT_EQ(run.status, 0) << c.arguments;
    EXPECT_EQ(run.err, c.err) << c.arguments;
  }
  // The second part written from k.sub, with the shifts, clamps and untouched bad values traced
  // above.
  EXPECT_EQ(ReadBytes(dir.File("k cd2.sub")), "{0}{100}b\r\n{0}{100 }c\r\n{200}{9999999999}d\r\n{0}{0}e\r\n");
}

TEST_F(Cli, merge_help_says_which_encoding_the_result_takes) {
  const CliRun run = Call("merge --help");
  EXPECT_NE(run.out.find("a MÁSODIK pedig Unicode"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace lumora
