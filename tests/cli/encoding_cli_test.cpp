// lumora-cli and encodings: what check and dump make of files in every encoding, the choice of
// an encoding to read and to write in, the refusal of a save that would lose characters, repair.
#include <iconv.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/cli_test_support.h"

namespace lumora {
namespace {

using testing_files::ReadBytes;
using testing_files::WriteBytes;

// The bytes of a UTF-8 text in another encoding, by glibc's iconv: the files the tests write are
// not made by the program's own tables.
std::string Iconv(const std::string& text, const char* to, const char* from = "UTF-8") {
  // iconv_open gives (iconv_t)-1 for a pair glibc does not know; the check names the target.
  const iconv_t cd = iconv_open(to, from);
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << to;
  std::string in = text;
  // One UTF-8 byte turns into at most two UTF-16 bytes (an ASCII letter), so four per input byte
  // plus four never runs short; single-byte targets only shrink.
  std::string out(4 * text.size() + 4, '\0');
  // iconv takes char** and moves these pointers and counts as it reads and writes, which is why
  // the input is copied into a mutable string.
  char* inAt = in.data();
  char* outAt = out.data();
  std::size_t inLeft = in.size(), outLeft = out.size();
  // One call converts the whole text; (size_t)-1 means a character the target lacks or a bad input
  // byte, so a sample holding a letter its encoding cannot store fails here rather than in the
  // program.
  EXPECT_NE(iconv(cd, &inAt, &inLeft, &outAt, &outLeft), static_cast<std::size_t>(-1)) << text;
  iconv_close(cd);
  // outLeft is the unused tail of the buffer; cutting it off leaves exactly the converted bytes.
  out.resize(out.size() - outLeft);
  return out;
}

// An SRT of the texts, one block each, in UTF-8 with CR LF line ends.
std::string Srt(const std::vector<std::string>& texts) {
  // Block i runs from i,000 to i,500 s, written after "00:00:0", so at most nine texts fit; every
  // block, the last too, ends with a blank line.
  std::string srt;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string s = std::to_string(i + 1);
    srt += s + "\r\n00:00:0" + s + ",000 --> 00:00:0" + s + ",500\r\n" + texts[i] + "\r\n\r\n";
  }
  return srt;
}

// What dump prints for rows of those texts.
std::string Dumped(const std::vector<std::string>& texts) {
  // Tab-separated row number, start, end and text with LF ends; the times match those Srt gives
  // the same index.
  std::string dump;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string s = std::to_string(i + 1);
    dump += s + "\t00:00:0" + s + ",000\t00:00:0" + s + ",500\t" + texts[i] + "\n";
  }
  return dump;
}

// The typographic quotes, en dash and ellipsis are in Windows-1250 but not in ISO-8859-2, which is
// why the ISO-8859-2 case uses kHungarianPlain.
const std::vector<std::string> kHungarian = {"„Gyere ide!” – mondta. Ő már elment…", "Árvíztűrő tükörfúrógép",
                                             "Gyönyörű idő van ma."};
// Only ASCII and Hungarian accented letters, which sit at the same bytes in Windows-1250 and
// ISO-8859-2; so check may name Windows-1250 for the ISO-8859-2 file and dump still reads it
// right.
const std::vector<std::string> kHungarianPlain = {"Árvíztűrő tükörfúrógép", "Gyönyörű idő van ma, öregem."};
// Every French letter fits Windows-1252, while à, è, ù and ê have no place in Windows-1250, which
// the convert test relies on.
const std::vector<std::string> kFrench = {"Voilà, très bien. Ça va, mon chéri?", "Où est la gare? Je ne sais pas.",
                                          "L'été dernier, nous sommes allés à la mer, peut-être."};
const std::vector<std::string> kGerman = {"Schöne Grüße aus München!", "Fräulein, wie heißen Sie?",
                                          "Über den Wolken muss die Freiheit wohl grenzenlos sein."};
