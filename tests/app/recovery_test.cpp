// Unsaved work kept on disk and offered again at the next start, as the user meets it: the
// question for each left-over file, the editor and the translation window restored changed
// under their own names, "Nem", a damaged file, and files of a session still running.
#include <QAction>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <csignal>

#include "app/main_menu_window.h"
#include "tests/app/recovery_test_support.h"
#include "translation/translation_window.h"

namespace lumora::testing {
namespace {

// Two cues in SubRip form with CRLF line ends. The tests compare a file's bytes with these to show
// that a restore does not write the file itself.
const QByteArray kFilm =
    "1\r\n00:00:01,000 --> 00:00:02,000\r\negy\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nketto\r\n\r\n";

TEST_F(Recovery, igen_restores_the_editor_changed_under_its_name_and_a_save_ends_the_file) {
  WriteBytes(PathOf("film.srt"), kFilm);
  SubtitleTable table = TableWith(EditedRows());
  // SetRecNo(2) puts the cursor on the second row, which comes back below as CurrentIndex 1: the
  // record number counts from 1, the index from 0.
  table.SetRecNo(2);
  LeaveFile("77-1.editor.lrec",
            EncodeRecovery(RecoveryWindow::Editor,
                           {{PathOf("film.srt").toStdString(), TextEncoding::Utf8, TimingMode::Time, true, &table}}));
  // Answers are queued before Start and given to the dialogs in the order they open.
  modal_.Press("Bigen");
  LeaveOpen("TFelirat");
  Start();
  EXPECT_EQ(modal_.Messages(), QStringList{"Helyreállítás|kerdes|A program legutóbb nem mentett változásokkal állt "
                                           "le: film.srt|Visszaállítsam?"});
  EditorWindow& editor = Editor();
  ASSERT_TRUE(editor.isVisible());
  EXPECT_FALSE(Windows().mainMenu->isVisible());
  EXPECT_EQ(editor.Table().CopyRows(), EditedRows());
  EXPECT_EQ(editor.Table().CurrentIndex(), 1u);
  EXPECT_EQ(Control<QLineEdit>(editor, "Efilenev")->text(), "film.srt");
  EXPECT_EQ(Control<QTextEdit>(editor, "szoveg")->toPlainText(), "ketto");
  // The save button being enabled shows the restored work counts as unsaved.
  EXPECT_TRUE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
  EXPECT_EQ(ReadBytes(PathOf("film.srt")), kFilm);  // the file itself is not written
  // The work now lives in this session's file, never without one; the crashed session's lock goes.
  ASSERT_EQ(RecoveryFiles().size(), 1);
  // The work has been written again under this session's own name, not the crashed session's 77-1.
  EXPECT_FALSE(RecoveryFiles()[0].startsWith("77-1."));
  EXPECT_FALSE(Files().contains("77-1.lock"));

  // Saving writes the edited text into film.srt and removes this session's recovery file.
  Control<QPushButton>(editor, "Bmentes")->click();
  EXPECT_TRUE(ReadBytes(PathOf("film.srt")).contains("egy javítva"));
  EXPECT_TRUE(RecoveryFiles().isEmpty());
}

TEST_F(Recovery, nem_gives_the_work_up_and_a_damaged_file_is_put_aside_with_a_message) {
  SubtitleTable table = TableWith(EditedRows());
  const std::string good =
      EncodeRecovery(RecoveryWindow::Editor, {{"", TextEncoding::Windows1250, TimingMode::Time, true, &table}});
  LeaveFile("5-1.editor.lrec", good.substr(0, good.size() - 3));  // cut short by the crash
  LeaveFile("6-1.editor.lrec", good);
  // A lock naming a process that does not exist marks 6-1 as a crashed session, so its work is
  // offered.
  WriteBytes(QDir(folder_).filePath("6-1.lock"), "999999999\nlumora\n");
  modal_.Press("Bok");
  // Bok answers the damaged file's message, which comes first; Bmegse refuses the offer of 6-1.
  modal_.Press("Bmegse");
  Start();
  ASSERT_EQ(modal_.Messages().size(), 2);
  EXPECT_EQ(modal_.Messages()[0],
            "Helyreállítás|info|Egy helyreállítási file sérült, nem tudom visszaállítani.|"
            "Megtartottam: " +
                QDir(folder_).filePath("5-1.editor.lrec.damaged"));
  EXPECT_EQ(modal_.Messages()[1],
            "Helyreállítás|kerdes|A program legutóbb nem mentett változásokkal állt le: Új felirat|Visszaállítsam?");
  EXPECT_TRUE(Windows().mainMenu->isVisible());
  EXPECT_FALSE(Editor().isVisible());
  // Nothing of the crashed sessions is left but the damaged file: no work, no lock.
  EXPECT_EQ(Files(), QStringList{"5-1.editor.lrec.damaged"});
}

TEST_F(Recovery, a_subtitle_never_saved_comes_back_as_a_new_one_whose_save_asks_a_name) {
  SubtitleTable table = TableWith(EditedRows());
  LeaveFile("3-1.editor.lrec",
            EncodeRecovery(RecoveryWindow::Editor, {{"", TextEncoding::Windows1250, TimingMode::Time, true, &table}}));
  modal_.Press("Bigen");
  LeaveOpen("TFelirat");
  Start();
  EXPECT_EQ(Control<QLineEdit>(Editor(), "Efilenev")->text(), "");
  // The name to be typed when the save asks for one; the test expects it saved as uj.srt.
  NameInFileNameWindow("uj");
  Control<QAction>(Editor(), "Mentes1")->trigger();
  EXPECT_TRUE(ReadBytes(PathOf("uj.srt")).contains("egy jav\xEDtva"));  // written in its code page
  EXPECT_TRUE(RecoveryFiles().isEmpty());
}

TEST_F(Recovery, restored_work_in_place_of_the_file_named_at_start_says_so_once_and_the_file_stays_closed) {
  WriteBytes(PathOf("masik.srt"), kFilm);
  LeaveFile("3-1.editor.lrec", EditorWork());
  LeaveFile("4-1.editor.lrec", EditorWork());
  modal_.Press("Bigen");
  modal_.Press("Bmegse");
  // Yes to the first offer, no to the second, then OK to the message that the named file will not
  // be opened.
  modal_.Press("Bok");
  LeaveOpen("TFelirat");
  // masik.srt is named at start, but the restored work opens in its place.
  Start({1024, 768}, {PathOf("masik.srt")});
  ASSERT_EQ(modal_.Messages().size(), 3);
  EXPECT_EQ(modal_.Messages()[2], "Helyreállítás|info|A megadott file-t nem nyitom meg: " + PathOf("masik.srt") +
                                      "|A helyén a visszaállított munka nyílik meg.");
  EXPECT_EQ(Editor().Table().CopyRows(), EditedRows());
  // The startup file is cleared, so the named file stays closed.
  EXPECT_EQ(State().StartupFile, "");
}

TEST_F(Recovery, the_files_of_a_session_still_running_are_not_offered_and_empty_ended_sessions_go) {
  QLockFile running(QDir(folder_).filePath("9-1.lock"));
  // A stale time of 0 means the lock is never treated as stale. Held by this live process, it
  // marks session 9-1 as still running.
  running.setStaleLockTime(0);
  ASSERT_TRUE(running.tryLock(0));
  SubtitleTable table = TableWith(EditedRows());
  LeaveFile("9-1.editor.lrec",
            EncodeRecovery(RecoveryWindow::Editor, {{"", TextEncoding::Windows1250, TimingMode::Time, true, &table}}));
  WriteBytes(QDir(folder_).filePath("4-1.lock"), "999999999\nlumora\n");  // a crashed session that had saved its work
  Start();
  EXPECT_TRUE(modal_.Messages().isEmpty());
  EXPECT_TRUE(RecoveryFiles().contains("9-1.editor.lrec"));
  // The ended session 4-1, which had no work, loses its lock. The running session's file and lock
  // stay, and no offer is made.
  EXPECT_EQ(Files(), QStringList({"9-1.editor.lrec", "9-1.lock"}));
}

TEST_F(Recovery, the_editor_writes_only_changed_work_and_leaving_after_nem_removes_it) {
  WriteBytes(PathOf("film.srt"), kFilm);
  ChooseInOpenDialog("film.srt");
  LeaveOpen("TFelirat");
  Start();
  Control<QPushButton>(*Windows().mainMenu, "BitBtn3")->click();
  EditorWindow& editor = Editor();
  ASSERT_TRUE(editor.isVisible());
  // WriteChanged is called directly, so each write happens exactly where the test checks the
  // folder.
  keeper_->WriteChanged();
  EXPECT_TRUE(RecoveryFiles().isEmpty());  // nothing unsaved yet

  QTextEdit* text = Control<QTextEdit>(editor, "szoveg");
  text->setFocus();
  QTest::keyClick(text, Qt::Key_End);
  // Typing at the end of the first row's text turns "egy" into "egy!", which makes the work
  // unsaved.
  QTest::keyClicks(text, "!");
  keeper_->WriteChanged();
  ASSERT_EQ(RecoveryFiles().size(), 1);
  // Group and others must not be able to read the folder.
  EXPECT_EQ(QFile::permissions(folder_) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
  const QString path = QDir(folder_).filePath(RecoveryFiles()[0]);
  const std::optional<RecoveredWork> work = DecodeRecovery(ReadBytes(path).toStdString());
  ASSERT_TRUE(work);
  EXPECT_EQ(work->sides[0].rows[0].Szoveg, "egy!");
  EXPECT_EQ(work->sides[0].path, PathOf("film.srt").toStdString());
  QFile::remove(path);
  // Even with its file deleted, unchanged work is not written again; only a new change, the "?"
  // below, brings a file back.
  keeper_->WriteChanged();  // the same work again: not written again
  EXPECT_TRUE(RecoveryFiles().isEmpty());
  QTest::keyClicks(text, "?");
  keeper_->WriteChanged();
  ASSERT_EQ(RecoveryFiles().size(), 1);

  modal_.Press("Bmegse");  // "Nem" to saving: the work is given up
  Control<QPushButton>(editor, "Bvissza")->click();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_TRUE(RecoveryFiles().isEmpty());
  // Refusing the save removes the recovery file and leaves film.srt as it was.
  EXPECT_EQ(ReadBytes(PathOf("film.srt")), kFilm);
}

TEST_F(Recovery, translation_work_comes_back_on_both_sides_each_changed_as_it_was) {
  const QByteArray original = "{10}{20}one\r\n{30}{40}two\r\n";
  WriteBytes(PathOf("e.sub"), original);
  SubtitleTable e = TableWith({{std::nullopt, "10", "20", "one"}, {std::nullopt, "30", "40", "two"}});
  SubtitleTable f = TableWith({{std::nullopt, "10", "20", "egy"}, {std::nullopt, "30", "40", ""}});
  e.SetRecNo(2);  // the original's cursor on its second row
  LeaveFile("8-1.translation.lrec",
            EncodeRecovery(RecoveryWindow::Translation,
                           {{PathOf("e.sub").toStdString(), TextEncoding::Windows1250, TimingMode::Frame, false, &e},
                            {"", TextEncoding::Windows1250, TimingMode::Frame, true, &f}}));
  modal_.Press("Bigen");
  LeaveOpen("TForditas");
  Start();
  // The translation was never saved: the offer names it by its original.
  EXPECT_EQ(modal_.Messages().last(),
            "Helyreállítás|kerdes|A program legutóbb nem mentett változásokkal állt le: Új fordítás (e.sub)|"
            "Visszaállítsam?");
  TranslationWindow& window = *Windows().translation;
  ASSERT_TRUE(window.isVisible());
  EXPECT_EQ(window.Table(TranslationWindow::Side::E).CopyRows(), e.CopyRows());
  EXPECT_EQ(window.Table(TranslationWindow::Side::F).CopyRows(), f.CopyRows());
  EXPECT_EQ(window.Table(TranslationWindow::Side::E).CurrentIndex(), 1u);
  // The translation side got no SetRecNo, so its cursor is on the first row.
  EXPECT_EQ(window.Table(TranslationWindow::Side::F).CurrentIndex(), 0u);
  EXPECT_EQ(Control<QLineEdit>(window, "Efe")->text(), PathOf("e.sub"));
  EXPECT_EQ(Control<QLineEdit>(window, "Eff")->text(), "");
  // Edit6 shows "egy", the text of the translation's first row, where its cursor is.
  EXPECT_EQ(Control<QLineEdit>(window, "Edit6")->text(), "egy");
  EXPECT_TRUE(Control<QPushButton>(window, "Fsave")->isEnabled());

  // Only the translation was changed: leaving asks for it alone.
  modal_.Press("Bmegse");
  Control<QPushButton>(window, "Bfvissza")->click();
  EXPECT_EQ(modal_.Messages().last(), "A felirat mentése!|kerdes|A fordított felirat módosítva lett!|Elmenti?");
  EXPECT_EQ(modal_.Messages().size(), 2);
  // Refusing that one save removes the recovery file, and the original e.sub keeps its bytes.
  EXPECT_TRUE(RecoveryFiles().isEmpty());
  EXPECT_EQ(ReadBytes(PathOf("e.sub")), original);
}

TEST_F(Recovery, an_edit_survives_a_kill_without_warning_and_comes_back_at_the_restart) {
  WriteBytes(PathOf("film.srt"), kFilm);
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // With XDG_DATA_HOME at the test folder, the killed program keeps its recovery files under
  // lumora/recovery there, the folder the restart below uses.
  environment.insert("XDG_DATA_HOME", dir_.path());
  // The offscreen platform lets the program run without a display.
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  program.setProcessEnvironment(environment);
  program.setWorkingDirectory(dir_.path());
  program.start(LUMORA_CRASHING_EDITOR, {"film.srt"});
  ASSERT_TRUE(program.waitForStarted(10000));
  QByteArray said;
  while (!said.contains("ready") && program.waitForReadyRead(20000)) said += program.readAllStandardOutput();
  ASSERT_TRUE(said.contains("ready")) << program.readAllStandardError().toStdString();
  ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
  ASSERT_TRUE(program.waitForFinished(10000));
  EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);

  // The restart, with the same state folder as the killed program's.
  keeper_ = std::make_unique<RecoveryKeeper>(QDir(dir_.path()).filePath("lumora/recovery"));
  recovery_ = keeper_.get();
  modal_.Press("Bigen");
  LeaveOpen("TFelirat");
  Start();
  EXPECT_EQ(modal_.Messages(), QStringList{"Helyreállítás|kerdes|A program legutóbb nem mentett változásokkal állt "
                                           "le: film.srt|Visszaállítsam?"});
  // The edit made in the killed program, " - crash" added to the first row, comes back, while
  // film.srt itself stays unwritten.
  EXPECT_EQ(Editor().Table().At(0).Szoveg, "egy - crash");
  EXPECT_TRUE(Control<QPushButton>(Editor(), "Bmentes")->isEnabled());
  EXPECT_EQ(ReadBytes(PathOf("film.srt")), kFilm);
}

}  // namespace
}  // namespace lumora::testing
