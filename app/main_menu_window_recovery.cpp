// The main menu's offer, at start, of the work that crashed sessions left unsaved.
#include <utility>
#include <vector>

#include "app/main_menu_window.h"
#include "editor/editor_window.h"
#include "subtitle/recovery_folder.h"
#include "subtitle/startup_rules.h"
#include "translation/translation_window.h"
#include "ui/app_context.h"
#include "ui/message_window.h"
#include "ui/qt_text.h"
#include "ui/recovery_keeper.h"

namespace lumora {

void MainMenuWindow::OfferRecovery() {
  RecoveryKeeper* keeper = ctx_.recovery;
  if (!keeper) return;
  // Every question first, then the windows: each of them stays open until the user leaves it.
  std::vector<std::pair<QString, RecoveredWork>> accepted;
  for (const QString& path : keeper->LeftOver()) {
    RecoveryRead read = keeper->Read(path);
    switch (read.status) {
      case RecoveryRead::Status::NotAFile: continue;
      case RecoveryRead::Status::Unreadable:
        // Perhaps only for now (its permissions): it stays to be offered again.
        ctx_.messages->ShowMessage(UnreadableRecoveryMessage(ToStd(path), read.error));
        continue;
      case RecoveryRead::Status::Damaged:
        ctx_.messages->ShowMessage(DamagedRecoveryMessage(ToStd(keeper->PutAside(path))));
        continue;
      case RecoveryRead::Status::Read: break;
    }
    const MessageAnswer answer = ctx_.messages->ShowMessageBox(
        "Helyreállítás", MessageKind::kerdes,
        "A program legutóbb nem mentett változásokkal állt le: " + ToQt(RecoveredName(*read.work)),
        MessageButton::Yes | MessageButton::No | MessageButton::Cancel, "Visszaállítsam?");
    // Only a plain "Nem" gives the work up; "Mégse" (or Escape) asks again at the next start.
    if (answer == MessageAnswer::Yes) {
      accepted.emplace_back(path, std::move(*read.work));
    } else if (answer == MessageAnswer::No) {
      keeper->Remove(path);
    }
  }
  for (const auto& [path, work] : accepted) {
    OpenRecovered(path, work);
    // Work not yet opened stays in its file for the next start.
    if (ctx_.state.RouteState == RouteState::Ending) return;
  }
}

void MainMenuWindow::OpenRecovered(const QString& path, const RecoveredWork& work) {
  AppState& state = ctx_.state;
  hide();
  if (work.window == RecoveryWindow::Editor) {
    // The work taken back comes before a file named on the command line, which the editor would
    // otherwise read over it.
    if (!state.StartupFile.empty() && IsStartupSubtitle(state.StartupFile)) {
      ctx_.messages->ShowMessageBox("Helyreállítás", MessageKind::info,
                                    "A megadott file-t nem nyitom meg: " + ToQt(state.StartupFile), MessageButton::Ok,
                                    "A helyén a visszaállított munka nyílik meg.");
    }
    state.StartupFile.clear();
    editor_->RestoreRecovered(work.sides.front());
    ctx_.recovery->Adopt(RecoveryWindow::Editor, path);
    editor_->ShowModal();
  } else {
    state.RouteState = RouteState::InTranslation;
    translation_->ResetForEntry();
    translation_->RestoreOnShow(work);
    ctx_.recovery->Adopt(RecoveryWindow::Translation, path);
    translation_->ShowModal();
  }
}

}  // namespace lumora
