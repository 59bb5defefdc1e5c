/*
 * Builds the subtitle editor window and drives its life: controls, menus, signal connections, the
 * table observer and quality listener, and the first arrangement by layout mode. It is entered
 * through EnterForOpening, EnterWithFile or StartNew, each of which records a pending entry before
 * ShowModal. FormActivate then consumes that entry and opens the dialog, opens the file or starts
 * a new one-row subtitle. CurrentRowObserver keeps the row fields in step with the table's current
 * row, and QualityMarks repaints the grid rows whose findings changed. BulkPass scopes a long
 * operation: it detaches the grid, shows the gauge and restores both at its end.
 */
#include "editor/editor_window.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTextEdit>

#include "editor/detailed_search_window.h"
#include "quality/row_marks.h"
#include "quality/severity_colours.h"
#include "subtitle/frame_rate.h"
#include "subtitle/row_text.h"
#include "subtitle/startup_rules.h"
#include "subtitle/timing_mode.h"
#include "ui/about_window.h"
#include "ui/app_context.h"
#include "ui/description_window.h"
#include "ui/menu_keys.h"
#include "ui/message_window.h"
#include "ui/open_dialog.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/subtitle_table_model.h"
#include "ui/table_grid.h"
#include "ui/wheel_to_arrow_keys.h"
#include "ui/widget_factory.h"

namespace lumora {

// Keeps the start field and the row fields on the current row: told of every move of the
// current row and of every change of its start value.
class EditorWindow::CurrentRowObserver : public TableObserver {
 public:
  // The observer holds a reference to the window, so it must be removed from the table before the
  // window goes, as the destructor does.
  explicit CurrentRowObserver(EditorWindow& editor) : editor_(editor) {}
  void CurrentRowMoved() override { Changed(); }
  // Value changes refresh the fields only when the start value differs from the one last shown.
  // Edits to the end or text of the row therefore do not trigger a refresh, and an empty table is
  // skipped because there is no current row to read.
  void CurrentRowValuesChanged() override {
    const SubtitleTable& table = editor_.cds;
    if (!table.IsEmpty() && table.Current().Kezdes != lastKezdes_) Changed();
  }

 private:
  // The start text is stored before the fields are refreshed, so a value change caused by
  // DBkezdesChange itself compares equal and does not refresh again. An empty table stores the
  // empty string.
  void Changed() {
    const SubtitleTable& table = editor_.cds;
    lastKezdes_ = table.IsEmpty() ? std::string() : table.Current().Kezdes.str();
    editor_.DBkezdesChange();
    editor_.discPanel_->FollowCurrentRow();
  }
  EditorWindow& editor_;
  // This is the start value the fields were last brought to. It begins empty, so the first value
  // change on a row whose start is not empty refreshes them.
  std::string lastKezdes_;
};

// The grid's marks: kept as the findings change, and painted again where they differ.
class EditorWindow::QualityMarks : public QualityListener {
 public:
  explicit QualityMarks(EditorWindow& editor) : editor_(editor) {}
  // Update returns the span of rows whose marks differ after the change, bounded by the table's
  // row count. An empty span means nothing visible changed, so no repaint is made; otherwise only
  // rows first through last are repainted.
  void FindingsChanged(const FindingsChange& change) override {
    const RowSpan changed = marks.Update(editor_.quality_.Report(), change, editor_.cds.RecordCount());
    if (changed.Empty()) return;
    editor_.racs->RepaintMarks(changed.first, changed.last);
  }
  // This is public so that the row-mark callback set in the constructor can read each row's marks.
  RowMarks marks;