// õ and û in place of Hungarian ő and ű, in UTF-8: valid bytes, so reading alone leaves them as
// they are.
const std::vector<std::string> kDamaged = {"Ez az elsõ nap.", "Gyönyörû idõ van ma.", "Õ már elment."};
// kDamaged with each õ and û turned into ő and ű: what repair must give back.
const std::vector<std::string> kRepaired = {"Ez az első nap.", "Gyönyörű idő van ma.", "Ő már elment."};
// The text of kUndoubled with its UTF-8 encoded a second time; repair counts such a row as
// double-encoded UTF-8.
const std::vector<std::string> kDoubled = {"JÃ³ Ã©jt, Å‘ itt van â€“ Ã¡rvÃ­ztÅ±rÅ‘ tÃ¼kÃ¶r…"};
const std::vector<std::string> kUndoubled = {"Jó éjt, ő itt van – árvíztűrő tükör…"};

TEST_F(Cli, files_in_every_encoding_are_detected_and_dumped) {
  struct Case {
    std::string name;
    std::string bytes;
    std::string encoding;  // the lines check prints
    std::string basis;     // the start of the basis line: the detector's answer may vary
    std::vector<std::string> texts;
  };
  const std::string hungarian = Srt(kHungarian);
  // The UTF-16 byte order marks are put before the iconv bytes by hand. For French and German only
  // the start of the uchardet basis line is compared, since the detector's wording may vary.
  const Case cases[] = {
      {"hu_1250_quotes.srt", Iconv(hungarian, "CP1250"), "Windows-1250", "magyar ékezetes betűk", kHungarian},
      {"hu_1250.srt", Iconv(Srt(kHungarianPlain), "CP1250"), "Windows-1250", "magyar ékezetes betűk", kHungarianPlain},
      {"hu_iso88592.srt", Iconv(Srt(kHungarianPlain), "ISO-8859-2"), "Windows-1250", "magyar ékezetes betűk",
       kHungarianPlain},
      {"hu_short.srt", Iconv(Srt({"Hűha!"}), "CP1250"), "Windows-1250", "magyar ékezetes betűk", {"Hűha!"}},
      {"hu_utf8.srt", hungarian, "UTF-8", "érvényes UTF-8", kHungarian},
      {"hu_utf8_bom.srt", "\xEF\xBB\xBF" + hungarian, "UTF-8 BOM", "bájtsorrend-jel (BOM)", kHungarian},
      {"hu_utf16le.srt", "\xFF\xFE" + Iconv(hungarian, "UTF-16LE"), "UTF-16LE", "bájtsorrend-jel (BOM)", kHungarian},
      {"hu_utf16be.srt", "\xFE\xFF" + Iconv(hungarian, "UTF-16BE"), "UTF-16BE", "bájtsorrend-jel (BOM)", kHungarian},
      {"fr_1252.srt", Iconv(Srt(kFrench), "CP1252"), "Windows-1252", "uchardet: ", kFrench},
      {"de_1252.srt", Iconv(Srt(kGerman), "CP1252"), "Windows-1252", "uchardet: ", kGerman},
      {"damaged_utf8.srt", Srt(kDamaged), "UTF-8", "érvényes UTF-8", kDamaged},
      // A Latin-1 program wrote õ û for ő ű: the same bytes, read in Windows-1250 by their letters.
      {"damaged_latin1.srt", Iconv(Srt(kDamaged), "ISO-8859-1"), "Windows-1250", "magyar ékezetes betűk", kRepaired},
      {"doubled_utf8.srt", Srt(kDoubled), "UTF-8", "érvényes UTF-8", kDoubled},
  };
  // Each file is run twice: check must name the encoding and its basis, and dump must give the
  // texts as read.
  for (const Case& c : cases) {
    WriteBytes(dir.File(c.name), c.bytes);
    const CliRun check = Call("check " + Quoted(dir.File(c.name)));
    EXPECT_EQ(check.status, 0) << c.name << check.err;
    // The encoding line and the start of the basis line must stand next to each other; the rest of
    // check's output is not compared.
    EXPECT_NE(check.out.find("Kódolás: " + c.encoding + "\nKódolás alapja: " + c.basis), std::string::npos)
        << c.name << "\n"
        << check.out;
    const CliRun dump = Call("dump " + Quoted(dir.File(c.name)));
    EXPECT_EQ(dump.status, 0) << c.name;
    EXPECT_EQ(dump.out, Dumped(c.texts)) << c.name;
  }
}

