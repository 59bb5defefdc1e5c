// The roads a user takes through the editor: open, edit and save; a new subtitle; closing;
// a file with a bad line; the command-line file; back to the main menu.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>

#include "app/main_menu_window.h"
#include "app/new_subtitle_window.h"
#include "editor/editor_window.h"
#include "tests/editor/editor_test_support.h"
#include "tests/support/app_fixture.h"
#include "tests/support/window_helpers.h"
#include "ui/file_name_window.h"
#include "ui/folder_browser.h"
#include "ui/open_dialog.h"

namespace lumora::testing {
namespace {

// The second block holds '|' inside its text. The editor shows it as a line break and writes it
// back as CRLF.
const QByteArray kThreeBlocks =
    "1\r\n00:00:01,000 --> 00:00:02,000\r\nElső\r\n\r\n"
    "2\r\n00:00:03,000 --> 00:00:04,000\r\nMásodik|sor\r\n\r\n"
    "3\r\n00:00:05,000 --> 00:00:06,000\r\nHarmadik\r\n\r\n";

using EditorRoutes = EditorRouteFixture;

TEST_F(EditorRoutes, open_edit_end_apply_and_save_writes_only_that_change) {
  WriteBytes(PathOf("film.srt"), kThreeBlocks);
  Start();
  ChooseInOpenDialog("film.srt");
  // An empty step for the editor keeps it open once the click returns, so the test can use it
  // directly.
  LeaveOpen("TFelirat");
  Control<QPushButton>(*Windows().mainMenu, "BitBtn3")->click();

  EditorWindow& editor = Editor();
  ASSERT_TRUE(editor.isVisible());
  EXPECT_FALSE(Windows().mainMenu->isVisible());
  EXPECT_EQ(Control<QTableView>(editor, "racs")->model()->rowCount(), 3);
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "00:00:01,000");
  EXPECT_EQ(Control<QTextEdit>(editor, "szoveg")->toPlainText(), "Első");
  EXPECT_EQ(Control<QLineEdit>(editor, "Efilenev")->text(), "film.srt");
  // An unchanged file cannot be saved, but BMMN, which saves under another name, is available at
  // once.
  EXPECT_FALSE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
  EXPECT_TRUE(Control<QPushButton>(editor, "BMMN")->isEnabled());

  // Row 1 is the second block, counting from zero.
  ClickGridRow(Control<QTableView>(editor, "racs"), 1);
  EXPECT_EQ(Control<QLineEdit>(editor, "befejezes")->text(), "00:00:04,000");
  EXPECT_EQ(Control<QTextEdit>(editor, "szoveg")->toPlainText(), "Második\nsor");
  // Bertek stays disabled until a field of the row differs from the stored value.
  EXPECT_FALSE(Control<QPushButton>(editor, "Bertek")->isEnabled());
  Control<QLineEdit>(editor, "befejezes")->setFocus();
  // 12 is the end of "00:00:04,000". Three backspaces leave "00:00:04,", and "5x00" then adds only
  // "500" because the time field refuses letters.
  Control<QLineEdit>(editor, "befejezes")->setCursorPosition(12);
  for (int i = 0; i < 3; ++i) QTest::keyClick(Control<QLineEdit>(editor, "befejezes"), Qt::Key_Backspace);
  QTest::keyClicks(Control<QLineEdit>(editor, "befejezes"), "5x00");  // the letter is refused
  EXPECT_EQ(Control<QLineEdit>(editor, "befejezes")->text(), "00:00:04,500");
  EXPECT_TRUE(Control<QPushButton>(editor, "Bertek")->isEnabled());
  // Applying the field writes it to the row, marks the subtitle changed and disables Bertek again
  // until the next edit.
  Control<QPushButton>(editor, "Bertek")->click();
  EXPECT_TRUE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
  EXPECT_FALSE(Control<QPushButton>(editor, "Bertek")->isEnabled());
  // The difference is the end minus the start: 00:00:04,500 − 00:00:03,000 = 00:00:01,500.
  EXPECT_EQ(Control<QLineEdit>(editor, "kulonbseg")->text(), "00:00:01,500");

