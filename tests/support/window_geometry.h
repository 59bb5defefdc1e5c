/*
 * Checks a window's layout as a user sees it. VisibleControls gathers the named, shown controls
 * that belong to this window itself. For each control, CheckWindow probes five points inside it to
 * confirm that the control, or a child of it, lies there. It then compares the caption's width
 * with the room the style gives it, and the font's height with the control's height. Every failure
 * names the window, the arrangement text and the control, and the check carries on with the rest.
 */
#pragma once
// A window as the user sees it: no control covers another and every caption fits its control.
#include <gtest/gtest.h>
#include <QAbstractItemView>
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
#include <vector>

namespace lumora::testing {

inline bool IsControl(const QWidget* w) {
  // Unnamed widgets and Qt's internal qt_ parts are skipped, and a label counts only when it has
  // text.
  if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) return false;
  if (const auto* label = qobject_cast<const QLabel*>(w)) return !label->text().isEmpty();
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
         qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QProgressBar*>(w) ||
         qobject_cast<const QMenuBar*>(w);
}

inline std::vector<QWidget*> VisibleControls(QWidget& window) {
  std::vector<QWidget*> controls;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    // The window() test leaves out widgets of nested top-level windows, and isVisibleTo leaves out
    // hidden ones, including children of hidden parents.
    if (w->window() == &window && w->isVisibleTo(&window) && IsControl(w)) controls.push_back(w);
  }
  return controls;
}

// The room a caption gets inside its control, by the style's own measures.
inline int CaptionRoom(QWidget* w) {
  // Check boxes and radio buttons report only the contents area beside their indicator, measured
  // by the style with the caption set.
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
    // An icon takes its own width plus 4 pixels from the contents, so only the rest is room for
    // the caption.
    return contents - (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
  }
  // Labels and any other control get their full width.
  return w->width();
}

inline QString CaptionOf(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  return {};
}

// Checks one window as it stands: what covers what, and what is cut.
inline void CheckWindow(QWidget& window, const QString& arrangement) {
  const std::string where = (window.objectName() + " " + arrangement).toStdString();
  for (QWidget* control : VisibleControls(window)) {
    const std::string name = where + ": " + control->objectName().toStdString();
    // Shrinking by 3 at the top and left and by 4 at the bottom and right keeps a shared border
    // pixel from counting as covered. For example, a 100x30 control at 10,10 is probed between
    // 13,13 and 105,35.
    const QRect inset = QRect(control->mapTo(&window, QPoint(0, 0)), control->size()).adjusted(3, 3, -4, -4);
    for (const QPoint& at :
         {inset.center(), inset.topLeft(), inset.topRight(), inset.bottomLeft(), inset.bottomRight()}) {
      QWidget* hit = window.childAt(at);
      // Hitting a child of the control is accepted, as a line edit inside a combo box would be.
      EXPECT_TRUE(hit == control || control->isAncestorOf(hit))
          << name << " is covered at " << at.x() << "," << at.y() << " by "
          << (hit ? hit->objectName().toStdString() : std::string("nothing"));
    }
    // Ampersands mark a shortcut key and are not drawn, so they are removed before measuring.
    const QString caption = CaptionOf(control).remove('&');
    if (caption.isEmpty()) continue;
    const QFontMetrics metrics = control->fontMetrics();
    EXPECT_LE(metrics.horizontalAdvance(caption), CaptionRoom(control))
        << name << " cuts \"" << caption.toStdString() << '"';
    EXPECT_LE(metrics.height(), control->height()) << name << " is too low for its text";
  }
}

}  // namespace lumora::testing