TEST_F(Cli, an_encoding_given_is_read_in_whatever_the_file_looks_like) {
  WriteBytes(dir.File("hu.srt"), Iconv(Srt({"Ő már elment."}), "CP1250"));
  // The Windows-1250 byte of Ő is Õ in Windows-1252, so dump shows the file as read in the named
  // encoding, not as detected.
  CliRun run = Call("dump " + Quoted(dir.File("hu.srt")) + " --encoding CP1252");
  EXPECT_EQ(run.out, Dumped({"Õ már elment."}));
  // The name is taken in mixed case and shown in its canonical form, with a basis line saying it
  // was given.
  run = Call("check " + Quoted(dir.File("hu.srt")) + " --encoding Iso-8859-15");
  EXPECT_NE(run.out.find("Kódolás: ISO-8859-15\nKódolás alapja: megadott kódolás\n"), std::string::npos) << run.out;
  // UTF-16 without a mark reads only when it is named.
  WriteBytes(dir.File("utf16.srt"), Iconv(Srt({"Gyönyörű idő"}), "UTF-16LE"));
  // Without a mark, UTF-16 is not detected and dump exits with status 4.
  EXPECT_EQ(Call("dump " + Quoted(dir.File("utf16.srt"))).status, 4);
  run = Call("dump " + Quoted(dir.File("utf16.srt")) + " --encoding utf-16le");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Dumped({"Gyönyörű idő"}));
}

// Every command that reads a subtitle takes --encoding; what it writes is in the encoding read.
TEST_F(Cli, every_command_that_reads_takes_an_encoding) {
  // All three inputs are UTF-16LE without a byte order mark, so every command fails unless told
  // the encoding.
  const std::string utf16 = Iconv(Srt({"egy", "kettő", "három"}), "UTF-16LE");
  WriteBytes(dir.File("in.srt"), utf16);
  WriteBytes(dir.File("a.srt"), utf16);
  WriteBytes(dir.File("b.srt"), utf16);
  const std::string in = Quoted(dir.File("in.srt"));
  const struct {
    std::string arguments;
    std::string written;
  } cases[] = {
      {"convert " + in + " " + Quoted(dir.File("convert.srt")), "convert.srt"},
      {"shift " + in + " " + Quoted(dir.File("shift.srt")) + " --by 00:00:01,000", "shift.srt"},
      {"fps " + in + " " + Quoted(dir.File("fps.srt")) + " --from 25 --to 23,976", "fps.srt"},
      {"split " + in + " --row 2 --start 00:00:00,000", "in cd2.srt"},
      {"merge " + Quoted(dir.File("a.srt")) + " " + Quoted(dir.File("b.srt")) + " " + Quoted(dir.File("merge.srt")) +
           " --start 00:01:00,000",
       "merge.srt"},
      {"repair " + in + " " + Quoted(dir.File("repair.srt")), "repair.srt"},
  };
  for (const auto& c : cases) {
    // Any nonzero status will do for the unnamed run; the named run must succeed.
    EXPECT_NE(Call(c.arguments).status, 0) << c.arguments << ": a file without a mark is no UTF-16 found";
    const CliRun run = Call(c.arguments + " --encoding UTF-16LE");
    EXPECT_EQ(run.status, 0) << c.arguments << "\n" << run.err;
    // The output is in the encoding read and gains the FF FE mark the input lacked; for split the
    // file checked is the second part, "in cd2.srt".
    EXPECT_TRUE(ReadBytes(dir.File(c.written)).starts_with("\xFF\xFE")) << c.arguments;
  }
  // Because of that mark the repaired file is read without --encoding, and its texts come through.
  EXPECT_EQ(Call("dump " + Quoted(dir.File("repair.srt"))).out, Dumped({"egy", "kettő", "három"}));
}

