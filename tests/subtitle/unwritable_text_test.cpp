// What a table holds that an encoding cannot, found before a save.
#include "subtitle/unwritable_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_tables.h"

namespace lumora {
namespace {

// Windows-1250 lacks à, è and ñ. They are listed in the order they first appear: à, è and ñ all in
// row 2. Row 4's à and row 5's ñ add no new characters but raise the row count to 3. Row 5's ñ
// sits in its start value, so that column is searched as well.
TEST(UnwritableText, names_the_rows_and_each_character_once_in_order) {
  const SubtitleTable table = TableWith({{1, "1", "2", "Árvíztűrő „tükör”"},
                                         {2, "3", "4", "Voilà, très bien… Mañana"},
                                         {3, "5", "6", "ok"},
                                         {4, "7", "8", "à la carte"},
                                         {5, "9{ñ}", "10", ""}});  // a value a SUB line gave
  const std::optional<UnwritableText> found = FindUnwritableText(table, TextEncoding::Windows1250);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->rows.rows, 3u);
  EXPECT_EQ(found->rows.firstRow, 2u);
  EXPECT_EQ(found->characters, (std::vector<char32_t>{U'à', U'è', U'ñ'}));
  EXPECT_EQ(UnwritableTextMessage(*found, TextEncoding::Windows1250),
            (Message{"Kódolás", MessageKind::kerdes,
                     "A Windows-1250 kódolás nem tudja tárolni ezeket a karaktereket: à (U+00E0), è (U+00E8), "
                     "ñ (U+00F1)",
                     "Először a 2. sorban, összesen 3 sorban; mentéskor „?” kerülne a helyükre."}));

  // The same table in the encodings that hold it, and in those that lose other characters.
  EXPECT_FALSE(FindUnwritableText(table, TextEncoding::Utf8));
  EXPECT_FALSE(FindUnwritableText(table, TextEncoding::Utf16LE));
  // ISO-8859-1 holds à, è and ñ but not ű, ő, „, ” or …, so row 1 becomes the first row.
  const std::optional<UnwritableText> latin1 = FindUnwritableText(table, TextEncoding::Iso8859_1);
  ASSERT_TRUE(latin1);
  EXPECT_EQ(latin1->rows.firstRow, 1u);
  EXPECT_EQ(latin1->characters, (std::vector<char32_t>{U'ű', U'ő', U'„', U'”', U'…'}));
}

// The text has twelve Greek letters and a zero-width space, 13 characters in all. The message
// lists the first ten with their code points and counts the other 3.
TEST(UnwritableText, lists_ten_characters_and_counts_the_rest) {
  const SubtitleTable table = TableWith({{1, "1", "2", "ok"}, {2, "3", "4", "αβγδεζηθικλμ\u200B"}});
  const std::optional<UnwritableText> found = FindUnwritableText(table, TextEncoding::Iso8859_2);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->characters.size(), 13u);
  const Message message = UnwritableTextMessage(*found, TextEncoding::Iso8859_2);
  EXPECT_EQ(message.line1,
            "Az ISO-8859-2 kódolás nem tudja tárolni ezeket a karaktereket: α (U+03B1), β (U+03B2), γ (U+03B3), "
            "δ (U+03B4), ε (U+03B5), ζ (U+03B6), η (U+03B7), θ (U+03B8), ι (U+03B9), κ (U+03BA) és még 3");
  EXPECT_EQ(message.line2, "Először a 2. sorban, összesen 1 sorban; mentéskor „?” kerülne a helyükre.");
}

// An empty table gives nullopt, and so do tables whose every character the code page holds; € is
// in both Windows-1250 and Windows-1252.
TEST(UnwritableText, a_table_the_code_page_holds_gives_nothing) {
  EXPECT_FALSE(FindUnwritableText(TableWith({}), TextEncoding::Windows1252));
  EXPECT_FALSE(FindUnwritableText(TableWith({{1, "1", "2", "Árvíztűrő „tükör” – €"}}), TextEncoding::Windows1250));
  EXPECT_FALSE(FindUnwritableText(TableWith({{1, "1", "2", "Voilà, très bien… €"}}), TextEncoding::Windows1252));
}

}  // namespace
}  // namespace lumora
