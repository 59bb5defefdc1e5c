// Every window as the user sees it: no control covers another, every caption fits its control,
// and every window lies inside the usable screen area, in both arrangements of the editor.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTableView>

#include "app/main_menu_window.h"
#include "app/new_subtitle_window.h"
#include "editor/detailed_search_window.h"
#include "editor/editor_window.h"
#include "quality/fix_preview_window.h"
#include "quality/quality_settings_window.h"
#include "quality/quality_window.h"
#include "tests/editor/editor_test_support.h"
#include "tests/support/window_geometry.h"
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
    // its grid, the rows it lists, in sight.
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
    EXPECT_FALSE(list.frameGeometry().intersects(QRect(grid->mapToGlobal(QPoint(0, 0)), grid->size())))
        << arrangement.toStdString();
    Control<QCheckBox>(editor, "CbMinoseg")->click();
  }
}

}  // namespace
}  // namespace lumora::testing
