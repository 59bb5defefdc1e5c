// Every window by keyboard alone: Tab and Shift+Tab reach every control that can be used, in
// reading order, in both arrangements, and the key rules of the fields let Tab and the Ctrl keys
// through.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTextEdit>
#include <set>

#include "app/main_menu_window.h"
#include "app/new_subtitle_window.h"
#include "discs/disc_files_window.h"
#include "discs/disc_merge_values_window.h"
#include "editor/detailed_search_window.h"
#include "editor/editor_window.h"
#include "film/avi_chooser_window.h"
#include "tests/editor/editor_test_support.h"
#include "tests/support/scripted_player.h"
#include "timing/detailed_shift_window.h"
#include "timing/frame_rate_window.h"
#include "timing/sync_window.h"
#include "translation/translation_project_window.h"
#include "translation/translation_window.h"
#include "ui/about_window.h"
#include "ui/description_window.h"
#include "ui/file_name_window.h"
#include "ui/message_window.h"
#include "ui/open_dialog.h"
#include "ui/menu_keys.h"
#include "ui/reading_order.h"

namespace lumora::testing {
namespace {

TEST(ReadingOrder, bands_across_then_columns_down_then_top_left) {
  // A header of two buttons, a left column of two beside a tall grid, a footer across the width.
  const std::vector<QRect> header_columns_footer = {{60, 0, 50, 20}, {0, 0, 50, 20},  {60, 30, 100, 60},
                                                    {0, 60, 50, 20}, {0, 30, 50, 20}, {0, 100, 160, 20}};
  EXPECT_EQ(ReadingOrder(header_columns_footer), (std::vector<std::size_t>{1, 0, 4, 3, 2, 5}));
  // Edges that touch or overlap by two pixels still separate; rectangles no cut separates go by top, then left.
  EXPECT_EQ(ReadingOrder({{0, 18, 50, 20}, {0, 0, 50, 20}}), (std::vector<std::size_t>{1, 0}));
  EXPECT_EQ(ReadingOrder({{0, 0, 100, 100}, {10, 10, 20, 20}, {0, 0, 20, 20}}), (std::vector<std::size_t>{0, 2, 1}));
  EXPECT_TRUE(ReadingOrder({}).empty());
}

// The controls a user can reach: shown, enabled, taking the focus by Tab, and of an exclusive
// group of radio buttons only the checked one (the arrows move between them).
bool Reachable(const QWidget& w, const QWidget& window) {
  if (w.window() != &window || !w.isVisibleTo(&window) || !w.isEnabled()) return false;
  if ((w.focusPolicy() & Qt::TabFocus) != Qt::TabFocus || w.focusProxy()) return false;
  if (const auto* radio = qobject_cast<const QRadioButton*>(&w)) return radio->isChecked();
  return true;
}

std::set<QWidget*> ReachableControls(QWidget& window) {
  std::set<QWidget*> out;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (Reachable(*w, window)) out.insert(w);
  }
  return out;
}

// The controls that Tab (or Shift+Tab) visits from `start`, until it comes back to it.
std::vector<QWidget*> TabWalk(QWidget* start, bool backwards) {
  std::vector<QWidget*> visited;
  start->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), start) << start->objectName().toStdString() << " takes no focus";
  for (int i = 0; i < 400; ++i) {
    QWidget* now = QApplication::focusWidget();
    if (!now || (!visited.empty() && now == visited.front())) break;
    visited.push_back(now);
    QTest::keyClick(now, backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
  }
  return visited;
}

std::string Names(const std::vector<QWidget*>& widgets) {
  std::string out;
  for (const QWidget* w : widgets) out += w->objectName().toStdString() + " ";
  return out;
}

class Keyboard : public EditorFixture {
 protected:
  // Shows a window the way its program shows it, active, its Tab order settled.
  void ShowActive(Form& window) {
    window.Show();
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
  }
  void CheckTabReachesEverything(Form& window, const QString& arrangement) {
    const std::string where = (window.objectName() + " " + arrangement).toStdString();
    const std::set<QWidget*> reachable = ReachableControls(window);
    ASSERT_FALSE(reachable.empty()) << where;
    QWidget* start = *reachable.begin();
    const std::vector<QWidget*> forward = TabWalk(start, false);
    const std::vector<QWidget*> all(reachable.begin(), reachable.end());
    EXPECT_EQ(std::set<QWidget*>(forward.begin(), forward.end()), reachable)
        << where << ": " << Names(forward) << "\n  should reach " << Names(all);
    EXPECT_EQ(forward.size(), reachable.size()) << where << ": " << Names(forward);
    // Shift+Tab goes the same way back.
    std::vector<QWidget*> backward = TabWalk(start, true);
    if (!backward.empty()) std::rotate(backward.begin(), backward.begin() + 1, backward.end());
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(backward, forward) << where << ": " << Names(backward) << "\n  forward " << Names(forward);
  }
};

