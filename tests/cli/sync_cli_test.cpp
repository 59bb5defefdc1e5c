// lumora-cli sync: points, another subtitle, and what it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/cli/cli_test_support.h"

namespace lumora {
namespace {

using testing_files::ReadBytes;
using testing_files::WriteBytes;

// A 23,976 fps release's times against a 25 fps film: 2997 ms here are 3125 ms there.
constexpr const char* kDrifting =
    "1\r\n00:00:02,997 --> 00:00:04,000\r\negy\r\n\r\n"
    "2\r\n00:30:00,000 --> 00:30:02,000\r\nkettő\r\n\r\n"
    "3\r\n00:49:57,000 --> 00:50:00,000\r\nhárom\r\n\r\n";

// Row 1 to 3,125 ms and row 3 to 3,125,000 ms give speed (3125000 − 3125) / (2997000 − 2997) =
// 1.042709 and no offset, which equals 25 / 23.976, so the frame-rate guess is printed. Each case
// adds options to the same input and points.
TEST_F(Cli, sync_by_points_prints_the_line_and_the_rows_it_moved) {
  WriteBytes(dir.File("in.srt"), kDrifting);
  const std::string in = Quoted(dir.File("in.srt"));
  const std::string out = Quoted(dir.File("out.srt"));
  // Rows are counted from 1, and the value is the row's new start in the file's own notation, here
  // an SRT time.
  const std::string points = " --point 1=00:00:03,125 --point 3=00:52:05,000";
  // Both deviations are zero because a line through two points meets them exactly.
  const std::string line =
      "Sebesség: 1,042709\nEltolás: +00:00:00,000\nLegnagyobb eltérés a pontoknál: 00:00:00,000\n"
      "Valószínűleg 23,976 → 25 FPS eltérés\n";
  // out is the expected standard output without the save line, which the loop appends; file is the
  // expected bytes of out.srt, CRLF kept.
  struct Case {
    std::string options;
    std::string out;
    std::string file;
  };
  // Row 2: 1,800,000 ms × 1.042709 is about 1,876,876.9, rounded by the fitted line to 31:16,877
  // but truncated to 31:16,876 by --fps-change; row 1's end, 4170.8 ms, likewise gives 4,171
  // against 4,170. The row-range case still prints the header but lists and moves only row 2.
  const Case cases[] = {
      {"",
       line + "1. sor: 00:00:02,997 - 00:00:04,000 → 00:00:03,125 - 00:00:04,171\n"
              "2. sor: 00:30:00,000 - 00:30:02,000 → 00:31:16,877 - 00:31:18,962\n"
              "3. sor: 00:49:57,000 - 00:50:00,000 → 00:52:05,000 - 00:52:08,128\n",
       "1\r\n00:00:03,125 --> 00:00:04,171\r\negy\r\n\r\n"
       "2\r\n00:31:16,877 --> 00:31:18,962\r\nkettő\r\n\r\n"
       "3\r\n00:52:05,000 --> 00:52:08,128\r\nhárom\r\n\r\n"},
      // The frame-rate change truncates, as the fps command does.
      {" --fps-change",
       line + "FPS-átváltás: 23,976 → 25, utána eltolás: +00:00:00,000\n"
              "Legnagyobb eltérés a pontoknál az átváltással: 00:00:00,000\n"
              "1. sor: 00:00:02,997 - 00:00:04,000 → 00:00:03,125 - 00:00:04,170\n"
              "2. sor: 00:30:00,000 - 00:30:02,000 → 00:31:16,876 - 00:31:18,962\n"
              "3. sor: 00:49:57,000 - 00:50:00,000 → 00:52:05,000 - 00:52:08,128\n",
       "1\r\n00:00:03,125 --> 00:00:04,170\r\negy\r\n\r\n"
       "2\r\n00:31:16,876 --> 00:31:18,962\r\nkettő\r\n\r\n"
       "3\r\n00:52:05,000 --> 00:52:08,128\r\nhárom\r\n\r\n"},
      {" --from-row 2 --to-row 2", line + "2. sor: 00:30:00,000 - 00:30:02,000 → 00:31:16,877 - 00:31:18,962\n",
       "1\r\n00:00:02,997 --> 00:00:04,000\r\negy\r\n\r\n"
       "2\r\n00:31:16,877 --> 00:31:18,962\r\nkettő\r\n\r\n"
       "3\r\n00:49:57,000 --> 00:50:00,000\r\nhárom\r\n\r\n"},
  };
  // Every case overwrites out.srt, so each check sees only that case's result.
  for (const Case& c : cases) {
    const CliRun run = Call("sync " + in + " " + out + points + c.options);
    EXPECT_EQ(run.status, 0) << c.options << run.err;
    EXPECT_EQ(run.out, c.out + "A file-t elmentettem!\n") << c.options;
    EXPECT_EQ(run.err, "") << c.options;
    EXPECT_EQ(ReadBytes(dir.File("out.srt")), c.file) << c.options;
  }
}

// Row 2 staying at 1000 and row 3 going from 2000 to 3000 give speed 2. Warnings count rows, not
// values, so row 1, whose start and end both clamp, counts once, and the run still exits with 0.
TEST_F(Cli, sync_counts_the_values_it_held_or_could_not_move_on_the_error_stream) {
  // v' = 2v - 1000 frames: the first row falls below 0, the fourth past the ceiling.
  WriteBytes(dir.File("in.sub"), "{10}{20}a\r\n{1000}{1100}b\r\n{2000}{2100}c\r\n{600000}{600001}d\r\n{x}{600}e\r\n");
  const CliRun run =
      Call("sync " + Quoted(dir.File("in.sub")) + " " + Quoted(dir.File("out.sub")) + " --point 2=1000 --point 3=3000");
  EXPECT_EQ(run.status, 0) << run.err;
  // The order is unreadable values left in place, values held at 0, then values held at 999999,
  // each naming the first row affected.
  EXPECT_EQ(run.err,
            "Figyelem: 1 sor hibás értékét nem toltam el (első: 5. sor).\n"
            "Figyelem: 1 sor értéke 0 alá került volna, 0 lett (első: 1. sor).\n"
            "Figyelem: 1 sor értéke 999999 fölé került volna, 999999 lett (első: 4. sor).\n");
  // Row 1's 10 and 20 go to −980 and −960, both held at 0; row 4's 600000 would be 1199000; row 5
  // keeps its start x while its end 600 still becomes 200.
  EXPECT_EQ(ReadBytes(dir.File("out.sub")),
            "{0}{0}a\r\n{1000}{1200}b\r\n{3000}{3200}c\r\n{999999}{999999}d\r\n{x}{200}e\r\n");
}

TEST_F(Cli, sync_refusals_write_nothing) {
  // Rows 2 and 3 both start at 1000 and row 4's start is unreadable, which several point cases
  // rely on.
  WriteBytes(dir.File("in.sub"), "{10}{20}a\r\n{1000}{1100}b\r\n{1000}{1200}c\r\n{x}{60}d\r\n");
  const std::string in = "sync " + Quoted(dir.File("in.sub")) + " " + Quoted(dir.File("out.sub"));
  // Refusals about the points' content or the files carry this caption; usage errors and a single
  // point's value error come without it.
  const std::string caption = "Szinkronizálás\n";
  struct Case {
    std::string options;
    std::string err;
  };
  // 1=500 with 2=100 gives (100 − 500) / (1000 − 10), a negative speed; 1=15 with 2=1005 gives 990
  // / 990 = 1, within 0.1 % of no frame-rate pair. Value errors quote the whole --point option,
  // usage errors only its value.
  const Case cases[] = {
      {" --point 1=5",
       caption + "Legalább két pont kell a szinkronizáláshoz!\nEgy pont egy sor és az új kezdő értéke.\n"},
      {" --point 1=5 --point 2=900 --point 1=7",
       caption + "Két pont van ugyanazon a soron: a(z) 1. soron!\nEgy sorra csak egy pont tehető.\n"},
      {" --point 2=5 --point 3=7", caption +
                                       "A pontok sorai mind ugyanakkor kezdődnek, ebből nem számolható sebesség!\n"
                                       "Válasszon különböző időben kezdődő sorokat!\n"},
      {" --point 1=500 --point 2=100",
       caption +
           "A pontokból nulla vagy negatív sebesség adódik!\nEgy későbbi sor új kezdő értéke is legyen későbbi.\n"},
      {" --point 1=5 --point 4=900",
       caption + "A táblázat 4. sorának nincs olvasható kezdő értéke!\nPont csak kezdő értékkel bíró sorra tehető.\n"},
      {" --point 1=5 --point 9=900", caption + "A táblázatnak csak 4 sora van, a(z) 9. sor nem választható!\n"},
      {" --point 1=05 --point 2=900",
       "Hiba!\nHiba az értékben!\n0-val nem kezdődhet az érték!\nA hibás pont: --point 1=05\n"},
      {" --point 1=5 --point 2=-9", "Hiba!\nHiba az értékben!\nÜss be egy egész számot!\nA hibás pont: --point 2=-9\n"},
      {" --point 1:5 --point 2=900",
       "Hibás használat: a --point értéke SOR=ÉRTÉK, ahol SOR a sor helye a táblázatban, 1-től számolva: 1:5\n"},
      {" --point 0=5 --point 2=900",
       "Hibás használat: a --point értéke SOR=ÉRTÉK, ahol SOR a sor helye a táblázatban, 1-től számolva: 0=5\n"},
      {" --point 1=5 --point 2=900 --from-row 5",
       "Hibás használat: a táblázatnak csak 4 sora van, a(z) 5. sor nem választható.\n"},
      {" --point 1=5 --point 2=900 --from-row 3 --to-row 2",
       "Hibás használat: a --to-row sora nem lehet a --from-row sora előtt.\n"},
      {" --point 1=5 --point 2=900 --to-row x",
       "Hibás használat: a(z) --to-row értéke a sor helye a táblázatban, 1-től számolva: x\n"},
      {" --point 1=15 --point 2=1005 --fps-change",
       caption + "Nem találtam FPS-eltérést: a sebesség egyik FPS-pár arányától sincs 0,1 %-on belül.\n"
                 "Nem mentettem semmit.\n"},
      {"",
       "Hibás használat: pontok (--point) vagy egy másik felirat (--like) kell, a kettő közül pontosan az egyik.\n"},
      {" --point 1=5 --point 2=900 --like x.sub",
       "Hibás használat: pontok (--point) vagy egy másik felirat (--like) kell, a kettő közül pontosan az egyik.\n"},
      {" --point 1=5 --point 2=900 --pair 1=1", "Hibás használat: a --pair a --like MÁSIK felirat sorait párosítja.\n"},
      {" --like x.sub --fps-change",
       "Hibás használat: a --fps-change pontokon vagy párokon át illesztett egyenest vált ki.\n"},
  };
  for (const Case& c : cases) {
    const CliRun run = Call(in + c.options);
    EXPECT_EQ(run.status, 2) << c.options;
    EXPECT_EQ(run.err, c.err) << c.options;
  }
  // Checked once after all cases: if any refusal had written out.sub, it would still be there.
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.sub")));
}

// same.sub matches in.sub row for row but row 2's end is unreadable; fewer.sub has two rows;
// times.srt is time-based while in.sub counts frames.
TEST_F(Cli, sync_like_takes_the_other_subtitles_times_or_fits_its_pairs) {
  WriteBytes(dir.File("in.sub"), "{100}{150}egy\r\n{200}{250}kettő\r\n{300}{350}három\r\n");
  WriteBytes(dir.File("same.sub"), "{110}{160}one\r\n{210}{x}two\r\n{310}{360}three\r\n");
  WriteBytes(dir.File("fewer.sub"), "{120}{170}one\r\n{320}{370}three\r\n");
  WriteBytes(dir.File("times.srt"), "1\r\n00:00:01,000 --> 00:00:02,000\r\none\r\n\r\n");
  const std::string in = "sync " + Quoted(dir.File("in.sub")) + " " + Quoted(dir.File("out.sub"));

  // With equal row counts, starts and ends are copied row by row; row 2 keeps its own end 250
  // because the other's is x, and one warning names it.
  CliRun run = Call(in + " --like " + Quoted(dir.File("same.sub")));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "A másik felirat kezdő és befejező értékeit vettem át soronként.\n"
            "1. sor: 100 - 150 → 110 - 160\n2. sor: 200 - 250 → 210 - 250\n3. sor: 300 - 350 → 310 - 360\n"
            "A file-t elmentettem!\n");
  EXPECT_EQ(run.err, "Figyelem: 1 sor értékét nem vettem át, mert a másik feliratban nem olvasható (első: 2. sor).\n");
  EXPECT_EQ(ReadBytes(dir.File("out.sub")), "{110}{160}egy\r\n{210}{250}kettő\r\n{310}{360}három\r\n");

