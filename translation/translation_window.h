#pragma once
// The translation window: the subtitle to translate (side E) above its translation (side F),
// each in its own table and grid, the two cursors kept on the same row number.
#include <QTimer>
#include <functional>
#include <memory>
#include <span>

#include "editor/row_formatting.h"
#include "quality/quality_fixes.h"
#include "subtitle/subtitle_table.h"
#include "subtitle/text_encoding.h"
#include "translation/translation_reader.h"
#include "ui/app_state.h"
#include "ui/command_steps.h"
#include "ui/form.h"
#include "ui/recovery_keeper.h"

class QAbstractItemModel;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QTableView;

namespace lumora {

class QualityTarget;
class SubtitleTableModel;
class FileNameWindow;
class TranslationProjectWindow;

/// The windows the translation window uses, handed to it by the app assembly.
struct TranslationLinks {
  TranslationProjectWindow* projectWindow = nullptr;
  FileNameWindow* nameWindow = nullptr;
  /// Shows the open dialog modally for a translation target.
  std::function<void(OpenTarget target)> showOpenDialog;
  /// The "Hibák" windows of the two sides' quality checks, each shown beside the window while
  /// its side's "Hibák" button is down.
  Form* qualityWindowE = nullptr;
  Form* qualityWindowF = nullptr;
};

class TranslationWindow : public Form, public RecoverySource {
  Q_OBJECT

 public:
  /// The object name the window is found by.
  static constexpr const char* kObjectName = "TForditas";

  enum class Side { E, F };

  explicit TranslationWindow(AppContext& context);
  ~TranslationWindow() override;

  void Use(TranslationLinks links);
  /// The main menu's reset before each entry: both sides empty, their commands off.
  void ResetForEntry();
  /// The main menu's layout items: the item of the arrangement in force is the disabled one.
  void SetLayoutMenuItems(bool layout800InForce);
  /// The open dialog opened `path` for a translation target: true when it is taken (the dialog
  /// closes), false after the "Duplikáció" refusal (the dialog stays).
  bool TakeChosenFile(OpenTarget target, const std::string& path);
  /// "Betöltés" of the project window: both files, or the original with an empty translation.
  void LoadProject(const QString& original, const QString& translated);

  const SubtitleTable& Table(Side side) const;
  /// What a side's "Hibák" window asks of the window.
  QualityTarget& QualityTargetOf(Side side);
  TextEncoding Encoding(Side side) const;

  // Unsaved work kept for a restart after a crash.
  bool HasUnsavedWork() const override;
  std::uint64_t WorkStamp() const override;
  std::string RecoveryBytes() const override;
  /// Puts both sides kept from a crashed session into the window when it is next shown, each
  /// under its own file name and changed as it was; the files themselves are not touched.
  void RestoreOnShow(RecoveredWork work);

 signals:
  /// The window has closed: back to the main menu, or the program ends.
  void Left(Leaving how);