TEST_F(Keyboard, tab_and_shift_tab_reach_every_usable_control_of_every_window) {
  for (const QSize screen : {QSize(1024, 768), QSize(800, 600)}) {
    const QString arrangement = screen.width() == 800 ? "800x600" : "1024x768";
    Open("1\r\n00:00:01,000 --> 00:00:02,000\r\nElső\r\n\r\n", "film.srt", screen);
    const AppWindows& w = Windows();
    for (Form* window :
         std::initializer_list<Form*>{w.mainMenu, w.editor, w.detailedShift, w.openDialog, w.fileName, w.about,
                                      w.newSubtitle, w.description, w.detailedSearch, w.frameRate, w.translationProject,
                                      w.translation, w.aviChooser, w.discFiles, w.discMergeValues, w.sync}) {
      ShowActive(*window);
      CheckTabReachesEverything(*window, arrangement);
      window->hide();
    }
  }
}

// In the full program the film panel stands above the grid; Tab still reaches everything, the
// grid, the row fields and "Mentés" included, and comes back.
TEST_F(Keyboard, with_the_film_panel_tab_and_shift_tab_reach_every_control_of_the_editor) {
  ScriptedPlayer player;
  filmPlayer_ = &player;
  for (const QSize screen : {QSize(1024, 768), QSize(800, 600)}) {
    EditorWindow& editor = Open("1\r\n00:00:01,000 --> 00:00:02,000\r\nElső\r\n\r\n", "film.srt", screen);
    modal_.Then("TAviKi", [](Form& chooser) { chooser.Close(); });
    Control<QPushButton>(editor, "Bfilm")->click();  // the panel shows, the chooser is left
    ShowActive(editor);
    CheckTabReachesEverything(editor, screen.width() == 800 ? "film 800x600" : "film 1024x768");
    for (const char* name : {"racs", "szoveg", "kezdes", "Butolso", "Cbtobb"}) {
      const std::set<QWidget*> reachable = ReachableControls(editor);
      EXPECT_TRUE(reachable.count(editor.findChild<QWidget*>(name))) << name;
    }
    editor.hide();
  }
}

TEST_F(Keyboard, the_editor_goes_in_reading_order_top_bar_left_column_grid_then_row_fields) {
  for (const QSize screen : {QSize(1024, 768), QSize(800, 600)}) {
    EditorWindow& editor = Open("1\r\n00:00:01,000 --> 00:00:02,000\r\nElső\r\n\r\n", "film.srt", screen);
    QCoreApplication::processEvents();
    const std::vector<QWidget*> walk = TabWalk(Control<QPushButton>(editor, "Btallozas"), false);
    const auto at = [&](const char* name) {
      const auto found = std::find(walk.begin(), walk.end(), editor.findChild<QWidget*>(name));
      EXPECT_NE(found, walk.end()) << name << " is not reached: " << Names(walk);
      return found - walk.begin();
    };
    const char* order[] = {"beosztas",   "cbFps",      "BFPS",     "Batvaltas", "CbPM",
                           "Emodositas", "Breszletes", "Ekereses", "racs",      "kezdes",
                           "befejezes",  "szoveg",     "BMMN",     "Bvissza",   "Bki"};
    for (std::size_t i = 1; i < std::size(order); ++i) {
      EXPECT_LT(at(order[i - 1]), at(order[i])) << order[i - 1] << " before " << order[i] << ": " << Names(walk);
    }
  }
}

