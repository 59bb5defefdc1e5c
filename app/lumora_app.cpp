/*
 * Creates each window once through Create and keeps it in owned_, recording a plain pointer to it
 * in windows_. Connect then hands each window its partners, as references or as lambdas that look
 * them up through windows_ when called. If the context has a recovery keeper, the editor and
 * translation windows are put under its watch. The destructor first calls ReleaseOwner on every
 * window, then destroys them newest first. The quality settings store is a member built before any
 * window and destroyed only after owned_ is emptied, so it outlives every window that uses it.
 */
#include "app/lumora_app.h"

#include <QApplication>
#include <QFont>

#include "app/main_menu_window.h"
#include "app/new_subtitle_window.h"
#include "discs/disc_files_window.h"
#include "discs/disc_merge_values_window.h"
#include "editor/detailed_search_window.h"
#include "editor/editor_window.h"
#include "film/avi_chooser_window.h"
#include "quality/fix_preview_window.h"
#include "quality/quality_settings_store.h"
#include "quality/quality_settings_window.h"
#include "quality/quality_window.h"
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
#include "ui/recovery_keeper.h"

namespace lumora {

// T's constructor must take the AppContext first and then the forwarded arguments. T must derive
// from Form, because the window is stored as unique_ptr<Form>.
template <typename T, typename... Args>
T* LumoraApp::Create(Args&&... args) {
  auto window = std::make_unique<T>(context_, std::forward<Args>(args)...);
  T* raw = window.get();
  // The vector moves only the unique_ptr, never the window, so the returned pointer stays valid
  // until the destructor removes it.
  owned_.push_back(std::move(window));
  return raw;
}

LumoraApp::LumoraApp(AppContext& context, const QStringList& arguments)
    : context_(context), qualitySettings_(std::make_unique<QualitySettingsStore>(context.settings)) {
  // The windows' fixed geometry was measured with this font (Debian's fonts-liberation2): a
  // narrow sans serif at the size of a classic desktop dialog font, so every caption fits.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  QApplication::setFont(font);

  AppWindows& w = windows_;
  // QStringList::value gives an empty QString for a missing index, so with zero or one argument
  // the missing ones arrive empty.
  const QString first = arguments.value(0);
  const QString second = arguments.value(1);
  // The order matters: each window's set-up may read what the ones before it decided.
  w.mainMenu = Create<MainMenuWindow>(first, second);
  w.discFiles = Create<DiscFilesWindow>();
  w.detailedShift = Create<DetailedShiftWindow>();
  w.translation = Create<TranslationWindow>();
  w.openDialog = Create<OpenDialog>();
  w.translationProject = Create<TranslationProjectWindow>();
  w.fileName = Create<FileNameWindow>();
  w.messages = Create<MessageWindow>();
  // From here on every window can reach the message window through the shared context.
  context_.messages = w.messages;
  w.about = Create<AboutWindow>();
  w.newSubtitle = Create<NewSubtitleWindow>();
  w.description = Create<DescriptionWindow>();
  w.aviChooser = Create<AviChooserWindow>();
  w.editor = Create<EditorWindow>();
  w.detailedSearch = Create<DetailedSearchWindow>();
  w.frameRate = Create<FrameRateWindow>();
  w.discMergeValues = Create<DiscMergeValuesWindow>();
  w.sync = Create<SyncWindow>();
  // Made after the windows they check, so they go first at the end: a list never outlives its table.
  w.qualitySettings = Create<QualitySettingsWindow>();
  w.fixPreview = Create<FixPreviewWindow>();
  // The three quality windows differ only in object name and caption. The editor's window uses the
  // class's own kObjectName, and the two translation sides use "THibakE" and "THibakF".
  w.editorQuality = Create<QualityWindow>(QualityWindow::kObjectName, QStringLiteral("Hibák"));
  w.originalQuality = Create<QualityWindow>("THibakE", QStringLiteral("Hibák – eredeti felirat"));
  w.translatedQuality = Create<QualityWindow>("THibakF", QStringLiteral("Hibák – fordított felirat"));
  // Connect dereferences every pointer in windows_, so it can only run once all the windows exist.
  Connect();
}

// Every lambda captures w, a reference to the member windows_, so the callbacks remain usable for
// as long as the application object lives.
void LumoraApp::Connect() {
  AppWindows& w = windows_;
  w.mainMenu->Use(*w.editor, *w.newSubtitle, *w.translation);
  w.newSubtitle->Use(*w.editor);
  EditorLinks links;
  links.openDialog = w.openDialog;
  links.nameWindow = w.fileName;
  links.about = w.about;
  links.description = w.description;
  links.searchWindow = w.detailedSearch;
  links.showDetailedShift = [&w](const QString& shiftText) { w.detailedShift->ShowFor(shiftText); };
  links.showFrameRateChange = [&w] { w.frameRate->ShowModal(); };
  links.showSync = [&w] { w.sync->ShowModal(); };
  links.showDiscFiles = [&w](const QString& folder) { w.discFiles->ShowIn(folder); };
  links.showAviChooser = [&w](AviPurpose purpose, const QString& caption, const QString& folder) {
    w.aviChooser->ShowFor(purpose, caption, folder);
  };
  links.qualityWindow = w.editorQuality;
  w.editor->Use(links);
  w.qualitySettings->Use(*qualitySettings_);
  w.editorQuality->Use(*w.editor, *qualitySettings_, *w.qualitySettings, *w.fixPreview);
  // Each translation side is checked on the target QualityTargetOf returns for it, E or F. All
  // three quality windows share one settings store, one settings window and one fix preview.
  w.originalQuality->Use(w.translation->QualityTargetOf(TranslationWindow::Side::E), *qualitySettings_,
                         *w.qualitySettings, *w.fixPreview);
  w.translatedQuality->Use(w.translation->QualityTargetOf(TranslationWindow::Side::F), *qualitySettings_,
                           *w.qualitySettings, *w.fixPreview);
  w.detailedSearch->Use(*w.editor);
  w.detailedShift->Use(*w.editor);
  w.frameRate->Use(*w.editor);
  // Sync and the open dialog are wired in a loop: sync asks the dialog to open for SyncSource, and
  // the path chosen there goes back to sync through TakeOtherFile.
  w.sync->Use(*w.editor, [&w] { w.openDialog->ShowFor(OpenTarget::SyncSource); });
  w.openDialog->SetSyncSourceChoice([&w](const std::string& path) { return w.sync->TakeOtherFile(path); });
  w.aviChooser->Use([&w](const std::string& rateText) { return w.editor->ApplyFrameRateText(rateText); },
                    [&w](const QString& path) { return w.editor->OpenFilm(path); });
  w.discFiles->Use(*w.discMergeValues, [&w] { w.editor->ShowAgain(); });
  w.discMergeValues->Use(*w.discFiles, *w.fileName,
                         [&w](const DiscMergeRequest& request) { w.editor->ArmDiscMerge(request); });
  w.openDialog->SetEditorOpen([&w](const std::string& path) { w.editor->OpenFile(path); });
  TranslationLinks translation;
  translation.projectWindow = w.translationProject;
  translation.nameWindow = w.fileName;
  translation.showOpenDialog = [&w](OpenTarget target) { w.openDialog->ShowFor(target); };
  translation.qualityWindowE = w.originalQuality;
  translation.qualityWindowF = w.translatedQuality;
  w.translation->Use(translation);
  // The project window gets two callbacks: one opens the file dialog for a target, the other loads
  // the chosen original and translated pair into the translation window.
  w.translationProject->Use(
      [&w](OpenTarget target) { w.openDialog->ShowFor(target); },
      [&w](const QString& original, const QString& translated) { w.translation->LoadProject(original, translated); });
  w.openDialog->SetTranslationChoice(
      [&w](OpenTarget target, const std::string& path) { return w.translation->TakeChosenFile(target, path); });
  // Only set up when a keeper is present. Messages are read from context_ when a report arrives,
  // and Start comes after both windows are under watch.
  if (RecoveryKeeper* keeper = context_.recovery) {
    keeper->ReportTo([this](const Message& message) { context_.messages->ShowMessage(message); });
    keeper->Watch(RecoveryWindow::Editor, *w.editor);
    keeper->Watch(RecoveryWindow::Translation, *w.translation);
    keeper->Start();
  }
}

// Every window's owner is released before any window is destroyed. The pop_back loop then destroys
// the last-made window each round, so the order is exactly the reverse of creation.
LumoraApp::~LumoraApp() {
  // Windows are destroyed in reverse order of creation, none by a window it was shown beside.
  for (const auto& window : owned_) window->ReleaseOwner();
  while (!owned_.empty()) owned_.pop_back();
}

// Only shows the menu; startup checks, the recovery offer and any command-line file are handled in
// the menu's FormActivate.
void LumoraApp::Start() { windows_.mainMenu->Show(); }

}  // namespace lumora
