// Editing and saving the translation window's sides as the user does it: typing from a grid, the
// edit rows, rows, tags, the row clipboard, search, the line break, saving and the questions
// that keep a changed side from being lost.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "app/main_menu_window.h"
#include "tests/translation/translation_test_support.h"
#include "translation/translation_project_window.h"
#include "translation/translation_reader.h"
#include "translation/translation_window.h"

namespace lumora::testing {
namespace {

using Side = TranslationWindow::Side;

class TranslationEditing : public TranslationFixture {
 protected:
  const SubtitleTable& Table(Side side) { return Window().Table(side); }
  QLineEdit* Field(const char* name) { return Control<QLineEdit>(Window(), name); }

  // Enters the window and loads a project: the original with its translation, or ("") an empty one.
  void Load(const QByteArray& original, const QByteArray& translated, const QString& extension = ".srt") {
    WriteBytes(PathOf("e" + extension), original);
    if (!translated.isEmpty()) WriteBytes(PathOf("f" + extension), translated);
    Enter();
    LoadProject("e" + extension, translated.isEmpty() ? QString() : "f" + extension);
  }
  void ClickCell(Side side, int row, int column) {
    QTableView* grid = Grid(side);
    const QModelIndex index = grid->model()->index(row, column);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
  }
  void Trigger(const char* item) { Control<QAction>(Window(), item)->trigger(); }
  // The window's focus, whether or not the test platform made it the active window.
  bool Focused(QWidget* widget) { return Window().focusWidget() == widget; }
};

QByteArray TimeEntries(int count) {
  QByteArray out;
  for (int i = 1; i <= count; ++i) {
    const QByteArray s = QByteArray::number(i).rightJustified(2, '0');
    out += QByteArray::number(i) + "\r\n00:00:" + s + ",000 --> 00:00:" + s + ",500\r\nsor " + QByteArray::number(i) +
           "\r\n\r\n";
  }
  return out;
}

QByteArray FrameLines(const QStringList& texts) {
  QByteArray out;
  int start = 10;
  for (const QString& text : texts) {
    out += "{" + QByteArray::number(start) + "}{" + QByteArray::number(start + 5) + "}" + text.toUtf8() + "\r\n";
    start += 10;
  }
  return out;
}

TEST_F(TranslationEditing, typing_in_a_grid_starts_the_edit_row_of_its_column) {
  Load(TimeEntries(3), "");
  ClickCell(Side::E, 0, 0);
  QTest::keyClicks(Grid(Side::E), "x");  // a letter starts no time value
  EXPECT_TRUE(Focused(Grid(Side::E)));
  QTest::keyClicks(Grid(Side::E), "1");
  EXPECT_TRUE(Focused(Field("Edit0")));
  EXPECT_EQ(Field("Edit0")->text(), "1");
  ClickCell(Side::F, 2, 2);  // another row: the click's column stays for the typing
  TypeText(Grid(Side::F), "é");
  EXPECT_TRUE(Focused(Field("Edit6")));
  EXPECT_EQ(Field("Edit6")->text(), "é");
  EXPECT_EQ(Table(Side::F).At(2).Szoveg, "");  // nothing is stored before Enter

  Load(FrameLines({"Egy", "Ketto"}), "", ".sub");
  ClickCell(Side::E, 0, 1);
  QTest::keyClicks(Grid(Side::E), ":");  // only digits start a frame value
  EXPECT_TRUE(Focused(Grid(Side::E)));
}

TEST_F(TranslationEditing, enter_stores_a_checked_value_and_escape_drops_what_was_typed) {
  Load(TimeEntries(3), "");
  ClickCell(Side::E, 0, 0);
  QLineEdit* start = Field("Edit0");
  start->setFocus();
  start->setText("00:00:75,000");
  QTest::keyClick(start, Qt::Key_Return);
  EXPECT_EQ(modal_.Messages().last().section("|", 3, 3), "A másodperc időintervalluma: 0-59!");
  EXPECT_EQ(Table(Side::E).At(0).Kezdes, "00:00:01,000");
  start->setText("00:01:15,000");
  QTest::keyClick(start, Qt::Key_Return);
  EXPECT_EQ(Table(Side::E).At(0).Kezdes, "00:01:15,000");
  EXPECT_TRUE(Focused(Field("Edit1")));

  QLineEdit* text = Field("Edit2");
  text->setFocus();
  QTest::keyClicks(text, " plusz");
  QTest::keyClick(text, Qt::Key_Escape);
  EXPECT_EQ(text->text(), "sor 1");
  EXPECT_TRUE(Focused(Grid(Side::E)));
  text->setFocus();
  text->setText("új szöveg");
  QTest::keyClick(text, Qt::Key_Return);
  EXPECT_EQ(Table(Side::E).At(0).Szoveg, "új szöveg");
}

TEST_F(TranslationEditing, rows_are_inserted_and_deleted_on_their_own_side_only) {
  Load(FrameLines({"1", "2", "3", "4", "5", "6", "7"}), FrameLines({"a", "b", "c", "d", "e", "f", "g"}), ".sub");
  ClickCell(Side::E, 4, 2);
  Control<QPushButton>(Window(), "EsorDel")->click();
  ASSERT_EQ(Table(Side::E).RecordCount(), 6u);
  EXPECT_EQ(Table(Side::E).At(4).Szoveg, "6");  // E row 6 now faces F row 5
  EXPECT_EQ(Table(Side::F).At(4).Szoveg, "e");
  EXPECT_EQ(Table(Side::E).CurrentIndex(), 4u);  // the row after the deleted one
  EXPECT_EQ(Grid(Side::E)->currentIndex().row(), 4);
  ClickCell(Side::E, 5, 2);
  Trigger("MogeE");
  EXPECT_EQ(Table(Side::E).RecordCount(), 7u);
  EXPECT_EQ(Table(Side::E).At(6).Szoveg, "");
  EXPECT_EQ(Table(Side::E).CurrentIndex(), 6u);
  ClickCell(Side::E, 0, 2);
  Trigger("eleE");
  EXPECT_EQ(Table(Side::E).At(0).Kezdes, "");
  EXPECT_EQ(Table(Side::E).At(1).Szoveg, "1");
  EXPECT_EQ(Table(Side::F).RecordCount(), 7u);
}

TEST_F(TranslationEditing, tags_line_breaks_and_the_row_clipboard) {
  const QString seventy(70, 'x');
  Load(FrameLines({"Szia", seventy, "Egy"}), FrameLines({"a", "b", "c"}), ".sub");
  ClickCell(Side::E, 0, 2);
  Trigger("DoltE");
  EXPECT_EQ(Table(Side::E).At(0).Szoveg, "<i>Szia</i>");
  EXPECT_TRUE(Control<QAction>(Window(), "DoltE")->isChecked());
  Trigger("DoltE");
  EXPECT_EQ(Table(Side::E).At(0).Szoveg, "Szia");
  EXPECT_FALSE(Control<QAction>(Window(), "DoltE")->isChecked());
  ClickCell(Side::E, 1, 2);
  Trigger("VastagitottE");
  EXPECT_EQ(Table(Side::E).At(1).Szoveg, ("<b>" + seventy + "</b>").toStdString());

  ClickCell(Side::E, 2, 2);
  Control<QPushButton>(Window(), "Button8")->click();
  Control<QPushButton>(Window(), "Button8")->click();
  EXPECT_EQ(Table(Side::E).At(2).Szoveg, "Egy||");

  // Side F copies the text to translate and pastes it over its own row.
  ClickCell(Side::F, 2, 2);
  Trigger("MasolasF");
  EXPECT_TRUE(Control<QAction>(Window(), "BeillesztesF")->isEnabled());
  Trigger("BeillesztesF");
  EXPECT_EQ(Table(Side::F).At(2).Szoveg, "Egy||");
}

TEST_F(TranslationEditing, search_folds_only_a_to_z_and_never_wraps) {
  Load(FrameLines({"eleje", "ALMA fa", "ÁLMA", "vége"}), FrameLines({"a", "b", "c", "d"}), ".sub");
  ClickCell(Side::E, 0, 2);
  Field("EkerE")->setText("alma");
  Control<QPushButton>(Window(), "BkerE")->click();
  EXPECT_EQ(Table(Side::E).CurrentIndex(), 1u);
  EXPECT_EQ(Table(Side::F).CurrentIndex(), 1u);  // the simultaneous mode follows the find
  Field("EkerE")->setText("álma");
  QTest::keyClick(Field("EkerE"), Qt::Key_Return);
  EXPECT_EQ(modal_.Messages().last(), "Információ|info|Nincs (több) ilyen: |álma");
  EXPECT_EQ(Table(Side::E).CurrentIndex(), 1u);
  Field("EkerE")->clear();
  Control<QPushButton>(Window(), "BkerE")->click();
  EXPECT_EQ(modal_.Messages().last(), "Információ|info|Nincs (több) ilyen: |");
}

TEST_F(TranslationEditing, an_empty_translation_is_named_at_its_first_save_and_keeps_that_file) {
  Load(TimeEntries(2), "");
  ClickCell(Side::F, 0, 2);
  QTest::keyClicks(Grid(Side::F), "F");
  QTest::keyClick(Field("Edit6"), Qt::Key_Return);
  modal_.Then("TFileneve", [](Form& form) { form.close(); });  // left without a name
  Control<QPushButton>(Window(), "Fsave")->click();
  EXPECT_FALSE(QFile::exists(PathOf("ford.srt")));
  EXPECT_FALSE(modal_.Messages().contains("Mentés|info|A Feliratot elmentettem|"));
  NameInFileNameWindow("ford");
  Control<QPushButton>(Window(), "Fsave")->click();
  EXPECT_EQ(ReadBytes(PathOf("ford.srt")),
            "1\r\n00:00:01,000 --> 00:00:01,500\r\nF\r\n\r\n2\r\n00:00:02,000 --> 00:00:02,500\r\n");
  EXPECT_EQ(modal_.Messages().last(), "Mentés|info|A Feliratot elmentettem|");
  // Opened again, the translation stands row for row beside its original.
  SubtitleTable reopened(TableShape::Translation());
  ReadTranslationBytes(ReadBytes(PathOf("ford.srt")).toStdString(), reopened);
  EXPECT_EQ(reopened.CopyRows(), Table(Side::F).CopyRows());
  // The side now has its file: its name and encoding show, and it can be reopened.
  EXPECT_EQ(Field("Eff")->text(), PathOf("ford.srt"));
  EXPECT_EQ(Control<QLabel>(Window(), "LkodolasF")->text(), "Windows-1250");
  EXPECT_TRUE(Control<QMenu>(Window(), "UjranyitasKodolassalF")->isEnabled());
  // A later save writes to it without asking for a name or whether to overwrite.
  ClickCell(Side::F, 0, 2);
  QTest::keyClicks(Grid(Side::F), "G");
  QTest::keyClick(Field("Edit6"), Qt::Key_Return);
  const int shown = modal_.Messages().size();
  Control<QPushButton>(Window(), "Fsave")->click();
  EXPECT_EQ(modal_.Messages().mid(shown), QStringList{"Mentés|info|A Feliratot elmentettem|"});
  EXPECT_TRUE(ReadBytes(PathOf("ford.srt")).contains("G\r\n"));
}

TEST_F(TranslationEditing, a_read_only_side_names_its_file_and_a_changed_side_is_not_lost_unasked) {
  Load(FrameLines({"1", "2"}), FrameLines({"a", "b"}), ".sub");
  QFile::setPermissions(PathOf("f.sub"), QFile::ReadOwner);
  ClickCell(Side::F, 0, 2);
  Trigger("KivagasF");
  Control<QPushButton>(Window(), "Fsave")->click();
  EXPECT_EQ(modal_.Messages().last(),
            "Írásvédett file!|hiba|Írásvédett a következő file: f.sub|A kért mentés nem sikerült!");
  EXPECT_EQ(ReadBytes(PathOf("f.sub")), FrameLines({"a", "b"}));

  // Leaving asks for the changed side; "Igen" whose save fails keeps the window open.
  modal_.Press("Bigen");
  Control<QPushButton>(Window(), "Bfvissza")->click();
  EXPECT_TRUE(modal_.Messages().contains("A felirat mentése!|kerdes|A fordított felirat módosítva lett!|Elmenti?"));
  EXPECT_TRUE(Window().isVisible());
  // Reloading the changed side asks too; "Nem" goes on without saving.
  modal_.Press("Bmegse");
  WriteBytes(PathOf("g.sub"), FrameLines({"uj"}));
  Choose("g.sub");
  Control<QPushButton>(Window(), "BitBtn4")->click();
  EXPECT_EQ(Table(Side::F).At(0).Szoveg, "uj");
  Control<QPushButton>(Window(), "Bfvissza")->click();  // nothing changed now: no question
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(modal_.PendingSteps(), 0u);
}

TEST_F(TranslationEditing, ctrl_z_acts_on_the_side_wherever_its_focus_is) {
  Load(FrameLines({"1", "2"}), FrameLines({"a", "b"}), ".sub");
  QApplication::setActiveWindow(&Window());
  ClickCell(Side::F, 0, 2);
  Trigger("DoltF");  // the tag puts the focus in the edit field of the column
  ASSERT_EQ(Table(Side::F).At(0).Szoveg, "<i>a</i>");
  ASSERT_EQ(Window().focusWidget(), Field("Edit6"));
  QTest::keyClick(Field("Edit6"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Table(Side::F).At(0).Szoveg, "a");
  QTest::keyClick(Field("Edit6"), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Table(Side::F).At(0).Szoveg, "<i>a</i>");
  // From a row button of the side as well.
  QPushButton* insert = Control<QPushButton>(Window(), "Fsorbe");
  insert->setFocus();
  QTest::keyClick(insert, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Table(Side::F).At(0).Szoveg, "a");
  EXPECT_EQ(Table(Side::E).At(0).Szoveg, "1");
}

TEST_F(TranslationEditing, after_the_line_break_the_edit_field_of_the_last_chosen_column_has_the_focus) {
  Load(FrameLines({"1", "2"}), FrameLines({"a", "b"}), ".sub");
  QApplication::setActiveWindow(&Window());
  ClickCell(Side::F, 0, 2);
  QTest::keyClicks(Grid(Side::F), "x");
  QTest::keyClick(Field("Edit6"), Qt::Key_Return);  // stored: the focus is back in the grid
  ASSERT_EQ(Table(Side::F).At(0).Szoveg, "x");
  Control<QPushButton>(Window(), "Button9")->click();
  EXPECT_EQ(Table(Side::F).At(0).Szoveg, "x|");
  EXPECT_TRUE(Focused(Field("Edit6")));
  EXPECT_EQ(Field("Edit6")->text(), "x|");
  // Typing goes on in the field, not into the toolbar.
  QTest::keyClicks(Field("Edit6"), "y");
  QTest::keyClick(Field("Edit6"), Qt::Key_Return);
  EXPECT_EQ(Table(Side::F).At(0).Szoveg, "x|y");
}

TEST_F(TranslationEditing, megse_escape_or_the_close_box_keep_a_changed_side_and_the_window) {
  Load(FrameLines({"1", "2"}), FrameLines({"a", "b"}), ".sub");
  ClickCell(Side::F, 0, 2);
  Trigger("KivagasF");
  const RouteState route = State().RouteState;
  const std::function<void(Form&)> cancels[] = {
      [](Form& q) { Control<QPushButton>(q, "Bmegszakitas")->click(); },
      [](Form& q) { QTest::keyClick(&q, Qt::Key_Escape); },
      [](Form& q) { q.close(); },
  };
  for (const auto& cancel : cancels) {
    modal_.Then("TKiszoveg", cancel);
    Control<QPushButton>(Window(), "Bfvissza")->click();
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(State().RouteState, route);
    EXPECT_EQ(Table(Side::F).At(0).Szoveg, "");
  }
  // Before a reload: the side keeps its work and nothing is read.
  WriteBytes(PathOf("g.sub"), FrameLines({"uj"}));
  modal_.Then("TKiszoveg", cancels[0]);
  Control<QPushButton>(Window(), "BitBtn4")->click();
  EXPECT_EQ(Table(Side::F).RecordCount(), 2u);
  EXPECT_EQ(ReadBytes(PathOf("f.sub")), FrameLines({"a", "b"}));
  EXPECT_EQ(modal_.PendingSteps(), 0u);
}

TEST_F(TranslationEditing, a_side_read_in_part_asks_before_its_save_cuts_the_file) {
  const QByteArray bad = "1\r\n00:00:01:000 --> 00:00:03,000\r\nElső\r\n\r\n";
  Load(bad, TimeEntries(1));
  EXPECT_TRUE(modal_.Messages().first().startsWith("Hiba|hiba|"));
  const QString question =
      "Mentés|kerdes|A file-t csak részben töltöttem be (0 sor).|A mentés a többit törli. Elmenti?";
  modal_.Press("Bmegszakitas");
  Control<QPushButton>(Window(), "Esave")->click();
  EXPECT_EQ(modal_.Messages().last(), question);
  EXPECT_EQ(ReadBytes(PathOf("e.srt")), bad);
  // "Igen" writes what was read, and the side is then whole: no more questions.
  modal_.Press("Bigen");
  Control<QPushButton>(Window(), "Esave")->click();
  EXPECT_EQ(ReadBytes(PathOf("e.srt")), "");
  Control<QPushButton>(Window(), "Esave")->click();
  EXPECT_EQ(modal_.Messages().count(question), 2);
  EXPECT_EQ(modal_.PendingSteps(), 0u);
}

TEST_F(TranslationEditing, a_save_that_would_not_read_back_in_place_names_the_row_and_asks) {
  // An entry of two lines whose translation has only its second line: the text would move up.
  Load("1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\nKettő\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nHárom\r\n", "");
  ClickCell(Side::F, 1, 2);
  QTest::keyClicks(Grid(Side::F), "M");
  QTest::keyClick(Field("Edit6"), Qt::Key_Return);
  modal_.Press("Bmegszakitas");
  Control<QPushButton>(Window(), "Fsave")->click();
  EXPECT_EQ(modal_.Messages().last(), "Mentés|kerdes|Az 1. sortól újranyitáskor elcsúszik a fordítás!|Elmenti így is?");
  EXPECT_EQ(Table(Side::F).CurrentIndex(), 0u);  // the row named is shown
  EXPECT_EQ(modal_.PendingSteps(), 0u);
}

TEST_F(TranslationEditing, first_and_last_rows_move_both_sides_whatever_the_simultaneous_mode) {
  Load(FrameLines({"1", "2", "3", "4"}), FrameLines({"a", "b"}), ".sub");
  Control<QCheckBox>(Window(), "cb1")->click();  // off
  Control<QPushButton>(Window(), "Button2")->click();
  EXPECT_EQ(Table(Side::E).CurrentIndex(), 3u);
  EXPECT_EQ(Table(Side::F).CurrentIndex(), 1u);
  EXPECT_EQ(Field("Edit2")->text(), "4");
  Control<QPushButton>(Window(), "Button4")->click();
  EXPECT_EQ(Table(Side::E).CurrentIndex(), 0u);
  EXPECT_EQ(Table(Side::F).CurrentIndex(), 0u);
  EXPECT_EQ(Field("Edit6")->text(), "a");
}

TEST_F(TranslationEditing, ctrl_s_saves_the_side_that_has_the_focus) {
  Load(FrameLines({"1", "2"}), FrameLines({"a", "b"}), ".sub");
  QApplication::setActiveWindow(&Window());
  ClickCell(Side::F, 1, 2);
  Trigger("KivagasF");
  QTest::keyClick(Grid(Side::F), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(ReadBytes(PathOf("f.sub")), "{10}{15}a\r\n{20}{25}\r\n");
  EXPECT_EQ(ReadBytes(PathOf("e.sub")), FrameLines({"1", "2"}));
  EXPECT_EQ(modal_.Messages().last(), "Mentés|info|A Feliratot elmentettem|");
}

TEST_F(TranslationEditing, ctrl_z_and_ctrl_y_undo_and_redo_on_the_focused_side_only) {
  Load(FrameLines({"1", "2", "3"}), FrameLines({"a", "b", "c"}), ".sub");
  ClickCell(Side::E, 0, 2);
  Control<QPushButton>(Window(), "EsorDel")->click();  // deletes row 1 of the original
  QCoreApplication::processEvents();
  ClickCell(Side::F, 1, 2);
  Trigger("KivagasF");  // cuts row 2's text of the translation
  QCoreApplication::processEvents();
  ASSERT_EQ(Table(Side::E).RecordCount(), 2u);
  ASSERT_EQ(Table(Side::F).At(1).Szoveg, "");

  QApplication::setActiveWindow(&Window());  // the test platform activates the last window shown
  ClickCell(Side::F, 0, 2);
  QTest::keyClick(Grid(Side::F), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Table(Side::F).At(1).Szoveg, "b");
  EXPECT_EQ(Table(Side::F).CurrentIndex(), 1u);  // the row that changed
  EXPECT_EQ(Field("Edit6")->text(), "b");
  EXPECT_EQ(Table(Side::E).RecordCount(), 2u);  // the other side keeps its change
  QTest::keyClick(Grid(Side::F), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Table(Side::F).At(1).Szoveg, "");

  ClickCell(Side::E, 1, 2);
  QTest::keyClick(Grid(Side::E), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Table(Side::E).RecordCount(), 3u);
  EXPECT_EQ(Field("Edit2")->text(), "1");
  QTest::keyClick(Grid(Side::E), Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(Table(Side::E).RecordCount(), 2u);
  QTest::keyClick(Grid(Side::E), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Table(Side::F).At(1).Szoveg, "");

  // Side E is back at its file as read: leaving asks only for side F.
  modal_.Press("Bmegse");
  Control<QPushButton>(Window(), "Bfvissza")->click();
  EXPECT_EQ(modal_.Messages(), QStringList{"A felirat mentése!|kerdes|A fordított felirat módosítva lett!|Elmenti?"});
}

}  // namespace
}  // namespace lumora::testing