TEST_F(Cli, an_unknown_encoding_name_is_refused_with_the_known_ones) {
  WriteBytes(dir.File("in.srt"), Srt({"egy"}));
  const std::string in = Quoted(dir.File("in.srt"));
  const std::string out = Quoted(dir.File("out.srt"));
  // The whole list, in this order and in lower case, must close every refusal.
  const std::string known =
      "Ismert kódolások: utf-8, utf-8-bom, utf-16le, utf-16be, cp1250, iso-8859-2, cp1252, iso-8859-1, iso-8859-15\n";
  const struct {
    std::string arguments;
    std::string option;
  } cases[] = {
      {"dump " + in + " --encoding latin3", "--encoding"},
      {"check " + in + " --encoding utf-7", "--encoding"},
      {"convert " + in + " " + out + " --to-encoding windows-1251", "--to-encoding"},
      {"shift " + in + " " + out + " --by 1 --encoding koi8-r", "--encoding"},
      {"merge " + in + " " + Quoted(dir.File("b.srt")) + " " + out + " --start 1 --encoding x", "--encoding"},
      {"repair " + in + " " + out + " --encoding \x1b[2J", "--encoding"},
  };
  // Each unknown name exits 2 with a message naming the option it came with and ending in the
  // known names; only the two ends of the message are compared.
  for (const auto& c : cases) {
    const CliRun run = Call(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_TRUE(run.err.starts_with("Hibás használat: ismeretlen kódolás a(z) " + c.option + " kapcsolónál: "))
        << run.err;
    EXPECT_TRUE(run.err.ends_with(known)) << run.err;
  }
  // The ESC byte of the name comes out as the four characters "\x1b", so the refusal sends no
  // terminal control sequence.
  EXPECT_NE(Call("repair " + in + " " + out + " --encoding \x1b[2J").err.find("\\x1b[2J"), std::string::npos);
  // None of the refused commands writes the output file.
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.srt")));
}

// The names other tools give the same encodings are taken too, in any case.
TEST_F(Cli, an_encoding_is_known_by_the_names_iconv_gives_it) {
  WriteBytes(dir.File("hu.srt"), Iconv(Srt({"Ő már elment."}), "CP1250"));
  const struct {
    std::string name;
    std::string shown;  // the name check prints
  } cases[] = {
      {"windows-1250", "Windows-1250"}, {"WINDOWS-1252", "Windows-1252"}, {"latin2", "ISO-8859-2"},
      {"ISO8859-2", "ISO-8859-2"},      {"UTF8", "UTF-8"},                {"Latin1", "ISO-8859-1"},
      {"iso_8859-15", "ISO-8859-15"},   {"MS-EE", "Windows-1250"},
  };
  for (const auto& c : cases) {
    const CliRun run = Call("check " + Quoted(dir.File("hu.srt")) + " --encoding " + c.name);
    EXPECT_NE(run.out.find("Kódolás: " + c.shown + "\nKódolás alapja: megadott kódolás\n"), std::string::npos)
        << c.name << ": " << run.out << run.err;
  }
  // UTF8 as a target writes plain UTF-8 without a mark, byte for byte what Srt makes.
  const CliRun run = Call("convert " + Quoted(dir.File("hu.srt")) + " " + Quoted(dir.File("out.srt")) +
                          " --to-encoding UTF8");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir.File("out.srt")), Srt({"Ő már elment."}));
}

