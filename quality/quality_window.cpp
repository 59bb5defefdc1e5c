/*
 * Builds a tool window that lists the findings of a quality check and lets the user jump to rows
 * and run two fixes. A FindingsModel feeds the table, a label above it holds the report summary,
 * and a label below it holds the current line in full. Use must run before the window is shown: it
 * links the target, the settings and the two helper windows, and it registers the model and the
 * window as listeners of the target's quality watch. Activating the window starts the check and
 * places the window beside its owner, and closing it stops the check. Each fix is planned from the
 * watch, mapped to the grid's rows, confirmed in the preview, and only then applied to the target.
 */
#include "quality/quality_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "quality/finding_text.h"
#include "quality/findings_model.h"
#include "quality/fix_preview_window.h"
#include "quality/quality_fixes.h"
#include "quality/quality_settings_store.h"
#include "quality/quality_settings_window.h"
#include "quality/quality_target.h"
#include "ui/app_context.h"
#include "ui/key_events.h"
#include "ui/message_window.h"
#include "ui/qt_text.h"
#include "ui/widget_factory.h"
#include "ui/window_placement.h"

namespace lumora {

namespace {

// The size the window asks for; over a window that fills the screen it gets what the window spares.
constexpr QSize kPreferredSize(440, 320);

}  // namespace

QualityWindow::QualityWindow(AppContext& context, const char* name, const QString& caption)
    : Form(context, name, caption) {
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  Hibaszam = MakeLabel(this, "Hibaszam", QString());
  Hibaszam->setWordWrap(true);
  HibaLista = Named(new QTableView(this), "HibaLista");
  // model_ is a child of the window, so Qt deletes it with the window, and Use gives it its
  // target.
  model_ = new FindingsModel(this);
  HibaLista->setModel(model_);
  HibaLista->setSelectionBehavior(QAbstractItemView::SelectRows);
  HibaLista->setSelectionMode(QAbstractItemView::SingleSelection);
  HibaLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
  HibaLista->setTabKeyNavigation(false);
  HibaLista->setWordWrap(false);
  HibaLista->verticalHeader()->hide();
  // Fixed line heights and column widths keep the list instant for a film's findings.
  HibaLista->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  HibaLista->verticalHeader()->setDefaultSectionSize(18);
  HibaLista->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  HibaLista->horizontalHeader()->setStretchLastSection(true);
  // The row column gets 52 px and the rule column 150 px, and the last column stretches over the
  // rest.
  HibaLista->setColumnWidth(FindingsModel::kRow, 52);
  HibaLista->setColumnWidth(FindingsModel::kRule, 150);
  Hibaleiras = MakeLabel(this, "Hibaleiras", QString());
  Hibaleiras->setWordWrap(true);
  // Two lines always: the list does not jump as the text under it grows or shrinks.
  Hibaleiras->setMinimumHeight(2 * Hibaleiras->fontMetrics().lineSpacing());
  Hibaleiras->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Batfedes = MakeButton(this, "Batfedes", "Átfedések javítása");
  Bnyujtas = MakeButton(this, "Bnyujtas", "Rövid sorok nyújtása");
  Bbeallitas = MakeButton(this, "Bbeallitas", "Beállítások…");
  Bbezaras = MakeButton(this, "Bbezaras", "Bezárás");

  // The layout is created without a parent because column takes it over at addLayout, and
  // ArrangeButtons sets its direction later.
  buttons_ = new QBoxLayout(QBoxLayout::LeftToRight);
  for (QPushButton* button : {Batfedes, Bnyujtas, Bbeallitas}) buttons_->addWidget(button);
  buttons_->addStretch();
  buttons_->addWidget(Bbezaras);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 8, 8, 8);
  column->setSpacing(6);
  column->addWidget(Hibaszam);
  column->addWidget(HibaLista, 1);
  column->addWidget(Hibaleiras);
  column->addLayout(buttons_);
  // In a narrow place (the left column of an editor that fills a small screen) the buttons stand
  // one under the other: the window is at least as wide as its widest button.
  int widest = 0;
  for (const QPushButton* button : {Batfedes, Bnyujtas, Bbeallitas, Bbezaras}) {
    widest = std::max(widest, button->sizeHint().width());
  }
  // The 16 matches the two 8 px margins, so a widest button of 120 px gives a minimum width of
  // 136.
  setMinimumSize(widest + 16, 150);
  resize(kPreferredSize);
  ArrangeButtons();

  connect(HibaLista, &QTableView::doubleClicked, this, &QualityWindow::GoToLine);
  connect(HibaLista->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &QualityWindow::ShowCurrentFinding);
  // A reset or a data change can alter the current line's text while the current row stays put, so
  // the label below is filled again.
  connect(model_, &QAbstractItemModel::modelReset, this, &QualityWindow::ShowCurrentFinding);
  connect(model_, &QAbstractItemModel::dataChanged, this, &QualityWindow::ShowCurrentFinding);
  connect(Batfedes, &QPushButton::clicked, this, [this] { RunFix(Fix::Overlaps); });
  connect(Bnyujtas, &QPushButton::clicked, this, [this] { RunFix(Fix::ShortRows); });
  // This needs Use to have run, because settingsWindow_ is null before it does.
  connect(Bbeallitas, &QPushButton::clicked, this, [this] { settingsWindow_->ShowModal(); });
  connect(Bbezaras, &QPushButton::clicked, this, &Form::Close);
  EnableKeyPreview();
}

