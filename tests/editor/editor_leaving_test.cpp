// Leaving the editor: every way in × every way out × with or without unsaved work, and the
// save that the closing question starts when it cannot be done.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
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

// Both the bytes written before every entry and the expected file content after each leave that
// does not save. Any byte the editor writes to film.srt therefore shows up as a difference.
const QByteArray kTwoBlocks =
    "1\r\n00:00:01,000 --> 00:00:02,000\r\nElső\r\n\r\n"
    "2\r\n00:00:03,000 --> 00:00:04,000\r\nMásodik\r\n\r\n";
// The closing question as recorded in modal_.Messages(), with its fields joined by '|'. The tests
// compare the whole string, so any change to its wording fails them.
const QString kClosingQuestion = "A felirat mentése!|kerdes|A felirat módosítva lett!|Elmenti?";

// OpenedFile and CommandLine read film.srt. NewSrt and NewSub start an empty subtitle through the
// new-subtitle window, so they have no file name until they are saved.
enum class Entry { OpenedFile, NewSrt, NewSub, CommandLine };
// Exits are grouped by GoesBack: the first two return to the main menu, and Kilepes and CloseBox
// end the program.
enum class Exit { BackButton, BackMenuItem, Kilepes, CloseBox };

// A new subtitle has never been saved. The unchanged case must save it under a name before
// leaving, or it would still count as unsaved work.
bool IsNew(Entry entry) { return entry == Entry::NewSrt || entry == Entry::NewSub; }
// Chooses which block of expectations applies: back to the main menu with the route
// BackFromEditor, or the program ended with the route Ending.
bool GoesBack(Exit exit) { return exit == Exit::BackButton || exit == Exit::BackMenuItem; }

class LeavingFixture : public EditorRouteFixture {
 protected:
  // The editor's script is queued first, then the editor is entered the given way.
  void Enter(Entry entry, std::function<void()> inEditor) {
    // Written for every entry, new ones too, so the final byte comparison always has a file to
    // read.
    WriteBytes(PathOf("film.srt"), kTwoBlocks);
    // This step is queued before the TFelirat step because on this route the open dialog appears
    // before the editor.
    if (entry == Entry::OpenedFile) ChooseInOpenDialog("film.srt");
    if (IsNew(entry)) {
      const bool srt = entry == Entry::NewSrt;
      // Button1 gives an SRT subtitle and Button2 the other format, matching the srt flag.
      modal_.Then("TUjFelirat", [srt](Form& form) {
        auto& window = static_cast<NewSubtitleWindow&>(form);
        (srt ? Control<QPushButton>(window, "Button1") : Control<QPushButton>(window, "Button2"))->click();
      });
    }
    // inEditor is moved into the step so it outlives Enter. It runs when the editor appears, so
    // the test body works inside the editor's modal loop, and Leave is called from there.
    modal_.Then("TFelirat", [inEditor = std::move(inEditor)](Form&) { inEditor(); });
    // A file named on the command line opens the editor at start, so no main-menu button is
    // clicked.
    if (entry == Entry::CommandLine) {
      Start({1024, 768}, {PathOf("film.srt")});
      return;
    }
    // BitBtn3 leads to the open dialog queued above, and BitBtn2 leads to the new-subtitle window.
    Start();
    (entry == Entry::OpenedFile ? Control<QPushButton>(*Windows().mainMenu, "BitBtn3")
                                : Control<QPushButton>(*Windows().mainMenu, "BitBtn2"))
        ->click();
  }
  // Each Exit maps to exactly one control. CloseBox calls QWidget::close, which is what the
  // window's close box does.
  void Leave(Exit exit) {
    EditorWindow& editor = Editor();
    switch (exit) {
      case Exit::BackButton: Control<QPushButton>(editor, "Bvissza")->click(); break;
      case Exit::BackMenuItem: Control<QAction>(editor, "VisszaaFmenbe1")->trigger(); break;
      case Exit::Kilepes: Control<QPushButton>(editor, "Bki")->click(); break;
      case Exit::CloseBox: editor.close(); break;
    }
  }
};

struct LeavingCase {
  Entry entry;
  Exit exit;
  bool changed;  // a new subtitle counts as unchanged once it has been saved
};

class EditorLeaving : public LeavingFixture, public ::testing::WithParamInterface<LeavingCase> {};