 private:
  EditorWindow& editor_;
};

// The grid is detached for the whole pass, so it does not follow each row the pass touches. The
// gauge is reset to 0 and shown only for Gauge::Shown.
EditorWindow::BulkPass::BulkPass(EditorWindow& editor, Gauge gauge) : editor_(editor), busy_(editor) {
  editor_.racs->Detach();
  if (gauge == Gauge::Shown) {
    editor_.Fszazalek->setValue(0);
    editor_.Fszazalek->show();
  }
}

// The gauge is hidden in every case, which is harmless when it was never shown. The grid
// reattaches before the history commands are updated, so both reflect the finished pass.
EditorWindow::BulkPass::~BulkPass() {
  editor_.Fszazalek->hide();
  editor_.racs->Attach();
  // A pass may be run by another window (a shift) between the user's own commands.
  editor_.UpdateHistoryCommands();
}

// The callback holds a reference to the window, so it is usable only while the window exists; each
// call sets the gauge to the given value.
ProgressCallback EditorWindow::BulkPass::Progress() const {
  return [&editor = editor_](int gauge) { editor.SetGaugeValue(gauge); };
}

// The order matters. Controls must exist before the menus, because BuildMenus connects the grid to
// the film panel. Menus must exist before mnemonics, the F10 key and the handlers are set.
// FormCreate comes last, because it arranges the finished controls by layout mode.
EditorWindow::EditorWindow(AppContext& context)
    : Form(context, kObjectName, "Felirat megnyitása"),
      rowObserver_(std::make_unique<CurrentRowObserver>(*this)),
      qualityMarks_(std::make_unique<QualityMarks>(*this)) {
  // The maximize hint is left out of the customized flags, so the window offers minimize and close
  // but no maximize button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  BuildControls();
  BuildMenus();
  GiveMenuMnemonics(*menu);
  GiveMenuMnemonics(*RacsPM);
  GiveMenuMnemonics(*PopupMenuEM);
  OpenFirstMenuOnF10(*this, *menu);
  ConnectHandlers();
  ConnectRowOperations();
  ConnectTimingTools();
  ConnectShortcuts();
  quality_.AddListener(qualityMarks_.get());
  // Each row's colour mark is read from the current findings' marks, which QualityMarks keeps up
  // to date.
  racs->Model().SetRowMark([this](std::size_t row) { return MarkColour(qualityMarks_->marks.Of(row)); });
  ConnectQuality();
  // Every control's keys and mouse events pass through eventFilter first.
  EnableKeyPreview();
  PutLastInTabOrder({Bvissza, Bki});
  cds.AddObserver(rowObserver_.get());
  // Table edits are recorded in history_, and each newly opened step refreshes the undo and redo
  // commands. The destructor clears the journal before the window's members go.
  cds.SetJournal(&history_);
  history_.OnStepOpened([this] { UpdateHistoryCommands(); });
  wheelHook_ = std::make_unique<WheelToArrowKeys>();
  // The filter is installed on the application, so it sees wheel events for every object, not only
  // this window's. The destructor removes it.
  qApp->installEventFilter(wheelHook_.get());
  FormCreate();
}

// The journal is detached, the application filter removed and the observer unregistered, so the
// table keeps no pointer into this window.
EditorWindow::~EditorWindow() {
  // The grid goes while the table it shows still exists: the window's own end (a shown window
  // hides its controls first) would have it read the table after it is gone.
  delete racs;
  cds.SetJournal(nullptr);
  qApp->removeEventFilter(wheelHook_.get());
  cds.RemoveObserver(rowObserver_.get());
}

// Each control gets the object name the arrangement tables use, and FormCreate places them later.
// Most controls start disabled until a subtitle is opened or begun.
void EditorWindow::BuildControls() {
  menu = Named(new QMenuBar(this), "menu");
  ido = MakeLabel(this, "ido", QString());
  Fszazalek = Named(new QProgressBar(this), "Fszazalek");
  Fszazalek->setRange(0, 100);
  Fszazalek->hide();
  Lfeliratnev = MakeLabel(this, "Lfeliratnev", "Felirat neve:");
  Efilenev = MakeEdit(this, "Efilenev");
  Efilenev->setReadOnly(true);
  Efilenev->setFocusPolicy(Qt::NoFocus);  // shows the name; "Tallózás" beside it chooses another
  Btallozas = MakeButton(this, "Btallozas", "Tallózás");

  GbBeallitas = MakeGroup(this, "GbBeallitas", "Beállítások");
  Lbeosztas = MakeLabel(GbBeallitas, "Lbeosztas", "Beosztás:");
  beosztas = MakeCombo(GbBeallitas, "beosztas",
                       {ToQt(TimingModeText(TimingMode::Frame)), ToQt(TimingModeText(TimingMode::Time))});
  // The mode combo stays disabled until a subtitle is begun or loaded; CurrentTimingMode still
  // reads its text.
  beosztas->setEnabled(false);
  Lfps = MakeLabel(GbBeallitas, "Lfps", "FPS:");
  QStringList rates;
  for (std::string_view rate : kFpsChoices) rates << ToQt(rate);
  cbFps = MakeCombo(GbBeallitas, "cbFps", rates);
  BFPS = MakeButton(GbBeallitas, "BFPS", "FPS érték AVI-ból");
  BFPS->setEnabled(false);
  Batvaltas = MakeButton(GbBeallitas, "Batvaltas", "Átváltás");
  Batvaltas->setEnabled(false);

  GbTevekenyseg = MakeGroup(this, "GbTevekenyseg", "Tevékenységek");
  Lmodositas = MakeLabel(GbTevekenyseg, "Lmodositas", "Módosítás:");
  CbPM = MakeCombo(GbTevekenyseg, "CbPM", {"+", "-"});
  Emodositas = MakeEdit(GbTevekenyseg, "Emodositas", 12);
  Emodositas->setText("0");
  Emodositas->setEnabled(false);
  Bmodok = MakeButton(GbTevekenyseg, "Bmodok", QString());
  Bmodok->setIcon(ButtonGlyphIcon(ButtonGlyph::Apply));
  Bmodok->setEnabled(false);
  Breszletes = MakeButton(GbTevekenyseg, "Breszletes", "Részletes>>>");
  Breszletes->setEnabled(false);
  Bszinkron = MakeButton(GbTevekenyseg, "Bszinkron", "Szinkronizálás");
  Bszinkron->setEnabled(false);
  Lkereses = MakeLabel(GbTevekenyseg, "Lkereses", "Keresés:");
  Ekereses = MakeEdit(GbTevekenyseg, "Ekereses");
  Ekereses->setEnabled(false);
  Bkeresok = MakeButton(GbTevekenyseg, "Bkeresok", QString());
  Bkeresok->setIcon(ButtonGlyphIcon(ButtonGlyph::Search));
  Bkeresok->setToolTip("Keresés indítása");
  Bkeresok->setEnabled(false);
  BKreszletes = MakeButton(GbTevekenyseg, "BKreszletes", "Részletes>>>");

  Lugras = MakeLabel(this, "Lugras", "Ugrás erre a sorra:");
  Eugras = MakeEdit(this, "Eugras", 8);
  Bugras = MakeButton(this, "Bugras", "Ok");
  atlatszo = MakeCheck(this, "atlatszo", "Átlátszódás");
  Bvissza = MakeButton(this, "Bvissza", "Vissza a főmenübe");
  Bki = MakeButton(this, "Bki", "Kilépés");

  Belso = MakeButton(this, "Belso", "Első sor");
  Belso->hide();
  Butolso = MakeButton(this, "Butolso", "Utolsó sor");
  Butolso->hide();
  Bvegelso = MakeButton(this, "Bvegelso", "G");

  // While the window is busy, every row paints as normal, so bulk passes do not evaluate colours.
  // Otherwise the row's text and the two colouring check boxes decide the colour, and the
  // connections in ConnectHandlers repaint when the boxes toggle.
  racs = Named(new TableGrid(cds, this), "racs");
  racs->Model().SetRowColouring([this](const TableRow& row) {
    if (IsBusy()) return RowColour::Normal;
    return RowColourFor(row.Szoveg, Cbtobb->isChecked(), CB3sor->isChecked());
  });
  racs->SetRowMetrics(20, 18);
  racs->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);

