// lumora-cli lint: the quality check's findings as lines and as JSON, and its exit statuses.
#include <gtest/gtest.h>

#include <string>

#include "tests/cli/cli_test_support.h"

namespace lumora {
namespace {

using testing_files::WriteBytes;

// One row of each kind of finding but the broken values, in UTF-8: "û" is no letter of
// Windows-1250, where its byte is "ű".
const std::string kFindings =
    "1\r\n00:00:01,000 --> 00:00:01,600\r\nRövid.\r\n\r\n"
    "2\r\n00:00:02,000 --> 00:00:04,000\r\nEz a sor túl hosszú ahhoz, hogy jól olvassák,\r\n"
    "és még egy sor jön utána egy\r\nharmadik is.\r\n\r\n"
    "7\r\n00:00:03,900 --> 00:00:06,000\r\n-Gyere ide  mûvész !\r\n\r\n"
    "8\r\n00:00:06,050 --> 00:00:14,000\r\n<i>Vége\r\n";

TEST_F(Cli, lint_lists_each_finding_in_row_order_and_exits_5) {
  // The file numbers its blocks 1, 2, 7 and 8, yet the third and fourth are reported with 3 and 4
  // in both fields; the default limits apply.
  WriteBytes(dir.File("film.srt"), kFindings);
  CliRun run = Call("lint " + Quoted(dir.File("film.srt")));
  EXPECT_EQ(run.status, 5);
  EXPECT_EQ(run.err, "");
  // Row 1 lasts 0,6 s. Row 2 runs 2 to 4 s and row 3 starts at 3,900, 0,1 s early; its lines of
  // 45, 28 and 12 characters make 85, and 85 / 2 s = 42,5 per second, line breaks not counted. Row
  // 3 ends at 6,000 and row 4 starts 0,050 later, lasting 14,000 - 6,050 = 7,950 s. Counting the
  // dash as 1, the double space starts at character 11 and " !" at 19.
  EXPECT_EQ(run.out,
            "1. sor (sorszám: 1): rövid időtartam: 0,600 < 1,000 mp\n"
            "2. sor (sorszám: 2): átfedés: a következő sor 0,100 mp-cel a vége előtt kezdődik\n"
            "2. sor (sorszám: 2): olvasási sebesség: 42,5 > 17 karakter/mp\n"
            "2. sor (sorszám: 2): sorhossz: 45 > 37 karakter (1. szövegsor)\n"
            "2. sor (sorszám: 2): sorok száma: 3 > 2 szövegsor\n"
            "2. sor (sorszám: 2): névelő a sor végén: „egy” a 2. szövegsor végén\n"
            "3. sor (sorszám: 3): rövid szünet: 0,050 < 0,080 mp\n"
            "3. sor (sorszám: 3): kötőjel szóköz nélkül: „-Gyere”\n"
            "3. sor (sorszám: 3): sérült ékezet: „mûvész” (ű?)\n"
            "3. sor (sorszám: 3): dupla szóköz: a 11. karakternél\n"
            "3. sor (sorszám: 3): szóköz írásjel előtt: „ !” a 19. karakternél\n"
            "4. sor (sorszám: 4): hosszú időtartam: 7,950 > 7,000 mp\n"
            "4. sor (sorszám: 4): páratlan <i> címke: „<i>” az 1. karakternél\n");

  // Wider limits leave only what no limit governs; one JSON object a finding.
  run =
      Call("lint " + Quoted(dir.File("film.srt")) +
           " --json --max-cps 42,5 --max-line 45 --max-lines 3 --min-duration 0,6 --max-duration 7.95 --min-gap 0,05");
  // Each limit set to the value found drops that finding, so a value equal to its limit passes;
  // comma and dot both serve as decimal point. The overlap and the findings no limit governs
  // remain, so the status stays 5.
  EXPECT_EQ(run.status, 5);
  // One JSON object per line; rules without a number give null value, limit and unit, and numbers
  // are written with a dot.
  EXPECT_EQ(run.out,
            "{\"row\":2,\"number\":2,\"rule\":\"overlap\",\"severity\":\"error\",\"value\":0.1,\"limit\":0,"
            "\"unit\":\"seconds\",\"text\":\"átfedés: a következő sor 0,100 mp-cel a vége előtt kezdődik\"}\n"
            "{\"row\":2,\"number\":2,\"rule\":\"article-at-line-end\",\"severity\":\"notice\",\"value\":null,"
            "\"limit\":null,\"unit\":null,\"text\":\"névelő a sor végén: „egy” a 2. szövegsor végén\"}\n"
            "{\"row\":3,\"number\":3,\"rule\":\"dash-without-space\",\"severity\":\"notice\",\"value\":null,"
            "\"limit\":null,\"unit\":null,\"text\":\"kötőjel szóköz nélkül: „-Gyere”\"}\n"
            "{\"row\":3,\"number\":3,\"rule\":\"damaged-accent\",\"severity\":\"warning\",\"value\":null,"
            "\"limit\":null,\"unit\":null,\"text\":\"sérült ékezet: „mûvész” (ű?)\"}\n"
            "{\"row\":3,\"number\":3,\"rule\":\"double-space\",\"severity\":\"notice\",\"value\":null,"
            "\"limit\":null,\"unit\":null,\"text\":\"dupla szóköz: a 11. karakternél\"}\n"
            "{\"row\":3,\"number\":3,\"rule\":\"space-before-punctuation\",\"severity\":\"notice\",\"value\":null,"
            "\"limit\":null,\"unit\":null,\"text\":\"szóköz írásjel előtt: „ !” a 19. karakternél\"}\n"
            "{\"row\":4,\"number\":4,\"rule\":\"unbalanced-italic\",\"severity\":\"notice\",\"value\":null,"
            "\"limit\":null,\"unit\":null,\"text\":\"páratlan <i> címke: „<i>” az 1. karakternél\"}\n");
}

TEST_F(Cli, lint_counts_frames_at_the_given_rate) {
  // A clean file exits 0 with nothing on either stream.
  WriteBytes(dir.File("ok.srt"), "1\r\n00:00:01,000 --> 00:00:03,000\r\nJ\xF3 napot!\r\n");
  // Row 1 ends at frame 50 and row 2 starts at 51, a gap of 1 frame; row 2 lasts 60 - 51 = 9
  // frames, 0,36 s at 25 fps. The default gap of 0,08 s is 2 frames at 25 fps.
  WriteBytes(dir.File("f.sub"), "{25}{50}Egy\r\n{51}{60}Kett\xF5\r\n");
  const std::string sub = Quoted(dir.File("f.sub"));
  struct Case {
    std::string arguments;
    int status;
    std::string out;
  };
  // In the last case the gap limit falls to 0,04 s, 1 frame at 25 fps, and the minimum duration to
  // 0,36 s; equal values pass, so the file is clean and exits 0.
  const Case cases[] = {
      {"lint " + Quoted(dir.File("ok.srt")), 0, ""},
      {"lint " + sub + " --fps 25", 5,
       "1. sor (sorszám: 1): rövid szünet: 1 < 2 képkocka\n"
       "2. sor (sorszám: 2): rövid időtartam: 0,360 < 1,000 mp\n"},
      // 9 frames at 23,976 are 0,3754 s; a gap of 0,08 s is 1,918 frames, so 2 frames.
      {"lint " + sub + " --fps 23,976 --min-gap 0,08", 5,
       "1. sor (sorszám: 1): rövid szünet: 1 < 2 képkocka\n"
       "2. sor (sorszám: 2): rövid időtartam: 0,375 < 1,000 mp\n"},
      {"lint " + sub + " --fps 25 --min-gap 0,04 --min-duration 0,36", 0, ""},
  };
  // Frame-based findings go to stdout only; stderr stays empty in every case.
  for (const Case& c : cases) {
    const CliRun run = Call(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_EQ(run.out, c.out) << c.arguments;
    EXPECT_EQ(run.err, "") << c.arguments;
  }
}

TEST_F(Cli, lint_refuses_a_limit_that_is_no_number_naming_the_option) {
  WriteBytes(dir.File("f.sub"), "{25}{50}Egy\r\n");
  const std::string sub = "lint " + Quoted(dir.File("f.sub"));
  const std::string srt = "lint " + Quoted(dir.File("nincs.srt"));  // refused before the file is read
  struct Case {
    std::string arguments;
    std::string err;
  };
  // Each bad value is echoed after the option's name with an example of the right form; ESC shows
  // as "\x1b" and an empty value as nothing. 3.5 is refused as a count and 1,2345 as a time; --fps
  // has its own message and refuses 25.0. A frame-based file needs --fps, and an unknown option
  // brings the usage line.
  const Case cases[] = {
      {srt + " --max-cps -1", "Hibás használat: a(z) --max-cps értéke nem negatív szám legyen, pl. 17 vagy 15,5: -1\n"},
      {srt + " --max-line 3.5", "Hibás használat: a(z) --max-line értéke nem negatív szám legyen, pl. 37: 3.5\n"},
      {srt + " --max-lines két", "Hibás használat: a(z) --max-lines értéke nem negatív szám legyen, pl. 2: két\n"},
      {srt + " --min-duration 1,2345",
       "Hibás használat: a(z) --min-duration értéke nem negatív szám legyen, pl. 1 vagy 0,8 (másodperc): 1,2345\n"},
      {srt + " --max-duration ''",
       "Hibás használat: a(z) --max-duration értéke nem negatív szám legyen, pl. 7 vagy 6,5 (másodperc): \n"},
      {srt + " --min-gap '1,\x1b[2J'",
       "Hibás használat: a(z) --min-gap értéke nem negatív szám legyen, pl. 0,08 (másodperc): 1,\\x1b[2J\n"},
      {srt + " --fps 25.0", "Hiba!\nHibás FPS érték a(z) --fps kapcsolónál: 25.0\nHelyes megadás pl: 25 vagy 23,976\n"},
      {sub,
       "Hibás használat: képkocka alapú (Frame) felirat ellenőrzéséhez meg kell adni a képkockasebességet: "
       "--fps FPS (pl. 25 vagy 23,976)\n"},
      {sub + " --max-gap 1",
       "Hibás használat: ismeretlen kapcsoló: --max-gap\nHasználat: lumora-cli lint FILE [--max-cps N] [--max-line N] "
       "[--max-lines N] [--min-duration T] [--max-duration T] [--min-gap T] [--fps FPS] [--json]\n"},
  };
  for (const Case& c : cases) {
    const CliRun run = Call(c.arguments);
    // Every refusal exits 2 with stdout empty.
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_EQ(run.err, c.err) << c.arguments;
    EXPECT_EQ(run.out, "") << c.arguments;
  }
}

TEST_F(Cli, lint_reads_as_the_editor_does_and_keeps_its_statuses) {
  // Row 3 ends 80 frames before it starts and is reported; reading stops after it, so the last
  // block is never checked and the status is 3 with the partial-load message.
  WriteBytes(dir.File("stop.sub"), "{1}{30}Egy\r\n{31}{60}Kett\xF5\r\n{100}{20}x\r\n\r\n{200}{300}lost\r\n");
  // Row 2's start cannot be read and becomes 0: row 1, from 1 to 3 s, then overlaps it by 3,000 s,
  // and row 2 starts 1,000 s before row 1. Status 5, with the replacement reported on stderr.
  WriteBytes(dir.File("zero.srt"),
             "1\r\n00:00:01,000 --> 00:00:03,000\r\nJ\xF3\r\n\r\n2\r\n00:00:0x,000 --> 00:00:05,000\r\nRendben.\r\n");
  WriteBytes(dir.File("ctl.sub"), "{25}{75}m\xC3\xBB\x1b[2J\xC2\x9Bv\xC3\xA9sz\r\n");  // ESC and CSI (U+009B)
  WriteBytes(dir.File("none.srt"), "semmi\r\n");
  struct Case {
    std::string arguments;
    int status;
    std::string out;
    std::string err;
  };
  // The statuses seen here: 5 with findings, 3 after a partial read, 4 when no block is readable,
  // 1 for a missing file.
  const Case cases[] = {
      // The rows read before the bad line are checked.
      {"lint " + Quoted(dir.File("stop.sub")) + " --fps 25", 3,
       "1. sor (sorszám: 1): rövid szünet: 1 < 2 képkocka\n"
       "3. sor (sorszám: 3): kezdés ≥ befejezés: a befejezés 80 képkockával a kezdés előtt van\n",
       "Hiba\nHiba a file-ban!\nCsak eddig tudtam betölteni a file-t!\n"},
      // An unreadable time is read as zero, as the editor reads it, and said so.
      {"lint " + Quoted(dir.File("zero.srt")), 5,
       "1. sor (sorszám: 1): átfedés: a következő sor 3,000 mp-cel a vége előtt kezdődik\n"
       "2. sor (sorszám: 2): sorrend: 1,000 mp-cel az előző sor előtt kezdődik\n",
       "Figyelem: 1 sor olvashatatlan vagy túl nagy idejét 00:00:00,000-ra cseréltem (első: 2. sor).\n"},
      // A control character of the text is shown, not obeyed.
      {"lint " + Quoted(dir.File("ctl.sub")) + " --fps 25", 5,
       "1. sor (sorszám: 1): sérült ékezet: „mû\\x1b[2J\\x9bvész” (ű?)\n", ""},
      {"lint " + Quoted(dir.File("ctl.sub")) + " --fps 25 --json", 5,
       "{\"row\":1,\"number\":1,\"rule\":\"damaged-accent\",\"severity\":\"warning\",\"value\":null,\"limit\":null,"
       "\"unit\":null,\"text\":\"sérült ékezet: „mû\\u001b[2J\\u009bvész” (ű?)\"}\n",
       ""},
      {"lint " + Quoted(dir.File("none.srt")), 4, "",
       "Hiba\nHiba a file-ban! Lehet, hogy nem nincs a file-ban semmi!\nVagy a file értelmezhetetlen típust "
       "tartalmaz!\n"},
      {"lint " + Quoted(dir.File("nincs.srt")), 1, "",
       "Hiba\nNem sikerült beolvasni a következő file-t: nincs.srt\nA file nem létezik.\n"},
  };
  for (const Case& c : cases) {
    const CliRun run = Call(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_EQ(run.out, c.out) << c.arguments;
    EXPECT_EQ(run.err, c.err) << c.arguments;
  }
}

}  // namespace
}  // namespace lumora
