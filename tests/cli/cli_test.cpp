// lumora-cli run as a user runs it: a real process, its output streams and its exit status.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/cli/cli_test_support.h"
#include "tests/support/avi_writer.h"

namespace lumora {
namespace {

using testing_files::DataFile;
using testing_files::ReadBytes;
using testing_files::TempDir;
using testing_files::WriteBytes;

// Each row prints as number, start, end and text, joined by tabs; a line break inside a text shows
// as "|", as the second field of the first row bears out.
TEST_F(Cli, dump_prints_one_line_per_row) {
  const CliRun run = Call("dump " + Quoted(DataFile("srt_windows1250.srt")));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "1\t00:00:01,000\t00:00:02,000\tÁrvíztűrő|tükörfúrógép\n"
            "2\t00:00:03,000\t00:00:04,000\tŐszi „idő” – €\n");
  EXPECT_EQ(run.err, "");
}

// Status 0 is a full read, 1 a file that could not be read at all, 3 a read that stopped at a bad
// line, 4 a file with nothing recognizable.
TEST_F(Cli, dump_exit_statuses_and_messages) {
  struct Case {
    std::string arguments;
    int status;
    std::string out;
    std::string err;
  };
  // The length is given because the bytes hold NULs; a std::string built from the bare literal
  // would stop at the first NUL and end up empty.
  WriteBytes(dir.File("garbage.bin"), std::string("\x00\x01\x02 no subtitle here\n", 21));
  // FF FE 00 00 is the UTF-32 little-endian byte order mark, which the read refuses with status 1;
  // the twelve bytes are that mark plus two four-byte characters.
  WriteBytes(dir.File("utf32.srt"), std::string("\xFF\xFE\0\0"
                                                "1\0\0\0\n\0\0\0",
                                                12));
  // A stopped read still prints the rows read before the stop on stdout, and the time-range file
  // shows rows with an empty first column and one row with an empty text.
  const Case cases[] = {
      {"dump " + Quoted(DataFile("sub_trailing_empty_line.sub")), 3, "1\t1\t50\tElső sor\n2\t51\t100\tMásodik|sor\n",
       "Hiba\nHiba a file-ban!\nCsak eddig tudtam betölteni a file-t!\n"},
      {"dump " + Quoted(DataFile("srt_counter_trailing_blank.srt")), 3, "1\t00:00:01,000\t00:00:02,000\tElső\n",
       "Hiba\nHiba a file-ban! Csak eddig tudtam betölteni a file-t!\n"
       "A hiba oka: A következő sor sorszáma ez:'2 ', ami talán rossz!\n                       (vagy a 2. sor üres)\n"},
      {"dump " + Quoted(DataFile("timerange_br.sub")), 0,
       "\t00:00:01,500\t00:00:03,000\tElső sor|második sor\n\t00:00:04,000\t00:00:05,250\t\n"
       "\t00:01:00,000\t00:01:02,000\tVége\n",
       ""},
      {"dump " + Quoted(dir.File("garbage.bin")), 4, "",
       "Hiba\nHiba a file-ban! Lehet, hogy nem nincs a file-ban semmi!\n"
       "Vagy a file értelmezhetetlen típust tartalmaz!\n"},
      {"dump " + Quoted(dir.File("nincs.srt")), 1, "",
       "Hiba\nNem sikerült beolvasni a következő file-t: nincs.srt\nA file nem létezik.\n"},
      {"check " + Quoted(dir.File("utf32.srt")), 1, "",
       "Hiba\nNem sikerült beolvasni a következő file-t: utf32.srt\n"
       "A file kódolása UTF-32, ezt a program nem támogatja.\n"},
  };
  // Each case checks status, stdout and stderr together, so a message written to the wrong stream
  // fails the case.
  for (const Case& c : cases) {
    const CliRun run = Call(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_EQ(run.out, c.out) << c.arguments;
    EXPECT_EQ(run.err, c.err) << c.arguments;
  }
}

// A text or a name may hold what a terminal obeys: ESC sequences that write the clipboard or the
// window title or clear the screen, C1 bytes, BEL and BS. They are shown, on a terminal and in a
// pipe alike, and a TAB adds no column.
TEST_F(Cli, control_characters_in_texts_and_names_are_shown_as_escapes) {
  // The C1 byte and the "2J" after it are split into two literals because a \x escape takes every
  // hex digit that follows, and "2" would join it.
  WriteBytes(dir.File("ctl.sub"),
             "{1}{2}\x1b]52;c;SGVsbG8=\x07 vágólap|\x1b]0;cím\x07\r\n"
             "{3}{4}a\tb\x08\x7f\r\n"
             "{5}{6}\xc2\x9b"
             "2J\x1b[2J\r\n");
  // Status 0: control bytes in a text do not stop the read, they are only rendered differently on
  // output.
  CliRun run = Call("dump " + Quoted(dir.File("ctl.sub")));
  EXPECT_EQ(run.status, 0);
  // The two-byte UTF-8 form of the C1 character is printed as the single escape \x9b, while DEL
  // and BS get their own \x escapes and TAB becomes \t, so the tab-separated columns stay four.
  EXPECT_EQ(run.out,
            "1\t1\t2\t\\x1b]52;c;SGVsbG8=\\x07 vágólap|\\x1b]0;cím\\x07\n"
            "2\t3\t4\ta\\tb\\x08\\x7f\n"
            "3\t5\t6\t\\x9b"
            "2J\\x1b[2J\n");
  // The same escaping applies to text that reaches stderr: a missing file's name, an unknown
  // option and a bad rate value.
  const struct {
    std::string arguments;
    std::string err;
  } cases[] = {
      {"dump " + Quoted(dir.File("\x1b[2Jnincs\x9b.srt")),
       "Hiba\nNem sikerült beolvasni a következő file-t: \\x1b[2Jnincs\\x9b.srt\nA file nem létezik.\n"},
      {"dump a --x\x1b[31m",
       "Hibás használat: ismeretlen kapcsoló: --x\\x1b[31m\nHasználat: lumora-cli dump FILE [--encoding NÉV]\n"},
      {"fps a b --from 2\x07 --to 25",
       "Hiba!\nHibás FPS érték a(z) --from kapcsolónál: 2\\x07\nHelyes megadás pl: 25 vagy 23,976\n"},
  };
  // Only stderr is compared here; the statuses of these refusals are covered by the usage and
  // timing tests.
  for (const auto& c : cases) {
    run = Call(c.arguments);
    EXPECT_EQ(run.err, c.err) << c.arguments;
  }
}

// The check command reports layout, timing mode, encoding, how the encoding was chosen, and the
// row count.
TEST_F(Cli, check_names_layout_mode_encoding_and_rows) {
  CliRun run = Call("check " + Quoted(DataFile("srt_bom_first_block.srt")));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "Formátum: 2 (SRT, számozott blokkok)\nIdőalap: Time\nKódolás: UTF-8 BOM\n"
            "Kódolás alapja: bájtsorrend-jel (BOM)\nSorok száma: 2\n");
  // A stopped read still prints the summary for the rows read, with status 3, so the summary is
  // searched for rather than compared whole.
  run = Call("check " + Quoted(DataFile("sub_trailing_empty_line.sub")));
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.out.find("Formátum: 1 (SUB, képkocka alapú sorok)\nIdőalap: Frame\nKódolás: Windows-1250\n"
                         "Kódolás alapja: magyar ékezetes betűk\nSorok száma: 2\n"),
            std::string::npos);
  EXPECT_EQ(run.err, "Hiba\nHiba a file-ban!\nCsak eddig tudtam betölteni a file-t!\n");
  // A folder given in place of a file fails as an unreadable input, status 1.
  EXPECT_EQ(Call("check " + Quoted(dir.Path().string())).status, 1);
}