  Control<QPushButton>(editor, "Bmentes")->click();
  QByteArray expected = kThreeBlocks;
  // The saved file differs from the original in two ways only: the new end time, and '|' written
  // as a real line break.
  expected.replace("00:00:03,000 --> 00:00:04,000", "00:00:03,000 --> 00:00:04,500");
  expected.replace("Második|sor", "Második\r\nsor");
  EXPECT_EQ(ReadBytes(PathOf("film.srt")), expected);
  EXPECT_FALSE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
  EXPECT_TRUE(modal_.Messages().isEmpty()) << modal_.Messages().join("\n").toStdString();
  // RecNo counts from one, so grid row 1 is record 2.
  EXPECT_EQ(editor.Table().RecNo(), 2u);  // back on the row the user was on
}

TEST_F(EditorRoutes, new_sub_subtitle_gets_a_name_and_is_written) {
  Start();
  // Button2 gives the frame-based format, which is why the file is later written as uj.sub.
  modal_.Then("TUjFelirat", [](Form& form) { Control<QPushButton>(form, "Button2")->click(); });
  LeaveOpen("TFelirat");
  Control<QPushButton>(*Windows().mainMenu, "BitBtn2")->click();

  EditorWindow& editor = Editor();
  ASSERT_TRUE(editor.isVisible());
  // A new subtitle of this format starts with one row running from frame 0 to frame 10.
  EXPECT_EQ(Control<QComboBox>(editor, "beosztas")->currentText(), "Frame");
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "0");
  EXPECT_EQ(Control<QLineEdit>(editor, "befejezes")->text(), "10");
  EXPECT_EQ(editor.Table().Current().Sorszam, 1);
  EXPECT_EQ(Control<QLineEdit>(editor, "Emodositas")->text(), "0");
  // A new subtitle can be saved at once, before anything is typed.
  EXPECT_TRUE(Control<QPushButton>(editor, "Bmentes")->isEnabled());

  Control<QTextEdit>(editor, "szoveg")->setFocus();
  QTest::keyClicks(Control<QTextEdit>(editor, "szoveg"), "Szia");
  QTest::keyClick(Control<QTextEdit>(editor, "szoveg"), Qt::Key_Return);
  TypeText(Control<QTextEdit>(editor, "szoveg"), "világ");
  EXPECT_EQ(editor.Table().Current().Szoveg, "Szia|világ");
  // Letters per line and their total: "Szia" has 4, "világ" has 5, and 4+5=9.
  EXPECT_EQ(Control<QLabel>(editor, "sordarab")->text(), "4+5=9 betű");

  // The first save's name window is closed without a name. The second save uses the
  // NameInFileNameWindow script queued after it.
  modal_.Then("TFileneve", [&editor](Form& form) {
    // Every row field is emptied while the name is asked, the difference too.
    for (QLineEdit* field : {Control<QLineEdit>(editor, "kezdes"), Control<QLineEdit>(editor, "befejezes"),
                             Control<QLineEdit>(editor, "kulonbseg")})
      EXPECT_EQ(field->text(), "");
    form.Close();  // no name: nothing is written
  });
  Control<QPushButton>(editor, "Bmentes")->click();
  NameInFileNameWindow("uj");
  Control<QPushButton>(editor, "Bmentes")->click();
  // Frames 0 to 10 in braces, with '|' kept in this format and the accented letter written as one
  // byte.
  EXPECT_EQ(ReadBytes(PathOf("uj.sub")), QByteArray("{0}{10}Szia|vil\xE1g\r\n"));
  EXPECT_EQ(Control<QLineEdit>(editor, "Efilenev")->text(), "uj.sub");
  // The only message is the saved report. Closing the name window without a name added none.
  EXPECT_EQ(modal_.Messages(), QStringList{"Mentés|info|A file-t elmentettem!|"});
}

