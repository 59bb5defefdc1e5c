// The editor's encodings: the one shown, a reopen and a save in a chosen one, the question before a
// save that would lose characters, and the repair of damaged letters with its undo.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>

#include "editor/editor_window.h"
#include "tests/editor/editor_test_support.h"

namespace lumora::testing {
namespace {

using EditorEncoding = EditorFixture;

QString Encoding(EditorWindow& editor) { return Control<QLabel>(editor, "Lkodolas")->text(); }
QString Text(EditorWindow& editor) { return Control<QTextEdit>(editor, "szoveg")->toPlainText(); }

// "Voilà très bien" in Windows-1252: too short for the detector to tell it from Windows-1250.
const QByteArray kFrench1252 = "1\r\n00:00:01,000 --> 00:00:02,000\r\nVoil\xe0 tr\xe8s bien\r\n\r\n";

TEST_F(EditorEncoding, a_load_and_save_keeps_long_texts_byte_for_byte) {
  QByteArray accents;
  for (int i = 0; i < 120; ++i) accents += "\xfb";  // "ű" in Windows-1250
  const QByteArray file = "1\r\n00:00:01,000 --> 00:00:02,000\r\n" + QByteArray(200, 'x') + "\r\n<i>" + accents +
                          "</i>\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\n" + accents + accents + "\r\n\r\n";
  EditorWindow& editor = Open(file);
  EXPECT_EQ(Text(editor).size(), 200 + 1 + 3 + 120 + 4);
  WriteBytes(PathOf("film.srt"), "");
  ChooseMenuItem(editor, "MentesKodolassal", "Windows-1250");
  EXPECT_EQ(ReadBytes(PathOf("film.srt")), file);
}

TEST_F(EditorEncoding, a_reopen_in_a_chosen_encoding_asks_first_about_unsaved_work) {
  EditorWindow& editor = Open(kFrench1252);
  ChooseMenuItem(editor, "UjranyitasKodolassal", "Windows-1252");
  EXPECT_EQ(Text(editor), "Voilà très bien");
  EXPECT_EQ(Encoding(editor), "Windows-1252");
  EXPECT_FALSE(Control<QAction>(editor, "Mentes1")->isEnabled());

  QTest::keyClicks(Control<QTextEdit>(editor, "szoveg"), "!");
  modal_.Press("Bmegszakitas");
  ChooseMenuItem(editor, "UjranyitasKodolassal", "Windows-1250");
  EXPECT_EQ(modal_.Messages().last(), "Újranyitás|kerdes|A felirat módosítva lett!|Elmenti?");
  EXPECT_EQ(Encoding(editor), "Windows-1252");  // "Mégse": the work stays, nothing read
  EXPECT_TRUE(Control<QAction>(editor, "Mentes1")->isEnabled());
}

TEST_F(EditorEncoding, a_save_in_a_chosen_encoding_writes_it_and_shows_it) {
  EditorWindow& editor = Open(kFrench1252);
  ChooseMenuItem(editor, "UjranyitasKodolassal", "Windows-1252");
  modal_.Press("Bok");
  ChooseMenuItem(editor, "MentesKodolassal", "UTF-8");
  EXPECT_EQ(ReadBytes(PathOf("film.srt")), QByteArray("1\r\n00:00:01,000 --> 00:00:02,000\r\nVoilà très bien\r\n\r\n"));
  EXPECT_EQ(Encoding(editor), "UTF-8");
}

TEST_F(EditorEncoding, a_save_that_would_lose_characters_asks_and_offers_utf8) {
  const QByteArray utf8 = "1\r\n00:00:01,000 --> 00:00:02,000\r\nÁrvíz à la carte\r\n\r\n";
  struct Case {
    const char* press;
    QByteArray written;  // empty: the file stays as it was
    const char* shown;
  };
  for (const Case& c :
       {Case{"Bigen", utf8, "UTF-8"},  // saved in UTF-8 instead
        Case{"Bmegse", "1\r\n00:00:01,000 --> 00:00:02,000\r\n\xc1rv\xedz ? la carte\r\n\r\n", "Windows-1250"},
        Case{"Bmegszakitas", utf8, "UTF-8"}}) {
    SCOPED_TRACE(c.press);
    EditorWindow& editor = Open(utf8);
    modal_.Press(c.press);
    modal_.Press("Bok");
    ChooseMenuItem(editor, "MentesKodolassal", "Windows-1250");
    EXPECT_TRUE(modal_.Messages()
                    .at(modal_.Messages().size() - (QString(c.press) == "Bmegszakitas" ? 1 : 2))
                    .startsWith("Kódolás|kerdes|A Windows-1250 kódolás nem tudja tárolni ezeket a karaktereket: à"));
    EXPECT_EQ(ReadBytes(PathOf("film.srt")), c.written);
    EXPECT_EQ(Encoding(editor), c.shown);
  }
}

// After "Nem" the file holds "?" where the encoding has no byte: the table then holds it too, so
// that nothing on the screen is missing from the disk, and one undo brings the letter back.
TEST_F(EditorEncoding, a_save_with_question_marks_leaves_the_table_as_the_file_is) {
  EditorWindow& editor = Open(kFrench1252);
  ChooseMenuItem(editor, "UjranyitasKodolassal", "Windows-1252");
  QTextEdit* text = Control<QTextEdit>(editor, "szoveg");
  text->selectAll();
  text->insertPlainText("Kőbánya");    // as pasted: Qt Test types only ASCII
  QTest::keyClick(text, Qt::Key_End);  // the key's release stores the text
  ASSERT_EQ(editor.Table().At(0).Szoveg, "Kőbánya");
  modal_.Press("Bmegse");  // "Nem": Windows-1252, with "?" in place of ő
  Control<QAction>(editor, "Mentes1")->trigger();
  EXPECT_EQ(ReadBytes(PathOf("film.srt")), QByteArray("1\r\n00:00:01,000 --> 00:00:02,000\r\nK?b\xe1nya\r\n\r\n"));
  EXPECT_EQ(editor.Table().At(0).Szoveg, "K?bánya");
  EXPECT_EQ(Text(editor), "K?bánya");
  EXPECT_EQ(Encoding(editor), "Windows-1252");
  EXPECT_FALSE(Control<QAction>(editor, "Mentes1")->isEnabled());

  Control<QAction>(editor, "Visszavonas")->trigger();
  EXPECT_EQ(editor.Table().At(0).Szoveg, "Kőbánya");
  EXPECT_TRUE(Control<QAction>(editor, "Mentes1")->isEnabled());
}

// A file whose mark says UTF-8 but whose bytes are Windows-1250 is read as Windows-1250, says so
// beside its encoding, and is saved back without a replacement character.
TEST_F(EditorEncoding, bytes_that_break_their_mark_are_read_in_their_code_page) {
  const QByteArray marked =
      "\xEF\xBB\xBF"
      "1\r\n00:00:01,000 --> 00:00:02,000\r\n\xc1rv\xedzt\xfbr\xf5\r\n\r\n";
  EditorWindow& editor = Open(marked);
  EXPECT_EQ(Text(editor), "Árvíztűrő");
  EXPECT_EQ(Encoding(editor), "Windows-1250");
  EXPECT_EQ(Control<QLabel>(editor, "Lkodolas")->toolTip(),
            "Kódolás alapja: a bájtsorrend-jel (BOM) szerint UTF-8, de a bájtok nem azok; magyar ékezetes betűk");
  QTest::keyClicks(Control<QTextEdit>(editor, "szoveg"), "!");
  Control<QAction>(editor, "Mentes1")->trigger();
  const QByteArray written = ReadBytes(PathOf("film.srt"));
  EXPECT_TRUE(written.contains("\xc1rv\xedzt\xfbr\xf5")) << written.toStdString();
  EXPECT_FALSE(written.contains("\xEF\xBF\xBD")) << written.toStdString();
}

// Reopened as UTF-8, the same bytes become U+FFFD: a save asks before it writes them.
TEST_F(EditorEncoding, a_save_asks_before_it_writes_what_a_read_replaced) {
  const QByteArray bytes = "1\r\n00:00:01,000 --> 00:00:02,000\r\nJ\xf3 \xe9jt\r\n\r\n";
  for (const char* press : {"Bmegszakitas", "Bigen"}) {
    SCOPED_TRACE(press);
    EditorWindow& editor = Open(bytes);
    ChooseMenuItem(editor, "UjranyitasKodolassal", "UTF-8");
    ASSERT_EQ(editor.Table().At(0).Szoveg, "J\uFFFD \uFFFDjt");
    QTest::keyClicks(Control<QTextEdit>(editor, "szoveg"), "!");
    modal_.Press(press);
    Control<QAction>(editor, "Mentes1")->trigger();
    EXPECT_EQ(modal_.Messages().last(),
              "Mentés|kerdes|A file olvasásakor olvashatatlan bájtok helyére „\uFFFD” (U+FFFD) került: először az 1. "
              "sorban, összesen 1 sorban.|Mentéskor a „\uFFFD” kerülne a file-ba az eredeti bájtok helyett. Elmenti "
              "így?");
    const bool saved = QString(press) == "Bigen";
    const QByteArray typed = "1\r\n00:00:01,000 --> 00:00:02,000\r\n" +
                             QByteArray::fromStdString(std::string(editor.Table().At(0).Szoveg)) + "\r\n\r\n";
    EXPECT_EQ(ReadBytes(PathOf("film.srt")), saved ? typed : bytes);
    EXPECT_EQ(Control<QAction>(editor, "Mentes1")->isEnabled(), !saved);
  }
}

TEST_F(EditorEncoding, damaged_letters_are_repaired_in_one_step_that_undo_takes_back) {
  EditorWindow& editor = Open("1\r\n00:00:01,000 --> 00:00:02,000\r\nA hõsök szép tükröt nézett.\r\n\r\n");
  QAction* repair = Control<QAction>(editor, "EkezetekJavitasa");
  ASSERT_TRUE(repair->isEnabled());
  modal_.Press("Bigen");
  repair->trigger();
  EXPECT_EQ(modal_.Messages().last(),
            "Ékezetek javítása|kerdes|1 sorban sérült ékezet: õ, û az ő, ű helyén.|Kijavítja?");
  EXPECT_EQ(Text(editor), "A hősök szép tükröt nézett.");
  EXPECT_TRUE(Control<QAction>(editor, "Mentes1")->isEnabled());
  EXPECT_FALSE(repair->isEnabled());
  EXPECT_FALSE(Control<QFrame>(editor, "JavitasSav")->isVisible());
  Control<QAction>(editor, "Visszavonas")->trigger();
  EXPECT_EQ(Text(editor), "A hõsök szép tükröt nézett.");
  EXPECT_FALSE(Control<QAction>(editor, "Mentes1")->isEnabled());
  // Undone, the repair is offered again, by the menu and the bar; redone, by neither.
  EXPECT_TRUE(repair->isEnabled());
  EXPECT_TRUE(Control<QFrame>(editor, "JavitasSav")->isVisible());
  Control<QAction>(editor, "Ujra")->trigger();
  EXPECT_EQ(Text(editor), "A hősök szép tükröt nézett.");
  EXPECT_FALSE(repair->isEnabled());
  EXPECT_FALSE(Control<QFrame>(editor, "JavitasSav")->isVisible());
}

TEST_F(EditorEncoding, the_bar_above_the_grid_offers_the_repair_after_a_read) {
  EditorWindow& editor = Open(
      "1\r\n00:00:01,000 --> 00:00:02,000\r\nA hõsök szép tükröt nézett.\r\n\r\n"
      "2\r\n00:00:03,000 --> 00:00:04,000\r\nÜdvözlet, barátom.\r\n\r\n"
      "3\r\n00:00:05,000 --> 00:00:06,000\r\nMûsor és fõzés.\r\n\r\n");
  auto* bar = Control<QFrame>(editor, "JavitasSav");
  auto* grid = Control<QTableView>(editor, "racs");
  ASSERT_TRUE(bar->isVisibleTo(&editor));
  EXPECT_EQ(Control<QLabel>(editor, "JavitasSzoveg")->text(), "2 sorban sérült ékezet: õ, û az ő, ű helyén.");
  // The bar stands where the grid's top was; the grid keeps the rest of its place.
  EXPECT_EQ(bar->geometry().bottom() + 1, grid->geometry().top());
  EXPECT_EQ(bar->width(), grid->width());
  const int gridBottom = grid->geometry().bottom();

  Control<QPushButton>(editor, "BJavitas")->click();
  EXPECT_TRUE(modal_.Messages().isEmpty());  // the bar was the question
  EXPECT_EQ(editor.Table().At(2).Szoveg, "Műsor és főzés.");
  EXPECT_FALSE(bar->isVisibleTo(&editor));
  EXPECT_EQ(grid->geometry().top(), bar->geometry().top());
  EXPECT_EQ(grid->geometry().bottom(), gridBottom);
  Control<QAction>(editor, "Visszavonas")->trigger();
  EXPECT_EQ(editor.Table().At(2).Szoveg, "Mûsor és fõzés.");
  EXPECT_EQ(editor.Table().At(0).Szoveg, "A hõsök szép tükröt nézett.");
}

TEST_F(EditorEncoding, the_repair_bar_can_be_closed_and_a_french_text_gets_none) {
  EditorWindow& damaged = Open("1\r\n00:00:01,000 --> 00:00:02,000\r\nA hõsök szép tükröt nézett.\r\n\r\n");
  Control<QPushButton>(damaged, "BJavitasBezar")->click();
  EXPECT_FALSE(Control<QFrame>(damaged, "JavitasSav")->isVisibleTo(&damaged));
  EXPECT_EQ(damaged.Table().At(0).Szoveg, "A hõsök szép tükröt nézett.");
  EXPECT_TRUE(Control<QAction>(damaged, "EkezetekJavitasa")->isEnabled());  // still in the menu

  EditorWindow& editor = Open("1\r\n00:00:01,000 --> 00:00:02,000\r\nCamões à la plage\r\n\r\n");
  EXPECT_FALSE(Control<QAction>(editor, "EkezetekJavitasa")->isEnabled());
  EXPECT_FALSE(Control<QFrame>(editor, "JavitasSav")->isVisibleTo(&editor));
}

}  // namespace
}  // namespace lumora::testing
