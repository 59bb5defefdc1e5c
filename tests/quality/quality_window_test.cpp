// The editor's quality check as its user meets it: "Minőség", the "Hibák" list beside the editor,
// the grid's marks, the jumps, the list following edits, the two fixes with their undo, the
// settings, and the same findings as lumora-cli's.
#include <sys/wait.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListView>
#include <QSettings>
#include <QTableView>
#include <QTextEdit>

#include <cstdlib>
#include <string>

#include "quality/quality_window.h"
#include "quality/severity_colours.h"
#include "tests/editor/editor_test_support.h"

namespace lumora::testing {
namespace {

// Four rows: a short one, one that the next overlaps, a fast and long one, and a good one.
const QByteArray kFindings =
    "1\r\n00:00:00,500 --> 00:00:01,100\r\nRövid.\r\n\r\n"
    "2\r\n00:00:02,000 --> 00:00:04,000\r\nEz a sor rendben van.\r\n\r\n"
    "3\r\n00:00:03,800 --> 00:00:05,000\r\nEz egy nagyon hosszú sor, amelyet senki sem olvas el.\r\n\r\n"
    "4\r\n00:00:06,000 --> 00:00:08,000\r\nJó sor.\r\n\r\n";

const QStringList kFindingLines = {
    "1|rövid időtartam|0,600 < 1,000 mp",
    "2|átfedés|a következő sor 0,200 mp-cel a vége előtt kezdődik",
    "3|olvasási sebesség|44,2 > 17 karakter/mp",
    "3|sorhossz|53 > 37 karakter (1. szövegsor)",
};

class QualityWindowTest : public EditorFixture {
 protected:
  QualityWindow& List() { return *Windows().editorQuality; }
  QTableView* Lines() { return Control<QTableView>(List(), "HibaLista"); }

  EditorWindow& OpenChecked(const QByteArray& bytes, const QString& name = "film.srt", QSize screen = {1024, 768}) {
    EditorWindow& editor = Open(bytes, name, screen);
    Control<QCheckBox>(editor, "CbMinoseg")->click();
    return editor;
  }

  // The list as the user reads it: "row|rule|details" a line.
  QStringList Shown() {
    QStringList lines;
    const QAbstractItemModel* model = Lines()->model();
    for (int line = 0; line < model->rowCount(); ++line) {
      QStringList cells;
      for (int column = 0; column < model->columnCount(); ++column)
        cells << model->index(line, column).data().toString();
      lines << cells.join('|');
    }
    return lines;
  }

  // Script for the list of what a fix changes: its lines are kept, then the button is pressed.
  void AnswerFix(const char* button, QStringList* lines = nullptr) {
    modal_.Then("TJavitas", [button, lines](Form& form) {
      if (lines) {
        const QAbstractItemModel* model = Control<QListView>(form, "Valtozasok")->model();
        for (int row = 0; row < model->rowCount(); ++row) *lines << model->index(row, 0).data().toString();
      }
      Control<QPushButton>(form, button)->click();
    });
  }

