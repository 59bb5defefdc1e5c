#pragma once
// The editor window: one subtitle in the table cds, shown in the grid racs, its current row in
// the fields below. The handlers read controls, call the core and update controls.
#include <QRect>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "discs/disc_merge.h"
#include "editor/disc_panel.h"
#include "editor/editor_arrangement.h"
#include "editor/film_panel.h"
#include "editor/row_formatting.h"
#include "editor/text_search.h"
#include "quality/quality_target.h"
#include "quality/quality_watch.h"
#include "subtitle/frame_rate.h"
#include "subtitle/row_display.h"
#include "subtitle/subtitle_table.h"
#include "subtitle/text_encoding.h"
#include "subtitle/undo_history.h"
#include "timing/detailed_shift.h"
#include "timing/frame_rate_change.h"
#include "timing/time_shift.h"
#include "timing/timing_target.h"
#include "ui/app_state.h"
#include "ui/busy_scope.h"
#include "ui/command_steps.h"
#include "ui/form.h"
#include "ui/list_toggle.h"
#include "ui/recovery_keeper.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace lumora {

class TableGrid;
class FileNameWindow;
class AboutWindow;
class OpenDialog;
class DescriptionWindow;
class DetailedSearchWindow;
class WheelToArrowKeys;

/// The windows and actions the editor uses, handed to it by the app assembly.
struct EditorLinks {
  OpenDialog* openDialog = nullptr;
  FileNameWindow* nameWindow = nullptr;
  AboutWindow* about = nullptr;
  DescriptionWindow* description = nullptr;
  DetailedSearchWindow* searchWindow = nullptr;
  /// Shows the detailed shift window, which starts from the given shift value.
  std::function<void(const QString& shiftText)> showDetailedShift;
  std::function<void()> showFrameRateChange;
  std::function<void()> showSync;
  /// Shows the two-discs-to-one file window, in the given folder.
  std::function<void(const QString& folder)> showDiscFiles;
  /// Shows the AVI chooser modally for a purpose, with its caption, in a folder ("" keeps its own).
  std::function<void(AviPurpose purpose, const QString& caption, const QString& folder)> showAviChooser;
  /// The "Hibák" window of the editor's quality check, shown beside it while "Minőség" is on.
  Form* qualityWindow = nullptr;
};