  // A row range does not get round the row-count check: 3 against 2 rows is refused even with
  // --from-row 2.
  run = Call(in + " --like " + Quoted(dir.File("fewer.sub")) + " --from-row 2");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "Szinkronizálás\nA két felirat sorainak száma eltér: ennek 3, a másiknak 2 sora van!\n"
            "Párosítsa össze a sorokat: a párokon át egyenest illesztek.\nPárok megadása: --pair SOR=SOR\n");
  run = Call(in + " --like " + Quoted(dir.File("times.srt")));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "Szinkronizálás\nA két felirat időalapja eltér: ez Frame, a másik Time!\n"
            "Előbb váltsa át a másikat is erre az időalapra.\n");
  // A pair is this file's row, then the other's; 9 is past fewer.sub's 2 rows.
  run = Call(in + " --like " + Quoted(dir.File("fewer.sub")) + " --pair 1=1 --pair 3=9");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "Szinkronizálás\nA másik feliratnak csak 2 sora van, a(z) 9. sor nem választható!\n");
  run = Call(in + " --like " + Quoted(dir.File("fewer.sub")) + " --pair 1=x");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "Hibás használat: a --pair értéke SOR=SOR, a BE és a MÁSIK egy-egy sorának helye, 1-től számolva: 1=x\n");
  // A file that cannot be read exits with 1, unlike the refusals, which exit with 2.
  run = Call(in + " --like " + Quoted(dir.File("nincs.sub")));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Hiba\nNem sikerült beolvasni a következő file-t: nincs.sub\nA file nem létezik.\n");

  // Rows 1 and 3 start 20 frames later there: a shift by the pairs.
  run = Call(in + " --like " + Quoted(dir.File("fewer.sub")) + " --pair 1=1 --pair 3=2");
  // 100 against 120 and 300 against 320 give speed 1 and offset +20, so row 2, which has no pair,
  // moves to 220 - 270 as well; frame values print as plain integers.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Sebesség: 1,000000\nEltolás: +20\nLegnagyobb eltérés a pontoknál: 0\n"
            "1. sor: 100 - 150 → 120 - 170\n2. sor: 200 - 250 → 220 - 270\n3. sor: 300 - 350 → 320 - 370\n"
            "A file-t elmentettem!\n");
  EXPECT_EQ(ReadBytes(dir.File("out.sub")), "{120}{170}egy\r\n{220}{270}kettő\r\n{320}{370}három\r\n");
}

}  // namespace
}  // namespace lumora