// Converting SRT to SRT keeps the UTF-16 LE encoding and its byte order mark, so the output equals
// the input byte for byte.
TEST_F(Cli, convert_writes_the_format_of_the_timing_mode_in_the_same_encoding) {
  const std::string out = dir.File("out.srt");
  const CliRun run = Call("convert " + Quoted(DataFile("srt_utf16le_bom.srt")) + " " + Quoted(out));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(ReadBytes(out), ReadBytes(DataFile("srt_utf16le_bom.srt")));
  // Time ranges are a Time subtitle: they go to SRT.
  const CliRun ranges = Call("convert " + Quoted(DataFile("timerange_br.sub")) + " " + Quoted(dir.File("r.SRT")));
  EXPECT_EQ(ranges.status, 0);
  // The "|" break in the text becomes a CRLF line break, and accented letters are written as
  // single bytes, not in UTF-8.
  const std::string firstBlock = "1\r\n00:00:01,500 --> 00:00:03,000\r\nEls\xF5 sor\r\nm\xE1sodik sor\r\n\r\n";
  EXPECT_EQ(ReadBytes(dir.File("r.SRT")).substr(0, firstBlock.size()), firstBlock);
}

// Each refusal is status 2 and creates no output file; the message says what the name needs.
TEST_F(Cli, convert_refuses_a_name_that_does_not_fit_the_mode_and_a_stopped_read) {
  CliRun run = Call("convert " + Quoted(DataFile("srt_utf8.srt")) + " " + Quoted(dir.File("out.sub")));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "Eltérés!\nA file neve nem egyezik meg a típussal!\n"
            "Az időalap váltásához meg kell adni a képkockasebességet: --fps FPS\n");
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.sub")));
  run = Call("convert " + Quoted(DataFile("srt_utf8.srt")) + " " + Quoted(dir.File("out.txt")));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "Eltérés!\nA file neve nem egyezik meg a típussal!\n"
            "Idő alapú (Time) felirat csak .srt nevű file-ba menthető.\n");
  // A read that stops at a bad line (status 3) saves nothing, so a partial subtitle never reaches
  // disk.
  run = Call("convert " + Quoted(DataFile("sub_trailing_empty_line.sub")) + " " + Quoted(dir.File("out.sub")));
  EXPECT_EQ(run.status, 3);
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.sub")));
}