TEST_F(Cli, convert_writes_the_encoding_asked_for_and_refuses_to_lose_characters) {
  WriteBytes(dir.File("fr.srt"), Iconv(Srt(kFrench), "CP1252"));
  const std::string convert = "convert " + Quoted(dir.File("fr.srt")) + " " + Quoted(dir.File("out.srt"));

  // utf-16be writes the FE FF mark followed by big-endian code units.
  CliRun run = Call(convert + " --to-encoding utf-16be");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir.File("out.srt")), "\xFE\xFF" + Iconv(Srt(kFrench), "UTF-16BE"));
  // Every French letter fits ISO-8859-1, so that save gives exactly glibc's conversion, with no
  // mark.
  run = Call(convert + " --to-encoding iso-8859-1");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir.File("out.srt")), Iconv(Srt(kFrench), "ISO-8859-1"));
  // Removed so that the check after the refusal cannot see a file left by the earlier saves.
  std::filesystem::remove(dir.File("out.srt"));

  // Each character Windows-1250 lacks is listed once, in the order first met: à and è in row 1, ù
  // in row 2, ê in row 3, three rows in all; status 2, nothing on stdout and nothing saved.
  run = Call(convert + " --to-encoding cp1250");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "Kódolás\n"
            "A Windows-1250 kódolás nem tudja tárolni ezeket a karaktereket: à (U+00E0), è (U+00E8), "
            "ù (U+00F9), ê (U+00EA)\n"
            "Először az 1. sorban, összesen 3 sorban; mentéskor „?” kerülne a helyükre.\n"
            "Nem mentettem semmit. Más kódolásba: --to-encoding NÉV (pl. utf-8); a karakterek helyén „?”-lel: "
            "--to-encoding NÉV --lossy\n");
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.srt")));

  // --lossy without --to-encoding is a usage error.
  run = Call(convert + " --lossy");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "Hibás használat: a --lossy csak a --to-encoding kapcsolóval együtt adható meg.\n");
  // With --lossy the save goes ahead: à twice, è, ù and ê make five characters replaced in three
  // rows, while é and Ç, which Windows-1250 has, are kept.
  run = Call(convert + " --to-encoding cp1250 --lossy");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err,
            "Figyelem: 5 karakter helyére „?” került, mert a kódolás nem tudja tárolni őket (első: 1. sor, "
            "összesen 3 sorban).\n");
  // Read back, each lost letter is a "?" and the rest of each text is intact.
  EXPECT_EQ(Call("dump " + Quoted(dir.File("out.srt"))).out,
            Dumped({"Voil?, tr?s bien. Ça va, mon chéri?", "O? est la gare? Je ne sais pas.",
                    "L'été dernier, nous sommes allés ? la mer, peut-?tre."}));
}

TEST_F(Cli, repair_undoes_double_encoding_and_damaged_letters_and_counts_the_rows) {
  // Rows 1, 3 and 5 hold õ or û, row 4 the double-encoded text and row 2 nothing to repair, so
  // four rows are counted: one double-encoded, three with õ/û.
  WriteBytes(dir.File("damaged.srt"), Srt({kDamaged[0], "Szia!", kDamaged[1], kDoubled[0], kDamaged[2]}));
  CliRun run = Call("repair " + Quoted(dir.File("damaged.srt")) + " " + Quoted(dir.File("out.srt")));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "A file-t elmentettem!\nJavított sorok: 4 (kétszer kódolt UTF-8: 1, õ/û helyett ő/ű: 3)\n");
  EXPECT_EQ(ReadBytes(dir.File("out.srt")), Srt({kRepaired[0], "Szia!", kRepaired[1], kUndoubled[0], kRepaired[2]}));

  // The õ and ã here are real Portuguese letters: repair changes none of them and the output
  // equals the input byte for byte.
  WriteBytes(dir.File("pt.srt"), Srt({"Não, ele está em casa.", "Põe isso aí, por favor."}));
  run = Call("repair " + Quoted(dir.File("pt.srt")) + " " + Quoted(dir.File("pt-out.srt")));
  EXPECT_EQ(run.out, "A file-t elmentettem!\nJavított sorok: 0 (kétszer kódolt UTF-8: 0, õ/û helyett ő/ű: 0)\n");
  EXPECT_EQ(ReadBytes(dir.File("pt-out.srt")), ReadBytes(dir.File("pt.srt")));

  // Read as Latin-1, the repaired letters do not fit it: the repair asks for another encoding.
  WriteBytes(dir.File("latin1.srt"), Iconv(Srt(kDamaged), "ISO-8859-1"));
  // Repair would store ő, ű and Ő; ISO-8859-1 has none of them, so the save is refused with status
  // 2 and they are listed in the order first met.
  const std::string latin1 =
      "repair " + Quoted(dir.File("latin1.srt")) + " " + Quoted(dir.File("l.srt")) + " --encoding iso-8859-1";
  run = Call(latin1);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("Az ISO-8859-1 kódolás nem tudja tárolni ezeket a karaktereket: ő (U+0151), ű (U+0171), "
                         "Ő (U+0150)"),
            std::string::npos)
      << run.err;
  // Naming a target that has those letters lets the same repair save, giving kRepaired in
  // Windows-1250.
  run = Call(latin1 + " --to-encoding cp1250");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir.File("l.srt")), Iconv(Srt(kRepaired), "CP1250"));
}