  RB1 = MakeRadio(this, "RB1", "Sor módosítása és felvitele");
  RB1->setChecked(true);
  RB1->setEnabled(false);
  RB12 = MakeRadio(this, "RB12", "X CD -> X CD");

  GB1 = MakeGroup(this, "GB1", QString());
  Lkezdes = MakeLabel(GB1, "Lkezdes", "Kezdés:");
  kezdes = MakeEdit(GB1, "kezdes", 12);
  kezdes->setEnabled(false);
  Lbefejezes = MakeLabel(GB1, "Lbefejezes", "Befejezés:");
  befejezes = MakeEdit(GB1, "befejezes", 12);
  befejezes->setEnabled(false);
  Lkulonbseg = MakeLabel(GB1, "Lkulonbseg", "Különbség:");
  kulonbseg = MakeEdit(GB1, "kulonbseg", 13);
  kulonbseg->setReadOnly(true);
  kulonbseg->setFocusPolicy(Qt::ClickFocus);
  szoveg = Named(new QTextEdit(GB1), "szoveg");
  szoveg->setAcceptRichText(false);
  // The table's history is the field's: Ctrl+Z and Ctrl+Y there act on it, as the menu does.
  szoveg->setUndoRedoEnabled(false);
  szoveg->setTabChangesFocus(true);
  szoveg->setLineWrapMode(QTextEdit::NoWrap);
  szoveg->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  szoveg->setEnabled(false);
  Label3 = MakeLabel(GB1, "Label3", "Karakterszám:");
  sordarab = MakeLabel(GB1, "sordarab", "0=0 betű");
  Bertek = MakeButton(GB1, "Bertek", "Értékek beállítása");
  Bertek->setEnabled(false);
  Bmentes = MakeButton(GB1, "Bmentes", "Mentés");
  Bmentes->setToolTip("A feliratot itt elmenthetjük");
  BMMN = MakeButton(GB1, "BMMN", "Mentés Más Néven");
  BMMN->setToolTip("A feliratot egy másik néven itt elmenthetjük");
  BMMN->setEnabled(false);
  Bbeszuras = MakeButton(GB1, "Bbeszuras", "+");
  Bbeszuras->setToolTip("Egy sor beszúrása a file végéhez");
  Bbeszuras->setEnabled(false);
  Belemoge = MakeButton(GB1, "Belemoge", "↕");
  Belemoge->setToolTip("Egy sor beszúrása az aktuális sor elé/mögé");
  Belemoge->setEnabled(false);
  Btorles = MakeButton(GB1, "Btorles", "−");
  Btorles->setToolTip("Egy sor törlése");
  Btorles->setEnabled(false);
  cburessor = MakeCheck(GB1, "cburessor", "Beszúráskor: üres sor");
  cburessor->setEnabled(false);
  Bujra = MakeButton(GB1, "Bujra", "Sorszám újraszámolása");
  Bujra->setEnabled(false);
  Cbtobb = MakeCheck(GB1, "Cbtobb", "Színezés 37 betű felett");
  CB3sor = MakeCheck(GB1, "CB3sor", "Színezés 3 sor felett");
  CbMinoseg = Named(new ListToggle<QCheckBox>("Minőség", GB1), "CbMinoseg");
  CbMinoseg->setToolTip("A szabályokat sértő sorok listája (Hibák) és jelölése");
  sorminoseg = MakeLabel(GB1, "sorminoseg", QString());
  sorminoseg->setToolTip("Az aktuális sor olvasási sebessége és szövegsorainak hossza, címkék nélkül");