// Mode 0444 leaves the existing file read-only; the failed save must report status 1 and leave its
// old bytes in place.
TEST_F(Cli, convert_onto_a_read_only_file_fails_and_keeps_it) {
  const std::string out = dir.File("locked.srt");
  WriteBytes(out, "old");
  ::chmod(out.c_str(), 0444);
  const CliRun run = Call("convert " + Quoted(DataFile("srt_utf8.srt")) + " " + Quoted(out));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "Írásvédett file!\nÍrásvédett a következő file: locked.srt\nA kért mentés nem sikerült!\n"
            "Nincs jogosultság a file eléréséhez.\n");
  EXPECT_EQ(ReadBytes(out), "old");
}

// Frame arithmetic truncates: from 25 to 30 fps, frame 120 becomes 120*30/25=144, and from 15 to
// 23,976, frame 25 becomes 39.96, written as 39.
TEST_F(Cli, shift_fps_and_convert_run_the_timing_passes) {
  WriteBytes(dir.File("in.sub"), "{25}{50}egy\r\n{100}{120}kett\xF5\r\n");
  const std::string in = Quoted(dir.File("in.sub"));
  const std::string outSub = Quoted(dir.File("out.sub"));
  struct Case {
    std::string arguments;
    std::string out;  // file written
    std::string bytes;
    std::string err = "";
  };
  // Shifting by -30 takes frame 25 to -5, held at 0 with one warning, and frame 50 to 20; "+10"
  // reads the same as "10".
  const Case cases[] = {
      {"shift " + in + " " + outSub + " --by 10", "out.sub", "{35}{60}egy\r\n{110}{130}kett\xF5\r\n"},
      {"shift " + in + " " + outSub + " --by -30", "out.sub", "{0}{20}egy\r\n{70}{90}kett\xF5\r\n",
       "Figyelem: 1 sor értéke 0 alá került volna, 0 lett (első: 1. sor).\n"},
      {"shift " + in + " " + outSub + " --by +10", "out.sub", "{35}{60}egy\r\n{110}{130}kett\xF5\r\n"},
      {"fps " + in + " " + outSub + " --from 25 --to 30", "out.sub", "{30}{60}egy\r\n{120}{144}kett\xF5\r\n"},
      {"fps " + in + " " + outSub + " --to 23,976 --from 15", "out.sub", "{39}{79}egy\r\n{159}{191}kett\xF5\r\n"},
      {"convert " + in + " " + Quoted(dir.File("out.srt")) + " --fps 25", "out.srt",
       "1\r\n00:00:01,000 --> 00:00:02,000\r\negy\r\n\r\n2\r\n00:00:04,000 --> 00:00:04,800\r\nkett\xF5\r\n\r\n"},
      // Empty parts of a text give no empty line, which would end the block.
      {"convert " + Quoted(dir.File("bars.sub")) + " " + Quoted(dir.File("bars.srt")) + " --fps 25", "bars.srt",
       "1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n\r\n2\r\n00:00:02,400 --> 00:00:02,800\r\na\r\nb\r\n\r\n"},
  };
  // bars.sub is written after the cases array is built but before the loop runs, which is all the
  // last case needs.
  WriteBytes(dir.File("bars.sub"), "{25}{50}|a\r\n{60}{70}a||b\r\n");
  // Status 0 with an exact stderr means a warning appears only where a value was clamped, as in
  // the "--by -30" case.
  for (const Case& c : cases) {
    const CliRun run = Call(c.arguments);
    EXPECT_EQ(run.status, 0) << c.arguments << run.err;
    EXPECT_EQ(run.err, c.err) << c.arguments;
    EXPECT_EQ(ReadBytes(dir.File(c.out)), c.bytes) << c.arguments;
  }
  // A Time shift takes a time value: +1 s moves the first block to 2 s to 3 s, and the 34 bytes
  // compared are the counter line and the time line with their CRLFs.
  EXPECT_EQ(
      Call("shift " + Quoted(dir.File("bars.srt")) + " " + Quoted(dir.File("b.srt")) + " --by +00:00:01,000").status,
      0);
  EXPECT_EQ(ReadBytes(dir.File("b.srt")).substr(0, 34), "1\r\n00:00:02,000 --> 00:00:03,000\r\n");
  // Back from time to frames at 23,976: frame 24 -> 00:00:01,001 -> 23, as in the editor.
  WriteBytes(dir.File("t.srt"), "1\r\n00:00:01,001 --> 00:00:10,000\r\nx\r\n\r\n");
  // The end time goes the same way: 10,000 s at 23,976 is 239.76 frames, truncated to 239.
  EXPECT_EQ(Call("convert " + Quoted(dir.File("t.srt")) + " " + Quoted(dir.File("t.sub")) + " --fps 23,976").status, 0);
  EXPECT_EQ(ReadBytes(dir.File("t.sub")), "{23}{239}x\r\n");
  // Shifting by -2 s takes the start of 1,001 s below zero, held at 00:00:00,000, while the end
  // drops from 10 s to 8 s.
  EXPECT_EQ(Call("shift " + Quoted(dir.File("t.srt")) + " " + Quoted(dir.File("u.srt")) + " --by -00:00:02,000").status,
            0);
  EXPECT_EQ(ReadBytes(dir.File("u.srt")), "1\r\n00:00:00,000 --> 00:00:08,000\r\nx\r\n\r\n");
}

