// The translation window's encodings: each side's shown beside its name in both arrangements,
// each side read and written back in its own, a reopen and a save in a chosen one, and the
// question before a save that would lose characters.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "subtitle/text_encoding.h"
#include "tests/support/window_geometry.h"
#include "tests/translation/translation_test_support.h"
#include "translation/translation_window.h"
#include "ui/qt_text.h"

namespace lumora::testing {
namespace {

using Side = TranslationWindow::Side;

// A French original in Windows-1252 beside its Hungarian translation in Windows-1250.
const QString kFrench = "Voilà, très bien… Mañana, señor";
const QString kHungarian = "Árvíztűrő tükörfúrógép";
const QByteArray kHead = "1\r\n00:00:01,000 --> 00:00:02,000\r\n";
const QByteArray kFrench1252 = kHead +
                               "Voil\xe0, tr\xe8s bien\x85 Ma\xf1"
                               "ana, se\xf1or\r\n";
const QByteArray kHungarian1250 = kHead + "\xc1rv\xedzt\xfbr\xf5 t\xfck\xf6rf\xfar\xf3g\xe9p\r\n";

class TranslationEncoding : public TranslationFixture {
 protected:
  void Load(QSize screen = {1024, 768}) {
    WriteBytes(PathOf("e.srt"), kFrench1252);
    WriteBytes(PathOf("f.srt"), kHungarian1250);
    Enter(screen);
    LoadProject("e.srt", "f.srt");
  }
  QString Shown(Side side) { return Control<QLabel>(Window(), side == Side::E ? "LkodolasE" : "LkodolasF")->text(); }
  QString Text(Side side) { return Control<QLineEdit>(Window(), side == Side::E ? "Edit2" : "Edit6")->text(); }
  void ChooseEncoding(const char* menuName, const QString& encoding) { ChooseMenuItem(Window(), menuName, encoding); }
  void Trigger(const char* item) { Control<QAction>(Window(), item)->trigger(); }
};

TEST_F(TranslationEncoding, each_side_is_read_shown_and_saved_back_in_its_own_encoding) {
  Load();
  EXPECT_EQ(Text(Side::E), kFrench);
  EXPECT_EQ(Text(Side::F), kHungarian);
  EXPECT_EQ(Shown(Side::E), "Windows-1252");
  EXPECT_EQ(Shown(Side::F), "Windows-1250");
  // Emptied first: what is compared is what the saves wrote.
  WriteBytes(PathOf("e.srt"), "");
  WriteBytes(PathOf("f.srt"), "");
  Control<QPushButton>(Window(), "Esave")->click();
  Control<QPushButton>(Window(), "Fsave")->click();
  EXPECT_EQ(ReadBytes(PathOf("e.srt")), kFrench1252);
  EXPECT_EQ(ReadBytes(PathOf("f.srt")), kHungarian1250);
  EXPECT_EQ(modal_.Messages().count("Mentés|info|A Feliratot elmentettem|"), 2);

  // An empty translation has no file: nothing is shown and there is nothing to reopen.
  LoadProject("e.srt", "");
  EXPECT_EQ(Shown(Side::E), "Windows-1252");
  EXPECT_EQ(Shown(Side::F), "");
  EXPECT_FALSE(Control<QMenu>(Window(), "UjranyitasKodolassalF")->isEnabled());
  EXPECT_TRUE(Control<QMenu>(Window(), "MentesKodolassalF")->isEnabled());
}

TEST_F(TranslationEncoding, every_encoding_name_fits_beside_the_file_names_in_both_arrangements) {
  for (const QSize screen : {QSize(1024, 768), QSize(800, 600)}) {
    Load(screen);
    for (const TextEncoding encoding : kAllEncodings) {
      const QString name = ToQt(EncodingName(encoding));
      SCOPED_TRACE(name.toStdString());
      ChooseEncoding("UjranyitasKodolassalE", name);
      ChooseEncoding("UjranyitasKodolassalF", name);
      ASSERT_EQ(Shown(Side::E), name);
      ASSERT_EQ(Shown(Side::F), name);
      CheckWindow(Window(), QString::number(screen.width()));
    }
  }
}

TEST_F(TranslationEncoding, a_reopen_in_a_chosen_encoding_asks_first_about_the_side_s_changes) {
  Load();
  Trigger("KivagasE");
  modal_.Press("Bmegszakitas");
  ChooseEncoding("UjranyitasKodolassalE", "Windows-1250");
  EXPECT_EQ(modal_.Messages().last(), "A felirat mentése!|kerdes|Az eredeti felirat módosítva lett!|Elmenti?");
  EXPECT_EQ(Text(Side::E), "");  // "Mégse": the change stays, nothing is read
  EXPECT_EQ(Shown(Side::E), "Windows-1252");

  modal_.Press("Bmegse");  // "Nem": read over the change without saving it
  ChooseEncoding("UjranyitasKodolassalE", "Windows-1250");
  EXPECT_EQ(Text(Side::E), "Voilŕ, trčs bien… Mańana, seńor");
  EXPECT_EQ(Shown(Side::E), "Windows-1250");
  EXPECT_EQ(ReadBytes(PathOf("e.srt")), kFrench1252);
  EXPECT_EQ(Text(Side::F), kHungarian);

  const qsizetype asked = modal_.Messages().size();
  ChooseEncoding("UjranyitasKodolassalE", "Windows-1252");  // unchanged: read without a question
  EXPECT_EQ(Text(Side::E), kFrench);
  EXPECT_EQ(Shown(Side::E), "Windows-1252");
  EXPECT_EQ(modal_.Messages().size(), asked);
  EXPECT_EQ(modal_.PendingSteps(), 0u);
}

TEST_F(TranslationEncoding, a_save_in_a_chosen_encoding_becomes_the_side_s_once_written_and_reads_back_in_it) {
  Load();
  QFile::setPermissions(PathOf("f.srt"), QFile::ReadOwner);
  ChooseEncoding("MentesKodolassalF", "UTF-8");
  EXPECT_TRUE(modal_.Messages().last().startsWith("Írásvédett file!|hiba|"));
  EXPECT_EQ(Shown(Side::F), "Windows-1250");
  EXPECT_EQ(ReadBytes(PathOf("f.srt")), kHungarian1250);

  // The failed save left the side's own encoding as it was.
  QFile::setPermissions(PathOf("f.srt"), QFile::ReadOwner | QFile::WriteOwner);
  WriteBytes(PathOf("f.srt"), "");
  Control<QPushButton>(Window(), "Fsave")->click();
  EXPECT_EQ(ReadBytes(PathOf("f.srt")), kHungarian1250);

  ChooseEncoding("MentesKodolassalF", "UTF-8");
  EXPECT_EQ(ReadBytes(PathOf("f.srt")), kHead + kHungarian.toUtf8() + "\r\n");
  EXPECT_EQ(Shown(Side::F), "UTF-8");
  EXPECT_EQ(Shown(Side::E), "Windows-1252");
  Choose("f.srt");
  Control<QPushButton>(Window(), "BitBtn4")->click();
  EXPECT_EQ(Shown(Side::F), "UTF-8");
  EXPECT_EQ(Text(Side::F), kHungarian);
}

TEST_F(TranslationEncoding, a_save_that_would_lose_characters_asks_and_offers_utf8) {
  struct Case {
    const char* answer;
    std::function<void(Form&)> give;
    QByteArray written;
    const char* shown;
    QString text;  // the side's text after it: what the file holds once written
  };
  const Case cases[] = {
      {"Igen", [](Form& q) { Control<QPushButton>(q, "Bigen")->click(); }, kHead + kFrench.toUtf8() + "\r\n", "UTF-8",
       kFrench},
      {"Nem", [](Form& q) { Control<QPushButton>(q, "Bmegse")->click(); },
       kHead + "Voil?, tr?s bien\x85 Ma?ana, se?or\r\n", "Windows-1250", "Voil?, tr?s bien… Ma?ana, se?or"},
      {"Mégse", [](Form& q) { Control<QPushButton>(q, "Bmegszakitas")->click(); }, kHungarian1250, "Windows-1250",
       kFrench},
      {"Escape", [](Form& q) { QTest::keyClick(&q, Qt::Key_Escape); }, kHungarian1250, "Windows-1250", kFrench},
      {"close box", [](Form& q) { q.close(); }, kHungarian1250, "Windows-1250", kFrench},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Load();
    // The translation takes over the original's text, which Windows-1250 cannot all hold.
    Trigger("MasolasF");
    Trigger("BeillesztesF");
    ASSERT_EQ(Text(Side::F), kFrench);
    modal_.Then("TKiszoveg", c.give);
    Control<QPushButton>(Window(), "Fsave")->click();
    EXPECT_TRUE(modal_.Messages().contains(
        "Kódolás|kerdes|A Windows-1250 kódolás nem tudja tárolni ezeket a karaktereket: à (U+00E0), è (U+00E8), ñ "
        "(U+00F1)|Először az 1. sorban, összesen 1 sorban; mentéskor „?” kerülne a helyükre. Menti inkább UTF-8 "
        "kódolással?"));
    EXPECT_EQ(ReadBytes(PathOf("f.srt")), c.written);
    EXPECT_EQ(Shown(Side::F), c.shown);
    EXPECT_EQ(Text(Side::F), c.text);
    EXPECT_EQ(modal_.PendingSteps(), 0u);
  }
}

}  // namespace
}  // namespace lumora::testing