  // The disc panel is built here, before the font loop, so its own fields also get the small font.
  discPanel_ = new DiscPanel(ctx_, *this, this);

  // Value fields and lists keep a small font in both arrangements; the row text is large.
  for (QWidget* w : findChildren<QWidget*>()) {
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || w == Belso || w == Butolso) {
      QFont small = w->font();
      small.setPointSize(8);
      w->setFont(small);
    }
  }
  QFont large = szoveg->font();
  large.setPointSize(14);
  szoveg->setFont(large);
}

void EditorWindow::BuildMenus() {
  QMenu* file = menu->addMenu("File");
  Megnyit1 = MakeAction(file, "Megnyit1", "Felirat megnyitása");
  Mentes1 = MakeAction(file, "Mentes1", "Felirat mentése");
  MentM1 = MakeAction(file, "MentM1", "Felirat mentése más néven");
  MentM1->setEnabled(false);
  VisszaaFmenbe1 = MakeAction(file, "VisszaaFmenbe1", "Vissza a Főmenübe");
  Kilepes1 = MakeAction(file, "Kilepes1", "Kilépés");
  // The keys every desktop editor has; a disabled item's key does nothing, as the item.
  Megnyit1->setShortcut(QKeySequence::Open);
  Mentes1->setShortcut(QKeySequence::Save);
  MentM1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  BuildEditMenu();
  BuildEncodingMenu();
  QMenu* layout = menu->addMenu("Felbontás");
  Felbonts1 = MakeAction(layout, "Felbonts1", "800X600");
  Felbonts2 = MakeAction(layout, "Felbonts2", "1024X768");
  // The film panel exists only when the context has a film player. Otherwise filmPanel_ stays
  // null, which is why every use of it is checked.
  if (ctx_.filmPlayer) {
    // The film panel brings its own menu, which stands here in the menu bar.
    filmPanel_ = new FilmPanel(ctx_, *ctx_.filmPlayer, *this, *this, *menu);
    // Double-clicking a grid row seeks the film to that row.
    connect(racs, &QTableView::doubleClicked, filmPanel_, &FilmPanel::SeekToRow);
  }
  QMenu* info = menu->addMenu("Info");
  Info1 = MakeAction(info, "Info1", "Leírás");
  Info2 = MakeAction(info, "Info2", "Info");

  RacsPM = Named(new QMenu(this), "RacsPM");
  dolt = MakeAction(RacsPM, "dolt", "Dőlt");
  Vastagitott = MakeAction(RacsPM, "Vastagitott", "Vastagított");
  Alahuzott = MakeAction(RacsPM, "Alahuzott", "Aláhúzott");
  for (QAction* mark : {dolt, Vastagitott, Alahuzott}) mark->setCheckable(true);
  osszesel = MakeAction(RacsPM, "osszesel", "Minden formázás eltávolítása");
  RacsPM->addSeparator();
  soreleRacs = MakeAction(RacsPM, "soreleRacs", "Egy sor beszúrása az aktuális sor elé");
  sormogeRacs = MakeAction(RacsPM, "sormogeRacs", "Egy sor beszúrása az aktuális sor mögé");
  RacsPM->addSeparator();
  Kivagas = MakeAction(RacsPM, "Kivagas", "Kivágás");
  Masolas = MakeAction(RacsPM, "Masolas", "Másolás");
  Beillesztes = MakeAction(RacsPM, "Beillesztes", "Beillesztés");
  // Every grid popup item starts disabled, and ClearEditorWindow disables them again.
  for (QAction* item : RacsPM->actions()) item->setEnabled(false);

  PopupMenuEM = Named(new QMenu(this), "PopupMenuEM");
  pmsorele = MakeAction(PopupMenuEM, "pmsorele", "Egy sor beszúrása az aktuális sor elé");
  pmsormoge = MakeAction(PopupMenuEM, "pmsormoge", "Egy sor beszúrása az aktuális sor mögé");
}