// Every refusal here is status 2 and writes neither output file; the rate takes a decimal comma,
// so "25.0" and "23.976" are rejected.
TEST_F(Cli, timing_commands_refuse_bad_values_with_the_windows_messages) {
  const std::string sub = Quoted(dir.File("in.sub"));
  const std::string out = Quoted(dir.File("out.sub"));
  WriteBytes(dir.File("in.sub"), "{25}{50}egy\r\n");
  struct Case {
    std::string arguments;
    std::string err;
  };
  const Case cases[] = {
      {"shift " + sub + " " + out + " --by 05", "Hiba!\nHiba az értékben!\n0-val nem kezdődhet az érték!\n"},
      {"shift " + sub + " " + out + " --by 0", "Felhívás\n0-val nem lenne értelme módosítani!\n"},
      {"shift " + sub + " " + out + " --by 1:5", "Hiba!\nHiba az értékben!\nÜss be egy egész számot!\n"},
      {"convert " + sub + " " + Quoted(dir.File("out.srt")),
       "Eltérés!\nA file neve nem egyezik meg a típussal!\n"
       "Az időalap váltásához meg kell adni a képkockasebességet: --fps FPS\n"},
      {"convert " + sub + " " + Quoted(dir.File("out.srt")) + " --fps 25.0",
       "Hiba!\nHibás FPS érték a(z) --fps kapcsolónál: 25.0\nHelyes megadás pl: 25 vagy 23,976\n"},
      // Refused also where the timing mode stays and no rate is needed.
      {"convert " + sub + " " + out + " --fps garbage",
       "Hiba!\nHibás FPS érték a(z) --fps kapcsolónál: garbage\nHelyes megadás pl: 25 vagy 23,976\n"},
      {"fps " + sub + " " + out + " --from 23.976 --to 25",
       "Hiba!\nHibás FPS érték a(z) --from kapcsolónál: 23.976\nHelyes megadás pl: 25 vagy 23,976\n"},
      {"fps " + sub + " " + out + " --from 25 --to x",
       "Hiba!\nHibás FPS érték a(z) --to kapcsolónál: x\nHelyes megadás pl: 25 vagy 23,976\n"},
  };
  for (const Case& c : cases) {
    const CliRun run = Call(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_EQ(run.err, c.err) << c.arguments;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.sub")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.srt")));
}

// The editor takes these in silence; the command line says what the written file lacks.
TEST_F(Cli, rewrites_name_each_kind_of_silent_change_by_its_row_count_and_first_row) {
  // in.srt has a 151-character text, a start past 24 hours and an unreadable end; in.sub has a row
  // without an end, a non-numeric start, frame 90000 and a 160-character text.
  WriteBytes(dir.File("in.srt"),
             "1\n00:00:01,000 --> 00:00:02,000\n" + std::string(151, 'x') +
                 "\n\n2\n25:00:00,000 --> 00:00:03,000\nb\n\n3\n00:00:04,000 --> 00:00:99,000\nc\n");
  // The row "{30}{" has no end value and is left out, giving the shared warning that names row 2.
  WriteBytes(dir.File("in.sub"), "{10}{20}a\n{30}{\n{x}{60}c\n{90000}{90001}d\n{1}{2}" + std::string(160, 'y') + "\n");
  WriteBytes(dir.File("edges.srt"), "1\n00:00:01,000 --> 00:00:02,000\na\n\n2\n00:00:05,000 --> 00:00:07,000\nb\n\n"
                                    "3\n23:59:58,000 --> 23:59:59,500\nc\n");
  WriteBytes(dir.File("edges.sub"), "{10}{20}a\n{30}{40}b\n{999990}{999998}c\n");
  const std::string srt = Quoted(dir.File("in.srt"));
  const std::string sub = Quoted(dir.File("in.sub"));
  const std::string leftOut =
      "Figyelem: 1 sor kimaradt a file-ból, mert nincs kezdő vagy befejező értéke (első: 2. sor).\n";
  struct Case {
    std::string arguments;
    std::string err;
  };
  // Row numbers in the warnings count input rows: the row left out of in.sub is row 2, and its
  // frame-90000 row is still called row 4.
  const Case cases[] = {
      {"convert " + srt + " " + Quoted(dir.File("a.srt")),
       "Figyelem: 2 sor olvashatatlan vagy túl nagy idejét 00:00:00,000-ra cseréltem (első: 2. sor).\n"},
      {"shift " + sub + " " + Quoted(dir.File("b.sub")) + " --by 5",
       "Figyelem: 1 sor hibás értékét nem toltam el (első: 3. sor).\n" + leftOut},
      {"fps " + sub + " " + Quoted(dir.File("c.sub")) + " --from 25 --to 50",
       "Figyelem: 1 sor hibás értékét nem számoltam át (első: 3. sor).\n" + leftOut},
      // A shift holds values at the start of the day, at its end and at the largest frame.
      {"shift " + Quoted(dir.File("edges.srt")) + " " + Quoted(dir.File("e.srt")) + " --by -00:00:06,000",
       "Figyelem: 2 sor értéke 00:00:00,000 elé került volna, 00:00:00,000 lett (első: 1. sor).\n"},
      {"shift " + Quoted(dir.File("edges.srt")) + " " + Quoted(dir.File("f.srt")) + " --by 00:00:01,000",
       "Figyelem: 1 sor értéke 24:00:00,000 utánra került volna, 24:00:00,000 lett (első: 3. sor).\n"},
      {"shift " + Quoted(dir.File("edges.sub")) + " " + Quoted(dir.File("g.sub")) + " --by 5",
       "Figyelem: 1 sor értéke 999999 fölé került volna, 999999 lett (első: 3. sor).\n"},
      {"shift " + Quoted(dir.File("edges.sub")) + " " + Quoted(dir.File("h.sub")) + " --by -25",
       "Figyelem: 1 sor értéke 0 alá került volna, 0 lett (első: 1. sor).\n"},
      // 90000 frames at 1 per second are 25 hours.
      {"convert " + sub + " " + Quoted(dir.File("d.srt")) + " --fps 1",
       "Figyelem: 1 sor értéke 24:00:00,000 utáni, amit a beolvasás 00:00:00,000-nak vesz (első: 4. sor).\n"},
  };
  // These changes are only warned about: the run still exits with 0 and prints the saved message
  // on stdout.
  for (const Case& c : cases) {
    const CliRun run = Call(c.arguments);
    EXPECT_EQ(run.status, 0) << c.arguments;
    EXPECT_EQ(run.out, "A file-t elmentettem!\n") << c.arguments;
    EXPECT_EQ(run.err, c.err) << c.arguments;
  }
  // Long texts are no silent change: they are written whole.
  EXPECT_NE(ReadBytes(dir.File("a.srt")).find(std::string(151, 'x')), std::string::npos);
  EXPECT_NE(ReadBytes(dir.File("b.sub")).find(std::string(160, 'y')), std::string::npos);
}

