/*
 * Checks the message window's layout and the answer that each way of leaving it gives.
 * ShowMessageBox takes a title, a kind that picks one of three pictures, a text, a set of buttons
 * and a second text, and returns the MessageAnswer for how the window was left. AskSaveFirst puts
 * up the yes, no and cancel question. Each test queues a script with modal_.Then for the modal
 * form TKiszoveg; the script runs while the call waits and can press keys or buttons.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/app_fixture.h"
#include "tests/support/window_helpers.h"
#include "ui/message_window.h"

namespace lumora::testing {
namespace {

class MessageBox : public AppFixture {
 protected:
  void SetUp() override { Build(); }
  lumora::MessageWindow& Box() { return *Windows().messages; }
  // Keeps the window open after showing, so its geometry can be read.
  void LeaveOpen() {
    modal_.Then("TKiszoveg", [](Form&) {});
  }
};

// One short line gives the minimum 330 by 135 box, with the label at (68, 20), Ok centred at x 127
// and only the info picture.
TEST_F(MessageBox, one_line_message_centres_ok_at_minimum_width) {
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

TEST_F(MessageBox, width_follows_the_label_with_more_characters) {
  // The 120-character second text outnumbers the 10-character first, so the box is its pixel width
  // plus 100; with two lines the labels sit at 18 and 36 instead of 20.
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
  // The expected width keeps the 330 minimum, since the narrow second label plus 100 may fall
  // below it.
  EXPECT_EQ(Box().width(),
            std::max(330, Control<QLabel>(Box(), "szoveg2")->fontMetrics().horizontalAdvance(narrow) + 100));
}

// The 100 M text widens the box, yet yes and no keep fixed places at x 68 and 160, y 66.
TEST_F(MessageBox, question_buttons_stand_at_68_and_160_whatever_the_width) {
  LeaveOpen();
  Box().ShowMessageBox("c", MessageKind::kerdes, QString(100, QChar('M')), MessageButton::Yes | MessageButton::No, "");
  EXPECT_EQ(Control<QPushButton>(Box(), "Bigen")->x(), 68);
  EXPECT_EQ(Control<QPushButton>(Box(), "Bmegse")->x(), 160);
  EXPECT_EQ(Control<QPushButton>(Box(), "Bigen")->y(), 66);
  EXPECT_TRUE(Control<QPushButton>(Box(), "Bok")->isHidden());
  EXPECT_FALSE(Control<QLabel>(Box(), "KerdesI")->isHidden());
}

// All three pictures are checked after every call, so a picture left visible from the previous
// kind fails.
TEST_F(MessageBox, each_kind_shows_its_own_picture_only) {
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

// The first box is closed with Ok; the second is wider and also shows No, yet Ok must keep the 127
// it had when alone.
TEST_F(MessageBox, ok_keeps_its_place_when_not_alone) {
  LeaveOpen();
  Box().ShowMessageBox("c", MessageKind::info, "x", MessageButton::Ok, "");
  Control<QPushButton>(Box(), "Bok")->click();
  Box().ShowMessageBox("c", MessageKind::info, QString(90, QChar('W')), MessageButton::No | MessageButton::Ok, "");
  EXPECT_EQ(Control<QPushButton>(Box(), "Bok")->x(), 127);
}

// One row of the answer table: the buttons shown, how the window is left and the answer expected.
struct AnswerCase {
  MessageButtons buttons;
  const char* press;  // a button's name, or "Escape" or "CloseBox"
  MessageAnswer answer;
};

class MessageAnswers : public MessageBox, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(MessageAnswers, each_way_out_gives_its_answer) {
  const QString press = GetParam().press;
  // Leaves by Escape on the form, by close() as a title-bar close would, or by clicking the named
  // button.
  modal_.Then("TKiszoveg", [press](Form& f) {
    if (press == "Escape") {
      QTest::keyClick(&f, Qt::Key_Escape);
    } else if (press == "CloseBox") {
      f.close();
    } else {
      f.findChild<QPushButton*>(press)->click();
    }
  });
  EXPECT_EQ(Box().ShowMessageBox("c", MessageKind::kerdes, "Kérdés?", GetParam().buttons, ""), GetParam().answer);
  EXPECT_FALSE(Box().isVisible());
}

constexpr MessageButtons kYesNo = MessageButton::Yes | MessageButton::No;
constexpr MessageButtons kSaveFirst = MessageButton::Yes | MessageButton::No | MessageButton::Cancel;

// Escape and the close box give No when only yes and no are shown, Cancel when cancel is shown,
// and Ok when Ok stands alone.
INSTANTIATE_TEST_SUITE_P(Protocol, MessageAnswers,
                         ::testing::Values(AnswerCase{kYesNo, "Bigen", MessageAnswer::Yes},
                                           AnswerCase{kYesNo, "Bmegse", MessageAnswer::No},
                                           AnswerCase{kYesNo, "Escape", MessageAnswer::No},
                                           AnswerCase{kYesNo, "CloseBox", MessageAnswer::No},
                                           AnswerCase{kSaveFirst, "Bigen", MessageAnswer::Yes},
                                           AnswerCase{kSaveFirst, "Bmegse", MessageAnswer::No},
                                           AnswerCase{kSaveFirst, "Bmegszakitas", MessageAnswer::Cancel},
                                           AnswerCase{kSaveFirst, "Escape", MessageAnswer::Cancel},
                                           AnswerCase{kSaveFirst, "CloseBox", MessageAnswer::Cancel},
                                           AnswerCase{MessageButton::Ok, "Escape", MessageAnswer::Ok},
                                           AnswerCase{MessageButton::Ok, "CloseBox", MessageAnswer::Ok}));

TEST_F(MessageBox, enter_presses_the_focused_button_and_else_the_default_one) {
  struct Case {
    const char* focused;  // nullptr: no button has the focus
    MessageAnswer answer;
  };
  // With no button focused, Enter gives Yes; otherwise the focused button's own answer wins.
  const Case cases[] = {{nullptr, MessageAnswer::Yes},
                        {"Bigen", MessageAnswer::Yes},
                        {"Bmegse", MessageAnswer::No},
                        {"Bmegszakitas", MessageAnswer::Cancel}};
  for (const Case& c : cases) {
    // Both the main Return key and the keypad Enter are tried for each case.
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
      modal_.Then("TKiszoveg", [&c, enter](Form& f) {
        QApplication::setActiveWindow(&f);
        if (c.focused) {
          // Reached by Tab, as a user reaches it.
          for (int tabs = 0; tabs < 4 && f.focusWidget() != f.findChild<QPushButton*>(c.focused); ++tabs) {
            // Keys go to the widget with the focus, or to the form when none has it.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_Tab);
          }
          ASSERT_EQ(f.focusWidget(), f.findChild<QPushButton*>(c.focused));
        } else {
          f.setFocus();
        }
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, enter);
      });
      EXPECT_EQ(Box().AskSaveFirst("A felirat mentése!", "A felirat módosítva lett!", "Elmenti?"), c.answer)
          << (c.focused ? c.focused : "none");
    }
  }

  // Enter also closes a box that shows Ok alone.
  modal_.Then("TKiszoveg", [](Form& f) { QTest::keyClick(&f, Qt::Key_Enter); });
  Box().ShowMessageBox("c", MessageKind::info, "m", MessageButton::Ok, "");
  EXPECT_FALSE(Box().isVisible());
}

TEST_F(MessageBox, a_question_opens_over_the_window_that_asks) {
  QWidget owner;
  owner.setGeometry(40, 60, 500, 400);
  owner.show();
  QApplication::setActiveWindow(&owner);
  LeaveOpen();
  Box().AskSaveFirst("A felirat mentése!", "A felirat módosítva lett!", "Elmenti?");
  // The box must open centred over the active owner window; cancel then closes it.
  const QPoint offset = Box().frameGeometry().center() - owner.frameGeometry().center();
  EXPECT_LE(offset.manhattanLength(), 8) << offset.x() << "," << offset.y();  // a frame guessed, not known
  Control<QPushButton>(Box(), "Bmegszakitas")->click();
}

TEST_F(MessageBox, the_save_question_has_three_buttons_in_a_row) {
  LeaveOpen();
  // The buttons stand 92 pixels apart at 68, 160 and 252. The box ends 16 pixels past cancel, and
  // QRect::right is the last pixel column, hence the minus 1.
  Box().AskSaveFirst("A felirat mentése!", "A felirat módosítva lett!", "Elmenti?");
  EXPECT_EQ(Control<QPushButton>(Box(), "Bigen")->x(), 68);
  EXPECT_EQ(Control<QPushButton>(Box(), "Bmegse")->x(), 160);
  EXPECT_EQ(Control<QPushButton>(Box(), "Bmegszakitas")->x(), 252);
  EXPECT_EQ(Control<QPushButton>(Box(), "Bmegszakitas")->text(), "Mégse");
  EXPECT_EQ(Box().width() - Control<QPushButton>(Box(), "Bmegszakitas")->geometry().right() - 1, 16);
  EXPECT_TRUE(Control<QPushButton>(Box(), "Bok")->isHidden());
  // A later yes/no question does not show it.
  Control<QPushButton>(Box(), "Bmegse")->click();
  LeaveOpen();
  Box().ShowMessageBox("c", MessageKind::kerdes, "q", kYesNo, "");
  EXPECT_TRUE(Control<QPushButton>(Box(), "Bmegszakitas")->isHidden());
}

}  // namespace
}  // namespace lumora::testing