  static void TypeEnd(EditorWindow& editor, const QString& end) {
    Control<QLineEdit>(editor, "befejezes")->selectAll();
    QTest::keyClicks(Control<QLineEdit>(editor, "befejezes"), end);
    Control<QPushButton>(editor, "Bertek")->click();
  }
};

TEST_F(QualityWindowTest, lists_and_marks_the_findings_and_takes_the_editor_to_their_rows) {
  EditorWindow& editor = OpenChecked(kFindings);
  ASSERT_TRUE(List().isVisible());
  EXPECT_EQ(Shown(), kFindingLines);
  EXPECT_EQ(Control<QLabel>(List(), "Hibaszam")->text(), "1 hiba, 3 figyelmeztetés.");

  // A mark per row in the colour of its worst finding, in the row and in its header.
  QAbstractItemModel* grid = Control<QTableView>(editor, "racs")->model();
  const auto mark = [grid](int row) { return grid->index(row, 3).data(Qt::BackgroundRole); };
  const auto header = [grid](int row) { return grid->headerData(row, Qt::Vertical, Qt::BackgroundRole); };
  EXPECT_EQ(mark(0).value<QColor>(), SeverityColour(QualitySeverity::Warning));
  EXPECT_EQ(mark(1).value<QColor>(), SeverityColour(QualitySeverity::Error));
  EXPECT_EQ(header(2).value<QColor>(), SeverityColour(QualitySeverity::Warning));
  EXPECT_FALSE(mark(3).isValid());
  EXPECT_FALSE(header(3).isValid());
  // The colourings keep their colours; the header still shows the finding.
  Control<QCheckBox>(editor, "Cbtobb")->setChecked(true);
  EXPECT_EQ(mark(2).value<QColor>(), QColor(Qt::red));
  EXPECT_EQ(header(2).value<QColor>(), SeverityColour(QualitySeverity::Warning));

  DoubleClickGridRow(Lines(), 2);
  EXPECT_EQ(editor.Table().RecNo(), 3u);
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "00:00:03,800");
  EXPECT_EQ(Control<QLabel>(editor, "sorminoseg")->text(), "44,2 karakter/mp · sorok hossza: 53 karakter");
  Lines()->setCurrentIndex(Lines()->model()->index(1, 0));
  // A detail too long for its column is shown whole below the list, for the line the user is on.
  EXPECT_EQ(Control<QLabel>(List(), "Hibaleiras")->text(),
            "2. sor · átfedés: a következő sor 0,200 mp-cel a vége előtt kezdődik");
  QTest::keyClick(Lines(), Qt::Key_Return);
  EXPECT_EQ(editor.Table().RecNo(), 2u);
  EXPECT_EQ(Control<QLineEdit>(editor, "befejezes")->text(), "00:00:04,000");

  // From the editor the keyboard gets back to the list: "Minőség" pressed again by key brings the
  // shown list forward instead of closing it.
  QCheckBox* check = Control<QCheckBox>(editor, "CbMinoseg");
  QApplication::setActiveWindow(&editor);
  check->setFocus();
  QTest::keyClick(check, Qt::Key_Space);
  EXPECT_TRUE(List().isVisible());
  EXPECT_TRUE(check->isChecked());