// Writing to /dev/full fails for lack of space and "&-" closes stdout; either way the run ends
// with status 1 and says why on stderr.
TEST_F(Cli, output_that_cannot_be_written_fails_the_run) {
  const std::string file = Quoted(DataFile("srt_utf8.srt"));
  const std::string failed = "Hiba\nNem sikerült kiírni az eredményt a szabványos kimenetre.\n";
  for (const char* command : {"dump ", "check "}) {
    CliRun run = Call(command + file, ">/dev/full");
    EXPECT_EQ(run.status, 1) << command;
    EXPECT_EQ(run.err, failed + "Nincs elég hely a lemezen.\n") << command;
    run = Call(command + file, ">&-");
    EXPECT_EQ(run.status, 1) << command;
    EXPECT_EQ(run.err, failed + "A szabványos kimenet le van zárva.\n") << command;
  }
  // A closed standard output is never taken by the file being written.
  const std::string out = dir.File("out.srt");
  // With stdout closed, the output file still gets exactly the converted bytes: no stdout text
  // landed in it, and only the final message could not be printed, hence status 1.
  EXPECT_EQ(Call("convert " + file + " " + Quoted(out), ">&-").status, 1);
  EXPECT_EQ(ReadBytes(out), ReadBytes(DataFile("srt_utf8.srt")));
}

// The disc files take the subtitle's name plus " cd1" and " cd2", with the extension that fits the
// timing mode read, not the one of the input name.
TEST_F(Cli, split_writes_the_two_disc_files_beside_the_subtitle_and_overwrites_only_when_forced) {
  // A Time subtitle under a .sub name: the disc files get the extension that fits.
  const std::string in = dir.File("Film.sub");
  WriteBytes(in,
             "1\r\n00:00:01,000 --> 00:00:02,000\r\negy\r\n\r\n"
             "2\r\n00:20:00,500 --> 00:20:02,000\r\nkett\xF5\r\n\r\n"
             "3\r\n00:21:00,000 --> 00:21:02,000\r\nh\xE1rom\r\n");
  const std::string first = dir.File("Film cd1.srt");
  const std::string second = dir.File("Film cd2.srt");
  const std::string firstBytes = "1\r\n00:00:01,000 --> 00:00:02,000\r\negy\r\n\r\n";
  // The second file starts from row 2, moved so its start is the new start: 00:20:00,500 becomes
  // 0, so 00:21:00,000 becomes 00:00:59,500.
  const std::string secondBytes =
      "1\r\n00:00:00,000 --> 00:00:01,500\r\nkett\xF5\r\n\r\n2\r\n00:00:59,500 --> 00:01:01,500\r\nh\xE1rom\r\n\r\n";
  const std::string split = "split " + Quoted(in) + " --row 2 --start 00:00:00,000";
  CliRun run = Call(split);
  EXPECT_EQ(run.status, 0);
  // stdout lists the two written paths, one per line; the name mismatch is only noted on stderr
  // and does not fail the run.
  EXPECT_EQ(run.out, first + "\n" + second + "\n");
  EXPECT_EQ(run.err, "Eltérés!\nA file neve nem egyezik meg a típussal!\nKövetkezmény: javítom az eltérést!\n");
  EXPECT_EQ(ReadBytes(first), firstBytes);
  EXPECT_EQ(ReadBytes(second), secondBytes);

  // One existing disc file is enough to refuse with status 2 and leave it untouched; "--force"
  // then overwrites it.
  WriteBytes(first, "old");
  run = Call(split);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("Létező file-ok!\nMár létezik a 2 file: Film cd1.srt, Film cd2.srt\nFelülírjam őket?\n"),
            std::string::npos);
  EXPECT_EQ(ReadBytes(first), "old");
  EXPECT_EQ(Call(split + " --force").status, 0);
  EXPECT_EQ(ReadBytes(first), firstBytes);

  // Frames: the new start is a frame number, the files .sub.
  WriteBytes(dir.File("k.sub"), "{10}{20}a\r\n{5000}{5100}b\r\n{5200}{5300}c\r\n");
  // In frames, the row 2 start 5000 becomes 25, so every later value drops by 4975: 5300 becomes
  // 325.
  run = Call("split " + Quoted(dir.File("k.sub")) + " --row 2 --start 25");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir.File("k cd1.sub")), "{10}{20}a\r\n");
  EXPECT_EQ(ReadBytes(dir.File("k cd2.sub")), "{25}{125}b\r\n{225}{325}c\r\n");
}

