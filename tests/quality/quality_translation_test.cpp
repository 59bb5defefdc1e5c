// The translation window's quality check: each side's "Hibák" button, list and marks, on its own.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "quality/quality_window.h"
#include "quality/severity_colours.h"
#include "tests/translation/translation_test_support.h"

namespace lumora::testing {
namespace {

using Side = TranslationWindow::Side;

// The original: entry 1 overlaps entry 2. The translation: entry 1 is short, entry 2 is fast and
// its line too long. A side holds an entry's lines and the blank line after it as rows of its own.
const QByteArray kOriginal =
    "1\r\n00:00:01,000 --> 00:00:03,000\r\nAz első sor.\r\n\r\n"
    "2\r\n00:00:02,500 --> 00:00:05,000\r\nA második sor.\r\n\r\n";
const QByteArray kTranslation =
    "1\r\n00:00:01,000 --> 00:00:01,500\r\nFirst.\r\n\r\n"
    "2\r\n00:00:02,500 --> 00:00:05,000\r\nThe second row is far too long for a single line.\r\n\r\n";

class TranslationQuality : public TranslationFixture {
 protected:
  void Load(const QByteArray& original, const QByteArray& translated, const QString& extension = ".srt") {
    WriteBytes(PathOf("e" + extension), original);
    WriteBytes(PathOf("f" + extension), translated);
    Enter();
    LoadProject("e" + extension, "f" + extension);
  }
  QualityWindow& List(Side side) { return side == Side::E ? *Windows().originalQuality : *Windows().translatedQuality; }
  QPushButton* Button(Side side) { return Control<QPushButton>(Window(), side == Side::E ? "BEhiba" : "BFhiba"); }
  QTableView* Lines(Side side) { return Control<QTableView>(List(side), "HibaLista"); }
  QStringList Shown(Side side) {
    QStringList lines;
    const QAbstractItemModel* model = Lines(side)->model();
    for (int line = 0; line < model->rowCount(); ++line) {
      lines << QStringList{model->index(line, 0).data().toString(), model->index(line, 1).data().toString(),
                           model->index(line, 2).data().toString()}
                   .join('|');
    }
    return lines;
  }
  QVariant Mark(Side side, int row) { return Grid(side)->model()->index(row, 2).data(Qt::BackgroundRole); }
};

TEST_F(TranslationQuality, each_side_lists_marks_and_fixes_its_own_findings) {
  Load(kOriginal, kTranslation);
  ASSERT_TRUE(Button(Side::E)->isEnabled());
  Button(Side::E)->click();
  ASSERT_TRUE(List(Side::E).isVisible());
  EXPECT_FALSE(List(Side::F).isVisible());
  const QStringList original = {"1|átfedés|a következő sor 0,500 mp-cel a vége előtt kezdődik"};
  EXPECT_EQ(Shown(Side::E), original);
  EXPECT_EQ(Mark(Side::E, 0).value<QColor>(), SeverityColour(QualitySeverity::Error));
  EXPECT_FALSE(Mark(Side::F, 0).isValid());  // the other side is not checked
  // No room beside the window on this screen: the list stands over the other side's grid.
  const QRect grid(Grid(Side::E)->mapToGlobal(QPoint(0, 0)), Grid(Side::E)->size());
  EXPECT_FALSE(List(Side::E).frameGeometry().intersects(grid));

  Button(Side::F)->click();
  EXPECT_EQ(Shown(Side::F),
            (QStringList{"1|rövid időtartam|0,500 < 1,000 mp", "3|olvasási sebesség|19,6 > 17 karakter/mp",
                         "3|sorhossz|49 > 37 karakter (1. szövegsor)"}));
  EXPECT_EQ(Mark(Side::F, 2).value<QColor>(), SeverityColour(QualitySeverity::Warning));
  EXPECT_FALSE(Mark(Side::F, 1).isValid());  // the blank line between the entries
  EXPECT_EQ(Shown(Side::E), original);

  // A jump on one side: the other side follows it to the same row number.
  DoubleClickGridRow(Lines(Side::F), 1);
  EXPECT_EQ(Window().Table(Side::F).RecNo(), 3u);
  EXPECT_EQ(Window().Table(Side::E).RecNo(), 3u);
  // "Hibák" pressed again by key brings the shown list back, for the next finding.
  QApplication::setActiveWindow(&Window());
  Button(Side::F)->setFocus();
  QTest::keyClick(Button(Side::F), Qt::Key_Space);
  EXPECT_TRUE(List(Side::F).isVisible());
  EXPECT_TRUE(Button(Side::F)->isChecked());

  // An edit of the translation's text: its list follows, the original's does not move.
  QApplication::setActiveWindow(&Window());
  QLineEdit* text = Control<QLineEdit>(Window(), "Edit6");
  text->setFocus();
  text->setText("Short enough.");
  QTest::keyClick(text, Qt::Key_Return);
  EXPECT_EQ(Shown(Side::F), QStringList{"1|rövid időtartam|0,500 < 1,000 mp"});

  // The original's fix is one step of the original's history.
  modal_.Then("TJavitas", [](Form& form) { Control<QPushButton>(form, "Bigen")->click(); });
  Control<QPushButton>(List(Side::E), "Batfedes")->click();
  EXPECT_EQ(Window().Table(Side::E).At(0).Befejezes, "00:00:02,420");
  EXPECT_TRUE(Shown(Side::E).isEmpty());
  EXPECT_EQ(Control<QLabel>(List(Side::E), "Hibaszam")->text(), "Nincs hiba.");
  QApplication::setActiveWindow(&Window());
  Grid(Side::E)->setFocus();
  QTest::keyClick(Grid(Side::E), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Window().Table(Side::E).At(0).Befejezes, "00:00:03,000");
  EXPECT_EQ(Shown(Side::E), original);
  EXPECT_EQ(Window().Table(Side::F).At(2).Szoveg, "Short enough.");

  // Leaving the window ends both checks.
  modal_.Press("Bmegse");  // the changed translation is not saved
  Control<QPushButton>(Window(), "Bfvissza")->click();
  EXPECT_FALSE(List(Side::E).isVisible());
  EXPECT_FALSE(List(Side::F).isVisible());
  EXPECT_FALSE(Button(Side::E)->isChecked());
}

TEST_F(TranslationQuality, a_frame_side_without_a_frame_rate_says_what_goes_unjudged) {
  Load("{10}{12}Egy\r\n{11}{40}Kettő\r\n", "{10}{12}One\r\n{13}{40}Two\r\n", ".sub");
  Button(Side::E)->click();
  EXPECT_EQ(Shown(Side::E), QStringList{"1|átfedés|a következő sor 1 képkockával a vége előtt kezdődik"});
  EXPECT_EQ(Control<QLabel>(List(Side::E), "Hibaszam")->text(),
            "1 hiba. Képkockasebesség nélkül az időtartamot és az olvasási sebességet nem vizsgálja.");
  // Closing the list lets the button up.
  Control<QPushButton>(List(Side::E), "Bbezaras")->click();
  EXPECT_FALSE(Button(Side::E)->isChecked());
  EXPECT_FALSE(Mark(Side::E, 0).isValid());
}

}  // namespace
}  // namespace lumora::testing
