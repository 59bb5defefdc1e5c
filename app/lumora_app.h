#pragma once
// The application object: creates every window once in a fixed order, hands each the windows
// it uses, and starts with the main menu.
#include <QStringList>
#include <memory>
#include <vector>

#include "ui/app_context.h"

namespace lumora {

class Form;
class AviChooserWindow;
class DiscFilesWindow;
class DiscMergeValuesWindow;
class EditorWindow;
class TranslationProjectWindow;
class TranslationWindow;
class FileNameWindow;
class MainMenuWindow;
class FrameRateWindow;
class AboutWindow;
class OpenDialog;
class MessageWindow;
class DescriptionWindow;
class DetailedShiftWindow;
class SyncWindow;
class DetailedSearchWindow;
class NewSubtitleWindow;
class QualityWindow;
class QualitySettingsStore;
class QualitySettingsWindow;
class FixPreviewWindow;

/// The program's windows, created once at start in a fixed order and never destroyed before the end.
struct AppWindows {
  MainMenuWindow* mainMenu = nullptr;
  DiscFilesWindow* discFiles = nullptr;
  DetailedShiftWindow* detailedShift = nullptr;
  TranslationWindow* translation = nullptr;
  OpenDialog* openDialog = nullptr;
  TranslationProjectWindow* translationProject = nullptr;
  FileNameWindow* fileName = nullptr;
  MessageWindow* messages = nullptr;
  AboutWindow* about = nullptr;
  NewSubtitleWindow* newSubtitle = nullptr;
  DescriptionWindow* description = nullptr;
  AviChooserWindow* aviChooser = nullptr;
  EditorWindow* editor = nullptr;
  DetailedSearchWindow* detailedSearch = nullptr;
  FrameRateWindow* frameRate = nullptr;
  DiscMergeValuesWindow* discMergeValues = nullptr;
  SyncWindow* sync = nullptr;
  QualitySettingsWindow* qualitySettings = nullptr;
  FixPreviewWindow* fixPreview = nullptr;
  /// The "Hibák" windows: the editor's, and one for each side of the translation window.
  QualityWindow* editorQuality = nullptr;
  QualityWindow* originalQuality = nullptr;
  QualityWindow* translatedQuality = nullptr;
};

class LumoraApp {
 public:
  /// Creates every window; arguments are the program's command-line arguments without its name.
  LumoraApp(AppContext& context, const QStringList& arguments);
  ~LumoraApp();

  /// Shows the main menu (its activation may open the editor for a command-line file).
  void Start();

  MainMenuWindow& MainWindow() { return *windows_.mainMenu; }
  const AppWindows& AllWindows() const { return windows_; }

 private:
  template <typename T, typename... Args>
  T* Create(Args&&... args);
  void Connect();

  AppContext& context_;
  /// The quality check's settings, one set for every window that checks.
  std::unique_ptr<QualitySettingsStore> qualitySettings_;
  AppWindows windows_;
  std::vector<std::unique_ptr<Form>> owned_;
};

}  // namespace lumora