TEST_F(Cli, split_refuses_rows_values_and_files_as_the_window_does) {
  WriteBytes(dir.File("in.sub"), "{10}{20}a\r\n{30}{\r\n{50}{60}c\r\n");
  WriteBytes(dir.File("stop.sub"), "{10}{20}a\r\n{30}{40}b\r\n\r\n");
  WriteBytes(dir.File("none.srt"), "semmi\r\n");
  const std::string in = "split " + Quoted(dir.File("in.sub"));
  struct Case {
    std::string arguments;
    int status;
    std::string err;
  };
  // Row 1 cannot be chosen, a row without data cannot be the split row, and rows are counted from
  // 1 up to the table's size.
  const Case cases[] = {
      {in + " --row 1 --start 0", 2, "Információ\nAz első sort nem jelölheted ki!\n"},
      {in + " --row 2 --start 0", 2, "Információ\nEzt a sort nem választhatja ki, mert nincs a sorban adat!\n"},
      {in + " --row 3 --start 05", 2, "Hiba!\nHiba az értékben!\n0-val nem kezdődhet az érték!\n"},
      {in + " --row 4 --start 0", 2, "Hibás használat: a táblázatnak csak 3 sora van, a(z) 4. sor nem választható.\n"},
      {in + " --row 0 --start 0", 2, "Hibás használat: a --row értéke a sor helye a táblázatban, 1-től számolva: 0\n"},
      {"split " + Quoted(DataFile("srt_utf8.srt")) + " --row 2 --start 0:00:00,000", 2,
       "Hiba!\nHiba az /egyik/ intervallumban!\nHelyes megadás pl: 01:10:34,567\n"},
      {"split " + Quoted(dir.File("stop.sub")) + " --row 2 --start 0", 3,
       "Hiba\nHiba a file-ban!\nCsak eddig tudtam betölteni a file-t!\nNem mentettem semmit.\n"},
      {"split " + Quoted(dir.File("none.srt")) + " --row 2 --start 0", 4,
       "Hiba\nHiba a file-ban! Lehet, hogy nem nincs a file-ban semmi!\n"
       "Vagy a file értelmezhetetlen típust tartalmaz!\n"},
      {"split " + Quoted(dir.File("nincs.srt")) + " --row 2 --start 0", 1,
       "Hiba\nNem sikerült beolvasni a következő file-t: nincs.srt\nA file nem létezik.\n"},
  };
  for (const Case& c : cases) {
    const CliRun run = Call(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_EQ(run.err, c.err) << c.arguments;
    EXPECT_EQ(run.out, "") << c.arguments;
  }
  // The refusals above wrote no disc file, so the folder keeps only the entries it held before.
  EXPECT_EQ(dir.Names().size(), 5u) << "no disc file was written";  // the three inputs and the two streams

  // A read-only second file: the first stays written, the message names the second.
  WriteBytes(dir.File("in cd2.sub"), "old");
  ::chmod(dir.File("in cd2.sub").c_str(), 0444);
  // Splitting at row 3 puts rows 1 and 2 in the first file, but the row without data is not
  // written, so cd1 holds one row.
  const CliRun run = Call(in + " --row 3 --start 0 --force");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "Írásvédett file!\nÍrásvédett a következő file: in cd2.sub\nA kért szétválasztás nem sikerült!\n"
            "Nincs jogosultság a file eléréséhez.\n");
  // The first file stays written even though the second failed, so the split is not
  // all-or-nothing.
  EXPECT_EQ(ReadBytes(dir.File("in cd1.sub")), "{10}{20}a\r\n");
  EXPECT_EQ(ReadBytes(dir.File("in cd2.sub")), "old");
}

