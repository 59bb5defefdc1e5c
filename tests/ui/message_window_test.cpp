#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/app_fixture.h"
#include "tests/support/window_helpers.h"
#include "ui/TKiszoveg.h"

namespace lumora::testing {
namespace {

class MessageWindow : public AppFixture {
 protected:
  void SetUp() override { Build(); }
  TKiszoveg& Box() { return *Windows().kiszoveg; }
  // Keeps the window open after showing, so its geometry can be read.
  void LeaveOpen() {
    modal_.Then("TKiszoveg", [](Form&) {});
  }
};

TEST_F(MessageWindow, one_line_message_centres_ok_at_minimum_width) {
  LeaveOpen();
  Box().ShowMessageBox("Cím", MessageKind::info, "Rövid", MessageButton::Ok, "");
  EXPECT_EQ(Box().width(), 330);
  EXPECT_EQ(Box().height(), 135);
  EXPECT_EQ(Control<QPushButton>(Box(), "Bok")->x(), 127);
  EXPECT_EQ(Control<QLabel>(Box(), "szoveg")->y(), 20);
  EXPECT_EQ(Control<QLabel>(Box(), "szoveg")->x(), 68);
  EXPECT_FALSE(Control<QLabel>(Box(), "InfoI")->isHidden());
  EXPECT_TRUE(Control<QLabel>(Box(), "KerdesI")->isHidden());
  EXPECT_TRUE(Control<QLabel>(Box(), "HibaI")->isHidden());
  EXPECT_TRUE(Control<QPushButton>(Box(), "Bigen")->isHidden());
  EXPECT_EQ(Box().windowTitle(), "Cím");
}

TEST_F(MessageWindow, width_follows_the_label_with_more_characters) {
  const QString longLine(120, QChar('W'));
  const QString shortLine(10, QChar('i'));
  LeaveOpen();
  Box().ShowMessageBox("c", MessageKind::hiba, shortLine, MessageButton::Ok, longLine);
  const int longWidth = Control<QLabel>(Box(), "szoveg2")->fontMetrics().horizontalAdvance(longLine);
  EXPECT_EQ(Box().width(), longWidth + 100);
  EXPECT_EQ(Control<QLabel>(Box(), "szoveg")->y(), 18);
  EXPECT_EQ(Control<QLabel>(Box(), "szoveg2")->y(), 36);

  // Equal character counts: the second label decides, even when the first is wider in pixels.
  const QString wide(60, QChar('W'));
  const QString narrow(60, QChar('i'));
  LeaveOpen();
  Box().ShowMessageBox("c", MessageKind::hiba, wide, MessageButton::Ok, narrow);
  EXPECT_EQ(Box().width(),
            std::max(330, Control<QLabel>(Box(), "szoveg2")->fontMetrics().horizontalAdvance(narrow) + 100));
}

TEST_F(MessageWindow, question_buttons_stand_at_68_and_160_whatever_the_width) {
  LeaveOpen();
  Box().ShowMessageBox("c", MessageKind::kerdes, QString(100, QChar('M')), MessageButton::Yes | MessageButton::No, "");
  EXPECT_EQ(Control<QPushButton>(Box(), "Bigen")->x(), 68);
  EXPECT_EQ(Control<QPushButton>(Box(), "Bmegse")->x(), 160);
  EXPECT_EQ(Control<QPushButton>(Box(), "Bigen")->y(), 66);
  EXPECT_TRUE(Control<QPushButton>(Box(), "Bok")->isHidden());
  EXPECT_FALSE(Control<QLabel>(Box(), "KerdesI")->isHidden());
}

TEST_F(MessageWindow, each_kind_shows_its_own_picture_only) {
  const std::pair<MessageKind, QLabel*> kinds[] = {{MessageKind::hiba, Control<QLabel>(Box(), "HibaI")},
                                                   {MessageKind::info, Control<QLabel>(Box(), "InfoI")},
                                                   {MessageKind::kerdes, Control<QLabel>(Box(), "KerdesI")}};
  for (const auto& [kind, picture] : kinds) {
    Box().ShowMessageBox("c", kind, "x", MessageButton::Ok, "");
    for (QLabel* icon :
         {Control<QLabel>(Box(), "InfoI"), Control<QLabel>(Box(), "KerdesI"), Control<QLabel>(Box(), "HibaI")}) {
      EXPECT_EQ(icon->isHidden(), icon != picture) << icon->objectName().toStdString();
    }
  }
}

TEST_F(MessageWindow, ok_keeps_its_place_when_not_alone) {
  LeaveOpen();
  Box().ShowMessageBox("c", MessageKind::info, "x", MessageButton::Ok, "");
  Control<QPushButton>(Box(), "Bok")->click();
  Box().ShowMessageBox("c", MessageKind::info, QString(90, QChar('W')), MessageButton::No | MessageButton::Ok, "");
  EXPECT_EQ(Control<QPushButton>(Box(), "Bok")->x(), 127);
}

struct AnswerCase {
  DialogAnswer pending;
  const char* button;
  DialogAnswer after;
};

class MessageAnswers : public MessageWindow, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(MessageAnswers, buttons_turn_the_pending_word_into_the_answer) {
  State().DialogAnswer = GetParam().pending;
  const QString button = GetParam().button;
  modal_.Then("TKiszoveg", [button](Form& f) { f.findChild<QPushButton*>(button)->click(); });
  Box().ShowMessageBox("c", MessageKind::kerdes, "Kérdés?", MessageButton::Yes | MessageButton::No, "");
  EXPECT_EQ(State().DialogAnswer, GetParam().after);
  EXPECT_FALSE(Box().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Protocol, MessageAnswers,
                         ::testing::Values(AnswerCase{DialogAnswer::semmit, "Bigen", DialogAnswer::igen},
                                           AnswerCase{DialogAnswer::semmit, "Bmegse", DialogAnswer::nem},
                                           AnswerCase{DialogAnswer::felulir, "Bigen", DialogAnswer::igen},
                                           AnswerCase{DialogAnswer::felulir, "Bmegse", DialogAnswer::nem},
                                           AnswerCase{DialogAnswer::felbontas, "Bigen", DialogAnswer::igen},
                                           AnswerCase{DialogAnswer::felbontas, "Bmegse", DialogAnswer::nem},
                                           AnswerCase{DialogAnswer::mentes2, "Bmegse", DialogAnswer::mentes2},
                                           AnswerCase{DialogAnswer::None, "Bigen", DialogAnswer::None},
                                           AnswerCase{DialogAnswer::None, "Bmegse", DialogAnswer::None},
                                           AnswerCase{DialogAnswer::semmit, "Bok", DialogAnswer::semmit}));

TEST_F(MessageWindow, enter_presses_the_default_and_escape_presses_nem) {
  State().DialogAnswer = DialogAnswer::semmit;
  modal_.Then("TKiszoveg", [](Form& f) { QTest::keyClick(f.findChild<QPushButton*>("Bmegse"), Qt::Key_Return); });
  Box().ShowMessageBox("c", MessageKind::kerdes, "q", MessageButton::Yes | MessageButton::No, "");
  EXPECT_EQ(State().DialogAnswer, DialogAnswer::igen);

  State().DialogAnswer = DialogAnswer::semmit;
  modal_.Then("TKiszoveg", [](Form& f) { QTest::keyClick(f.findChild<QPushButton*>("Bigen"), Qt::Key_Escape); });
  Box().ShowMessageBox("c", MessageKind::kerdes, "q", MessageButton::Yes | MessageButton::No, "");
  EXPECT_EQ(State().DialogAnswer, DialogAnswer::nem);

  modal_.Then("TKiszoveg", [](Form& f) { QTest::keyClick(&f, Qt::Key_Enter); });
  Box().ShowMessageBox("c", MessageKind::info, "m", MessageButton::Ok, "");
  EXPECT_FALSE(Box().isVisible());
}

TEST_F(MessageWindow, felulir_yes_runs_the_overwrite_action) {
  int closed = 0;
  Box().SetOverwriteAcceptedAction([&] { ++closed; });
  State().DialogAnswer = DialogAnswer::felulir;
  modal_.Press("Bigen");
  Box().ShowMessageBox("Létező file", MessageKind::kerdes, "Már létezik a file!",
                       MessageButton::Yes | MessageButton::No, "Felülírjam?");
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(State().DialogAnswer, DialogAnswer::igen);
}

TEST_F(MessageWindow, save_on_close_is_muted_and_the_muting_ends_with_the_save) {
  Box().SetSaveOnCloseAction([&] {
    EXPECT_EQ(State().DialogAnswer, DialogAnswer::mentes3);
    EXPECT_TRUE(State().MessagesMuted);
    // A message of the save is not shown...
    Box().ShowMessageBox("Mentés", MessageKind::info, "A file-t elmentettem!", MessageButton::Ok, "");
    // ...but the overwrite question is, and answering it keeps the rest of the save muted.
    State().DialogAnswer = DialogAnswer::felulir;
    Box().ShowMessageBox("Létező file", MessageKind::kerdes, "Már létezik a file!",
                         MessageButton::Yes | MessageButton::No, "Felülírjam?");
    EXPECT_TRUE(State().MessagesMuted);
    Box().ShowMessageBox("Mentés", MessageKind::info, "A file-t elmentettem!", MessageButton::Ok, "");
    return true;
  });
  modal_.Press("Bigen");  // "Elmenti?"
  modal_.Press("Bigen");  // "Már létezik a file!"
  Box().Ask(DialogAnswer::mentes2, "A felirat mentése!", "A felirat módosítva lett!", "Elmenti?");
  EXPECT_EQ(modal_.Messages(), (QStringList{"A felirat mentése!|kerdes|A felirat módosítva lett!|Elmenti?",
                                            "Létező file|kerdes|Már létezik a file!|Felülírjam?"}));
  EXPECT_FALSE(State().MessagesMuted);
  EXPECT_EQ(State().DialogAnswer, DialogAnswer::igen);  // the overwrite answer; "mentes3" is gone
  // After the save, messages are shown again.
  Box().ShowMessageBox("c", MessageKind::info, "látható", MessageButton::Ok, "");
  EXPECT_EQ(modal_.Messages().size(), 3);
}

}  // namespace
}  // namespace lumora::testing

namespace lumora::testing {
namespace {

TEST_F(MessageWindow, a_failed_save_on_close_shows_its_error_and_leaves_the_failure_answer) {
  Box().SetSaveOnCloseAction([&] {
    Box().ShowMessageBox("Írásvédett file!", MessageKind::hiba, "Írásvédett a következő file: a.srt", MessageButton::Ok,
                         "A kért mentés nem sikerült!");
    EXPECT_FALSE(State().MessagesMuted);  // the error ended the muting
    return false;
  });
  modal_.Press("Bigen");
  Box().Ask(DialogAnswer::mentes2, "A felirat mentése!", "A felirat módosítva lett!", "Elmenti?");
  EXPECT_EQ(modal_.Messages().size(), 2);
  EXPECT_EQ(modal_.Messages().value(1),
            "Írásvédett file!|hiba|Írásvédett a következő file: a.srt|A kért mentés nem sikerült!");
  EXPECT_EQ(State().DialogAnswer, DialogAnswer::nemmentett);
  EXPECT_FALSE(State().MessagesMuted);
}

}  // namespace
}  // namespace lumora::testing