// Buttons and menu items share slots in pairs. Bmentes and Mentes1 both go to Mentes1Click, and
// BMMN and MentM1 both go to BmentesClick.
void EditorWindow::ConnectHandlers() {
  connect(Bertek, &QPushButton::clicked, this, &EditorWindow::BertekClick);
  connect(Belso, &QPushButton::clicked, this, &EditorWindow::BelsoClick);
  connect(Butolso, &QPushButton::clicked, this, &EditorWindow::ButolsoClick);
  connect(Bvegelso, &QPushButton::clicked, this, &EditorWindow::BvegelsoClick);
  connect(Bugras, &QPushButton::clicked, this, &EditorWindow::BugrasClick);
  connect(RB1, &QRadioButton::clicked, this, &EditorWindow::RB1Click);
  connect(RB12, &QRadioButton::clicked, this, &EditorWindow::RB12Click);
  connect(Bvissza, &QPushButton::clicked, this, &EditorWindow::BvisszaClick);
  connect(VisszaaFmenbe1, &QAction::triggered, this, &EditorWindow::BvisszaClick);
  connect(Bki, &QPushButton::clicked, this, &EditorWindow::BkiClick);
  connect(Kilepes1, &QAction::triggered, this, &EditorWindow::BkiClick);
  connect(Info1, &QAction::triggered, this, &EditorWindow::Info1Click);
  connect(Info2, &QAction::triggered, this, &EditorWindow::Info2Click);
  connect(atlatszo, &QCheckBox::clicked, this, &EditorWindow::atlatszoClick);
  connect(Bmentes, &QPushButton::clicked, this, &EditorWindow::Mentes1Click);
  connect(Mentes1, &QAction::triggered, this, &EditorWindow::Mentes1Click);
  connect(BMMN, &QPushButton::clicked, this, &EditorWindow::BmentesClick);
  connect(MentM1, &QAction::triggered, this, &EditorWindow::BmentesClick);
  connect(Btallozas, &QPushButton::clicked, this, &EditorWindow::BtallozasClick);
  connect(Megnyit1, &QAction::triggered, this, &EditorWindow::BtallozasClick);
  connect(Felbonts1, &QAction::triggered, this, &EditorWindow::Felbonts1Click);
  connect(Felbonts2, &QAction::triggered, this, &EditorWindow::Felbonts2Click);
  connect(racs, &QTableView::clicked, this, &EditorWindow::RacsCellClick);
  connect(racs, &QTableView::customContextMenuRequested, this,
          [this](const QPoint& at) { RacsPM->popup(racs->viewport()->mapToGlobal(at)); });
  connect(Cbtobb, &QCheckBox::toggled, racs->viewport(), qOverload<>(&QWidget::update));
  connect(CB3sor, &QCheckBox::toggled, racs->viewport(), qOverload<>(&QWidget::update));
  // The clock label updates every 100 ms once FormActivate starts the timer; here only the
  // interval is set.
  connect(&Timer1, &QTimer::timeout, this, [this] { ido->setText(ctx_.clock.NowText()); });
  Timer1.setInterval(100);
}