// A UTF-8 mark before Windows-1250 bytes: the bytes are read in their code page and written back
// as they were, and check says why. Read as UTF-8 by force, the commands that write refuse to put
// the replacement characters in the file.
TEST_F(Cli, bytes_that_break_their_mark_are_kept_and_never_become_replacement_characters) {
  const std::string text = Iconv(Srt(kHungarianPlain), "CP1250");
  // A UTF-8 byte order mark before Windows-1250 bytes that are not valid UTF-8.
  WriteBytes(dir.File("marked.srt"), "\xEF\xBB\xBF" + text);
  const std::string in = Quoted(dir.File("marked.srt"));
  const std::string out = Quoted(dir.File("out.srt"));
  // check names Windows-1250 and says in the basis line that the mark said UTF-8 but the bytes are
  // not.
  EXPECT_NE(Call("check " + in)
                .out.find("Kódolás: Windows-1250\nKódolás alapja: a bájtsorrend-jel (BOM) szerint "
                          "UTF-8, de a bájtok nem azok; magyar ékezetes betűk\n"),
            std::string::npos);
  // The output is removed before each command, so the file read next was written by that command
  // alone.
  for (const std::string& command :
       {"repair " + in + " " + out, "convert " + in + " " + out, "shift " + in + " " + out + " --by 00:00:01,000"}) {
    SCOPED_TRACE(command);
    std::filesystem::remove(dir.File("out.srt"));
    CliRun run = Call(command);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string written = ReadBytes(dir.File("out.srt"));
    // The second text's Windows-1250 bytes come through unchanged, and EF BF BD, U+FFFD in UTF-8,
    // appears nowhere.
    EXPECT_NE(written.find(Iconv(kHungarianPlain[1], "CP1250")), std::string::npos) << written;
    EXPECT_EQ(written.find("\xEF\xBF\xBD"), std::string::npos) << written;

    // Read as UTF-8 by force, both rows get U+FFFD in place of their bytes; saving would put those
    // in the file, so each command exits 2 naming the first row and the count of rows.
    run = Call(command + " --encoding utf-8");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "Mentés\nA file olvasásakor olvashatatlan bájtok helyére „\uFFFD” (U+FFFD) került: először az 1. sorban, "
              "összesen 2 sorban.\nMentéskor a „\uFFFD” kerülne a file-ba az eredeti bájtok helyett.\n"
              "Nem mentettem semmit. Más kódolással olvasva: --encoding NÉV (pl. windows-1250)\n");
    // The file from the successful run above is left byte for byte as it was.
    EXPECT_EQ(ReadBytes(dir.File("out.srt")), written);  // left as it was
  }
}

// convert's help lists both options; check's lists the known names but not --to-encoding;
// avi-fps's mentions no --encoding; the top-level help lists repair.
TEST_F(Cli, help_tells_the_encoding_options) {
  const CliRun convert = Call("convert --help");
  EXPECT_NE(convert.out.find("--to-encoding NÉV: a KI file kódolása."), std::string::npos) << convert.out;
  EXPECT_NE(convert.out.find("--encoding NÉV: a file-t ebben a kódolásban olvassa"), std::string::npos);
  const CliRun check = Call("check --help");
  EXPECT_EQ(check.out.find("--to-encoding"), std::string::npos) << check.out;
  EXPECT_NE(check.out.find("utf-8, utf-8-bom, utf-16le, utf-16be, cp1250, iso-8859-2, cp1252, iso-8859-1, "
                           "iso-8859-15"),
            std::string::npos);
  EXPECT_EQ(Call("avi-fps --help").out.find("--encoding"), std::string::npos);
  EXPECT_NE(Call("--help").out.find("repair BE KI"), std::string::npos);
}

}  // namespace
}  // namespace lumora
