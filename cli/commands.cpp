/*
 * Holds the command-line tool's table of subcommands, each with its usage line, the options it
 * takes, its Hungarian help texts and its handler, and turns a subcommand's words into files and
 * options checked against that entry. ParseArguments walks the words once, sorting them into file
 * names and option–value pairs in the order given. It then checks the file count and the required
 * options, and Arguments::Option and Arguments::Values read the pairs back. EncodingOptionsHelp
 * adds help text only for the encoding options a command accepts, and PrintMessage writes a
 * message's three texts to an error stream through VisibleText.
 */
#include "cli/commands.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ostream>

#include "cli/encoding_names.h"
#include "subtitle/visible_text.h"

namespace lumora::cli {

namespace {

// One command a block, its help text beneath.
// clang-format off
const std::array kCommands = {
    Command{"dump", "FILE [--encoding NÉV]", 1, {}, {"--encoding"}, {},
            "a felirat sorai, soronként: Sorszám, Kezdés, Befejezés, Szöveg",
            "Beolvassa a feliratot úgy, ahogy a szerkesztő, és soronként kiírja a táblázatát:\n"
            "Sorszám TAB Kezdés TAB Befejezés TAB Szöveg (UTF-8, a sortörés \"|\").\n"
            "Ha a beolvasás hibás sornál megáll, az addig beolvasott sorok megjelennek, az üzenet\n"
            "pedig a hibakimenetre kerül.\n",
            Dump},
    Command{"check", "FILE [--encoding NÉV]", 1, {}, {"--encoding"}, {},
            "a felirat formátuma, időalapja, kódolása és sorainak száma",
            "Beolvassa a feliratot, és kiírja a felismert formátumot, az időalapot (Frame vagy Time),\n"
            "a file kódolását és azt, mi alapján dőlt el (bájtsorrend-jel, érvényes UTF-8, magyar\n"
            "ékezetes betűk, az uchardet felismerő válasza, alapértelmezés vagy megadott kódolás),\n"
            "és a beolvasott sorok számát; megálláskor a hiba üzenetét is.\n",
            Check},
    Command{"lint",
            "FILE [--max-cps N] [--max-line N] [--max-lines N] [--min-duration T] [--max-duration T] "
            "[--min-gap T] [--fps FPS] [--json]",
            1, {}, {"--max-cps", "--max-line", "--max-lines", "--min-duration", "--max-duration", "--min-gap", "--fps"},
            {"--json"}, "a felirat minőségi ellenőrzése: olvasási sebesség, időtartamok, szünetek, sorhossz",
            "Beolvassa a feliratot úgy, ahogy a szerkesztő, és soronként kiírja, melyik sor melyik szabályt\n"
            "sérti, a sorok sorrendjében: \"K. sor (sorszám: S): szabály: mért érték és határ\", ahol K a sor\n"
            "helye a táblázatban (1-től, mint a split --row értéke), S a sor sorszáma a táblázatban, ha van.\n"
            "Szabályok és alapértékek (a határértéken pontosan nem jelez):\n"
            "  olvasási sebesség: karakter / másodperc legfeljebb 17 (--max-cps)\n"
            "  sorhossz: egy sor legfeljebb 37 karakter (--max-line)\n"
            "  sorok száma: legfeljebb 2 (--max-lines)\n"
            "  időtartam: legalább 1 és legfeljebb 7 másodperc (--min-duration, --max-duration)\n"
            "  szünet a következő sorig: legalább 0,08 másodperc, képkocka alapú feliratnál 2 képkocka\n"
            "    (--min-gap)\n"
            "  mindig: átfedés a következő sorral, az előző sornál korábbi kezdés, hiányzó vagy hibás\n"
            "    érték, kezdés >= befejezés, üres szöveg\n"
            "  szöveg: \"-\" után hiányzó szóköz, párbeszédjel nem minden sorban, sérült ékezet (õ, û),\n"
            "    dupla szóköz, szóköz írásjel előtt, páratlan <i> címke, névelő (a, az, egy) a sor végén\n"
            "A karakterek közé nem számít a \"|\" sortörés, a <i> <b> <u> címkék és a {y:...}\n"
            "stíluskódok; minden betű egy karakter (az \"ő\" is).\n"
            "N nem negatív szám (pl. 17 vagy 15,5; a sorhossz és a sorok száma egész), T másodperc\n"
            "(pl. 1 vagy 0,08). Képkocka alapú (Frame) feliratnál az időtartamok az --fps\n"
            "képkockasebességből adódnak (pl. 25 vagy 23,976), ezért ott az --fps kötelező; a --min-gap\n"
            "ilyenkor a legkevesebb képkocka, amely legalább T ideig tart.\n"
            "--json esetén soronként egy JSON objektum: row, number, rule, severity, value, limit, unit,\n"
            "text (a value és a limit másodpercben, illetve karakter/másodpercben, ahol van).\n"
            "A kilépési kód 5, ha talált szabályt sértő sort, 0, ha nem; hibás sornál megálló\n"
            "beolvasás után a beolvasott sorokat ellenőrzi, és a kód 3.\n",
            Lint},
    Command{"convert", "BE KI [--fps FPS] [--encoding NÉV] [--to-encoding NÉV [--lossy]]", 2, {},
            {"--fps", "--encoding", "--to-encoding"}, {"--lossy"}, "a BE felirat mentése a KI file-ba (SRT vagy SUB)",
            "Beolvassa a BE feliratot, és a KI file-ba menti: .srt nevű file-ba idő alapú (Time),\n"
            ".sub nevű file-ba képkocka alapú (Frame) feliratként, a BE file kódolásával, vagy a\n"
            "--to-encoding kódolással. Ha a KI kiterjesztése a másik időalapot kéri, minden értéket\n"
            "átvált az --fps képkockasebességgel (pl. 25 vagy 23,976). A mentés biztonságos: hiba\n"
            "esetén a KI file változatlan marad. Hibás sornál megálló beolvasás után nem ment semmit.\n"
            "Levágott szöveg, nullára cserélt vagy 24 óra utáni idő, kimaradt sor és hasonlók esetén\n"
            "figyelmeztet a hibakimeneten (a kilépési kód 0 marad).\n",
            Convert},
    Command{"shift", "BE KI --by ÉRTÉK [--encoding NÉV]", 2, {"--by"}, {"--encoding"}, {},
            "minden kezdő és befejező érték eltolása",
            "Beolvassa a BE feliratot, minden sor kezdő és befejező értékét eltolja, és a KI file-ba\n"
            "menti. Az ÉRTÉK képkocka alapú feliratnál képkockaszám (pl. 25), idő alapúnál\n"
            "ÓÓ:PP:MM,EEE alakú idő (pl. 00:00:01,500); egy \"-\" elöl korábbra tol, egy \"+\"\n"
            "(vagy semmi) későbbre.\n"
            "Az eredmény 0 és 999999, illetve 00:00:00,000 és 24:00:00,000 közé esik.\n"
            "Levágott szöveg, nullára cserélt vagy 24 óra utáni idő, kimaradt sor és hasonlók esetén\n"
            "figyelmeztet a hibakimeneten (a kilépési kód 0 marad).\n",
            Shift},
    Command{"fps", "BE KI --from FPS --to FPS [--encoding NÉV]", 2, {"--from", "--to"}, {"--encoding"}, {},
            "átváltás egyik képkockasebességről a másikra",
            "Beolvassa a BE feliratot, minden értékét átszámolja a --from sebességről a --to\n"
            "sebességre (pl. 25 és 23,976), az időalapot megtartva, és a KI file-ba menti.\n"
            "Levágott szöveg, nullára cserélt vagy 24 óra utáni idő, kimaradt sor és hasonlók esetén\n"
            "figyelmeztet a hibakimeneten (a kilépési kód 0 marad).\n",
            Fps},
    Command{"sync", "BE KI (--point SOR=ÉRTÉK ... | --like MÁSIK) [kapcsolók]", 2, {}, {"--point", "--like", "--pair", "--from-row", "--to-row"}, {"--fps-change"},
            "szinkronizálás pontokon át illesztett egyenessel, vagy egy másik felirat idejeivel",
            "Kapcsolók: --pair SOR=SOR ... (a --like mellett), --from-row K, --to-row L, --fps-change.\n\n"
            "Beolvassa a BE feliratot, a sorok kezdő és befejező értékét egy egyenes (t' = a·t + b)\n"
            "mentén mozgatja, és a KI file-ba menti. Egy pont: --point SOR=ÉRTÉK, vagyis a SOR. sor\n"
            "kezdődjön az ÉRTÉK-nél; SOR a sor helye a táblázatban (1-től), nem a sorszáma; az ÉRTÉK\n"
            "képkocka alapú feliratnál képkockaszám (pl. 25), idő alapúnál ÓÓ:PP:MM,EEE. Legalább két\n"
            "pont kell: két pontnál az egyenes mindkettőn átmegy, többnél a legkisebb négyzetek\n"
            "módszerével illeszkedik. Kiírja a sebességet (a), az eltolást (b), a pontoknál maradt\n"
            "legnagyobb eltérést, a sebességhez 0,1 %-on belül illő FPS-váltást (pl. \"Valószínűleg\n"
            "25 → 23,976 FPS eltérés\": a 25-ről 23,976-ra váltás aránya), és az első, a középső és az\n"
            "utolsó módosított sort előtte és utána. --fps-change: az egyenes helyett ezt az FPS-váltást\n"
            "végzi el (pontosan, mint az fps parancs), utána a pontokhoz illő eltolással.\n"
            "--like MÁSIK: a MÁSIK felirat kezdő és befejező értékeit veszi át soronként; ehhez a két\n"
            "felirat sorainak száma egyezzen, és az időalapjuk is. Eltérő sorszámnál --pair SOR=SOR\n"
            "párokat kell megadni (a BE és a MÁSIK egy-egy sorának helye): az egyenes a párokon át\n"
            "illeszkedik, mintha pontok lennének.\n"
            "--from-row K, --to-row L: csak a K. és az L. sort és a köztük lévőket módosítja.\n"
            "Az eredmény 0 és 999999, illetve 00:00:00,000 és 24:00:00,000 közé esik; az ott megállított\n"
            "és a nem mozgatható értékekre figyelmeztet a hibakimeneten (a kilépési kód 0 marad).\n"
            "Kevesebb mint két pont, két pont egy soron, érték nélküli sor, egyszerre kezdődő sorok, nulla\n"
            "vagy negatív sebesség, illetve eltérő sorszám esetén nem ír semmit (a kilépési kód 2).\n",
            Sync, {"--point", "--pair"}},
    Command{"split", "BE --row K --start ÉRTÉK [--force] [--encoding NÉV]", 1, {"--row", "--start"}, {"--encoding"},
            {"--force"},
            "a felirat szétválasztása két cd file-jára (\"NÉV cd1\" és \"NÉV cd2\")",
            "Beolvassa a BE feliratot, és a táblázat K. sora előtti sorokat változatlanul a \"NÉV cd1\",\n"
            "a K. sort és az utána következőket a \"NÉV cd2\" file-ba írja a BE mellé, úgy eltolva,\n"
            "hogy a K. sor az ÉRTÉK-nél kezdődjön (a többi sor távolsága megmarad; 0 alá és 24 óra\n"
            "fölé nem tol). K a sor helye a táblázatban (1-től), nem a sorszáma; az első sor nem\n"
            "választható, és csak kezdő és befejező értékkel bíró sor. Az ÉRTÉK képkocka alapú\n"
            "feliratnál képkockaszám (pl. 25), idő alapúnál ÓÓ:PP:MM,EEE (pl. 00:00:00,000).\n"
            "Ha a BE neve a másik időalap kiterjesztésére végződik, azt az időalaphoz illőre (.srt\n"
            "vagy .sub) cseréli; kiterjesztés nélküli név után az időalaphoz illőt teszi (\"nox cd1.srt\").\n"
            "A név kis- és nagybetűi megmaradnak (\"FILM.SRT\": \"FILM cd1.SRT\"). Kiírja a két file nevét.\n"
            "Létező file-t csak --force esetén ír felül. A nem tolható, illetve 0-nál vagy\n"
            "24:00:00,000-nál megállított értékekre figyelmeztet a hibakimeneten (a kilépési kód 0 marad).\n"
            "A két file a BE kódolásával készül.\n",
            Split},
    Command{"merge", "ELSŐ MÁSODIK KI --start ÉRTÉK [--encoding NÉV]", 3, {"--start"}, {"--encoding"}, {},
            "két cd feliratának egyesítése egy file-ba",
            "Beolvassa az ELSŐ, majd a MÁSODIK feliratot, és együtt a KI file-ba menti: a MÁSODIK\n"
            "sorai folytatólagos sorszámot kapnak, és úgy tolódnak el, hogy az első sora az ÉRTÉK-nél\n"
            "kezdődjön (az ELSŐ cd idejében). A két file azonos típusú kell legyen (.srt vagy .sub, a\n"
            "kis- és nagybetű mindegy), és nem lehet ugyanaz a file. Az ÉRTÉK a file-ok tartalmához\n"
            "igazodik: SUB soroknál képkockaszám, SRT és időtartományos blokkoknál ÓÓ:PP:MM,EEE.\n"
            "Az eredményt az ELSŐ file kódolásával menti, kivéve ha az ELSŐ egybájtos kódlapú\n"
            "(pl. Windows-1250), a MÁSODIK pedig Unicode: akkor a MÁSODIK kódolásával; két különböző\n"
            "kódlap közül azzal, amelyik minden betűt tárol, ha egyik sem, UTF-8-ban, hogy egy betű\n"
            "se vesszen el. A KI neve az időalaphoz illő .srt vagy .sub legyen (időtartományos\n"
            "blokkokból idő alapú, .srt felirat lesz). Az --encoding mindkét file-ra érvényes.\n"
            "Ha valamelyik file beolvasása hibás sornál megáll, az addig beolvasott sorokat menti, és\n"
            "a kilépési kód 3. A nem tolható, illetve 0-nál vagy 24:00:00,000-nál megállított értékekre\n"
            "figyelmeztet a hibakimeneten.\n",
            Merge},
    Command{"repair", "BE KI [--encoding NÉV] [--to-encoding NÉV [--lossy]]", 2, {},
            {"--encoding", "--to-encoding"}, {"--lossy"},
            "sérült ékezetek javítása: kétszer kódolt UTF-8, õ/û helyett ő/ű",
            "Beolvassa a BE feliratot, a szövegekben visszaalakítja a kétszer kódolt UTF-8-at (pl.\n"
            "\"Ã¡\" helyett \"á\", \"Å‘\" helyett \"ő\", \"â€ž\" helyett \"„\"), majd magyar szövegben az\n"
            "õ, û, Õ, Û betűket ő, ű, Ő, Ű betűre cseréli, és a KI file-ba menti, a BE kódolásával\n"
            "vagy a --to-encoding kódolással. Magyarnak az a szöveg számít, amelyben a többi magyar\n"
            "ékezetes betű (á, é, í, ó, ö, ú, ü) legalább tízszer annyi, mint a magyarban nem\n"
            "használt ékezetes betű (à, ç, ñ, ã...), és abban is csak az ilyen betű nélküli sor\n"
            "változik: francia vagy portugál szöveg valódi õ-je, û-je megmarad. Kiírja, hány sor\n"
            "változott.\n",
            Repair},
    Command{"avi-fps", "FILE", 1, {}, {}, {}, "egy AVI file képkockasebessége és a hozzá választott FPS érték",
            "Kiolvassa az AVI file fejlécéből a képkockasebességet (a file többi részét nem olvassa), és\n"
            "két sort ír ki: a sebességet 15 értékes jegyig (pl. 23,976023976024), majd azt az FPS\n"
            "értéket, amelyet a szerkesztő \"FPS érték AVI-ból\" gombja a program induló listájából\n"
            "(15, 20, 23,976, 24, 25, 29,976, 30) választana, pl. 23,976. A lista új értéket is kaphat\n"
            "(pl. 12,5 vagy 29,97); a második sor üres, ha a szerkesztő a beállított értéket megtartaná\n"
            "(pl. 50-nél).\n"
            "Nem olvasható AVI, illetve 0 sebesség esetén \"Hiba a file megnyitásakor!\", egyjegyű\n"
            "sebességnél \"Ehhez a file-hoz nem tudok FPS-t rendelni!\" (a kilépési kód mindkettőnél 1).\n",
            AviFps},
};
// clang-format on

}  // namespace

// The span views the namespace-scope array, so it stays valid for the whole run and lists the
// commands in table order, dump first and avi-fps last.
std::span<const Command> AllCommands() { return kCommands; }

// Only the command's optional list is searched. A command that takes neither encoding option, such
// as lint or avi-fps, gets an empty string. Convert and repair get both texts, the --to-encoding
// one first, while dump, check, shift and the others get only the --encoding text.
std::string EncodingOptionsHelp(const Command& command) {
  // A linear search is enough because no optional list in the table holds more than seven names.
  const auto takes = [&command](std::string_view option) {
    return std::find(command.optional.begin(), command.optional.end(), option) != command.optional.end();
  };
  std::string help;
  // Only convert and repair list --to-encoding, and the text describes the exit code 2 and the
  // --lossy replacement those commands apply.
  if (takes("--to-encoding")) {
    help +=
        "--to-encoding NÉV: a KI file kódolása. Ha ez nem tudja tárolni valamelyik karaktert (pl. \"à\"\n"
        "Windows-1250-ben), nem ment semmit, kiírja az első ilyen sort és a karaktereket, és a kilépési\n"
        "kód 2; --lossy esetén a helyükre \"?\" kerül.\n";
  }
  // KnownEncodingNames is spliced into the middle of a sentence, so its text is followed by a
  // comma and the rest of the paragraph.
  if (takes("--encoding")) {
    help +=
        "--encoding NÉV: a file-t ebben a kódolásban olvassa, a felismerés helyett (a név kis- és\n"
        "nagybetűje mindegy): " +
        KnownEncodingNames() +
        ",\n"
        "vagy ezek iconv-neve (pl. windows-1250, latin2, ISO8859-2, UTF8).\n"
        "Felismeréskor a bájtsorrend-jel dönt, aztán az érvényes UTF-8, aztán a magyar ékezetes\n"
        "betűk, aztán az uchardet felismerő (ISO-8859-2: Windows-1250, ISO-8859-1 és -15:\n"
        "Windows-1252), végül a Windows-1250.\n";
  }
  // The empty result lets a caller append this text after a command's own help without checking
  // which options it takes.
  return help;
}

// Returns the first pair with that name, or nullptr when the option was not given. A flag is
// stored with an empty value, so presence must be tested by the pointer being non-null, not by the
// value being non-empty. The pointer aims into options and is only good while options is
// unchanged.
const std::string* Arguments::Option(std::string_view name) const {
  for (const auto& [option, value] : options) {
    if (option == name) return &value;
  }
  return nullptr;
}

// Collects every value of a repeatable option in command-line order. For example, "--point 1=25
// --point 40=1000" gives "1=25" then "40=1000". The views point into the stored strings, so they
// must not outlive the Arguments.
std::vector<std::string_view> Arguments::Values(std::string_view name) const {
  std::vector<std::string_view> values;
  for (const auto& [option, value] : options) {
    if (option == name) values.push_back(value);
  }
  return values;
}

// Accepts only a whole decimal number of at least 1, with nothing before or after it. "12" gives
// 12. "0", an empty text, "+3", "-1", " 5", "12a" and a number too large for size_t all give
// nullopt. from_chars reports overflow as an error and takes no sign or space for an unsigned
// type.
std::optional<std::size_t> ParseRowPlace(std::string_view text) {
  std::size_t row = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), row);
  // The end check rejects trailing characters that from_chars simply stops at, and the zero check
  // enforces the 1-based row place the help texts promise.
  if (error != std::errc() || end != text.data() + text.size() || row == 0) return std::nullopt;
  return row;
}