// No table counts as loaded after this, and the table's mode is unknown until StartNew or a load
// sets it. The fields' lengths and zero text follow the mode combo.
void EditorWindow::FormCreate() {
  if (ctx_.state.LayoutMode == LayoutMode::Layout1024x768) {
    ArrangeEditor1024(false);
  } else {
    ArrangeEditor800(false);
  }
  LoadedFlag = false;
  loadedMode_.reset();
  ApplyTimingModeToEditor(CurrentTimingMode());
  ido->setText(ctx_.clock.NowText());
}

// When the table is not open yet, this only creates it and returns, leaving history, controls and
// the clipboard untouched. An open table is emptied, its history cleared, and its controls and
// popup items disabled.
void EditorWindow::ClearEditorWindow() {
  if (!cds.IsOpen()) {
    cds.Create();
    return;
  }
  cds.Empty();
  history_.Clear();
  UpdateHistoryCommands();
  ShowEncoding();
  for (QWidget* w : std::initializer_list<QWidget*>{
           beosztas,   BFPS,      Batvaltas,   Bujra, Emodositas, Bbeszuras, Belemoge, Bmodok, Ekereses,  Bkeresok,
           Breszletes, Bszinkron, BKreszletes, RB1,   cburessor,  Bmentes,   Btorles,  kezdes, befejezes, kulonbseg}) {
    w->setEnabled(false);
  }
  ShowRowValuesEdited(false);
  kezdes->clear();
  befejezes->clear();
  kulonbseg->clear();
  Belso->hide();
  Butolso->hide();
  for (QAction* item :
       {dolt, Vastagitott, Alahuzott, osszesel, soreleRacs, sormogeRacs, Kivagas, Masolas, Beillesztes}) {
    item->setEnabled(false);
  }
  ctx_.state.RowClipboard.clear();
}