class EditorWindow : public Form,
                     public TimingTarget,
                     public RecoverySource,
                     public QualityTarget,
                     public FilmPanelHost,
                     public DiscPanelHost {
  Q_OBJECT

 public:
  /// The object name the window is found by.
  static constexpr const char* kObjectName = "TFelirat";

  explicit EditorWindow(AppContext& context);
  ~EditorWindow() override;

  void Use(EditorLinks links);
  /// The main menu's "Megnyitás": the editor shows empty, and the open dialog over it.
  void EnterForOpening();
  /// A subtitle named on the command line: the editor shows with the file read.
  void EnterWithFile(const std::string& path);
  /// Shows the editor modally with a new subtitle of the given timing mode.
  void StartNew(TimingMode mode);
  /// The quick search field's text, where the detailed search starts from.
  QString QuickSearchText() const;

  // What the timing windows ask of the editor.
  TimingMode CurrentTimingMode() const override;
  SubtitleRow CurrentRow() const override;
  ShiftAllResult ShiftAll(const std::string& valueText, ShiftSign sign, const ProgressCallback& progress) override;
  void ShiftRun(const RowRun& run, TimingMode mode, std::int64_t amount, ShiftSign sign,
                const ProgressCallback& progress) override;
  FrameRateChangeResult ChangeFrameRate(const std::string& fromRate, const std::string& toRate,
                                        const ProgressCallback& progress) override;
  std::size_t CurrentRowIndex() const override;
  std::optional<std::string> FilmPositionValue() const override;
  SyncApplied SyncByPlan(const SyncPlan& plan, bool asRateChange) override;
  SyncApplied SyncFromSubtitle(const SubtitleTable& theirs, const SubtitleSyncPlan& plan) override;
  void ShowAgain() override { Show(); }

  /// The table differs from its file: changed since the last load or save (undoing back to it
  /// counts as unchanged), or a subtitle no file holds yet.
  bool HasUnsavedChanges() const;

  // Unsaved work kept for a restart after a crash.
  bool HasUnsavedWork() const override;
  std::uint64_t WorkStamp() const override { return cds.Revision(); }
  std::string RecoveryBytes() const override;
  /// Puts work kept from a crashed session into the editor, changed and under its own file name;
  /// the file itself is not touched.
  void RestoreRecovered(const RecoveredSide& work);

  /// The subtitle as the editor holds it, for reading.
  const SubtitleTable& Table() const override { return cds; }
  /// While code moves rows itself, the row-change handlers of the editor and its panels do nothing.
  bool IsBusy() const override { return Form::IsBusy(); }

  // Routines the other windows call.
  void ClearEditorWindow();
  /// Makes `path` the editor's file, ready for LoadIntoEditor to read it.
  void PrepareEditorForLoad(const std::string& path);
  /// Reads filePath_ into the table, in `chosen` encoding or the one found in the file.
  void LoadIntoEditor(std::optional<TextEncoding> chosen = std::nullopt);
  /// A file opened in the open dialog: it becomes the editor's file and is read.
  void OpenFile(const std::string& path);
  void UpdateEditorScrollBar() override;
  void RefreshRowFields();
  void UpdateDifference();
  void UpdateFormatMarks();
  void EnableRowEditing();
  /// Which messages a save shows besides its errors.
  enum class SaveNotice {
    All,            // the name question's reason and "A file-t elmentettem!"
    NoSavedNotice,  // the name question's reason only
    ErrorsOnly,     // the save that the closing question starts
  };
  /// The save decision: askName asks for a file name first. Returns whether the subtitle was
  /// written; the editor's file changes only then.
  bool SaveSubtitle(bool askName, SaveNotice notice);
  void ApplyTimingModeToEditor(TimingMode mode);
  void ArrangeEditor1024(bool switching);
  void ArrangeEditor800(bool switching);
  void SetLayoutMenuItems(bool layout800InForce);
  /// The two merge windows were completed: the editor comes back on its disc panel, ready to merge.
  void ArmDiscMerge(const DiscMergeRequest& request);
  /// Sets the frame-rate list from a rate text taken from an AVI file; false when the text gives
  /// no rate. The film's rate is the text taken, and the list's once it is applied.
  bool ApplyFrameRateText(const std::string& rateText);
  /// Opens a film in the film panel and plays it; false when that film is open already.
  bool OpenFilm(const QString& path);
  /// Where the grid is on the screen, for windows that must not cover it.
  QRect GridOnScreen() const;

  // What the "Hibák" window asks of the editor.
  QualityWatch& Quality() override { return quality_; }
  void StartCheck(const QualitySettings& settings) override;
  void StopCheck() override { quality_.Stop(); }
  std::size_t GridRowOf(std::size_t checkedRow) const override { return checkedRow; }
  void GoToRow(std::size_t row) override;
  void ApplyEndValues(std::span<const EndValueChange> changes) override;
  /// Left of the grid's text column, level with the grid: the settings, the row numbers and times.
  QRect SpareArea() const override;

  // Handlers.
  void BertekClick();
  void BelsoClick();
  void ButolsoClick();
  void BvegelsoClick();
  void BugrasClick();
  void RB1Click();
  void BvisszaClick();
  void BkiClick();
  void Info1Click();
  void Info2Click();
  void atlatszoClick();
  void Mentes1Click();
  void BmentesClick();
  void BtallozasClick();
  void Felbonts1Click();
  void Felbonts2Click();
  void RacsCellClick();
  void BbeszurasClick();
  void BelemogeMouseDown();
  void pmsoreleClick();
  void pmsormogeClick();
  void BtorlesClick();
  void BujraClick();
  void osszeselClick();
  void KivagasClick();
  void MasolasClick();
  void BeillesztesClick();
  void BkeresokClick();
  /// The shift of every row by the shift field's value and sign ("Módosítás").
  ShiftAllResult ShiftAllRowsInEditor(const ProgressCallback& progress = {});
  void BreszletesClick();
  void BszinkronClick();
  /// The user chose the other timing mode: every value is converted at the chosen frame rate.
  void beosztasChange(const QString& newMode);
  /// Moves to the next row whose text matches, or says that none does.
  void SearchRows(const QString& text, const SearchOptions& options);

 signals:
  /// The editor has closed: back to the main menu, or the program ends.
  void Left(Leaving how);

 protected:
  void FormActivate() override;
  bool FormCloseQuery() override;
  void FormClose() override;
  bool FormKeyPreview(QWidget* target, QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  // Top.
  QMenuBar* menu;
  QLabel* ido;
  QProgressBar* Fszazalek;
  QLabel* Lfeliratnev;
  QLineEdit* Efilenev;
  QLabel* encodingLabel_ = nullptr;  // the encoding the file was read in or is saved in
  QPushButton* Btallozas;
  // Settings group.
  QGroupBox* GbBeallitas;
  QLabel* Lbeosztas;
  QComboBox* beosztas;
  QLabel* Lfps;
  QComboBox* cbFps;
  QPushButton* BFPS;
  QPushButton* Batvaltas;
  // Actions group.
  QGroupBox* GbTevekenyseg;
  QLabel* Lmodositas;
  QComboBox* CbPM;
  QLineEdit* Emodositas;
  QPushButton* Bmodok;
  QPushButton* Breszletes;
  QPushButton* Bszinkron;
  QLabel* Lkereses;
  QLineEdit* Ekereses;
  QPushButton* Bkeresok;
  QPushButton* BKreszletes;
  // Left column.
  QLabel* Lugras;
  QLineEdit* Eugras;
  QPushButton* Bugras;
  QCheckBox* atlatszo;
  QPushButton* Bvissza;
  QPushButton* Bki;
  // Beside the grid.
  QPushButton* Belso;
  QPushButton* Butolso;
  QPushButton* Bvegelso;
  TableGrid* racs;
  // Lower panel.
  QRadioButton* RB1;
  QRadioButton* RB12;
  QGroupBox* GB1;
  QLabel* Lkezdes;
  QLineEdit* kezdes;
  QLabel* Lbefejezes;
  QLineEdit* befejezes;
  QLabel* Lkulonbseg;
  QLineEdit* kulonbseg;
  QTextEdit* szoveg;
  QLabel* Label3;
  QLabel* sordarab;
  QPushButton* Bertek;
  QPushButton* Bmentes;
  QPushButton* BMMN;
  QPushButton* Bbeszuras;
  QPushButton* Belemoge;
  QPushButton* Btorles;
  QCheckBox* cburessor;
  QPushButton* Bujra;
  QCheckBox* Cbtobb;
  QCheckBox* CB3sor;
  ListToggle<QCheckBox>* CbMinoseg;
  QLabel* sorminoseg;
  // Menus.
  QAction* Megnyit1;
  QAction* Mentes1;
  QAction* MentM1;
  QAction* VisszaaFmenbe1;
  QAction* Kilepes1;
  QAction* Felbonts1;
  QAction* Felbonts2;
  QAction* Info1;
  QAction* Info2;
  QMenu* RacsPM;
  QAction* dolt;
  QAction* Vastagitott;
  QAction* Alahuzott;
  QAction* osszesel;
  QAction* soreleRacs;
  QAction* sormogeRacs;
  QAction* Kivagas;
  QAction* Masolas;
  QAction* Beillesztes;
  QMenu* PopupMenuEM;
  QAction* pmsorele;
  QAction* pmsormoge;
  // Edit menu: the table's history.
  QMenu* Szerkesztes = nullptr;
  QAction* Visszavonas = nullptr;
  QAction* Ujra = nullptr;
  QTimer Timer1;

  void PlaceControls800(int clientWidth);
  /// Puts the controls of an arrangement where its table says, in this room.
  void PlaceControls(LayoutMode mode, const EditorRoom& room);
  /// On an 800 x 600 screen the editor fills the usable area, as a maximised window does.
  void FillScreen800();
  bool FillsScreen800() const;
  class CurrentRowObserver;
  /// One pass over the whole table: the busy flag, the grid detached so that it does not follow
  /// row by row, and for a long pass the gauge from 0. Every way out of the scope attaches the
  /// grid on the current row, hides the gauge and clears the flag.
  class BulkPass {
   public:
    enum class Gauge { Hidden, Shown };
    BulkPass(EditorWindow& editor, Gauge gauge);
    ~BulkPass();
    BulkPass(const BulkPass&) = delete;
    BulkPass& operator=(const BulkPass&) = delete;
    /// Moves the gauge.
    ProgressCallback Progress() const;

   private:
    EditorWindow& editor_;
    BusyScope busy_;
  };

  void BuildControls();
  void BuildMenus();
  void ConnectHandlers();
  void ConnectRowOperations();
  void ConnectTimingTools();
  void ConnectShortcuts();
  void BuildEditMenu();
  void VisszavonasClick();
  void UjraClick();
  /// Shows what an undo or a redo did: the row, the fields, the mode and whether it is saved.
  /// repairOffered: the table needed the repair before the step.
  void ShowHistoryStep(const UndoResult& result, bool repairOffered);
  /// The undo and redo items and "Mentés" (button and menu item) as the table's history stands.
  void UpdateHistoryCommands();
  bool ShiftFieldKeyPress(QKeyEvent* event);
  void ToggleTags(TagPair tags);
  void FormCreate();
  void ResetForOpening();
  void StartNewSubtitle();
  void SetClientSize(int width, int height);
  void DBkezdesChange();
  void ShowRowText(const std::string& text);
  void SetCounter(const std::string& label);
  void SetGaugeValue(int value);
  bool ValueFieldKeyPress(QLineEdit* field, QKeyEvent* event);
  void szovegKeyRelease();
  bool RunWriter(TimingMode mode, const std::string& path);
  /// What a read or a merge leaves: the row fields, the row operations and the Loaded state.
  void EnterLoadedState();
  /// The row fields hold values not yet set on the row: "Értékek beállítása" can set them.
  void ShowRowValuesEdited(bool edited);
  /// The disc mode: the disc panel takes the row fields' place.
  void RB12Click();
  // What the panels ask of the editor.
  const std::string& FilePath() const override { return filePath_; }
  TextEncoding Encoding() const override { return encoding; }
  void WhileSplitting(const std::function<void()>& split) override;
  void PassOverTable(const std::function<void()>& pass) override;
  void ChooseDiscFiles() override;
  void MergeDiscsIntoEditor(const DiscMergeRequest& request) override;
  std::string ListedFrameRate() const override;
  void ChangeRows(const std::function<void(SubtitleTable&)>& change) override;
  void MoveToRow(std::size_t index) override;
  void ArrangeAroundFilm() override;
  void ChooseFilm() override;
  void FilmOpened() override;
  // Encodings: shown, chosen for a reopen or a save, checked before a save, and the repairs.
  void BuildEncodingMenu();
  void ShowEncoding();
  void ReopenInEncoding(TextEncoding chosen);
  void SaveInEncoding(TextEncoding chosen);
  /// The menu's repair: it asks first, naming what it will mend.
  void RepairTexts();
  /// Mends double-encoded UTF-8 and then õ/û in Hungarian texts, as one undo step.
  void RepairDamagedTexts();
  /// What a repair would mend, in the user's words; nothing when the texts need none.
  std::optional<std::string> RepairOffer() const;
  // RepairOffer's answer and the table's revision it was counted at: the bar and the menu item
  // take one count of 100,000 rows between them.
  mutable std::optional<std::pair<std::uint64_t, std::optional<std::string>>> repairOffer_;
  void BuildRepairBar();
  /// After a read: the bar above the grid offers the repair when the texts need it.
  void OfferRepair();
  void ShowRepairBar(bool shown);
  /// Puts the bar and the grid in the place the arrangement gave the grid.
  void FitRepairBar();
  QMenu* encodingMenu_ = nullptr;
  QMenu* reopenMenu_ = nullptr;
  QMenu* saveInMenu_ = nullptr;
  QAction* repairItem_ = nullptr;
  QFrame* repairBar_ = nullptr;
  QLabel* repairText_ = nullptr;
  // The grid's place in the arrangement; the repair bar, when shown, takes its top.
  QRect gridPlace_;
  /// Asks the file-name window for a name of the current timing mode.
  std::optional<std::string> AskFileName();
  /// The file the editor shows, its name in Efilenev; "" for a subtitle never saved.
  void SetFilePath(const std::string& path);
  void ShowMessage(const QString& caption, MessageKind kind, const QString& line1, const QString& line2 = {});
  // The quality check.
  class QualityMarks;
  void ConnectQuality();
  /// The check judges durations in the editor's timing mode, at the frame rate of its list.
  void UpdateQualityTiming();
  /// The current row's reading speed and line lengths beside its character count.
  void ShowRowMeasures();

  std::unique_ptr<CurrentRowObserver> rowObserver_;
  QualityWatch quality_{cds};
  std::unique_ptr<QualityMarks> qualityMarks_;
  std::unique_ptr<WheelToArrowKeys> wheelHook_;
  EditorLinks links_;
  // What the next showing of the editor starts with; set by the ways into it.
  enum class Entry { None, Opening, File, New };
  Entry pendingEntry_ = Entry::None;
  std::string entryFile_;
  // The disc panel's merge windows are in use: the editor comes back on that panel.
  bool backFromDiscs_ = false;
  // How the editor is being left; its back button makes it Back while it closes.
  Leaving leaving_ = Leaving::Quit;
  // The timing mode of the table as last read, made or converted; none before.
  std::optional<TimingMode> loadedMode_;
  // The subtitle and its encoding (kept so that a save writes the file back as it came).
  SubtitleTable cds;
  TextEncoding encoding = TextEncoding::Windows1250;
  // How the read found the encoding, in the words of the encoding label's "Kódolás alapja".
  std::string encodingBasis_;
  // The read put U+FFFD in place of bytes the chosen encoding does not allow: a save asks first.
  bool readReplaced_ = false;
  bool LoadedFlag = false;
  // The row fields were edited since their values were set on the row; Enter then leads to Bertek.
  bool rowValuesEdited_ = false;
  // The subtitle's file: reads and saves go here and nowhere else.
  std::string filePath_;
  // The rows read from filePath_ when its read stopped at a bad line: a save over it would drop
  // the rest of the file, so it asks first.
  std::optional<std::size_t> partialRows_;
  UndoHistory history_;
  // Typing in the text field is one step per row.
  CommandSteps commandSteps_{*this, [this](bool typing) {
                               history_.EndStep(typing);
                               UpdateHistoryCommands();
                             }};
  // The panels; the film panel only in the program with the film player.
  DiscPanel* discPanel_;
  FilmPanel* filmPanel_ = nullptr;
};

}  // namespace lumora