// Any word starting with "--" counts as an option until a lone "--" is seen, and only the first
// problem is written to err before nullopt is returned. For example, sync with a.srt b.srt --point
// 1=25 --point 90=2000 gives two files and two --point pairs. That is accepted only because
// --point is in sync's repeatable list.
std::optional<Arguments> ParseArguments(const Command& command, const std::vector<std::string>& words,
                                        std::ostream& err) {
  const auto among = [](const std::vector<std::string_view>& names, std::string_view word) {
    return std::find(names.begin(), names.end(), word) != names.end();
  };
  Arguments arguments;
  // A word equal to "--" that comes after the first one is therefore kept as a file name.
  bool optionsEnded = false;  // after "--" every word is a file's name
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Only the first "--" switches the mode, so a file literally named "--" can be given as a
    // second "--".
    if (word == "--" && !optionsEnded) {
      optionsEnded = true;
    } else if (word.starts_with("--") && !optionsEnded) {
      const bool flag = among(command.flags, word);
      // Flags are looked up first so that a flag such as --json never takes the word after it as
      // its value.
      if (!flag && !among(command.required, word) && !among(command.optional, word)) {
        err << "Hibás használat: ismeretlen kapcsoló: " << VisibleText(word) << '\n';
        return std::nullopt;
      }
      // An option that needs a value cannot be the last word. Without this check, words[++i] would
      // read past the end of the vector.
      if (!flag && i + 1 == words.size()) {
        err << "Hibás használat: a(z) " << word << " kapcsoló után érték kell.\n";
        return std::nullopt;
      }
      // The check runs before the pair is added, so the second occurrence of a non-repeatable
      // option, such as a second --by, is the one rejected.
      if (arguments.Option(word) && !among(command.repeatable, word)) {
        err << "Hibás használat: a(z) " << word << " kapcsoló csak egyszer adható meg.\n";
        return std::nullopt;
      }
      // The value is taken as it stands, so "--by -00:00:01,000" moves earlier.
      arguments.options.emplace_back(word, flag ? std::string() : words[++i]);
    } else {
      // A word starting with a single "-", or any word after the ending "--", lands here as a file
      // name, in command-line order.
      arguments.files.push_back(word);
    }
  }
  // The count is checked only after the whole walk, so a bad option is reported before a wrong
  // number of files. The count must match exactly: merge needs three files, dump one.
  if (arguments.files.size() != command.fileCount) {
    err << "Hibás használat: a(z) " << command.name << " parancs " << command.fileCount << " file nevét várja.\n";
    return std::nullopt;
  }
  // Required options are checked in the order the command lists them, and only the first missing
  // one is reported. For example, fps given only --from reports --to.
  for (std::string_view option : command.required) {
    if (!arguments.Option(option)) {
      err << "Hibás használat: hiányzik a(z) " << option << " kapcsoló.\n";
      return std::nullopt;
    }
  }
  return arguments;
}