// If Use never ran, nothing was registered, so there is nothing to remove; otherwise this mirrors
// the two AddListener calls.
QualityWindow::~QualityWindow() {
  if (!target_) return;
  target_->Quality().RemoveListener(model_);
  target_->Quality().RemoveListener(this);
}

// Call this once, before the window shows: FormActivate, FormClose, FindingsChanged and RunFix
// dereference these pointers without checking them.
void QualityWindow::Use(QualityTarget& target, QualitySettingsStore& store, QualitySettingsWindow& settingsWindow,
                        FixPreviewWindow& preview) {
  target_ = &target;
  store_ = &store;
  settingsWindow_ = &settingsWindow;
  preview_ = &preview;
  model_->Show(target_);
  target_->Quality().AddListener(model_);
  target_->Quality().AddListener(this);
  // Because this is the context object, the connection ends when the window is destroyed, so the
  // lambda never runs on a dead window.
  connect(store_, &QualitySettingsStore::Changed, this, [this] { target_->Quality().SetSettings(store_->Settings()); });
}

void QualityWindow::FormActivate() {
  // The check starts before the report is read, so the summary matches the current settings.
  target_->StartCheck(store_->Settings());
  Hibaszam->setText(ToQt(FindingsSummary(target_->Quality().Report())));
  PlaceBesideTarget();
  // The first row is selected only when no line is current, so showing the window again keeps the
  // user's place.
  if (model_->rowCount() > 0 && !HibaLista->currentIndex().isValid()) HibaLista->selectRow(0);
  HibaLista->setFocus();
}

void QualityWindow::FormClose() { target_->StopCheck(); }

void QualityWindow::resizeEvent(QResizeEvent* event) {
  Form::resizeEvent(event);
  ArrangeButtons();
}

void QualityWindow::ArrangeButtons() {
  const QBoxLayout::Direction direction =
      width() < kPreferredSize.width() ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
  // Returning early skips a relayout on resizes that do not cross the threshold.
  if (buttons_->direction() == direction) return;
  buttons_->setDirection(direction);
  layout()->activate();  // the buttons take their new places now, not at the next event
}

void QualityWindow::PlaceBesideTarget() {
  const QWidget* owner = parentWidget();
  // A window with no owner stays wherever it already is.
  if (!owner) return;
  // The frame is the window manager's border, for example 452x352 framed against 440x320 inside
  // gives 12x32. PlaceBeside works in framed sizes, so the frame is added before the call and
  // taken off again for resize.
  const QSize frame = FramedSize() - size();
  const QRect place =
      PlaceBeside(owner->frameGeometry(), target_->SpareArea(), kPreferredSize + frame, ctx_.screen.AvailableArea());
  resize(place.size() - frame);
  // This is called directly so the buttons fit the new width before the move, instead of waiting
  // for the resize event.
  ArrangeButtons();
  MoveFrameTo(place.topLeft());
}

// Only the summary is refreshed here, because model_ is a listener of its own and updates the rows
// itself.
void QualityWindow::FindingsChanged(const FindingsChange&) {
  Hibaszam->setText(ToQt(FindingsSummary(target_->Quality().Report())));
}

void QualityWindow::GoToLine(const QModelIndex& line) {
  // A line that has no grid row does nothing.
  if (const std::optional<std::size_t> row = model_->GridRowAt(line.row())) target_->GoToRow(*row);
}

void QualityWindow::ShowCurrentFinding() {
  const int line = HibaLista->currentIndex().row();
  // With no current index, row() is -1, and the label is cleared.
  if (line < 0 || line >= model_->rowCount()) {
    Hibaleiras->clear();
    return;
  }
  const auto cell = [this, line](int column) { return model_->index(line, column).data().toString(); };
  // For example, row 12, rule R and detail D give "12. sor · R: D".
  Hibaleiras->setText(QString("%1. sor · %2: %3")
                          .arg(cell(FindingsModel::kRow), cell(FindingsModel::kRule), cell(FindingsModel::kDetail)));
}

void QualityWindow::RunFix(Fix fix) {
  const QualityWatch& watch = target_->Quality();
  const bool overlaps = fix == Fix::Overlaps;
  std::vector<EndValueChange> changes =
      overlaps ? PlanOverlapFix(watch.Table(), watch.Rules()) : PlanShortRowFix(watch.Table(), watch.Rules());
  const QString caption = overlaps ? "Átfedések javítása" : "Rövid sorok nyújtása";
  // When the plan is empty, a message is shown and no preview opens.
  if (changes.empty()) {
    ctx_.messages->ShowMessage({ToStd(caption), MessageKind::info,
                                overlaps ? "Nincs átfedés, amelyet javítani lehetne."
                                         : "Nincs rövid sor, amelyet a következő sorig nyújtani lehetne.",
                                ""});
    return;
  }
  // The user reads and the target writes its grid's rows.
  for (EndValueChange& change : changes) change.row = target_->GridRowOf(change.row);
  // If the preview is declined, the table is left unchanged.
  if (!preview_->Confirm(caption, changes)) return;
  target_->ApplyEndValues(changes);
}

bool QualityWindow::FormKeyPreview(QWidget* target, QKeyEvent* event) {
  // Escape closes the window from any of its widgets.
  if (event->key() == Qt::Key_Escape) {
    Close();
    return true;
  }
  // Enter acts only in the list, and returning true tells the caller the key was handled, while
  // every other key returns false.
  if (target == HibaLista && IsEnterKey(event->key())) {
    GoToLine(HibaLista->currentIndex());
    return true;
  }
  return false;
}

}  // namespace lumora