// Every leave checks three things: that the question appears only when there is unsaved work,
// where the program goes, and that answering no writes nothing.
TEST_P(EditorLeaving, asks_when_work_is_unsaved_and_goes_where_the_exit_says) {
  const LeavingCase c = GetParam();
  Enter(c.entry, [&] {
    EditorWindow& editor = Editor();
    // ASSERT inside this void lambda returns only from the lambda. The checks after Enter still
    // run.
    ASSERT_TRUE(editor.isVisible());
    if (c.changed) {
      // The answer is queued before Leave because the closing question is modal and would
      // otherwise block. If the press is never used, PendingSteps stays above zero.
      TypeText(Control<QTextEdit>(editor, "szoveg"), "x");
      modal_.Press("Bmegse");  // do not save
    } else if (IsNew(c.entry)) {
      NameInFileNameWindow("uj");
      Control<QPushButton>(editor, "Bmentes")->click();
    }
    Leave(c.exit);
  });

  // Zero left means every queued step was used, including the Bmegse answer and any file-name
  // script.
  EXPECT_EQ(modal_.PendingSteps(), 0u);
  // The question is asked exactly when the work is changed: never for an unchanged file or for a
  // new subtitle that has been saved.
  EXPECT_EQ(modal_.Messages().contains(kClosingQuestion), c.changed);
  EXPECT_FALSE(Editor().isVisible());
  if (GoesBack(c.exit)) {
    EXPECT_FALSE(programEnded_);
    EXPECT_TRUE(Windows().mainMenu->isVisible());
    EXPECT_EQ(State().RouteState, RouteState::BackFromEditor);
  } else {
    EXPECT_TRUE(programEnded_);
    EXPECT_EQ(State().RouteState, RouteState::Ending);
  }
  if (c.changed) {
    EXPECT_EQ(ReadBytes(PathOf("film.srt")), kTwoBlocks);  // "Nem" writes nothing
  }
}

// Builds the full product: 4 entries × 4 exits × 2 = 32 cases.
std::vector<LeavingCase> AllLeavingCases() {
  std::vector<LeavingCase> cases;
  for (Entry entry : {Entry::OpenedFile, Entry::NewSrt, Entry::NewSub, Entry::CommandLine}) {
    for (Exit exit : {Exit::BackButton, Exit::BackMenuItem, Exit::Kilepes, Exit::CloseBox}) {
      for (bool changed : {false, true}) cases.push_back({entry, exit, changed});
    }
  }
  return cases;
}

// Indexes the arrays by enum value, so their order must follow the enum declarations. For example,
// {NewSub, CloseBox, true} gives "new_sub_close_box_changed".
std::string CaseName(const ::testing::TestParamInfo<LeavingCase>& info) {
  static const char* entries[] = {"opened", "new_srt", "new_sub", "command_line"};
  static const char* exits[] = {"back_button", "back_menu_item", "kilepes", "close_box"};
  return std::string(entries[static_cast<int>(info.param.entry)]) + "_" + exits[static_cast<int>(info.param.exit)] +
         (info.param.changed ? "_changed" : "_unchanged");
}

INSTANTIATE_TEST_SUITE_P(EveryEntryAndExit, EditorLeaving, ::testing::ValuesIn(AllLeavingCases()), CaseName);

// The closing question left by "Mégse", its Escape or its close box: the leaving is cancelled.
enum class Cancel { MegseButton, EscapeKey, CloseBox };

// Each case is one Exit paired with one Cancel, giving 4 × 3 = 12 cases.
class EditorLeavingCancelled : public LeavingFixture, public ::testing::WithParamInterface<std::tuple<Exit, Cancel>> {};

TEST_P(EditorLeavingCancelled, keeps_the_editor_open_with_its_work_and_route) {
  const auto [exit, cancel] = GetParam();
  // Read after typing, inside the editor, so the comparison is against the route the editor had
  // while work was unsaved.
  RouteState routeBefore = RouteState::None;
  Enter(Entry::OpenedFile, [&] {
    TypeText(Control<QTextEdit>(Editor(), "szoveg"), "x");
    routeBefore = State().RouteState;
    // The question window is TKiszoveg. Escape is sent while the Bigen button receives the key, so
    // it must still cancel rather than answer yes.
    modal_.Then("TKiszoveg", [cancel](Form& question) {
      switch (cancel) {
        case Cancel::MegseButton: Control<QPushButton>(question, "Bmegszakitas")->click(); break;
        case Cancel::EscapeKey: QTest::keyClick(Control<QPushButton>(question, "Bigen"), Qt::Key_Escape); break;
        case Cancel::CloseBox: question.close(); break;
      }
    });
    Leave(exit);
  });
  EditorWindow& editor = Editor();
  EXPECT_EQ(modal_.PendingSteps(), 0u);
  // Exactly one message: one question, no second question and no save report.
  EXPECT_EQ(modal_.Messages(), QStringList{kClosingQuestion});
  EXPECT_TRUE(editor.isVisible());
  EXPECT_FALSE(programEnded_);
  EXPECT_FALSE(Windows().mainMenu->isVisible());
  EXPECT_EQ(State().RouteState, routeBefore);
  // A cancelled leave keeps the work marked unsaved, so it can still be saved.
  EXPECT_TRUE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
  EXPECT_NE(editor.Table().Current().Szoveg.find('x'), std::string_view::npos);
  EXPECT_EQ(ReadBytes(PathOf("film.srt")), kTwoBlocks);
}

INSTANTIATE_TEST_SUITE_P(EveryExitEveryCancel, EditorLeavingCancelled,
                         ::testing::Combine(::testing::Values(Exit::BackButton, Exit::BackMenuItem, Exit::Kilepes,
                                                              Exit::CloseBox),
                                            ::testing::Values(Cancel::MegseButton, Cancel::EscapeKey,
                                                              Cancel::CloseBox)));