// The caption, line1 and line2 are written in that order, and empty ones are skipped. For example,
// a caption "Hiba" and a line1 "a\r\nb" give three output lines: "Hiba", "a", "b". A lone CR or a
// lone LF is not split here and reaches VisibleText as part of its piece.
void PrintMessage(std::ostream& err, const Message& message) {
  // The window's texts may hold a CR LF line break, which the terminal gets as LF alone; any other
  // control character is a name's or a text's, and is shown, not obeyed.
  for (const std::string* line : {&message.caption, &message.line1, &message.line2}) {
    if (line->empty()) continue;
    std::string_view rest = *line;
    // The condition both finds and stores the break position. Removing lineBreak + 2 characters
    // drops both the CR and the LF, so the next search starts right after the pair.
    for (std::size_t lineBreak; (lineBreak = rest.find("\r\n")) != std::string_view::npos;) {
      err << VisibleText(rest.substr(0, lineBreak)) << '\n';
      rest.remove_prefix(lineBreak + 2);
    }
    // The text after the last CR LF, or the whole text when there is none, is always followed by a
    // newline. A text ending in CR LF therefore ends with one more line break after whatever
    // VisibleText makes of the empty rest.
    err << VisibleText(rest) << '\n';
  }
}

}  // namespace lumora::cli