// The second disc is moved so its first start becomes the given start: 5 s becomes 01:00:01,000,
// so 10 s becomes 01:00:06,000, and counters run on from the first disc.
TEST_F(Cli, merge_joins_two_discs_and_saves_the_result) {
  WriteBytes(dir.File("cd1.srt"), "1\r\n00:59:58,000 --> 01:00:00,000\r\negy\r\n\r\n");
  WriteBytes(
      dir.File("cd2.srt"),
      "1\r\n00:00:05,000 --> 00:00:06,000\r\nkett\xF5\r\n\r\n2\r\n00:00:10,000 --> 00:00:11,000\r\nh\xE1rom\r\n");
  const std::string out = dir.File("film.srt");
  CliRun run = Call("merge " + Quoted(dir.File("cd1.srt")) + " " + Quoted(dir.File("cd2.srt")) + " " + Quoted(out) +
                    " --start 01:00:01,000");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "A file-t elmentettem!\n");
  EXPECT_EQ(ReadBytes(out),
            "1\r\n00:59:58,000 --> 01:00:00,000\r\negy\r\n\r\n"
            "2\r\n01:00:01,000 --> 01:00:02,000\r\nkett\xF5\r\n\r\n"
            "3\r\n01:00:06,000 --> 01:00:07,000\r\nh\xE1rom\r\n\r\n");

  // A disc that stops at a bad line is merged as far as it was read, and says so.
  WriteBytes(dir.File("cd1.sub"), "{1}{50}a\r\n\r\n{60}{70}lost\r\n");
  WriteBytes(dir.File("cd2.sub"), "{100}{150}b\r\n");
  run = Call("merge " + Quoted(dir.File("cd1.sub")) + " " + Quoted(dir.File("cd2.sub")) + " " +
             Quoted(dir.File("film.sub")) + " --start 90025");
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err, "Hiba\nHiba a file-ban!\nCsak eddig tudtam betölteni a file-t!\n");
  EXPECT_EQ(ReadBytes(dir.File("film.sub")), "{1}{50}a\r\n{90025}{90075}b\r\n");
}

// Every refusal writes no output; the two discs must share a layout and timing mode, and the
// output name must fit that mode.
TEST_F(Cli, merge_refusals_write_nothing) {
  WriteBytes(dir.File("lines.sub"), "{1}{2}a\r\n");
  WriteBytes(dir.File("more.sub"), "{3}{4}b\r\n");
  WriteBytes(dir.File("ranges.sub"), "00:00:01.00,00:00:02.00\r\nb\r\n");
  WriteBytes(dir.File("none.sub"), "semmi\r\n");
  const std::string lines = Quoted(dir.File("lines.sub"));
  const std::string out = " " + Quoted(dir.File("out.sub"));
  struct Case {
    std::string arguments;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {lines + " " + Quoted(DataFile("srt_utf8.srt")) + out + " --start 0", 2,
       "Hiba\nCsak azonos típusú file-t lehet kiválasztani!\n"},
      {lines + " " + Quoted(dir.File("ranges.sub")) + out + " --start 0", 2,
       "Stílushiba!\nA két file eltérő stílusú/Frame,Time/!\n"},
      {lines + " " + Quoted(dir.File("more.sub")) + out + " --start 007", 2,
       "Hiba!\nHiba az értékben!\n0-val nem kezdődhet az érték!\n"},
      {lines + " " + Quoted(dir.File("none.sub")) + out + " --start 0", 4,
       "Hiba\nHiba a file-ban! Lehet, hogy nem nincs a file-ban semmi!\n"
       "Vagy a file értelmezhetetlen típust tartalmaz!\n"},
      {lines + " " + Quoted(dir.File("nincs.sub")) + out + " --start 0", 1,
       "Hiba\nNem sikerült beolvasni a következő file-t: nincs.sub\nA file nem létezik.\n"},
      {lines + " " + Quoted(dir.File("more.sub")) + " " + Quoted(dir.File("out.srt")) + " --start 0", 2,
       "Eltérés!\nA file neve nem egyezik meg a típussal!\n"
       "Képkocka alapú (Frame) felirat csak .sub nevű file-ba menthető.\n"},
  };
  for (const Case& c : cases) {
    const CliRun run = Call("merge " + c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_EQ(run.err, c.err) << c.arguments;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.sub")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.srt")));
}

