#pragma once
// A fixture that opens a subtitle's bytes in the editor, as the open dialog would.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "editor/editor_window.h"
#include "tests/support/app_fixture.h"
#include "tests/support/window_helpers.h"
#include "ui/file_name_window.h"
#include "ui/folder_browser.h"
#include "ui/open_dialog.h"

namespace lumora::testing {

// Script for the file-name window: the name typed in the folder, then "OK".
inline void ScriptFileName(ScriptedModal& modal, const QString& folder, const QString& name) {
  modal.Then("TFileneve", [folder, name](Form& form) {
    auto& window = static_cast<FileNameWindow&>(form);
    window.browser->SetDirectory(folder);
    QTest::keyClicks(Control<QLineEdit>(window, "e1"), name);
    Control<QPushButton>(window, "Bok")->click();
  });
}

class EditorFixture : public AppFixture {
 protected:
  EditorWindow& Open(const QByteArray& bytes, const QString& name = "film.srt", QSize screen = {1024, 768}) {
    Start(screen);
    const QString path = QDir(dir_.path()).filePath(name);
    WriteBytes(path, bytes);
    EditorWindow& editor = *Windows().editor;
    editor.Show();
    QApplication::setActiveWindow(&editor);
    editor.OpenFile(path.toStdString());
    return editor;
  }
  QString PathOf(const QString& name) const { return QDir(dir_.path()).filePath(name); }
  void NameInFileNameWindow(const QString& name) { ScriptFileName(modal_, dir_.path(), name); }

  QTemporaryDir dir_;
};

/// The whole program, entered through its windows: scripts for the choosers and a temporary folder.
class EditorRouteFixture : public AppFixture {
 protected:
  EditorWindow& Editor() { return *Windows().editor; }
  QString PathOf(const QString& name) const { return QDir(dir_.path()).filePath(name); }

  // Script for the open dialog: choose a file of the temporary folder and open it.
  void ChooseInOpenDialog(const QString& name) {
    modal_.Then("TKereses", [this, name](Form& form) {
      auto& dialog = static_cast<OpenDialog&>(form);
      dialog.browser->SetDirectory(dir_.path());
      ClickListItem(Control<QListWidget>(dialog, "filelistbox"), name);
      Control<QPushButton>(dialog, "megnyitas")->click();
    });
  }
  // Script for a window that stays open for the test to use.
  void LeaveOpen(const QString& window) {
    modal_.Then(window, [](Form&) {});
  }
  void NameInFileNameWindow(const QString& name) { ScriptFileName(modal_, dir_.path(), name); }

  QTemporaryDir dir_;
};

}  // namespace lumora::testing