 protected:
  void FormActivate() override;
  bool FormCloseQuery() override;
  void FormClose() override;
  bool FormKeyPreview(QWidget* target, QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct SideView;
  class SideObserver;
  class SideQuality;

  void BuildSide(SideView& side, Side which);
  void BuildMenus();
  void ApplyTranslationLayout(LayoutMode mode, bool reshow);
  void UpdateGridScrollBar(Side side);
  void RefreshEditRow(Side side);
  void FollowRowNumber(Side side);
  void GridCellClicked(Side side, int column);
  /// Reads `path` into a side; with an empty translation into F as well.
  TranslationReadOutcome ReadSide(Side side, const std::string& path, bool withEmptyTranslation);
  void LoadOriginal(const std::string& path, bool originalOnly);
  /// Reads `path` into one side, the other side staying as it is.
  void LoadOneSide(Side side, const std::string& path);
  /// The side's commands after a successful read.
  void SideLoaded(Side side);
  void SideLoadFailed(Side side);
  void RestoreSide(Side side, const RecoveredSide& work);
  void OpenOneSide(OpenTarget target);
  // Editing a side.
  void ConnectEditing(Side side);
  bool EditFieldKey(Side side, QLineEdit* field, QKeyEvent* event);
  bool GridKey(Side side, QKeyEvent* event);
  void SeedEditField(Side side);
  void ApplyValueField(Side side, QLineEdit* field);
  void ApplyTextField(Side side);
  QLineEdit* EditField(Side side, int column);
  /// "Első sor" / "Utolsó sor" of a side: both tables to their first (last) row.
  void EndRows(Side side, bool last);
  void InsertRow(Side side, bool after, bool fromGridMenu);
  void DeleteRow(Side side);
  void LineBreak(Side side);
  /// After a menu command or the line break changed the current row.
  void AfterRowCommand(Side side);
  void ToggleTag(Side side, QAction* item, TagPair tags);
  void StripAll(Side side);
  void CutText(Side side);
  void CopyText(Side side);
  void PasteText(Side side);
  void Search(Side side);
  // The quality check of a side.
  void ConnectQuality(Side side);
  Form* QualityWindowOf(Side side) const;
  void GoToRow(Side side, std::size_t row);
  void ApplyEndValues(Side side, std::span<const EndValueChange> changes);
  // History: each side's own undo and redo.
  void BuildHistoryKeys();
  std::optional<Side> FocusedSide() const;
  void EndHistoryStep(Side side);
  /// A read or a reset: the side's table as it is now starts an empty history.
  void StartHistory(Side side);
  void StepHistory(Side side, bool undo);
  std::optional<TimingMode> SideMode(Side side) const;
  // Check and save.
  bool CheckSide(Side side, bool showResult);
  void RestoreSavedRow(SideView& s);
  bool SaveSide(Side side);
  /// Asks whether to save a changed side first; false when the user stays with it ("Mégse") or
  /// wanted it saved and it was not.
  bool SaveChangedSide(Side side);
  /// The layout menu's items: the window takes the arrangement once the user agrees.
  void SwitchTo(LayoutMode mode);
  /// Closes the window, asking first about changed sides; Back returns to the main menu.
  void Leave(Leaving how);
  SideView& View(Side side);
  const SideView& View(Side side) const;
  static Side Other(Side side) { return side == Side::E ? Side::F : Side::E; }

  QMenuBar* menu;
  QCheckBox* cb1;
  QCheckBox* atlatszo2;
  QLabel* ido1;
  QPushButton* Bfvissza;
  QPushButton* BfKilepes;
  QPushButton* BitBtn3;
  QAction* Feliratmegnyitsa1;
  QAction* Fordtandfeliratmegnyitsa1;
  QAction* jprojectmegnyits1;
  QAction* Pem;
  QAction* Pfm;
  QAction* Pmm;
  QAction* Kef;
  QAction* kff;
  QAction* Kilps1;
  QAction* Visszaafmenbe1;
  QAction* felbonts11;
  QAction* felbonts22;
  QTimer Timer1;

  std::unique_ptr<SideView> sideE_;
  std::unique_ptr<SideView> sideF_;
  TranslationLinks links_;
  // The file the open dialog handed over for one side, read once the dialog has closed.
  std::optional<std::string> takenPath_;
  // A row text was cut or copied since the window opened: a side loaded later can paste it.
  bool clipboardUsed_ = false;
  // Escape was pressed in a grid or an edit field: the next arrow key checks the scroll bar once more.
  bool escapeBeforeArrow_ = false;
  // The grid column last clicked: 0 start, 1 end, 2 text; 4 while an edit field stores its value.
  int SelectedColumn = 0;
  // The grid column last chosen (0 to 2), kept while SelectedColumn is 4: a row command gives
  // the focus to its edit field.
  int lastGridColumn_ = 2;
  // The character last typed in a grid, which a grid key press hands to the edit row.
  char32_t TypedKey = 0;
  std::size_t SavedRecNo = 0;
  CommandSteps commandSteps_{*this, [this](bool) {
                               for (Side side : {Side::E, Side::F}) EndHistoryStep(side);
                             }};
  std::optional<RecoveredWork> pendingRestore_;
  // How the window is being left; its back button makes it Back while it closes.
  Leaving leaving_ = Leaving::Quit;
};

}  // namespace lumora
