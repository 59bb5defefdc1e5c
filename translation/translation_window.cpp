/*
 * Builds the translation window from two mirrored sides, E for the original and F for the
 * translation, each a SideView holding its table, grid, edit row, buttons and pop-up menus, with
 * object names taken from one of two name tables. The constructor creates the menu bar, both sides
 * and the menus before connecting buttons and items to opening, saving, searching, layout
 * switching and leaving. While "Egyidejűség" is checked, a row change or click in one side's grid
 * moves the other side's cursor to the same row number when that side has enough rows.
 * ApplyTranslationLayout places controls by looking up their object names under the menu bar.
 * ResetForEntry empties both sides and disables their controls, FormActivate applies a pending
 * restore once, and Leave with FormClose report how the window was left through the Left signal.
 */
#include "translation/translation_window.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

#include "translation/translation_layout.h"
#include "translation/translation_project_window.h"
#include "translation/translation_window_side.h"
#include "ui/app_context.h"
#include "ui/key_events.h"
#include "ui/layout_switch.h"
#include "ui/menu_keys.h"
#include "ui/message_window.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/subtitle_table_model.h"
#include "ui/widget_factory.h"

namespace lumora {

namespace {

// Object names for one side's controls; ApplyTranslationLayout finds controls with findChild by
// these names, so an entry that no layout place uses leaves its control unplaced.
struct SideNames {
  const char* name;
  const char* open;
  const char* save;
  const char* lineBreak;
  const char* insert;
  const char* remove;
  const char* check;
  const char* search;
  const char* searchButton;
  const char* gauge;
  const char* first;
  const char* last;
  const char* grid;
  const char* start;
  const char* end;
  const char* text;
  const char* mode;
  const char* popup;
  // BuildSide pairs these with its kCaptions by index; indices 4 and 7 are the separator entries,
  // and the rest end up as the side's named actions.
  const char* items[11];  // the grid pop-up's items, separators included
  const char* insertMenu;
  const char* insertItems[2];
  const char* quality;
  const char* encoding;
};

// Side E's names; its open button reloads the original, and its start, end and text edits are
// "Edit0", "Edit1" and "Edit2", the last of which ApplyTranslationLayout also watches for.
constexpr SideNames kSideE = {"Efe",
                              "BitBtn2",
                              "Esave",
                              "Button8",
                              "Esorbe",
                              "EsorDel",
                              "BEell",
                              "EkerE",
                              "BkerE",
                              "EEszazalek",
                              "Button1",
                              "Button2",
                              "Racsef",
                              "Edit0",
                              "Edit1",
                              "Edit2",
                              "EEfm",
                              "Pef",
                              {"DoltE", "VastagitottE", "AlahuzottE", "MindenE", "N1", "eleE", "MogeE", "N2",
                               "KivagasE", "MasolasE", "BeillesztesE"},
                              "PopupMenu1",
                              {"Epmu", "Epme"},
                              "BEhiba",
                              "LkodolasE"};
// Side F's names, in the same field order as kSideE because the aggregate is filled positionally;
// its text edit "Edit6" is the one ApplyTranslationLayout watches for side F.
constexpr SideNames kSideF = {"Eff",
                              "BitBtn4",
                              "Fsave",
                              "Button9",
                              "Fsorbe",
                              "FsorDel",
                              "BFell",
                              "EkerF",
                              "BkerF",
                              "EFszazalek",
                              "Button4",
                              "Button5",
                              "Racsff",
                              "Edit4",
                              "Edit5",
                              "Edit6",
                              "EFfm",
                              "Pff",
                              {"DoltF", "VastagitottF", "AlahuzottF", "MindenF", "N3", "EleF", "MogeF", "N4",
                               "KivagasF", "MasolasF", "BeillesztesF"},
                              "PopupMenu2",
                              {"Fpmu", "Fpme"},
                              "BFhiba",
                              "LkodolasF"};

// Caption of the pop-up's items 4 and 7: they are ordinary actions with this text, disabled like
// the rest, not menu separators.
constexpr const char* kSeparatorLine = "-----------------------------------";

// Makes an icon-only button: created with an empty caption, so only the icon shows and the hint
// appears as its tooltip.
QPushButton* PictureButton(QWidget* parent, const char* name, const QString& hint, const QIcon& icon) {
  QPushButton* button = MakeButton(parent, name, QString());
  button->setIcon(icon);
  button->setToolTip(hint);
  return button;
}

}  // namespace

// The SideViews are allocated in the initialiser list because BuildSide fills them in place and
// the later connect calls read their widgets.
TranslationWindow::TranslationWindow(AppContext& context)
    : Form(context, kObjectName, "Forditás"),
      sideE_(std::make_unique<SideView>()),
      sideF_(std::make_unique<SideView>()) {
  // The menu bar exists before BuildMenus adds to it and before ApplyTranslationLayout reads its
  // height.
  menu = Named(new QMenuBar(this), "menu");
  BuildSide(*sideE_, Side::E);
  BuildSide(*sideF_, Side::F);
  BitBtn3 = PictureButton(this, "BitBtn3", "Project megnyitása", style()->standardIcon(QStyle::SP_DirOpenIcon));
  cb1 = MakeCheck(this, "cb1", "Egyidejűség");
  // Row following between the sides is on by default; FollowRowNumber and GridCellClicked both
  // read this box.
  cb1->setChecked(true);
  atlatszo2 = MakeCheck(this, "atlatszo2", "Átlátszódás");
  ido1 = MakeLabel(this, "ido1", QString());
  Bfvissza = MakeButton(this, "Bfvissza", "<<< Vissza");
  BfKilepes = MakeButton(this, "BfKilepes", "Kilépés");
  BuildMenus();
  GiveMenuMnemonics(*menu);
  // The pop-up and insert menus are separate from the menu bar, so each needs its own mnemonics.
  for (const SideView* s : {sideE_.get(), sideF_.get()}) {
    GiveMenuMnemonics(*s->popup);
    GiveMenuMnemonics(*s->insertMenu);
  }
  OpenFirstMenuOnF10(*this, *menu);

  // Relies on links_.projectWindow being set before either project button or item can be used.
  connect(BitBtn3, &QPushButton::clicked, this, [this] { links_.projectWindow->ShowForNewProject(); });
  connect(jprojectmegnyits1, &QAction::triggered, this, [this] { links_.projectWindow->ShowModal(); });
  connect(sideE_->open, &QPushButton::clicked, this, [this] { OpenOneSide(OpenTarget::ReloadedOriginal); });
  connect(Feliratmegnyitsa1, &QAction::triggered, this, [this] { OpenOneSide(OpenTarget::ReloadedOriginal); });
  connect(sideF_->open, &QPushButton::clicked, this, [this] { OpenOneSide(OpenTarget::ReloadedTranslation); });
  connect(Fordtandfeliratmegnyitsa1, &QAction::triggered, this,
          [this] { OpenOneSide(OpenTarget::ReloadedTranslation); });
  ConnectEditing(Side::E);
  ConnectEditing(Side::F);
  // The "Mentés" items do what their captions say; "Mindkettő" saves F only after E was saved.
  connect(Pem, &QAction::triggered, this, [this] { SaveSide(Side::E); });
  connect(Pfm, &QAction::triggered, this, [this] { SaveSide(Side::F); });
  connect(Pmm, &QAction::triggered, this, [this] {
    if (SaveSide(Side::E)) SaveSide(Side::F);
  });
  connect(Kef, &QAction::triggered, this, [this] { sideE_->search->setFocus(); });
  connect(kff, &QAction::triggered, this, [this] { sideF_->search->setFocus(); });
  // Ctrl+S saves the side that has the focus.
  auto* save = new QShortcut(QKeySequence::Save, this);
  // Does nothing when neither side has the focus or the focused side has not been loaded.
  connect(save, &QShortcut::activated, this, [this] {
    const std::optional<Side> side = FocusedSide();
    if (side && View(*side).loaded) SaveSide(*side);
  });
  BuildHistoryKeys();
  connect(felbonts11, &QAction::triggered, this, [this] { SwitchTo(LayoutMode::Layout800x600); });
  connect(felbonts22, &QAction::triggered, this, [this] { SwitchTo(LayoutMode::Layout1024x768); });
  connect(BfKilepes, &QPushButton::clicked, this, [this] { Leave(Leaving::Quit); });
  connect(Kilps1, &QAction::triggered, this, [this] { Leave(Leaving::Quit); });
  connect(Bfvissza, &QPushButton::clicked, this, [this] { Leave(Leaving::Back); });
  connect(Visszaafmenbe1, &QAction::triggered, this, [this] { Leave(Leaving::Back); });
  connect(atlatszo2, &QCheckBox::clicked, this, [this](bool on) { SetTranslucent(on); });
  // Refreshes the clock label each second while running; FormActivate starts the timer and
  // FormClose stops it.
  connect(&Timer1, &QTimer::timeout, this, [this] { ido1->setText(ctx_.clock.NowText()); });
  Timer1.setInterval(1000);

  for (SideView* side : {sideE_.get(), sideF_.get()}) side->gauge->setValue(0);
  // Any stored layout other than 1024x768 falls back to 800x600; reshow is false, so the window is
  // only arranged here, not shown.
  ApplyTranslationLayout(
      ctx_.state.LayoutMode == LayoutMode::Layout1024x768 ? LayoutMode::Layout1024x768 : LayoutMode::Layout800x600,
      false);
  CentreOnScreen();
  EnableKeyPreview();
}

// Each side's observer refers to this window, so it is unregistered from the table first.
TranslationWindow::~TranslationWindow() {
  for (Side side : {Side::E, Side::F}) {
    SideView& s = View(side);
    s.table.RemoveObserver(s.observer.get());
    // The grid goes while the table it shows still exists: the window's own end (a shown window
    // hides its controls first) would have it read the table after it is gone.
    delete s.grid;
  }
}

// Any Side other than E gives side F.
TranslationWindow::SideView& TranslationWindow::View(Side side) { return side == Side::E ? *sideE_ : *sideF_; }
const TranslationWindow::SideView& TranslationWindow::View(Side side) const {
  return side == Side::E ? *sideE_ : *sideF_;
}
const SubtitleTable& TranslationWindow::Table(Side side) const { return View(side).table; }
QualityTarget& TranslationWindow::QualityTargetOf(Side side) { return *View(side).qualityTarget; }
TextEncoding TranslationWindow::Encoding(Side side) const { return View(side).encoding; }

// Builds one side's controls in the window; with `which` it chooses the name table, the resize
// mode of the grid's columns and the start and end field length.
void TranslationWindow::BuildSide(SideView& s, Side which) {
  const SideNames& n = which == Side::E ? kSideE : kSideF;
  const QStyle* look = style();
  // The table is created before the TableGrid built over it.
  s.table.Create();
  s.name = MakeEdit(this, n.name);
  s.name->setReadOnly(true);
  // Lets eventFilter turn a mouse press on the read-only name field into focus on the grid.
  s.name->installEventFilter(this);
  s.encodingLabel = MakeLabel(this, n.encoding, QString());
  s.open = PictureButton(this, n.open, "Felirat megnyitása", ButtonGlyphIcon(ButtonGlyph::Open));
  s.save = PictureButton(this, n.save, "Mentés", look->standardIcon(QStyle::SP_DialogSaveButton));
  s.lineBreak = MakeButton(this, n.lineBreak, "|");
  s.lineBreak->hide();
  s.insert = PictureButton(this, n.insert, "Sor beszúrása", look->standardIcon(QStyle::SP_FileDialogNewFolder));
  s.remove = PictureButton(this, n.remove, "Sor törlése", look->standardIcon(QStyle::SP_TrashIcon));
  s.check = MakeButton(this, n.check, "E");
  s.check->setToolTip("Felirat ellenőrzése");
  s.qualityButton = Named(new ListToggle<QPushButton>("Hibák", this), n.quality);
  s.qualityButton->setToolTip("A szabályokat sértő sorok listája és jelölése");
  s.qualityButton->setCheckable(true);
  s.search = MakeEdit(this, n.search);
  s.searchButton = PictureButton(this, n.searchButton, QString(), ButtonGlyphIcon(ButtonGlyph::Search));
  // These stay disabled until the side is loaded; ResetForEntry disables the same set.
  for (QWidget* w : std::initializer_list<QWidget*>{s.save, s.insert, s.remove, s.check, s.qualityButton, s.search,
                                                    s.searchButton}) {
    w->setEnabled(false);
  }
  s.gauge = Named(new QProgressBar(this), n.gauge);
  // The gauge is a percentage, 0 to 100, and stays hidden until a load shows it.
  s.gauge->setRange(0, 100);
  s.gauge->setTextVisible(false);
  s.gauge->hide();
  s.first = MakeButton(this, n.first, "Első sor");
  s.last = MakeButton(this, n.last, "Utolsó sor");
  s.first->hide();
  s.last->hide();

  s.grid = Named(new TableGrid(s.table, this), n.grid);
  s.grid->SetRowMetrics(18, 14);
  // Only the translation's column widths may be changed.
  s.grid->horizontalHeader()->setSectionResizeMode(which == Side::F ? QHeaderView::Interactive : QHeaderView::Fixed);
  s.grid->setColumnWidth(0, 80);
  s.grid->setColumnWidth(1, 80);
  // A click moves the other side to the same row and refreshes this side's edit row (see
  // GridCellClicked).
  connect(s.grid, &QTableView::clicked, this,
          [this, which](const QModelIndex& index) { GridCellClicked(which, index.column()); });

  // Side E's values take at most 12 typed characters; side F's and the texts are cut when stored.
  const int valueLength = which == Side::E ? 12 : 32767;
  s.start = MakeEdit(this, n.start, valueLength);
  s.end = MakeEdit(this, n.end, valueLength);
  s.text = MakeEdit(this, n.text);
  s.ShowEditRow(false);
  // RefreshEditRow rewrites these fields on each row change, so row moves reach FollowRowNumber
  // through textChanged as well as typing.
  for (QLineEdit* field : {s.start, s.end, s.text}) {
    connect(field, &QLineEdit::textChanged, this, [this, which] { FollowRowNumber(which); });
  }
  s.mode = MakeEdit(this, n.mode);
  s.mode->hide();

  s.popup = Named(new QMenu(this), n.popup);
  // Filled in caption order, then copied out by index to the named members; items 4 and 7 are
  // built but kept under no name.
  QAction* items[11];
  for (int i = 0; i < 11; ++i) {
    static const char* const kCaptions[11] = {"Dőlt",
                                              "Vastagított",
                                              "Aláhúzott",
                                              "Minden formázás eltávolítása",
                                              kSeparatorLine,
                                              "Egy sor beszúrása az aktuális sor elé",
                                              "Egy sor beszúrása az aktuális sor mögé",
                                              kSeparatorLine,
                                              "Kivágás",
                                              "Másolás",
                                              "Beillesztés"};
    items[i] = MakeAction(s.popup, n.items[i], QString::fromUtf8(kCaptions[i]));
    // Every pop-up item starts disabled and stays so until a load enables it.
    items[i]->setEnabled(false);
  }
  s.italic = items[0];
  s.bold = items[1];
  s.underline = items[2];
  s.stripAll = items[3];
  s.insertBefore = items[5];
  s.insertAfter = items[6];
  s.cut = items[8];
  s.copy = items[9];
  s.paste = items[10];
  // Only the three formatting marks carry a checked state.
  for (QAction* mark : {s.italic, s.bold, s.underline}) mark->setCheckable(true);
  // The requested point is in viewport coordinates, so it is mapped to global coordinates before
  // the pop-up opens there.
  connect(s.grid, &QTableView::customContextMenuRequested, this,
          [this, which](const QPoint& at) { View(which).popup->popup(View(which).grid->viewport()->mapToGlobal(at)); });
  s.insertMenu = Named(new QMenu(this), n.insertMenu);
  MakeAction(s.insertMenu, n.insertItems[0], "Sor beillesztése az aktuális sor után");
  MakeAction(s.insertMenu, n.insertItems[1], "Sor beillesztése az aktuális sor elé");

  // Registered after the grid exists; the destructor removes it before deleting that grid.
  s.observer = std::make_unique<SideObserver>(*this, which);
  s.table.AddObserver(s.observer.get());
  ConnectQuality(which);
}

// Sets the action members the constructor connects afterwards, so it has to run before those
// connect calls.
void TranslationWindow::BuildMenus() {
  QMenu* open = menu->addMenu("Megnyitás");
  Feliratmegnyitsa1 = MakeAction(open, "Feliratmegnyitsa1", "Eredeti felirat megnyitása");
  Fordtandfeliratmegnyitsa1 = MakeAction(open, "Fordtandfeliratmegnyitsa1", "Fordított felirat megnyitása");
  jprojectmegnyits1 = MakeAction(open, "jprojectmegnyits1", "Új project megnyitás");
  QMenu* save = menu->addMenu("Mentés");
  Pem = MakeAction(save, "Pem", "Eredeti felirat mentése");
  Pfm = MakeAction(save, "Pfm", "Fordított felirat mentése");
  Pmm = MakeAction(save, "Pmm", "Mindkettő mentése");
  // The encoding menu is added between "Mentés" and "Keresés", so it sits there in the menu bar.
  BuildEncodingMenu();
  QMenu* search = menu->addMenu("Keresés");
  Kef = MakeAction(search, "Kef", "Eredeti feliratban");
  kff = MakeAction(search, "kff", "Fordított feliratban");
  // Saving and searching stay off until a side is loaded.
  for (QAction* item : {Pem, Pfm, Pmm, Kef, kff}) item->setEnabled(false);
  QMenu* action = menu->addMenu("Akció");
  Kilps1 = MakeAction(action, "Kilps1", "Kilépés");
  Visszaafmenbe1 = MakeAction(action, "Visszaafmenbe1", "Vissza a főmenübe");
  QMenu* layout = menu->addMenu("Felbontás");
  felbonts11 = MakeAction(layout, "felbonts11", "800x600");
  felbonts22 = MakeAction(layout, "felbonts22", "1024x768");
}

// Hides the window while every control is moved, shifting each place down by the menu bar's height
// so the layout's y values count from under the menu.
void TranslationWindow::ApplyTranslationLayout(LayoutMode mode, bool reshow) {
  hide();
  const TranslationArrangement arrangement = TranslationLayout(mode);
  const int top = menu->sizeHint().height();
  menu->setGeometry(0, 0, arrangement.clientWidth, top);
  for (const ControlPlace& place : arrangement.places) {
    // Controls are found by object name; a place whose name matches no child is skipped.
    QWidget* control = findChild<QWidget*>(ToQt(std::string(place.name)));
    if (control) control->setGeometry(place.x, place.y + top, place.width, place.height);
    // On a reshow the grids' scroll bars are updated once the text edit's place is reached, for
    // side E at "Edit2" and side F at "Edit6".
    if (reshow && place.name == "Edit2") UpdateGridScrollBar(Side::E);
    if (reshow && place.name == "Edit6") UpdateGridScrollBar(Side::F);
  }
  // The client height includes the menu bar, since the layout's height does not.
  SetFixedClientSize(arrangement.clientWidth, arrangement.clientHeight + top);
  if (reshow) show();
}

// Only the layout not in force stays selectable: with 800x600 in force, "800x600" is disabled and
// "1024x768" enabled.
void TranslationWindow::SetLayoutMenuItems(bool layout800InForce) {
  felbonts11->setEnabled(!layout800InForce);
  felbonts22->setEnabled(layout800InForce);
}

void TranslationWindow::SwitchTo(LayoutMode mode) {
  // When SwitchLayout refuses the change, the menu items and the layout stay as they were.
  if (!SwitchLayout(ctx_, mode)) return;
  SetLayoutMenuItems(mode == LayoutMode::Layout800x600);
  ApplyTranslationLayout(mode, true);
}

// A closed table or a nullopt answer for this layout and row count leaves the scroll bar policy
// unchanged.
void TranslationWindow::UpdateGridScrollBar(Side side) {
  SideView& s = View(side);
  if (!s.table.IsOpen()) return;
  const std::optional<bool> offered = TranslationScrollBarOffered(ctx_.state.LayoutMode, s.table.RecordCount());
  if (!offered) return;
  s.grid->setVerticalScrollBarPolicy(*offered ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// Returns both sides to their unloaded state for a new entry into the window.
void TranslationWindow::ResetForEntry() {
  for (SideView* s : {sideE_.get(), sideF_.get()}) {
    // Nothing of an earlier entry's sides is left: an empty side can be neither typed into nor saved.
    s->qualityButton->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{s->save, s->insert, s->remove, s->check, s->qualityButton,
                                                      s->search, s->searchButton}) {
      w->setEnabled(false);
    }
    for (QAction* item :
         {s->italic, s->bold, s->underline, s->stripAll, s->insertBefore, s->insertAfter, s->cut, s->copy, s->paste}) {
      item->setEnabled(false);
    }
    s->SetPath({});
    s->search->clear();
    s->first->hide();
    s->last->hide();
    // The table is emptied before StartHistory below so each side's history begins from the empty
    // table.
    s->table.Empty();
    s->ShowEditRow(false);
    s->SetTiming(std::nullopt);
    // The encoding falls back to Windows-1250, the same default the reader's outcome uses.
    s->encoding = TextEncoding::Windows1250;
    s->loaded = false;
    s->partialRows.reset();
  }
  StartHistory(Side::E);
  StartHistory(Side::F);
  for (QAction* item : {Pem, Pfm, Pmm, Kef, kff}) item->setEnabled(false);
  // Shows the encodings just reset for both sides.
  ShowEncodings();
}

// Runs each time the window is activated: the shared row clipboard is cleared, so rows copied
// before activation cannot be pasted.
void TranslationWindow::FormActivate() {
  for (SideView* s : {sideE_.get(), sideF_.get()}) {
    s->lineBreak->hide();
    for (QAction* item : s->LoadItems()) item->setEnabled(false);
    s->gauge->hide();
  }
  ctx_.state.RowClipboard.clear();
  clipboardUsed_ = false;
  ido1->setText(ctx_.clock.NowText());
  Timer1.start();
  if (pendingRestore_) {
    // sides[0] belongs to E and sides[1] to F; the restore is reset afterwards so it is applied
    // only once.
    RestoreSide(Side::E, pendingRestore_->sides[0]);
    RestoreSide(Side::F, pendingRestore_->sides[1]);
    pendingRestore_.reset();
    sideE_->grid->setFocus();
  }
}

void TranslationWindow::Leave(Leaving how) {
  // Stored before Close because FormClose emits this value; a refused close puts it back to Quit
  // so a later close reports Quit.
  leaving_ = how;
  // A changed side kept ("Mégse"), or whose save failed, keeps the window open.
  if (!Close()) leaving_ = Leaving::Quit;
}

void TranslationWindow::FormClose() {
  // Whatever was not saved by now, the user chose to leave.
  if (ctx_.recovery) ctx_.recovery->Forget(RecoveryWindow::Translation);
  // Stops the clock timer that FormActivate started.
  Timer1.stop();
  for (SideView* side : {sideE_.get(), sideF_.get()}) side->qualityButton->setChecked(false);
  // Emits how the window was left and resets the value to Quit for the next time.
  emit Left(std::exchange(leaving_, Leaving::Quit));
}

// Copies the current row's start, end and text into the edit row; a closed or empty table clears
// all three fields.
void TranslationWindow::RefreshEditRow(Side side) {
  SideView& s = View(side);
  const bool has = s.table.IsOpen() && !s.table.IsEmpty();
  const TableRow* row = has ? &s.table.Current() : nullptr;
  s.start->setText(row ? ToQt(row->Kezdes) : QString());
  s.end->setText(row ? ToQt(row->Befejezes) : QString());
  s.text->setText(row ? ToQt(row->Szoveg) : QString());
}

// Moves the other side to this side's row number when syncing is on, the window is not busy, this
// grid's model is attached and the other table has rows.
void TranslationWindow::FollowRowNumber(Side side) {
  // Hung on the edit row's texts: a move between two rows of equal values moves nothing.
  const SideView& from = View(side);
  SideView& to = View(Other(side));
  if (IsBusy() || !from.grid->Model().IsAttached() || to.table.IsEmpty() || !cb1->isChecked()) return;
  const std::size_t row = from.table.RecNo();
  // Row numbers are 1-based: with E at row 5 and F holding 3 rows, F does not move; with F holding
  // 8 rows it moves to row 5 unless it is there already.
  if (row >= 1 && to.table.RecordCount() >= row && to.table.RecNo() != row) to.table.SetRecNo(row);
}

void TranslationWindow::GridCellClicked(Side side, int column) {
  const SideView& from = View(side);
  SideView& to = View(Other(side));
  const std::size_t row = from.table.RecNo();
  // The same sync as FollowRowNumber, applied on a click whether or not the window is busy.
  if (cb1->isChecked() && row >= 1 && to.table.RecordCount() >= row && to.table.RecNo() != row) to.table.SetRecNo(row);
  SelectedColumn = column;
  // SelectedColumn keeps the raw column, while lastGridColumn_ is held to the grid's three
  // columns, 0 to 2.
  lastGridColumn_ = std::clamp(column, 0, 2);
  RefreshEditRow(side);
}

bool TranslationWindow::eventFilter(QObject* watched, QEvent* event) {
  // Every event passing the filter is shown to commandSteps_ first, including those swallowed
  // below.
  commandSteps_.Observe(*event, false);
  if (event->type() == QEvent::MouseButtonPress) {
    for (Side side : {Side::E, Side::F}) {
      // A mouse press on a name field is swallowed and the focus is sent to that side's grid
      // instead.
      if (watched == View(side).name) {
        View(side).grid->setFocus();
        return true;
      }
    }
  }
  return Form::eventFilter(watched, event);
}

// Returns true when the key was taken here; false lets it go on to its target.
bool TranslationWindow::FormKeyPreview(QWidget* target, QKeyEvent* event) {
  for (Side side : {Side::E, Side::F}) {
    SideView& s = View(side);
    if (target == s.name && (TypedCharacter(event) != 0 || event->key() == Qt::Key_Delete)) {
      // The name fields are written by the loads only: typing there goes on in the grid.
      s.grid->setFocus();
      return true;
    }
    // Keys with Ctrl or Alt are the window's shortcuts, not typing that starts an edit field.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    if (target == s.grid) return GridKey(side, event);
    if (target == s.start || target == s.end || target == s.text) {
      return EditFieldKey(side, static_cast<QLineEdit*>(target), event);
    }
    // Enter in a search field runs that side's search and is consumed.
    if (target == s.search && IsEnterKey(event->key())) {
      Search(side);
      return true;
    }
  }
  return false;
}

}  // namespace lumora