TEST_F(EditorRoutes, closing_with_changes_and_answering_nem_ends_without_writing) {
  WriteBytes(PathOf("film.srt"), kThreeBlocks);
  Start();
  ChooseInOpenDialog("film.srt");
  // Typing happens inside the editor's modal loop. The answer to the closing question is queued
  // before Bki raises it.
  modal_.Then("TFelirat", [this](Form&) {
    Control<QTextEdit>(Editor(), "szoveg")->setFocus();
    QTest::keyClicks(Control<QTextEdit>(Editor(), "szoveg"), "x");
    ASSERT_TRUE(Control<QPushButton>(Editor(), "Bmentes")->isEnabled());
    modal_.Press("Bmegse");
    Control<QPushButton>(Editor(), "Bki")->click();
  });
  Control<QPushButton>(*Windows().mainMenu, "BitBtn3")->click();
  // The question is the only message, and Bmegse leaves the file as it was.
  EXPECT_EQ(modal_.Messages(), QStringList{"A felirat mentése!|kerdes|A felirat módosítva lett!|Elmenti?"});
  EXPECT_EQ(ReadBytes(PathOf("film.srt")), kThreeBlocks);
  EXPECT_EQ(State().RouteState, RouteState::Ending);
  EXPECT_TRUE(programEnded_);
}

TEST_F(EditorRoutes, yes_to_save_on_close_of_a_never_saved_subtitle_asks_for_a_name_and_says_nothing_more) {
  Start();
  // Button1 gives an SRT subtitle, so the name "mentett" gets the .srt extension.
  modal_.Then("TUjFelirat", [](Form& form) { Control<QPushButton>(form, "Button1")->click(); });
  modal_.Then("TFelirat", [this](Form&) {
    TypeText(Control<QTextEdit>(Editor(), "szoveg"), "Új");
    modal_.Press("Bigen");
    NameInFileNameWindow("mentett");
    // Closing with unsaved work raises the question. Bigen starts the save, and the name script
    // supplies the name.
    Editor().Close();
  });
  Control<QPushButton>(*Windows().mainMenu, "BitBtn2")->click();
  // Unlike a save through Bmentes, a save started by the closing question adds no saved report.
  EXPECT_EQ(modal_.Messages(), QStringList{"A felirat mentése!|kerdes|A felirat módosítva lett!|Elmenti?"});
  // The default SRT row runs from 0 to 1 second, numbered 1, and holds the typed text.
  EXPECT_EQ(ReadBytes(PathOf("mentett.srt")), QByteArray("1\r\n00:00:00,000 --> 00:00:01,000\r\n\xDAj\r\n\r\n"));
  EXPECT_TRUE(programEnded_);
}