  // Off by the mouse: the list closes and the marks go. Closing the list turns the check off too.
  QTest::mouseClick(check, Qt::LeftButton);
  EXPECT_FALSE(List().isVisible());
  EXPECT_FALSE(header(0).isValid());
  Control<QCheckBox>(editor, "CbMinoseg")->click();
  ASSERT_TRUE(List().isVisible());
  QTest::keyClick(Lines(), Qt::Key_Escape);
  EXPECT_FALSE(List().isVisible());
  EXPECT_FALSE(Control<QCheckBox>(editor, "CbMinoseg")->isChecked());
  EXPECT_FALSE(mark(0).isValid());
}

TEST_F(QualityWindowTest, the_list_follows_each_edit_and_keeps_its_place) {
  EditorWindow& editor = OpenChecked(kFindings);
  QTableView* grid = Control<QTableView>(editor, "racs");
  Lines()->setCurrentIndex(Lines()->model()->index(3, 0));

  // Row 1 lasts long enough now: its line goes, the line the user stands on moves up with its finding.
  ClickGridRow(grid, 0);
  TypeEnd(editor, "00:00:01,900");
  EXPECT_EQ(Shown(), kFindingLines.mid(1));
  EXPECT_EQ(Lines()->currentIndex().row(), 2);
  EXPECT_EQ(Control<QLabel>(List(), "Hibaleiras")->text(), "3. sor · sorhossz: 53 > 37 karakter (1. szövegsor)");
  EXPECT_EQ(Control<QLabel>(List(), "Hibaszam")->text(), "1 hiba, 2 figyelmeztetés.");

  // Typed text is checked at each key.
  ClickGridRow(grid, 3);
  QTextEdit* text = Control<QTextEdit>(editor, "szoveg");
  text->setFocus();
  text->moveCursor(QTextCursor::End);
  TypeText(text, "  Igen.");
  EXPECT_EQ(Shown().last(), "4|dupla szóköz|a 8. karakternél");
  EXPECT_EQ(grid->model()->index(3, 3).data(Qt::BackgroundRole).value<QColor>(),
            SeverityColour(QualitySeverity::Notice));

  // A row removed: its findings go, its neighbour's overlap goes, the later row is named anew.
  ClickGridRow(grid, 2);
  Control<QPushButton>(editor, "Btorles")->click();
  EXPECT_EQ(Shown(), QStringList{"3|dupla szóköz|a 8. karakternél"});
  // Its undo brings them back.
  Control<QAction>(editor, "Visszavonas")->trigger();
  EXPECT_EQ(Shown(),
            (QStringList{kFindingLines[1], kFindingLines[2], kFindingLines[3], "4|dupla szóköz|a 8. karakternél"}));
}

TEST_F(QualityWindowTest, each_fix_lists_its_changes_first_and_is_one_undo_step) {
  EditorWindow& editor = OpenChecked(kFindings);
  QAction* undo = Control<QAction>(editor, "Visszavonas");
  QPushButton* overlaps = Control<QPushButton>(List(), "Batfedes");
  QPushButton* shortRows = Control<QPushButton>(List(), "Bnyujtas");

  // "Mégse" changes nothing.
  QStringList planned;
  AnswerFix("Bmegse", &planned);
  overlaps->click();
  EXPECT_EQ(planned, QStringList{"2. sor: 00:00:04,000 → 00:00:03,720"});
  EXPECT_EQ(editor.Table().At(1).Befejezes, "00:00:04,000");
  EXPECT_FALSE(undo->isEnabled());

  AnswerFix("Bigen");
  overlaps->click();
  EXPECT_EQ(editor.Table().At(1).Befejezes, "00:00:03,720");
  EXPECT_EQ(Shown(), (QStringList{kFindingLines[0], kFindingLines[2], kFindingLines[3]}));
  EXPECT_TRUE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
  modal_.Press("Bok");
  overlaps->click();
  EXPECT_EQ(modal_.Messages().last(), "Átfedések javítása|info|Nincs átfedés, amelyet javítani lehetne.|");

  planned.clear();
  AnswerFix("Bigen", &planned);
  shortRows->click();
  EXPECT_EQ(planned, QStringList{"1. sor: 00:00:01,100 → 00:00:01,500"});
  EXPECT_EQ(Shown(), (QStringList{kFindingLines[2], kFindingLines[3]}));

  // Each fix is one step back, the short rows' first.
  undo->trigger();
  EXPECT_EQ(editor.Table().At(0).Befejezes, "00:00:01,100");
  EXPECT_EQ(editor.Table().At(1).Befejezes, "00:00:03,720");
  undo->trigger();
  EXPECT_EQ(editor.Table().At(1).Befejezes, "00:00:04,000");
  EXPECT_EQ(Shown(), kFindingLines);
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_FALSE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
}

TEST_F(QualityWindowTest, settings_change_the_findings_are_kept_and_return_to_their_defaults) {
  const QString kept = PathOf("lumora.ini");
  {
    QSettings garbage(kept, QSettings::IniFormat);
    garbage.setValue("quality/max-line-length", "sok");  // not a number: the default stays
    garbage.setValue("quality/min-duration", -5);        // negative: the default stays
  }
  QSettings settings(kept, QSettings::IniFormat);
  settings_ = &settings;
  EditorWindow& editor = OpenChecked(kFindings);
  EXPECT_EQ(Shown(), kFindingLines);

  modal_.Then("TMinosegBeallitas", [](Form& form) {
    EXPECT_EQ(Control<QDoubleSpinBox>(form, "Eolvasas")->text(), "17,0");
    Control<QDoubleSpinBox>(form, "Eolvasas")->setValue(50);
    Control<QCheckBox>(form, "CbDuplaSzokoz")->setChecked(false);
    Control<QPushButton>(form, "Bok")->click();
  });
  Control<QPushButton>(List(), "Bbeallitas")->click();
  EXPECT_EQ(Shown(), (QStringList{kFindingLines[0], kFindingLines[1], kFindingLines[3]}));
  ClickGridRow(Control<QTableView>(editor, "racs"), 3);
  Control<QTextEdit>(editor, "szoveg")->moveCursor(QTextCursor::End);
  TypeText(Control<QTextEdit>(editor, "szoveg"), "  Igen.");
  EXPECT_EQ(Shown().size(), 3);  // the double space is not checked now
  settings.sync();
  EXPECT_EQ(settings.value("quality/max-reading-speed").toLongLong(), 50'000);
  EXPECT_FALSE(settings.value("quality/rules/double-space").toBool());

  // The next run starts with them.
  EditorWindow& again = OpenChecked(kFindings);
  EXPECT_EQ(Shown(), (QStringList{kFindingLines[0], kFindingLines[1], kFindingLines[3]}));

  modal_.Then("TMinosegBeallitas", [](Form& form) {
    Control<QPushButton>(form, "Balap")->click();
    EXPECT_EQ(Control<QDoubleSpinBox>(form, "Eolvasas")->value(), 17.0);
    EXPECT_TRUE(Control<QCheckBox>(form, "CbDuplaSzokoz")->isChecked());
    Control<QPushButton>(form, "Bok")->click();
  });
  Control<QPushButton>(List(), "Bbeallitas")->click();
  EXPECT_EQ(Shown(), kFindingLines);
  EXPECT_EQ(settings.value("quality/max-reading-speed").toLongLong(), 17'000);
  EXPECT_TRUE(again.isVisible());
}

// Every kind of finding the rows of a film can have, in both timing modes.
const QByteArray kEveryRuleSrt =
    "1\r\n00:00:01,000 --> 00:00:01,000\r\n-Gyere!\r\n- Megyek.\r\n\r\n"
    "2\r\n00:00:00,500 --> 00:00:03,000\r\nEz egy mûvész , aki\r\n<i>egy  nagyon\r\n\r\n"
    "3\r\n00:00:02,950 --> 00:00:11,000\r\n- Egy\r\nkettő\r\nhárom\r\n\r\n"
    "4\r\n00:00:11,050 --> 00:00:11,500\r\n\r\n"
    "5\r\n00:00:12,000 --> 00:00:13,000\r\n<b>Ötödik</b> sor, ami éppen 37 betű hosszú!!\r\n\r\n";
const QByteArray kEveryRuleSub =
    "{0}{10}Rövid|sor\r\n{11}{100}Ez a sor a vége előtt\r\n{90}{300}Átfed\r\n"
    "{301}{330}Ez egy nagyon-nagyon hosszú sor, amit gyorsan kell olvasni.\r\n";

TEST_F(QualityWindowTest, gives_the_same_findings_as_lumora_cli_on_the_same_file) {
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* fps;
  };
  for (const Case& c : {Case{"film.srt", kEveryRuleSrt, "25"}, Case{"film.sub", kEveryRuleSub, "25"},
                        Case{"film.sub", kEveryRuleSub, "23,976"}}) {
    EditorWindow& editor = Open(c.bytes, c.name);
    Control<QComboBox>(editor, "cbFps")->setCurrentText(c.fps);
    Control<QCheckBox>(editor, "CbMinoseg")->click();
    // The window's lines as lumora-cli words them: the place, the row's number, the rule, what is wrong.
    const QAbstractItemModel* grid = Control<QTableView>(editor, "racs")->model();
    QStringList window;
    for (const QString& line : Shown()) {
      const QStringList cells = line.split('|');
      const int row = cells[0].toInt();
      QString text = cells[0] + ". sor (sorszám: " + grid->index(row - 1, 0).data().toString() + "): " + cells[1];
      if (!cells[2].isEmpty()) text += ": " + cells[2];
      window << text;
    }

    const QString out = PathOf("lint.txt");
    const std::string command = std::string("'") + LUMORA_CLI + "' lint '" + PathOf(c.name).toStdString() +
                                "' --fps '" + c.fps + "' >'" + out.toStdString() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 5) << c.name;
    const QStringList cli = QString::fromUtf8(ReadBytes(out)).split("\n", Qt::SkipEmptyParts);
    EXPECT_EQ(window, cli) << c.name << " at " << c.fps;
    EXPECT_GE(window.size(), 8) << c.name;
  }
}

}  // namespace
}  // namespace lumora::testing
