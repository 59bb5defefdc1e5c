// Every window as the user sees it: no control covers another, every caption fits its control,
// and every window lies inside the usable screen area, in both arrangements of the editor.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTextEdit>

#include "app/main_menu_window.h"
#include "app/new_subtitle_window.h"
#include "editor/detailed_search_window.h"
#include "editor/editor_window.h"
#include "quality/fix_preview_window.h"
#include "quality/quality_settings_window.h"
#include "quality/quality_window.h"
#include "tests/editor/editor_test_support.h"
#include "timing/detailed_shift_window.h"
#include "timing/frame_rate_window.h"
#include "timing/sync_window.h"
#include "translation/translation_window.h"
#include "ui/about_window.h"
#include "ui/description_window.h"
#include "ui/file_name_window.h"
#include "ui/message_window.h"
#include "ui/open_dialog.h"

namespace lumora::testing {
namespace {

bool IsControl(const QWidget* w) {
  if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) return false;
  if (const auto* label = qobject_cast<const QLabel*>(w)) return !label->text().isEmpty();
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
         qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QProgressBar*>(w) ||
         qobject_cast<const QMenuBar*>(w);
}

std::vector<QWidget*> VisibleControls(QWidget& window) {
  std::vector<QWidget*> controls;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->window() == &window && w->isVisibleTo(&window) && IsControl(w)) controls.push_back(w);
  }
  return controls;
}

// The room a caption gets inside its control, by the style's own measures.
int CaptionRoom(QWidget* w) {
  if (auto* box = qobject_cast<QCheckBox*>(w)) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
  }
  if (auto* radio = qobject_cast<QRadioButton*>(w)) {
    QStyleOptionButton option;
    option.initFrom(radio);
    option.text = radio->text();
    return radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).width();
  }
  if (auto* button = qobject_cast<QPushButton*>(w)) {
    QStyleOptionButton option;
    option.initFrom(button);
    const int contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    return contents - (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
  }
  return w->width();
}

QString CaptionOf(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  return {};
}

// Checks one window as it stands: what covers what, and what is cut.
void CheckWindow(QWidget& window, const QString& arrangement) {
  const std::string where = (window.objectName() + " " + arrangement).toStdString();
  for (QWidget* control : VisibleControls(window)) {
    const std::string name = where + ": " + control->objectName().toStdString();
    const QRect inset = QRect(control->mapTo(&window, QPoint(0, 0)), control->size()).adjusted(3, 3, -4, -4);
    for (const QPoint& at :
         {inset.center(), inset.topLeft(), inset.topRight(), inset.bottomLeft(), inset.bottomRight()}) {
      QWidget* hit = window.childAt(at);
      EXPECT_TRUE(hit == control || control->isAncestorOf(hit))
          << name << " is covered at " << at.x() << "," << at.y() << " by "
          << (hit ? hit->objectName().toStdString() : std::string("nothing"));
    }
    const QString caption = CaptionOf(control).remove('&');
    if (caption.isEmpty()) continue;
    const QFontMetrics metrics = control->fontMetrics();
    EXPECT_LE(metrics.horizontalAdvance(caption), CaptionRoom(control))
        << name << " cuts \"" << caption.toStdString() << '"';
    EXPECT_LE(metrics.height(), control->height()) << name << " is too low for its text";
  }
}

void CheckInsideScreen(QWidget& window, const QRect& area, const QString& arrangement) {
  EXPECT_TRUE(area.contains(window.frameGeometry()))
      << (window.objectName() + " " + arrangement).toStdString() << " lies outside the screen: " << window.x() << ","
      << window.y() << " " << window.frameGeometry().width() << "x" << window.frameGeometry().height();
}

using WindowGeometry = EditorFixture;

TEST_F(WindowGeometry, the_application_font_is_the_one_the_windows_were_measured_for) {
  Start();
  const QFontInfo font(QApplication::font());
  EXPECT_EQ(font.family(), "Liberation Sans");
  EXPECT_EQ(font.pixelSize(), 11);
}

TEST_F(WindowGeometry, no_control_is_covered_or_cut_and_every_window_fits_the_screen) {
  for (const QSize screen : {QSize(1024, 768), QSize(800, 600)}) {
    const QString arrangement = screen.width() == 800 ? "800x600" : "1024x768";
    // The editor in its loaded state, the other windows as they are shown.
    EditorWindow& editor = Open("1\r\n00:00:01,000 --> 00:00:02,000\r\nElső\r\n\r\n", "film.srt", screen);
    modal_.Press("Bmegszakitas");
    Windows().messages->AskSaveFirst("Felbontás átállítása!",
                                     "Biztos át akar térni a 1024x768-as programbéli felbontásra?", QString());
    const QRect area = screen_.AvailableArea();
    const AppWindows& forms = Windows();
    for (Form* window : std::initializer_list<Form*>{
             forms.mainMenu, forms.detailedShift, forms.openDialog, forms.fileName, forms.messages, forms.about,
             forms.newSubtitle, forms.description, forms.editor, forms.detailedSearch, forms.frameRate, forms.sync}) {
      CheckWindow(*window, arrangement);
      CheckInsideScreen(*window, area, arrangement);
    }
    EXPECT_TRUE(Control<QPushButton>(editor, "Butolso")->isVisibleTo(&editor));

    // The quality check's windows; the "Hibák" list beside the editor leaves its row fields and
    // its grid's text column in sight.
    Control<QCheckBox>(editor, "CbMinoseg")->click();
    QualityWindow& list = *forms.editorQuality;
    for (Form* window :
         std::initializer_list<Form*>{&list, forms.qualitySettings, forms.fixPreview, forms.translation}) {
      CheckWindow(*window, arrangement);
      CheckInsideScreen(*window, area, arrangement);
    }
    const QWidget* rowFields = Control<QWidget>(editor, "GB1");
    EXPECT_FALSE(list.frameGeometry().intersects(QRect(rowFields->mapToGlobal(QPoint(0, 0)), rowFields->size())))
        << arrangement.toStdString();
    const QTableView* grid = Control<QTableView>(editor, "racs");
    const int textColumn = grid->viewport()->mapToGlobal(QPoint(grid->columnViewportPosition(3), 0)).x();
    EXPECT_LT(list.frameGeometry().right(), textColumn) << arrangement.toStdString();
    Control<QCheckBox>(editor, "CbMinoseg")->click();
  }
}

}  // namespace
}  // namespace lumora::testing
