// The open dialog, the file-name window, the drive list rule and the information windows.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "editor/editor_window.h"
#include "subtitle/drive_rules.h"
#include "tests/support/app_fixture.h"
#include "tests/support/window_helpers.h"
#include "ui/about_window.h"
#include "ui/description_window.h"
#include "ui/file_name_window.h"
#include "ui/folder_browser.h"
#include "ui/open_dialog.h"

namespace lumora::testing {
namespace {

// IsChooserDrive takes a device, a file system and a removable flag. Fixed ext4 and btrfs
// partitions pass. A vfat partition is left out by its removable flag alone, and iso9660 and udf
// are left out even when the flag is false.
TEST(DriveRules, leave_out_optical_and_removable_drives) {
  EXPECT_TRUE(IsChooserDrive({"/dev/sda1", "ext4", false}));
  EXPECT_TRUE(IsChooserDrive({"/dev/nvme0n1p2", "btrfs", false}));
  EXPECT_FALSE(IsChooserDrive({"/dev/sdb1", "vfat", true}));
  EXPECT_FALSE(IsChooserDrive({"/dev/sr0", "iso9660", false}));
  EXPECT_FALSE(IsChooserDrive({"/dev/loop3", "udf", false}));
  EXPECT_FALSE(IsChooserDrive({"", "tmpfs", false}));
}

// Starts the application and fills a fresh temporary folder with four files; c.txt has no subtitle
// extension, so the lists below show which files a filter keeps.
class FileChoosers : public AppFixture {
 protected:
  void SetUp() override {
    Start();
    // Every file holds just 1, CR, LF, so reading one gives no subtitle rows but still sets the
    // editor's file name, which is how the tests tell that a read happened.
    for (const char* name : {"a.srt", "b.sub", "c.txt", "film.srt"}) WriteBytes(PathOf(name), "1\r\n");
  }
  QString PathOf(const QString& name) const { return QDir(dir_.path()).filePath(name); }
  // Keeps the row order, so comparing with a QStringList checks the order as well as the names.
  QStringList Listed(QListWidget* list) const {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    return names;
  }
  QTemporaryDir dir_;
};

// The subtitle target lists a.srt, b.sub and film.srt but not c.txt; the filter box has three
// entries, and its third keeps only b.sub.
TEST_F(FileChoosers, open_dialog_filters_and_remembers_the_last_choice) {
  OpenDialog& dialog = *Windows().openDialog;
  dialog.ShowBesideFor(OpenTarget::Subtitle, *Windows().editor);
  dialog.browser->SetDirectory(dir_.path());
  EXPECT_EQ(Listed(Control<QListWidget>(dialog, "filelistbox")), (QStringList{"a.srt", "b.sub", "film.srt"}));
  EXPECT_EQ(Control<QComboBox>(dialog, "FilterComboBox1")->count(), 3);
  Control<QComboBox>(dialog, "FilterComboBox1")->setCurrentIndex(2);
  // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the signal
  // is emitted by hand to make the dialog refilter.
  emit Control<QComboBox>(dialog, "FilterComboBox1")->activated(2);
  EXPECT_EQ(Listed(Control<QListWidget>(dialog, "filelistbox")), QStringList{"b.sub"});

  // Clicking a file copies its name into e1 and enables open; Escape then hides the dialog without
  // reading anything.
  ClickListItem(Control<QListWidget>(dialog, "filelistbox"), "b.sub");
  EXPECT_EQ(Control<QLineEdit>(dialog, "e1")->text(), "b.sub");
  EXPECT_TRUE(Control<QPushButton>(dialog, "megnyitas")->isEnabled());
  QTest::keyClick(Control<QListWidget>(dialog, "filelistbox"), Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(Windows().editor->Table().IsEmpty());  // nothing was read

  // Shown again, the name field starts empty, yet open stays enabled with nothing typed.
  dialog.Show();
  EXPECT_EQ(Control<QLineEdit>(dialog, "e1")->text(), "");
  EXPECT_TRUE(Control<QPushButton>(dialog, "megnyitas")->isEnabled());
  Control<QPushButton>(dialog, "megnyitas")->click();
  // The file chosen last time was read: a lone counter line is an SRT with no block yet.
  EXPECT_EQ(Control<QLineEdit>(*Windows().editor, "Efilenev")->text(), "b.sub");
  EXPECT_EQ(Control<QComboBox>(*Windows().editor, "beosztas")->currentText(), "Time");
  EXPECT_TRUE(modal_.Messages().isEmpty());
}

TEST_F(FileChoosers, a_click_on_a_folder_clears_the_choice) {
  OpenDialog& dialog = *Windows().openDialog;
  dialog.Show();
  dialog.browser->SetDirectory(dir_.path());
  ClickListItem(Control<QListWidget>(dialog, "filelistbox"), "a.srt");
  // The click goes to the viewport at the centre of the first folder row, because a list widget
  // takes mouse events through its viewport.
  QTest::mouseClick(Control<QListWidget>(dialog, "DirectoryListBox1")->viewport(), Qt::LeftButton, {},
                    Control<QListWidget>(dialog, "DirectoryListBox1")
                        ->visualItemRect(Control<QListWidget>(dialog, "DirectoryListBox1")->item(0))
                        .center());
  // A click in the folder tree drops the earlier file choice.
  EXPECT_EQ(Control<QLineEdit>(dialog, "e1")->text(), "");
  EXPECT_FALSE(Control<QPushButton>(dialog, "megnyitas")->isEnabled());
}

TEST_F(FileChoosers, a_typed_name_or_path_opens_and_a_typed_folder_is_shown) {
  OpenDialog& dialog = *Windows().openDialog;
  QDir(dir_.path()).mkdir("alma");
  WriteBytes(PathOf("alma/belso.srt"), "1\r\n");
  dialog.ShowBesideFor(OpenTarget::Subtitle, *Windows().editor);
  dialog.browser->SetDirectory(dir_.path());
  QLineEdit* name = Control<QLineEdit>(dialog, "e1");
  EXPECT_EQ(dialog.focusWidget(), name);  // a name can be typed at once
  // The arrows in the name field walk the file list.
  QTest::keyClick(name, Qt::Key_Down);
  // From an empty name the first Down picks a.srt and the second b.sub; Up goes back to a.srt.
  QTest::keyClick(name, Qt::Key_Down);
  EXPECT_EQ(name->text(), "b.sub");
  QTest::keyClick(name, Qt::Key_Up);
  EXPECT_EQ(name->text(), "a.srt");
  name->clear();
  // A folder name also enables open, but Return on it enters the folder and keeps the dialog up.
  QTest::keyClicks(name, "alma");
  EXPECT_TRUE(Control<QPushButton>(dialog, "megnyitas")->isEnabled());
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.browser->Directory(), PathOf("alma"));
  EXPECT_EQ(Listed(Control<QListWidget>(dialog, "filelistbox")), QStringList{"belso.srt"});

  // A full path to b.sub in the parent folder opens that file while the browser shows alma.
  QTest::keyClicks(name, PathOf("b.sub"));
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(Control<QLineEdit>(*Windows().editor, "Efilenev")->text(), "b.sub");
}

TEST_F(FileChoosers, the_folder_tree_shows_folders_made_while_the_program_ran) {
  OpenDialog& dialog = *Windows().openDialog;
  dialog.Show();
  dialog.browser->SetDirectory(dir_.path());
  dialog.Close();
  QDir(dir_.path()).mkdir("uj_mappa");
  dialog.Show();
  QStringList folders = Listed(Control<QListWidget>(dialog, "DirectoryListBox1"));
  // The folder made while the dialog was closed must be the last entry once it is shown again; on
  // failure the whole list is printed.
  EXPECT_TRUE(folders.last().trimmed() == "uj_mappa") << folders.join(',').toStdString();
}

class FileNameChooser : public FileChoosers {
 protected:
  // Asks for a name of the given mode in the test's folder; the script types and presses Ok.
  std::optional<std::string> Ask(TimingMode mode, std::function<void(FileNameWindow&)> script) {
    // The script is queued for the modal window TKiszoveg's counterpart TFileneve and runs while
    // AskFileName waits, getting the same window.
    FileNameWindow& window = *Windows().fileName;
    modal_.Then("TFileneve", [script, &window](Form&) { script(window); });
    return window.AskFileName(mode, dir_.path().toStdString());
  }
};

// Time mode lists only .srt files. Ok and Return do nothing until a name is typed. A typed full
// stop is dropped, so uj.nev becomes ujnev, and the answer adds .srt.
TEST_F(FileNameChooser, lists_the_modes_files_and_refuses_a_full_stop) {
  const auto chosen = Ask(TimingMode::Time, [this](FileNameWindow& window) {
    EXPECT_EQ(Listed(Control<QListWidget>(window, "flb")), (QStringList{"a.srt", "film.srt"}));
    EXPECT_FALSE(Control<QPushButton>(window, "Bok")->isEnabled());
    QTest::keyClick(Control<QLineEdit>(window, "e1"), Qt::Key_Return);  // no name: nothing happens
    EXPECT_TRUE(window.isVisible());
    QTest::keyClicks(Control<QLineEdit>(window, "e1"), "uj.nev");
    EXPECT_EQ(Control<QLineEdit>(window, "e1")->text(), "ujnev");
    EXPECT_TRUE(Control<QPushButton>(window, "Bok")->isEnabled());
    QTest::keyClick(Control<QLineEdit>(window, "e1"), Qt::Key_Return);  // Enter accepts, as "Ok"
  });
  EXPECT_FALSE(Windows().fileName->isVisible());
  EXPECT_EQ(chosen, PathOf("ujnev.srt").toStdString());
}

// Clicking film.srt fills the name without its extension. Ok on an existing file asks: no (Bmegse)
// keeps the window open and yes (Bigen) accepts.
TEST_F(FileNameChooser, an_existing_name_asks_and_nem_keeps_the_window_open) {
  const auto chosen = Ask(TimingMode::Time, [this](FileNameWindow& window) {
    ClickListItem(Control<QListWidget>(window, "flb"), "film.srt");
    EXPECT_EQ(Control<QLineEdit>(window, "e1")->text(), "film");
    modal_.Press("Bmegse");
    Control<QPushButton>(window, "Bok")->click();
    EXPECT_TRUE(window.isVisible());
    modal_.Press("Bigen");
    Control<QPushButton>(window, "Bok")->click();
  });
  EXPECT_EQ(modal_.Messages(), QStringList(2, "Létező file|kerdes|Már létezik a file!|Felülírjam?"));
  EXPECT_FALSE(Windows().fileName->isVisible());
  EXPECT_EQ(chosen, PathOf("film.srt").toStdString());
}

// Frame mode pairs names with .sub, so a gives a.sub, which does not exist, and no question comes
// although a.srt exists.
TEST_F(FileNameChooser, a_file_of_the_other_mode_does_not_count_and_escape_cancels) {
  const auto chosen = Ask(TimingMode::Frame, [](FileNameWindow& window) {
    QTest::keyClicks(Control<QLineEdit>(window, "e1"), "a");  // a.srt exists, a.sub does not
    Control<QPushButton>(window, "Bok")->click();
  });
  EXPECT_TRUE(modal_.Messages().isEmpty());
  EXPECT_EQ(chosen, PathOf("a.sub").toStdString());

  // Escape in the file list cancels with no path, even with a name typed.
  const auto cancelled = Ask(TimingMode::Frame, [](FileNameWindow& window) {
    QTest::keyClicks(Control<QLineEdit>(window, "e1"), "b");
    QTest::keyClick(Control<QListWidget>(window, "flb"), Qt::Key_Escape);
  });
  EXPECT_EQ(cancelled, std::nullopt);
}

// Down in the file list moves from a.srt to b.sub and copies the name; Return in the list opens
// it.
TEST_F(FileChoosers, open_dialog_follows_the_keyboard_and_enter_opens_the_highlighted_file) {
  OpenDialog& dialog = *Windows().openDialog;
  dialog.ShowBesideFor(OpenTarget::Subtitle, *Windows().editor);
  dialog.browser->SetDirectory(dir_.path());
  ClickListItem(Control<QListWidget>(dialog, "filelistbox"), "a.srt");
  QTest::keyClick(Control<QListWidget>(dialog, "filelistbox"), Qt::Key_Down);
  EXPECT_EQ(Control<QLineEdit>(dialog, "e1")->text(), "b.sub");
  QTest::keyClick(Control<QListWidget>(dialog, "filelistbox"), Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(Windows().editor->Table().RecordCount(), 0u);  // "1" alone is no subtitle, but b.sub was read
  EXPECT_EQ(Control<QLineEdit>(*Windows().editor, "Efilenev")->text(), "b.sub");
}

// Row 0 is a.srt, so Down highlights film.srt and fills film; Return on the focused Ok then
// accepts the typed uj as uj.srt.
TEST_F(FileNameChooser, keyboard_choice_fills_the_name) {
  const auto chosen = Ask(TimingMode::Time, [](FileNameWindow& window) {
    Control<QListWidget>(window, "flb")->setFocus();
    Control<QListWidget>(window, "flb")->setCurrentRow(0);
    QTest::keyClick(Control<QListWidget>(window, "flb"), Qt::Key_Down);
    EXPECT_EQ(Control<QLineEdit>(window, "e1")->text(), "film");
    Control<QLineEdit>(window, "e1")->clear();
    QTest::keyClicks(Control<QLineEdit>(window, "e1"), "uj");
    Control<QPushButton>(window, "Bok")->setFocus();
    QTest::keyClick(Control<QPushButton>(window, "Bok"), Qt::Key_Return);
  });
  EXPECT_FALSE(Windows().fileName->isVisible());
  EXPECT_EQ(chosen, PathOf("uj.srt").toStdString());
}

// The description text is read-only, so typed letters and a backspace leave it unchanged, and
// Escape hides it. The about window opens at a fixed 594 by 508.
TEST_F(FileChoosers, information_windows_close_with_escape_and_keep_their_text) {
  DescriptionWindow& description = *Windows().description;
  description.Show();
  const QString text = Control<QPlainTextEdit>(description, "Memo1")->toPlainText();
  EXPECT_TRUE(text.contains("3.20"));
  Control<QPlainTextEdit>(description, "Memo1")->setFocus();
  QTest::keyClicks(Control<QPlainTextEdit>(description, "Memo1"), "abc");
  QTest::keyClick(Control<QPlainTextEdit>(description, "Memo1"), Qt::Key_Backspace);
  EXPECT_EQ(Control<QPlainTextEdit>(description, "Memo1")->toPlainText(), text);
  QTest::keyClick(Control<QPlainTextEdit>(description, "Memo1"), Qt::Key_Escape);
  EXPECT_FALSE(description.isVisible());

  AboutWindow& about = *Windows().about;
  about.Show();
  EXPECT_EQ(about.size(), QSize(594, 508));
  QTest::keyClick(Control<QPushButton>(about, "Button1"), Qt::Key_Escape);
  EXPECT_FALSE(about.isVisible());
}

}  // namespace
}  // namespace lumora::testing