// The file name, the text, the counter and the disc-panel choice are reset on top of
// ClearEditorWindow, and saving under another name is disabled.
void EditorWindow::ResetForOpening() {
  ClearEditorWindow();
  SetFilePath({});
  BMMN->setEnabled(false);
  szoveg->clear();
  SetCounter("0=0 betű");
  kulonbseg->clear();
  RB12->setChecked(false);
}

// This runs on each activation. Exchanging pendingEntry_ to None means returning from another
// window does not repeat an entry, and backFromDiscs_ is cleared by the same kind of exchange.
void EditorWindow::FormActivate() {
  if (FillsScreen800()) FillScreen800();
  Fszazalek->hide();
  Timer1.start();
  if (filmPanel_) filmPanel_->ResumeCounter();
  if (links_.searchWindow->isVisible()) links_.searchWindow->Close();
  const Entry entry = std::exchange(pendingEntry_, Entry::None);
  // Every entry except a new subtitle chooses a panel here, including None. A new subtitle hides
  // the disc panel in StartNewSubtitle instead.
  if (entry != Entry::New) {
    const BusyScope busy(*this);
    if (std::exchange(backFromDiscs_, false)) {
      // Back from the two-discs-to-one windows: on the disc panel, merge side.
      GB1->hide();
      discPanel_->ChooseMergeSide();
      RB12->setChecked(true);
    } else {
      GB1->show();
      discPanel_->hide();
      RB12->setChecked(false);
      RB1->setChecked(true);
    }
  }
  switch (entry) {
    case Entry::New: StartNewSubtitle(); break;
    case Entry::File:
      // The folder and name are recorded in the open dialog before the file is opened, so the
      // dialog later starts from that file.
      RememberFolder(ctx_.state, ExtractDirOnly(entryFile_));
      links_.openDialog->ShowChosenName(ToQt(ExtractNameOnly(entryFile_)));
      OpenFile(entryFile_);
      break;
    // The dialog is shown for a subtitle; the mode combo stays disabled until something is loaded.
    case Entry::Opening:
      beosztas->setEnabled(false);
      links_.openDialog->ShowFor(OpenTarget::Subtitle);
      break;
    case Entry::None: break;
  }
}

// The entry is recorded before ShowModal, because FormActivate reads it when the window activates.
void EditorWindow::EnterForOpening() {
  ResetForOpening();
  pendingEntry_ = Entry::Opening;
  ShowModal();
}

void EditorWindow::EnterWithFile(const std::string& path) {
  entryFile_ = path;
  pendingEntry_ = Entry::File;
  ShowModal();
}

// The combo text is set before the mode is applied, because CurrentTimingMode reads the mode back
// from the combo.
void EditorWindow::StartNew(TimingMode mode) {
  beosztas->setCurrentText(ToQt(TimingModeText(mode)));
  // The table's timing mode, so that a later switch of the mode converts the new subtitle.
  loadedMode_ = mode;
  ApplyTimingModeToEditor(mode);
  RB1->setEnabled(true);
  pendingEntry_ = Entry::New;
  ShowModal();
}