// The first line is the rate, with a decimal comma and up to 12 decimals, the second the combo
// item it selects: 24000/1001 prints 23,976023976024 and selects 23,976.
TEST_F(Cli, avi_fps_prints_the_rate_and_the_combo_item_it_selects) {
  using test_avi::Film;
  struct Case {
    Film film;
    std::string out;
  };
  const Case cases[] = {
      {{25, 1}, "25\n25\n"},
      {{24000, 1001}, "23,976023976024\n23,976\n"},
      {{30000, 1001}, "29,97002997003\n29,97\n"},
      {{50, 1}, "50\n\n"},  // the combo keeps its value
      {{25, 2}, "12,5\n12,5\n"},
  };
  for (const Case& c : cases) {
    const std::string path = dir.File("film.avi");
    test_avi::WriteFile(path, test_avi::PlayableAvi(c.film));
    const CliRun run = Call("avi-fps " + Quoted(path));
    EXPECT_EQ(run.status, 0) << c.out;
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

// A rate of 5 is read but matches no item and gets its own message; a zero rate, a file cut to 100
// bytes, a non-AVI file and a missing file share the unreadable message.
TEST_F(Cli, avi_fps_refuses_what_gives_no_rate) {
  const std::string unreadable = "Sikertlen kísérlet!\nHiba a file megnyitásakor!\nValami nincs rendben a file-lal!\n";
  test_avi::WriteFile(dir.File("five.avi"), test_avi::PlayableAvi({5, 1}));
  test_avi::WriteFile(dir.File("zero.avi"), test_avi::PlayableAvi({0, 1}));
  test_avi::WriteFile(dir.File("cut.avi"), test_avi::PlayableAvi().substr(0, 100));
  const struct {
    std::string arguments;
    std::string err;
  } cases[] = {
      {"avi-fps " + Quoted(dir.File("five.avi")), "Sikertlen kísérlet!\nEhhez a file-hoz nem tudok FPS-t rendelni!\n"},
      {"avi-fps " + Quoted(dir.File("zero.avi")), unreadable},
      {"avi-fps " + Quoted(dir.File("cut.avi")), unreadable},
      {"avi-fps " + Quoted(DataFile("srt_utf8.srt")), unreadable},
      {"avi-fps " + Quoted(dir.File("nincs.avi")), unreadable},
  };
  for (const auto& c : cases) {
    const CliRun run = Call(c.arguments);
    EXPECT_EQ(run.status, 1) << c.arguments;
    EXPECT_EQ(run.out, "") << c.arguments;
    EXPECT_EQ(run.err, c.err) << c.arguments;
  }
}

// A usage error exits with 2 and names the program on stderr; a repeated option is refused, as is
// a missing or extra argument.
TEST_F(Cli, usage_errors_and_help) {
  for (const char* wrong :
       {"", "dump", "dump a b", "convert a", "frobnicate x", "shift a b", "shift a b --by", "fps a b --from 25",
        "dump a --fps 25", "fps a b --from 25 --to 30 --from 24", "split a --row 2",
        "split a --row 2 --start 0 --force --force", "merge a b --start 0", "avi-fps", "avi-fps a b", "sync a",
        "sync a b --like c --like d"}) {
    const CliRun run = Call(wrong);
    EXPECT_EQ(run.status, 2) << wrong;
    EXPECT_NE(run.err.find("lumora-cli"), std::string::npos) << wrong;
  }
  EXPECT_EQ(Call("shift a b --by 1 --by 2").err,
            "Hibás használat: a(z) --by kapcsoló csak egyszer adható meg.\n"
            "Használat: lumora-cli shift BE KI --by ÉRTÉK [--encoding NÉV]\n");
  // Help exits with 0 and prints usage on stdout; "-h" right after the command is help even with a
  // file name following.
  for (const char* help : {"--help", "dump --help", "check -h", "convert --help", "shift --help", "fps -h",
                           "split --help", "merge -h", "avi-fps --help", "sync --help", "convert -h a.srt"}) {
    const CliRun run = Call(help);
    EXPECT_EQ(run.status, 0) << help;
    EXPECT_NE(run.out.find("Használat: lumora-cli"), std::string::npos) << help;
  }
}

// Help is given only right after the command: elsewhere "-h" is a file's name or an option's
// value, and a run that printed help in place of its work would pass for done.
TEST_F(Cli, help_words_in_a_files_or_a_values_place_are_not_help) {
  // A file literally named "-h" shows whether "-h" after "--" is read as a name.
  WriteBytes(dir.File("in.srt"), "1\r\n00:00:01,000 --> 00:00:02,000\r\negy\r\n");
  WriteBytes(dir.File("-h"), "1\r\n00:00:03,000 --> 00:00:04,000\r\nkettő\r\n");
  const std::string in = Quoted(dir.File("in.srt"));
  const struct {
    std::string arguments;
    int status;
    std::string errStart;
  } cases[] = {
      {"convert " + in + " -h", 2, "Eltérés!\nA file neve nem egyezik meg a típussal!"},
      {"convert " + in + " --help", 2, "Hibás használat: ismeretlen kapcsoló: --help"},
      {"shift " + in + " " + Quoted(dir.File("out.srt")) + " --by -h", 2, "Hiba!\n"},
      {"dump " + in + " --encoding -h", 2, "Hibás használat: ismeretlen kódolás a(z) --encoding kapcsolónál: -h"},
      {"dump -- --help", 1, "Hiba\nNem sikerült beolvasni a következő file-t: --help"},
  };
  for (const auto& c : cases) {
    const CliRun run = Call(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_EQ(run.out.find("Használat:"), std::string::npos) << c.arguments << ": " << run.out;
    EXPECT_TRUE(run.err.starts_with(c.errStart)) << c.arguments << ": " << run.err;
  }
  // The shift case with "--by -h" was refused before writing anything.
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.srt")));
  // "--" ends the options, so the file named "-h" is read and dumped like any other.
  const CliRun dumped = Call("dump -- " + Quoted(dir.File("-h")));
  EXPECT_EQ(dumped.status, 0) << dumped.err;
  EXPECT_EQ(dumped.out, "1\t00:00:03,000\t00:00:04,000\tkettő\n");
}

}  // namespace
}  // namespace lumora