TEST_F(Keyboard, key_rules_let_tab_and_the_ctrl_keys_through) {
  EditorWindow& editor = Open("{10}{20}a\r\n{30}{40}b\r\n{50}{60}c\r\n", "film.sub");
  QApplication::setActiveWindow(&editor);
  // A list that takes no typing still lets Tab move on.
  QComboBox* mode = Control<QComboBox>(editor, "beosztas");
  mode->setFocus();
  QTest::keyClick(mode, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), mode);
  // The grid: Tab leaves it.
  QTableView* grid = Control<QTableView>(editor, "racs");
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), grid);

  // The split's start field: selected whole when it gets the focus, and the editing keys work.
  Control<QRadioButton>(editor, "RB12")->click();
  ClickGridRow(grid, 1);
  QLineEdit* start = Control<QLineEdit>(editor, "E4kezdouj");
  ASSERT_TRUE(start->isEnabled());
  start->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(start->selectedText(), start->text());
  QTest::keyClicks(start, "25");
  EXPECT_EQ(start->text(), "25");
  QTest::keyClick(start, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(start->selectedText(), "25");
  QTest::keyClick(start, Qt::Key_End);
  QTest::keyClick(start, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(start->selectedText(), "5");
  QTest::keyClick(start, Qt::Key_Home);
  EXPECT_EQ(start->cursorPosition(), 0);
  QTest::keyClicks(start, "x");  // still only digits
  EXPECT_EQ(start->text(), "25");
}

TEST(MenuKeys, each_text_gets_a_letter_its_neighbours_do_not_have) {
  struct Case {
    const char* text;
    const char* taken;
    const char* marked;
  };
  const Case cases[] = {
      {"File", "", "&File"},
      {"Felbontás", "f", "F&elbontás"},              // no other word: the next free letter
      {"Vissza a Főmenübe", "v", "Vissza &a Főmenübe"},  // a word start first
      {"Ékezetek javítása", "", "Ékezetek &javítása"},   // a plain letter before an accented one
      {"Új", "uj", "&Új"},                               // only accented letters are left
      {"Kis & nagy", "", "&Kis && nagy"},                // a plain "&" stays one
      {"&Mentés", "m", "&Mentés"},                       // a marked text keeps its letter
      {"800X600", "8", "800&X600"},
      {"ab", "ab", "ab"},  // nothing free: no letter
  };
  for (const Case& c : cases) {
    QString taken = QString::fromUtf8(c.taken);
    EXPECT_EQ(WithMnemonic(QString::fromUtf8(c.text), taken), QString::fromUtf8(c.marked)) << c.text;
  }
}

// Every letter of a menu is its own: two items with one letter would need two presses.
void ExpectOwnLetters(const QList<QAction*>& actions, const QString& where) {
  QSet<QChar> letters;
  for (const QAction* action : actions) {
    const QString text = action->text();
    // Separators, and lines drawn with dashes, have no letter to give.
    if (action->isSeparator() || !text.contains(QRegularExpression("\\w"))) continue;
    const qsizetype at = QString(text).replace("&&", "__").indexOf('&');
    ASSERT_GE(at, 0) << (where + " / " + text).toStdString();
    const QChar letter = text[at + 1].toLower();
    EXPECT_FALSE(letters.contains(letter)) << (where + " / " + text).toStdString();
    letters.insert(letter);
    if (action->menu()) ExpectOwnLetters(action->menu()->actions(), where + " / " + text);
  }
}

TEST_F(Keyboard, every_menu_and_item_has_its_own_letter_and_f10_opens_the_first_menu) {
  EditorWindow& editor = Open("1\r\n00:00:01,000 --> 00:00:02,000\r\nElső\r\n\r\n");
  TranslationWindow& translation = *Windows().translation;
  for (Form* window : std::initializer_list<Form*>{&editor, &translation}) {
    QMenuBar* bar = Control<QMenuBar>(*window, "menu");
    ExpectOwnLetters(bar->actions(), window->objectName());
    for (QMenu* popup : window->findChildren<QMenu*>()) {
      if (!popup->menuAction() || !bar->actions().contains(popup->menuAction())) {
        ExpectOwnLetters(popup->actions(), window->objectName() + " " + popup->objectName());
      }
    }
  }
  QApplication::setActiveWindow(&editor);
  Control<QTableView>(editor, "racs")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
  QMenuBar* bar = Control<QMenuBar>(editor, "menu");
  EXPECT_EQ(bar->activeAction(), bar->actions().front());
}

}  // namespace
}  // namespace lumora::testing
