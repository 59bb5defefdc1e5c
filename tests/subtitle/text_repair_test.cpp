// The repairs of damaged texts: õ û for ő ű in Hungarian tables, and double-encoded UTF-8.
#include "subtitle/text_repair.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "subtitle/undo_history.h"
#include "tests/support/test_tables.h"

namespace lumora {
namespace {

SubtitleTable TableOf(const std::vector<std::string>& texts) {
  std::vector<SubtitleRow> rows;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    rows.push_back({static_cast<std::int32_t>(i + 1), std::to_string(10 * i), std::to_string(10 * i + 5), texts[i]});
  }
  return TableWith(std::move(rows));
}

std::vector<std::string> TextsOf(const SubtitleTable& table) {
  std::vector<std::string> texts;
  for (const TableRow& row : table.Rows()) texts.emplace_back(row.Szoveg);
  return texts;
}

RowTally Tally(std::size_t rows, std::size_t first, std::size_t last) { return {rows, first, last}; }

struct RepairCase {
  const char* name;
  std::vector<std::string> texts;
  std::vector<std::string> repaired;  // the texts after the repair
  RowTally rows;                      // the rows it counts and changes
};

void CheckRepair(const RepairCase& c, RowTally (*count)(const SubtitleTable&), RowTally (*repair)(SubtitleTable&)) {
  SubtitleTable table = TableOf(c.texts);
  EXPECT_EQ(count(table), c.rows) << c.name;
  EXPECT_EQ(repair(table), c.rows) << c.name;
  EXPECT_EQ(TextsOf(table), c.repaired) << c.name;
  EXPECT_EQ(count(table), RowTally{}) << c.name << ": once repaired, nothing is left";
}

TEST(DamagedHungarianLetters, are_repaired_only_in_hungarian_text) {
  const RepairCase cases[] = {
      {"a Hungarian film, a row without another accented letter too",
       {"Õ az.", "Ez az elsõ nap.", "Gyönyörû idõ van ma.", "Szia!"},
       {"Ő az.", "Ez az első nap.", "Gyönyörű idő van ma.", "Szia!"},
       Tally(3, 1, 3)},
      {"capitals", {"ÕRÜLT VAGY? MÛSOR!"}, {"ŐRÜLT VAGY? MŰSOR!"}, Tally(1, 1, 1)},
      {"a Hungarian film quoting a Portuguese phrase: that row stays",
       {"Nem tudom, mit mondott.", "Não põe isso aí!", "Gyönyörû idõ.", "Szép volt, köszönöm.",
        "Mi történt veled tegnap éjjel?", "Elnézést, ön beszél angolul?"},
       {"Nem tudom, mit mondott.", "Não põe isso aí!", "Gyönyörű idő.", "Szép volt, köszönöm.",
        "Mi történt veled tegnap éjjel?", "Elnézést, ön beszél angolul?"},
       Tally(1, 3, 3)},
      {"Portuguese",
       {"Não, ele está em casa.", "Põe isso aí, por favor.", "Vocês são ótimos."},
       {"Não, ele está em casa.", "Põe isso aí, por favor.", "Vocês são ótimos."},
       Tally(0, 0, 0)},
      {"French with é beside its û in one row",
       {"Sûr, c'est évident.", "Voilà, très bien.", "Où est la gare?"},
       {"Sûr, c'est évident.", "Voilà, très bien.", "Où est la gare?"},
       Tally(0, 0, 0)},
      {"no other Hungarian letter: not known to be Hungarian", {"Õ az.", "Hmm."}, {"Õ az.", "Hmm."}, Tally(0, 0, 0)},
  };
  for (const RepairCase& c : cases) CheckRepair(c, CountDamagedHungarianLetters, RepairDamagedHungarianLetters);
}

TEST(DoubleEncodedUtf8, is_turned_back_wherever_it_came_through) {
  struct Case {
    std::string text;
    std::optional<std::string> fixed;
  };
  const Case cases[] = {
      {"Ã¡rvÃ­ztÅ±rÅ‘ tÃ¼kÃ¶rfÃºrÃ³gÃ©p", "árvíztűrő tükörfúrógép"},               // through Windows-1252
      {"â€žÅ\u0090 mÃ¡r elment\u201D â€“ mondtaâ€¦", "„Ő már elment” – mondta…"},  // a real ” stays
      {"â€žÃ\u0081llj!â€\u009D â€“ mondtaâ€¦", "„Állj!” – mondta…"},               // Windows-1252's undefined bytes
      {"Å\u0091 Ã\u0081", "ő Á"},                                                  // through Latin-1
      {"Ăˇrvâ€žĹ‘", "árv„ő"},                                                      // through Windows-1250
      {"Ã\u0083Â¡", "á"},                                                          // doubled twice
      {"ÃœnnepÃ©ly", "Ünnepély"},
      {"Árvíztűrő tükörfúrógép", std::nullopt},  // Hungarian text as it should be
      {"JÓ… Ã", std::nullopt},                   // "Ó…" would stand for Cyrillic, "Ã" ends the text
      {"plain", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(UndoDoubleEncoding(c.text), c.fixed) << c.text;
}

TEST(DoubleEncodedUtf8, rows_are_counted_and_repaired) {
  CheckRepair({"a table with two damaged rows",
               {"jÃ³ Ã©jt", "rendben", "Å‘ itt van"},
               {"jó éjt", "rendben", "ő itt van"},
               Tally(2, 1, 3)},
              CountDoubleEncodedRows, RepairDoubleEncodedRows);
}

// Correct texts stay byte for byte, each language as a table of its own, beside damaged
// Hungarian ones that are still mended: a capital before closing punctuation is no double
// encoding, and an õ or û is no damaged ő or ű outside Hungarian text or in a foreign name.
TEST(TextRepairs, leave_correct_text_in_any_language_and_mend_damaged_hungarian) {
  struct Case {
    const char* language;
    std::vector<std::string> texts;
    std::vector<std::string> repaired;  // empty: the texts stay as they are
  };
  const Case cases[] = {
      {"German", {"Ä… ich weiß nicht.", "„Komm her, Ä“", "Über die Brücke, schön!"}, {}},
      {"Swedish", {"Å… vad säger du?", "PÅ–SLAG", "Är du säker? Ja, så är det."}, {}},
      {"Finnish", {"MITÄ… HYVÄ–PAHA", "Hyvää yötä, äiti.", "KYLLÄ” hän sanoi."}, {}},
      {"Romanian", {"DRAGĂ…", "ÎNCĂ O DATĂ, PĂŞI MICI!", "Mulţumesc, dragă."}, {}},
      {"Portuguese", {"Não põe isso aí!", "Camões escreveu Os Lusíadas.", "IRMÃ… espera, São João!"}, {}},
      {"Estonian", {"Tõesti, öö on külm.", "Ära tee seda, sõber.", "Ütle, kus õde on?"}, {}},
      {"French", {"Sûr, c'est évident.", "Voilà, très bien… À bientôt!", "Où est la flûte?"}, {}},
      {"Hungarian", {"Árvíztűrő tükörfúrógép.", "ŐRÜLT VAGY? – kérdezte.", "Ezt Camões írta, nem Pessoa."}, {}},
      {"damaged Hungarian",
       {"Ez az elsõ nap, Camões szerint.", "Gyönyörû idõ van ma.", "Mit mondott Ö?"},
       {"Ez az első nap, Camões szerint.", "Gyönyörű idő van ma.", "Mit mondott Ö?"}},
      {"double-encoded Hungarian",
       {"jÃ³ Ã©jt, Ã–csi", "Å‘ itt van â€“ mondta", "ÃœnnepÃ©ly"},
       {"jó éjt, Öcsi", "ő itt van – mondta", "Ünnepély"}},
  };
  for (const Case& c : cases) {
    SubtitleTable table = TableOf(c.texts);
    RepairDoubleEncodedRows(table);
    RepairDamagedHungarianLetters(table);
    EXPECT_EQ(TextsOf(table), c.repaired.empty() ? c.texts : c.repaired) << c.language;
    if (c.repaired.empty()) {
      const SubtitleTable untouched = TableOf(c.texts);
      EXPECT_EQ(CountDoubleEncodedRows(untouched), RowTally{}) << c.language;
      EXPECT_EQ(CountDamagedHungarianLetters(untouched), RowTally{}) << c.language;
    }
  }
}

// Each repair is one pass through the table's setters: the history takes it back in one step.
TEST(TextRepairs, are_one_undo_step) {
  SubtitleTable table = TableOf({"Ez az elsõ nap.", "jÃ³ Ã©jt", "Gyönyörû idõ, köszönöm."});
  UndoHistory history;
  table.SetJournal(&history);
  history.Clear();
  int resets = 0;
  struct Resets : TableObserver {
    explicit Resets(int& n) : count(n) {}
    void TableReset() override { ++count; }
    int& count;
  } observer(resets);
  table.AddObserver(&observer);

  // The double encoding first: its "Ã" would count as a letter Hungarian lacks.
  RepairDoubleEncodedRows(table);
  history.EndStep();
  RepairDamagedHungarianLetters(table);
  history.EndStep();
  EXPECT_EQ(TextsOf(table), (std::vector<std::string>{"Ez az első nap.", "jó éjt", "Gyönyörű idő, köszönöm."}));
  EXPECT_EQ(resets, 2);  // one bulk change each
  EXPECT_EQ(history.UndoSteps(), 2u);
  history.Undo(table);
  EXPECT_EQ(TextsOf(table), (std::vector<std::string>{"Ez az elsõ nap.", "jó éjt", "Gyönyörû idõ, köszönöm."}));
  history.Undo(table);
  EXPECT_EQ(TextsOf(table), (std::vector<std::string>{"Ez az elsõ nap.", "jÃ³ Ã©jt", "Gyönyörû idõ, köszönöm."}));
  table.RemoveObserver(&observer);
}

}  // namespace
}  // namespace lumora
