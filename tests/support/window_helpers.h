#pragma once
// Acting on windows as a user would: clicking list items and grid rows, typing, writing files.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <ostream>

/// Texts in a failed expectation print as text, not as their UTF-16 code units.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace lumora::testing {

/// A window's control found by its object name, as a user finds it by its caption: the tests do
/// not reach into the window's members. A missing control ends the test run with its name.
template <typename T>
T* Control(const QObject& window, const char* name) {
  T* found = window.findChild<T*>(QString::fromLatin1(name));
  if (found == nullptr)
    qFatal("%s has no %s named %s", qPrintable(window.objectName()), T::staticMetaObject.className(), name);
  return found;
}

/// Chooses the item of one of a window's menus (found by its object name) by its caption.
/// A menu item's text as the user reads it: without the "&" that underlines its key.
inline QString ShownText(const QAction* item) {
  return QString(item->text()).replace(QRegularExpression("&(.)"), "\\1");
}

inline void ChooseMenuItem(const QObject& window, const char* menuName, const QString& caption) {
  for (QAction* item : Control<QMenu>(window, menuName)->actions()) {
    if (ShownText(item) == caption) {
      item->trigger();
      return;
    }
  }
  ADD_FAILURE() << "no item " << caption.toStdString() << " in " << menuName;
}

inline void ClickListItem(QListWidget* list, const QString& text) {
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  ASSERT_FALSE(found.isEmpty()) << "no item " << text.toStdString();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
}

inline void DoubleClickListItem(QListWidget* list, const QString& text) {
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  ASSERT_FALSE(found.isEmpty()) << "no item " << text.toStdString();
  const QPoint at = list->visualItemRect(found.front()).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

inline void ClickGridRow(QTableView* grid, int row) {
  const QModelIndex index = grid->model()->index(row, 1);
  grid->scrollTo(index);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

inline void DoubleClickGridRow(QTableView* grid, int row) {
  const QModelIndex index = grid->model()->index(row, 1);
  grid->scrollTo(index);
  const QPoint at = grid->visualRect(index).center();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

/// Types a text of any characters, each as one key press and release.
inline void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

inline QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace lumora::testing