TEST_F(EditorRoutes, saving_onto_a_read_only_file_says_so_and_keeps_the_subtitle_changed) {
  WriteBytes(PathOf("film.srt"), kThreeBlocks);
  QFile::setPermissions(PathOf("film.srt"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
  Start();
  ChooseInOpenDialog("film.srt");
  modal_.Then("TFelirat", [this](Form&) {
    TypeText(Control<QTextEdit>(Editor(), "szoveg"), "x");
    // The write fails, so the subtitle stays marked changed and Bmentes stays enabled.
    Control<QPushButton>(Editor(), "Bmentes")->click();
    EXPECT_TRUE(Control<QPushButton>(Editor(), "Bmentes")->isEnabled());
    modal_.Press("Bmegse");  // the closing question: do not save
    Control<QPushButton>(Editor(), "Bki")->click();
  });
  Control<QPushButton>(*Windows().mainMenu, "BitBtn3")->click();
  // The write error comes first, and the closing question raised by Bki follows it.
  ASSERT_GE(modal_.Messages().size(), 1);
  EXPECT_EQ(modal_.Messages()[0],
            "Írásvédett file!|hiba|Írásvédett a következő file: film.srt|A kért mentés nem sikerült!");
  EXPECT_EQ(ReadBytes(PathOf("film.srt")), kThreeBlocks);
}

TEST_F(EditorRoutes, a_bad_line_shows_the_message_and_keeps_the_rows_before_it) {
  // The first "3\r\n" is the third block's number. The file keeps the first two blocks, and a bad
  // number line "x3" takes the place of the third.
  WriteBytes(PathOf("rossz.srt"), kThreeBlocks.left(kThreeBlocks.indexOf("3\r\n")) + "x3\r\nvalami\r\n");
  Start();
  ChooseInOpenDialog("rossz.srt");
  LeaveOpen("TFelirat");
  Control<QPushButton>(*Windows().mainMenu, "BitBtn3")->click();

  ASSERT_EQ(modal_.Messages().size(), 1);
  // Only the start is fixed. The text after the last '|' is not checked.
  EXPECT_TRUE(modal_.Messages()[0].startsWith("Hiba|hiba|Hiba a file-ban! Csak eddig tudtam betölteni a file-t!|"));
  EditorWindow& editor = Editor();
  EXPECT_EQ(Control<QTableView>(editor, "racs")->model()->rowCount(), 2);
  // After a partial read the rows are editable, but nothing counts as changed yet.
  EXPECT_TRUE(Control<QLineEdit>(editor, "kezdes")->isEnabled());
  EXPECT_TRUE(Control<QPushButton>(editor, "Bbeszuras")->isEnabled());
  EXPECT_FALSE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
  ClickGridRow(Control<QTableView>(editor, "racs"), 1);
  EXPECT_EQ(Control<QLineEdit>(editor, "kezdes")->text(), "00:00:03,000");
}

TEST_F(EditorRoutes, a_save_over_a_file_read_in_part_asks_first_and_another_name_does_not) {
  const QByteArray partial = kThreeBlocks.left(kThreeBlocks.indexOf("3\r\n")) + "x3\r\nvalami\r\n";
  WriteBytes(PathOf("rossz.srt"), partial);
  Start();
  ChooseInOpenDialog("rossz.srt");
  LeaveOpen("TFelirat");
  Control<QPushButton>(*Windows().mainMenu, "BitBtn3")->click();
  EditorWindow& editor = Editor();
  TypeText(Control<QTextEdit>(editor, "szoveg"), "!");
  const QString question =
      "Mentés|kerdes|A file-t csak részben töltöttem be (2 sor).|A mentés a többit törli. Elmenti?";

  // Bmegszakitas refuses the question, so the partial file keeps its bytes and the work stays
  // unsaved.
  modal_.Press("Bmegszakitas");
  Control<QPushButton>(editor, "Bmentes")->click();
  EXPECT_EQ(modal_.Messages().last(), question);
  EXPECT_EQ(ReadBytes(PathOf("rossz.srt")), partial);
  EXPECT_TRUE(Control<QPushButton>(editor, "Bmentes")->isEnabled());

  // Another name takes the rows without a question; the file read in part is left alone.
  NameInFileNameWindow("masolat");
  // Saving under another name raises no question and leaves the partly read file alone.
  Control<QPushButton>(editor, "BMMN")->click();
  EXPECT_EQ(modal_.Messages().count(question), 1);
  EXPECT_TRUE(ReadBytes(PathOf("masolat.srt")).startsWith("1\r\n"));
  EXPECT_EQ(ReadBytes(PathOf("rossz.srt")), partial);
  EXPECT_EQ(modal_.PendingSteps(), 0u);
}

TEST_F(EditorRoutes, an_unreadable_file_says_why_and_leaves_the_editor_empty) {
  Start();
  // A name that is listed but cannot be read: a folder with a subtitle's name.
  ASSERT_TRUE(QDir(dir_.path()).mkdir("mappa.srt"));
  // A folder named like a subtitle is listed but cannot be read as a file. It is opened directly,
  // not through the open dialog.
  Editor().OpenFile(PathOf("mappa.srt").toStdString());
  ASSERT_EQ(modal_.Messages().size(), 1);
  EXPECT_TRUE(modal_.Messages()[0].startsWith("Hiba|hiba|")) << modal_.Messages()[0].toStdString();
  // A failed read leaves no rows, no file name and the editing controls disabled.
  EXPECT_TRUE(Editor().Table().IsEmpty());
  EXPECT_FALSE(Control<QPushButton>(Editor(), "Bbeszuras")->isEnabled());
  EXPECT_FALSE(Control<QLineEdit>(Editor(), "kezdes")->isEnabled());
  EXPECT_TRUE(Control<QLineEdit>(Editor(), "Efilenev")->text().isEmpty());
}

TEST_F(EditorRoutes, command_line_subtitle_opens_the_editor_at_start) {
  WriteBytes(PathOf("film.srt"), kThreeBlocks);
  LeaveOpen("TFelirat");
  Start({1024, 768}, {PathOf("film.srt")});
  EXPECT_TRUE(Editor().isVisible());
  EXPECT_EQ(Editor().Table().RecordCount(), 3u);
  EXPECT_EQ(Control<QLineEdit>(Editor(), "Efilenev")->text(), "film.srt");
  // The startup name is cleared once it is opened. The last folder becomes its folder with a
  // trailing '/'.
  EXPECT_EQ(State().StartupFile, "");
  EXPECT_EQ(State().LastDirectory, (dir_.path() + "/").toStdString());
}

TEST_F(EditorRoutes, other_command_line_names_show_only_the_main_menu) {
  // Only the lowercase .srt name opens the editor. "film.SRT" and "film.txt" stay in StartupFile,
  // and no window is shown for them.
  for (const char* name : {"film.SRT", "film.txt"}) {
    WriteBytes(PathOf(name), kThreeBlocks);
    Start({1024, 768}, {PathOf(name)});
    EXPECT_TRUE(Windows().mainMenu->isVisible()) << name;
    EXPECT_FALSE(Editor().isVisible()) << name;
    EXPECT_EQ(State().StartupFile, PathOf(name).toStdString());
  }
  // No modal window appeared for either name.
  EXPECT_TRUE(modal_.Shown().empty());
}

TEST_F(EditorRoutes, back_to_the_main_menu_then_open_shows_the_open_dialog_again) {
  WriteBytes(PathOf("film.srt"), kThreeBlocks);
  Start();
  ChooseInOpenDialog("film.srt");
  LeaveOpen("TFelirat");
  Control<QPushButton>(*Windows().mainMenu, "BitBtn3")->click();
  Control<QPushButton>(Editor(), "Bvissza")->click();
  EXPECT_EQ(State().RouteState, RouteState::BackFromEditor);
  EXPECT_TRUE(Windows().mainMenu->isVisible());
  EXPECT_FALSE(Editor().isVisible());
  EXPECT_FALSE(programEnded_);

  // A new open-dialog step is queued, because going back and opening again shows the dialog once
  // more.
  ChooseInOpenDialog("film.srt");
  modal_.Then("TFelirat", [this](Form&) {
    EXPECT_EQ(Editor().Table().RecordCount(), 3u);
    // With nothing changed, the close box ends the program without a question.
    Editor().close();  // the window's close box
  });
  Control<QPushButton>(*Windows().mainMenu, "BitBtn3")->click();
  EXPECT_EQ(modal_.PendingSteps(), 0u);  // the open dialog was shown again
  EXPECT_EQ(State().RouteState, RouteState::Ending);
  EXPECT_TRUE(programEnded_);
}

TEST_F(EditorRoutes, browse_shows_the_open_dialog_beside_the_editor_and_reads_when_it_closes) {
  WriteBytes(PathOf("film.srt"), kThreeBlocks);
  WriteBytes(PathOf("masik.sub"), "{1}{2}más\r\n");
  Start();
  ChooseInOpenDialog("film.srt");
  modal_.Then("TFelirat", [this](Form&) {
    EditorWindow& editor = Editor();
    // Browsing empties Ekereses before showing the dialog.
    Control<QLineEdit>(editor, "Ekereses")->setText("keresett");
    Control<QPushButton>(editor, "Btallozas")->click();
    OpenDialog& dialog = *Windows().openDialog;
    ASSERT_TRUE(dialog.isVisible());
    // The dialog is parented to the editor so it can be used while the editor is modal.
    EXPECT_EQ(dialog.parentWidget(), &editor);  // usable while the editor is modal
    EXPECT_EQ(Control<QLineEdit>(editor, "Ekereses")->text(), "");
    // The open file is replaced only when megnyitas is clicked.
    EXPECT_EQ(editor.Table().RecordCount(), 3u);  // nothing read while the dialog is open
    ClickListItem(Control<QListWidget>(dialog, "filelistbox"), "masik.sub");
    Control<QPushButton>(dialog, "megnyitas")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(editor.Table().RecordCount(), 1u);
    // Reading a .sub file switches the timing to frames.
    EXPECT_EQ(Control<QComboBox>(editor, "beosztas")->currentText(), "Frame");
    EXPECT_EQ(Control<QLineEdit>(editor, "Efilenev")->text(), "masik.sub");
    Control<QPushButton>(editor, "Bvissza")->click();
  });
  Control<QPushButton>(*Windows().mainMenu, "BitBtn3")->click();
  EXPECT_EQ(modal_.PendingSteps(), 0u);
  app_.reset();  // the windows are destroyed without the editor taking the dialog with it
}

TEST_F(EditorRoutes, a_file_only_clicked_in_the_open_dialog_is_never_written) {
  WriteBytes(PathOf("film.srt"), kThreeBlocks);
  WriteBytes(PathOf("masik.srt"), "1\r\n00:00:09,000 --> 00:00:10,000\r\nMás\r\n");
  const QByteArray other = ReadBytes(PathOf("masik.srt"));
  LeaveOpen("TFelirat");
  Start({1024, 768}, {PathOf("film.srt")});
  EditorWindow& editor = Editor();
  Control<QPushButton>(editor, "Btallozas")->click();
  OpenDialog& dialog = *Windows().openDialog;
  // The browser is pointed at the temporary folder so masik.srt is listed.
  dialog.browser->SetDirectory(dir_.path());
  ClickListItem(Control<QListWidget>(dialog, "filelistbox"), "masik.srt");
  // Escape closes the dialog without opening the clicked file.
  QTest::keyClick(Control<QListWidget>(dialog, "filelistbox"), Qt::Key_Escape);
  ASSERT_FALSE(dialog.isVisible());

  QTextEdit* text = Control<QTextEdit>(editor, "szoveg");
  text->setFocus();
  TypeText(text, "X");
  Control<QPushButton>(editor, "Bmentes")->click();
  // The save goes to the file the editor holds, never to the file only clicked in the dialog.
  EXPECT_EQ(ReadBytes(PathOf("masik.srt")), other);
  EXPECT_TRUE(ReadBytes(PathOf("film.srt")).contains("X"));
  EXPECT_EQ(Control<QLineEdit>(editor, "Efilenev")->text(), "film.srt");
}

TEST_F(EditorRoutes, escape_in_the_new_subtitle_window_returns_to_the_main_menu) {
  Start();
  // Escape in the new-subtitle window returns to the main menu with the route BackFromEditor,
  // without the editor ever being shown.
  modal_.Then("TUjFelirat", [](Form& form) { QTest::keyClick(Control<QPushButton>(form, "Button1"), Qt::Key_Escape); });
  Control<QPushButton>(*Windows().mainMenu, "BitBtn2")->click();
  EXPECT_EQ(State().RouteState, RouteState::BackFromEditor);
  EXPECT_TRUE(Windows().mainMenu->isVisible());
  EXPECT_FALSE(programEnded_);
}

}  // namespace
}  // namespace lumora::testing