QString EditorWindow::QuickSearchText() const { return Ekereses->text(); }

// The table is rebuilt as one row numbered 1 that runs from 0 to 10 in frame mode, or from the
// zero time code to 00:00:01,000 in time mode. The grid is detached while the row is appended and
// posted, then reattached.
void EditorWindow::StartNewSubtitle() {
  Bbeszuras->setEnabled(true);
  cburessor->setEnabled(true);
  for (QLineEdit* field : {Ekereses, kezdes, befejezes, kulonbseg}) field->clear();
  SetFilePath({});
  szoveg->clear();
  if (!cds.IsOpen()) cds.Create();
  racs->Detach();
  cds.Empty();
  const bool timeMode = CurrentTimingMode() == TimingMode::Time;
  cds.Append();
  cds.SetSorszam(1);
  cds.SetKezdes(timeMode ? kZeroTimeCode : "0");
  cds.SetBefejezes(timeMode ? "00:00:01,000" : "10");
  cds.Post();
  racs->Attach();
  Emodositas->setText(ToQt(ZeroValue(CurrentTimingMode())));
  EnableRowEditing();
  for (QWidget* w : std::initializer_list<QWidget*>{Bkeresok, Belemoge, Btorles, BMMN, Bmentes}) w->setEnabled(true);
  ShowRowValuesEdited(true);
  MentM1->setEnabled(true);
  RefreshRowFields();
  discPanel_->hide();
  szoveg->setFocus();
  // The history is cleared after the row is built, so creating the first row is not an undoable
  // step.
  history_.Clear();
  // A new subtitle is in no file until it is saved.
  history_.ForgetSavedState();
  UpdateHistoryCommands();
  ShowEncoding();
}

// leaving_ is set before Close so the closing handler sees a return to the main menu. When Close
// returns false, it falls back to Quit, so Back holds only for the close this click started.
void EditorWindow::BvisszaClick() {
  if (filmPanel_) filmPanel_->Stop();
  // The closing question comes first; the main menu shows only once the editor has really closed.
  leaving_ = Leaving::Back;
  const BusyScope busy(*this);
  if (!Close()) leaving_ = Leaving::Quit;
}

void EditorWindow::BkiClick() { Close(); }

void EditorWindow::Info1Click() { links_.description->ShowModal(); }

void EditorWindow::Info2Click() { links_.about->ShowModal(); }

void EditorWindow::atlatszoClick() { SetTranslucent(atlatszo->isChecked()); }

// Every message from the editor offers a single Ok button.
void EditorWindow::ShowMessage(const QString& caption, MessageKind kind, const QString& line1, const QString& line2) {
  ctx_.messages->ShowMessageBox(caption, kind, line1, MessageButton::Ok, line2);
}

// If the combo text does not parse, the mode falls back to frame mode.
TimingMode EditorWindow::CurrentTimingMode() const {
  return ParseTimingMode(ToStd(beosztas->currentText())).value_or(TimingMode::Frame);
}

// The start, end and shift fields all share the mode's maximum length, and the shift field is
// reset to that mode's zero text.
void EditorWindow::ApplyTimingModeToEditor(TimingMode mode) {
  const EditorModeRule rule = TimingModeRule(mode);
  // The length first: a shorter old limit would cut the new zero text.
  for (QLineEdit* field : {Emodositas, kezdes, befejezes}) field->setMaxLength(static_cast<int>(rule.maxLength));
  Emodositas->setText(ToQt(rule.shiftZeroText));
}

// The grid's top-left corner is mapped to screen coordinates, and its size is kept as it is.
QRect EditorWindow::GridOnScreen() const { return QRect(racs->mapToGlobal(QPoint(0, 0)), racs->size()); }

}  // namespace lumora