// Escape is no way out of the editor, however often it is pressed, with or without work.
TEST_F(LeavingFixture, escape_never_leaves_the_editor) {
  Enter(Entry::OpenedFile, [&] {
    QTextEdit* text = Control<QTextEdit>(Editor(), "szoveg");
    const auto pressEscapes = [&] {
      // Escape is sent twice each to the text box, the grid and the window itself, covering each
      // place the key could be handled.
      for (QWidget* target : std::initializer_list<QWidget*>{text, Control<QTableView>(Editor(), "racs"), &Editor()}) {
        QTest::keyClick(target, Qt::Key_Escape);
        QTest::keyClick(target, Qt::Key_Escape);
      }
    };
    pressEscapes();  // nothing unsaved yet
    ASSERT_TRUE(Editor().isVisible());
    TypeText(text, "munka");
    pressEscapes();
  });
  EXPECT_TRUE(Editor().isVisible());
  // Not even the closing question is asked, although "munka" is unsaved.
  EXPECT_TRUE(modal_.Messages().isEmpty());
  EXPECT_NE(Editor().Table().Current().Szoveg.find("munka"), std::string_view::npos);
  EXPECT_FALSE(programEnded_);
}

// "Igen" to the closing question, but the save cannot be done: the work must stay in the editor.
struct FailedSaveCase {
  bool readOnlyFile;  // otherwise a new subtitle whose name prompt is cancelled
  Exit exit;
};

class SaveOnCloseFails : public LeavingFixture, public ::testing::WithParamInterface<FailedSaveCase> {};

TEST_P(SaveOnCloseFails, shows_why_and_keeps_the_editor_open_with_its_changes) {
  const FailedSaveCase c = GetParam();
  RouteState routeBefore = RouteState::None;
  // The read-only case uses a file that was read before the editor appeared. A new SRT subtitle
  // has no name, so saving it opens the file-name window instead.
  Enter(c.readOnlyFile ? Entry::OpenedFile : Entry::NewSrt, [&] {
    // The permissions are changed after the file has been read, so reading succeeds and only the
    // write fails.
    if (c.readOnlyFile) QFile::setPermissions(PathOf("film.srt"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    TypeText(Control<QTextEdit>(Editor(), "szoveg"), "x");
    routeBefore = State().RouteState;
    // Bigen answers the closing question. For a new subtitle, the file-name window it opens is
    // then closed with no name.
    modal_.Press("Bigen");
    if (!c.readOnlyFile) modal_.Then("TFileneve", [](Form& form) { form.Close(); });  // no name given
    Leave(c.exit);
  });

  EditorWindow& editor = Editor();
  EXPECT_EQ(modal_.PendingSteps(), 0u);
  EXPECT_TRUE(editor.isVisible());
  EXPECT_FALSE(programEnded_);
  EXPECT_FALSE(Windows().mainMenu->isVisible());
  EXPECT_EQ(State().RouteState, routeBefore);
  EXPECT_TRUE(Control<QPushButton>(editor, "Bmentes")->isEnabled());
  EXPECT_NE(editor.Table().Current().Szoveg.find('x'), std::string_view::npos);
  // A cancelled name adds no message of its own. A read-only file adds the error after the
  // question.
  QStringList expected{kClosingQuestion};
  if (c.readOnlyFile) {
    expected << "Írásvédett file!|hiba|Írásvédett a következő file: film.srt|A kért mentés nem sikerült!";
  }
  EXPECT_EQ(modal_.Messages(), expected);
  // film.srt keeps its bytes in both cases: the new subtitle never had it as its name, and the
  // read-only write failed.
  EXPECT_EQ(ReadBytes(PathOf("film.srt")), kTwoBlocks);

  // Messages are not muted any longer: the next question is really asked.
  modal_.Press("Bmegse");
  // This click comes after the scripted run, from the still-open editor. The Bmegse queued just
  // before answers the second question.
  Control<QPushButton>(editor, "Bki")->click();
  // Two questions in total: the one before the failed save and this one.
  EXPECT_EQ(modal_.Messages().count(kClosingQuestion), 2);
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(State().RouteState, RouteState::Ending);
}

// Each kind of failed save is tried with one exit that ends the program and one that goes back.
INSTANTIATE_TEST_SUITE_P(ReadOnlyOrCancelled, SaveOnCloseFails,
                         ::testing::Values(FailedSaveCase{true, Exit::Kilepes}, FailedSaveCase{true, Exit::BackButton},
                                           FailedSaveCase{false, Exit::Kilepes},
                                           FailedSaveCase{false, Exit::BackButton}),
                         [](const ::testing::TestParamInfo<FailedSaveCase>& info) {
                           // For example, {false, Exit::BackButton} is named
                           // "cancelled_name_back_button".
                           return std::string(info.param.readOnlyFile ? "read_only_file" : "cancelled_name") +
                                  (info.param.exit == Exit::Kilepes ? "_kilepes" : "_back_button");
                         });

}  // namespace
}  // namespace lumora::testing
