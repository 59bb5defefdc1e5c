/*
 * Lets the user move the target's rows to match either typed points (a row and the value it should
 * start at) or pairs of rows from another subtitle file, and previews the result before anything
 * changes. FormActivate rebuilds the state from the target each time the window is shown. Every
 * change to points, pairs, the row range or the FPS box goes through Replan. Replan works out the
 * active plan (pointPlan_ without other_, otherPlan_ with it) and redraws the list, the result
 * labels and the preview. Bvegrehajt replans once more, applies the plan to the target and returns
 * to the editor, as Escape and Bvissza do.
 */
#include "timing/sync_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <algorithm>

#include "subtitle/row_text.h"
#include "subtitle/subtitle_reader.h"
#include "timing/time_shift.h"
#include "ui/app_context.h"
#include "ui/key_events.h"
#include "ui/message_window.h"
#include "ui/qt_text.h"
#include "ui/widget_factory.h"

namespace lumora {

namespace {

// Labels wrap, so a long caption or a two-part check message stays inside its fixed rectangle.
QLabel* PlacedLabel(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
  QLabel* label = Placed(MakeLabel(parent, name, caption), geometry);
  label->setWordWrap(true);
  return label;
}

// Rows shown to the user count from 1; the maximum comes from the table when the window is shown.
QSpinBox* RowBox(QWidget* parent, const char* name, const QRect& geometry) {
  QSpinBox* box = Placed(Named(new QSpinBox(parent), name), geometry);
  box->setMinimum(1);
  return box;
}

// Turns a 0-based row index into the 1-based caption used in the list and the preview: index 4
// gives "5. sor".
QString RowText(std::size_t index) { return QString::number(index + 1) + ". sor"; }

}  // namespace

SyncWindow::SyncWindow(AppContext& context) : Form(context, kObjectName, "Szinkronizálás") {
  // No close box: the user leaves through "<<< Vissza", which shows the editor again.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  BuildControls();
  connect(Bhozzaad, &QPushButton::clicked, this, &SyncWindow::BhozzaadClick);
  connect(Btorles, &QPushButton::clicked, this, &SyncWindow::BtorlesClick);
  connect(Bmasik, &QPushButton::clicked, this, &SyncWindow::BmasikClick);
  connect(Bvegrehajt, &QPushButton::clicked, this, &SyncWindow::BvegrehajtClick);
  connect(Esor, &QSpinBox::valueChanged, this, &SyncWindow::EsorChange);
  connect(Bvissza, &QPushButton::clicked, this, &SyncWindow::BvisszaClick);
  // The radio buttons and the FPS box only change how the plan is worked out or shown, so they
  // replan directly without adding a point.
  connect(RBmind, &QRadioButton::clicked, this, &SyncWindow::Replan);
  connect(RBlefele, &QRadioButton::clicked, this, &SyncWindow::Replan);
  connect(cbFps, &QCheckBox::clicked, this, &SyncWindow::Replan);
  EnableKeyPreview();
  PutLastInTabOrder({Bvissza});
}

void SyncWindow::BuildControls() {
  Lpontok = PlacedLabel(this, "Lpontok", "Pontok: a sor és az idő, amikor kezdődnie kellene", {12, 8, 300, 18});
  Pontok = Placed(Named(new QListWidget(this), "Pontok"), {12, 28, 300, 138});
  Lsor = PlacedLabel(this, "Lsor", "Sor:", {324, 32, 70, 18});
  Esor = RowBox(this, "Esor", {398, 29, 96, 24});
  Lido = PlacedLabel(this, "Lido", "Kezdés:", {324, 62, 70, 18});
  Eido = Placed(MakeEdit(this, "Eido", 12), {398, 59, 96, 24});
  // Emasiksor takes exactly Eido's rectangle; ShowOtherControls shows one of the two, so the other
  // subtitle's row replaces the typed value in the same place.
  Emasiksor = RowBox(this, "Emasiksor", {398, 59, 96, 24});
  Emasiksor->hide();
  Bhozzaad = Placed(MakeButton(this, "Bhozzaad", "Hozzáadás"), {504, 27, 104, 28});
  Btorles = Placed(MakeButton(this, "Btorles", "Törlés"), {504, 57, 104, 28});
  Lmasik = PlacedLabel(this, "Lmasik", QString(), {324, 96, 284, 70});
  Lmasik->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  GBeredmeny = Placed(MakeGroup(this, "GBeredmeny", "Eredmény"), {12, 172, 596, 104});
  // Lallapot shares its top line with Lsebesseg and Leltolas; Replan fills the status when the
  // plan fails or goes by position, and the line's figures otherwise.
  Lallapot = PlacedLabel(GBeredmeny, "Lallapot", QString(), {10, 18, 576, 30});
  Lallapot->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Lsebesseg = PlacedLabel(GBeredmeny, "Lsebesseg", QString(), {10, 18, 180, 18});
  Leltolas = PlacedLabel(GBeredmeny, "Leltolas", QString(), {196, 18, 180, 18});
  Lhiba = PlacedLabel(GBeredmeny, "Lhiba", QString(), {10, 38, 576, 18});
  Lfps = PlacedLabel(GBeredmeny, "Lfps", QString(), {10, 58, 576, 18});
  cbFps = Placed(MakeCheck(GBeredmeny, "cbFps", "FPS-átváltásként és eltolásként (pontosabb)"), {10, 78, 400, 20});

  // Starts with three rows; ShowPreview sets the row count to the preview's length each time.
  Elonezet = Placed(Named(new QTableWidget(3, 5, this), "Elonezet"), {12, 284, 596, 90});
  Elonezet->setHorizontalHeaderLabels({"Sor", "Kezdés", "Befejezés", "Új kezdés", "Új befejezés"});
  Elonezet->verticalHeader()->hide();
  Elonezet->verticalHeader()->setDefaultSectionSize(22);
  Elonezet->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  Elonezet->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Elonezet->setSelectionMode(QAbstractItemView::NoSelection);
  // Read-only: one stop in the Tab order, which Tab leaves at once.
  Elonezet->setTabKeyNavigation(false);

  GBsorok = Placed(MakeGroup(this, "GBsorok", "Melyik sorokat:"), {12, 388, 596, 44});
  RBmind = Placed(MakeRadio(GBsorok, "RBmind", "Az összeset"), {10, 18, 200, 20});
  RBmind->setChecked(true);
  RBlefele = Placed(MakeRadio(GBsorok, "RBlefele", "Az aktuális sortól lefelé"), {220, 18, 260, 20});

  Bmasik = Placed(MakeButton(this, "Bmasik", "Szinkron másik feliratból…"), {12, 440, 200, 30});
  Bvegrehajt = Placed(MakeButton(this, "Bvegrehajt", "Végrehajtás"), {368, 440, 110, 30});
  Bvissza = Placed(MakeButton(this, "Bvissza", "<<< Vissza"), {488, 440, 120, 30});
  SetFixedClientSize(620, 482);
  CentreOnScreen();
}

void SyncWindow::FormActivate() {
  // Each activation starts over: the points, pairs and other subtitle of an earlier visit are
  // dropped, and mode_ is read here for every check and text until the next activation.
  mode_ = target_->CurrentTimingMode();
  other_.reset();
  pairs_.clear();
  points_.clear();
  RBmind->setChecked(true);
  cbFps->setChecked(false);
  const int rows = static_cast<int>(target_->Table().RecordCount());
  // With an empty table the maximum stays 1, so the range never drops below the spin box's minimum
  // of 1.
  Esor->setMaximum(std::max(rows, 1));
  // Setting Esor can fire EsorChange, which writes that row's start into Eido; Eido is set
  // afterwards so the film position wins.
  Esor->setValue(static_cast<int>(target_->CurrentRowIndex()) + 1);
  // The film's position is where the user found the row's line spoken; without a film, the
  // row's own start is the point that stays.
  Eido->setText(ToQt(target_->FilmPositionValue().value_or(target_->CurrentRow().Kezdes)));
  ShowOtherControls();
  // The starting point is added silently; a value that fails its check leaves the list empty.
  AddTypedPoint(false);
  Eido->setFocus();
}

void SyncWindow::ShowOtherControls() {
  const bool other = other_.has_value();
  Lpontok->setText(other ? "Párok: a sor és a másik felirat vele kezdődő sora"
                         : "Pontok: a sor és az idő, amikor kezdődnie kellene");
  Lido->setText(other ? "Másik sora:" : "Kezdés:");
  Eido->setVisible(!other);
  Emasiksor->setVisible(other);
  if (other) {
    const auto theirRows = static_cast<int>(other_->table->RecordCount());
    Emasiksor->setMaximum(std::max(theirRows, 1));
    // A new pair starts on the same row number in both subtitles.
    Emasiksor->setValue(Esor->value());
    Lmasik->setText("Másik felirat: " + ToQt(other_->name) + " (" + QString::number(theirRows) + " sor)");
  } else {
    Lmasik->clear();
  }
}

void SyncWindow::BhozzaadClick() { AddTypedPoint(true); }

void SyncWindow::EsorChange(int row) {
  // Another row: its own start is where the user begins to correct it.
  const SubtitleTable& table = target_->Table();
  const auto index = static_cast<std::size_t>(row - 1);
  // Only in point mode, where Eido is visible; the bound check covers an empty table, where Esor
  // still shows 1.
  if (!other_ && index < table.RecordCount()) Eido->setText(ToQt(table.At(index).Kezdes.str()));
}

void SyncWindow::AddTypedPoint(bool reportRefusal) {
  // The spin boxes count rows from 1, as the grid shows them.
  const auto row = static_cast<std::size_t>(Esor->value() - 1);
  if (other_) {
    PutPair(pairs_, {row, static_cast<std::size_t>(Emasiksor->value() - 1)});
  } else {
    const ShiftAmount value = CheckShiftValue(mode_, ToStd(Eido->text()));
    if (value.check) {
      PutPoint(points_, {row, value.amount});
    } else if (reportRefusal) {
      ctx_.messages->ShowMessage(value.check.message);
    }
  }
  Replan();
}

void SyncWindow::BtorlesClick() {
  const int chosen = Pontok->currentRow();
  if (chosen < 0) return;
  if (other_) {
    // The list can hold one line more than pairs_, the row-for-row note: with no pairs it is item
    // 0, and 0 < 0 fails, so nothing is erased.
    if (static_cast<std::size_t>(chosen) < pairs_.size()) pairs_.erase(pairs_.begin() + chosen);
  } else {
    // In point mode ShowPoints writes exactly one line per point, in order, so the list row is the
    // index into points_.
    points_.erase(points_.begin() + chosen);
  }
  Replan();
}

SyncRows SyncWindow::ChosenRows() const {
  // An empty SyncRows means all rows; otherwise the run starts at the editor's current row, with
  // no end given.
  if (RBmind->isChecked()) return {};
  return {target_->CurrentRowIndex(), std::nullopt};
}

const CheckResult& SyncWindow::PlanCheck() const { return other_ ? otherPlan_.check : pointPlan_.check; }

const SyncPlan* SyncWindow::LinePlan() const {
  if (!other_) return &pointPlan_;
  return otherPlan_.fit ? &*otherPlan_.fit : nullptr;
}

void SyncWindow::Replan() {
  const SubtitleTable& table = target_->Table();
  if (other_) {
    // Only the active plan is recomputed; the inactive one keeps its last result and is not read.
    otherPlan_ = PlanSubtitleSync(table, mode_, *other_->table, other_->mode, pairs_, ChosenRows());
  } else {
    pointPlan_ = PlanPointSync(table, mode_, points_, ChosenRows());
  }
  ShowPoints();
  const CheckResult& check = PlanCheck();
  const SyncPlan* line = LinePlan();
  Lallapot->setText(check ? QString() : ToQt(check.message.line1 + " " + check.message.line2).trimmed());
  for (QLabel* label : {Lsebesseg, Leltolas, Lhiba, Lfps}) label->clear();
  // Disabled on every replan and enabled again only by ShowLine when the plan found a frame-rate
  // change.
  cbFps->setEnabled(false);
  if (!check) {
    ShowPreview({});
  } else if (line) {
    ShowLine(*line);
    // The preview follows the FPS box, and toggling the box replans, so the preview shows the
    // rate-change variant while the box is checked.
    ShowPreview(PreviewOf(*line, cbFps->isChecked()));
  } else {
    // A passed check without a fit: the rows take the other subtitle's values by position, and
    // that plan carries its own preview.
    Lallapot->setText("A másik felirat kezdő és befejező értékeit veszem át soronként.");
    ShowPreview(otherPlan_.preview);
  }
}

void SyncWindow::ShowPoints() {
  Pontok->clear();
  if (other_) {
    for (const RowPair& pair : pairs_) Pontok->addItem(RowText(pair.ours) + " ↔ a másik " + RowText(pair.theirs));
    // Row for row only when the counts allow it; otherwise the list waits for the user's pairs.
    if (pairs_.empty() && otherPlan_.check)
      Pontok->addItem("Soronként: minden sor a másik felirat azonos helyű sorával");
    return;
  }
  for (const SyncPoint& point : points_) {
    Pontok->addItem(RowText(point.row) + " → " + ToQt(AmountText(mode_, point.value)));
  }
}

void SyncWindow::ShowLine(const SyncPlan& plan) {
  Lsebesseg->setText("Sebesség: " + ToQt(SpeedText(plan.line)));
  Leltolas->setText("Eltolás: " + ToQt(OffsetText(mode_, plan.line)));
  Lhiba->setText("Legnagyobb eltérés a pontoknál: " + ToQt(AmountText(mode_, plan.largestError)));
  // Without a rate mismatch Lfps stays empty and cbFps stays disabled.
  if (!plan.rateChange) return;
  const RateChange& change = *plan.rateChange;
  Lfps->setText(ToQt(RateMismatchText(change.rates)) +
                ", átváltás után eltolás: " + ToQt(SignedAmountText(mode_, change.shift)) +
                ", legnagyobb eltérés: " + ToQt(AmountText(mode_, change.largestError)));
  cbFps->setEnabled(true);
}

void SyncWindow::ShowPreview(const std::vector<PreviewRow>& preview) {
  // clearContents deletes the old items; the table owns every item setItem hands it.
  Elonezet->clearContents();
  Elonezet->setRowCount(static_cast<int>(preview.size()));
  for (int i = 0; i < static_cast<int>(preview.size()); ++i) {
    const PreviewRow& row = preview[static_cast<std::size_t>(i)];
    const QStringList cells = {RowText(row.row), ToQt(row.kezdes), ToQt(row.befejezes), ToQt(row.newKezdes),
                               ToQt(row.newBefejezes)};
    for (int column = 0; column < cells.size(); ++column) {
      Elonezet->setItem(i, column, new QTableWidgetItem(cells[column]));
    }
  }
}

void SyncWindow::BmasikClick() {
  // chooseOther_ runs the open dialog, which may call TakeOtherFile; a cancelled dialog leaves
  // other_ as it was, and the controls and plan are refreshed either way.
  chooseOther_();
  ShowOtherControls();
  Replan();
}

bool SyncWindow::TakeOtherFile(const std::string& path) {
  // The file is read into a fresh table, so a failed read keeps the subtitle already chosen and
  // its pairs.
  auto table = std::make_unique<SubtitleTable>();
  const ReadOutcome outcome = ReadSubtitleFile(path, *table);
  if (outcome.status != ReadStatus::Complete) {
    if (outcome.message) ctx_.messages->ShowMessage(*outcome.message);
    return false;
  }
  // A complete read has always recognised its layout, and with it the mode.
  other_ = OtherSubtitle{ExtractNameOnly(path), outcome.loadedKind.value_or(TimingMode::Frame), std::move(table)};
  // The pairs named rows of the previous other subtitle, so they no longer apply.
  pairs_.clear();
  return true;
}

void SyncWindow::BvegrehajtClick() {
  // Replans first so the plan matches the controls as they are now, whatever changed them last.
  Replan();
  if (const CheckResult& check = PlanCheck(); !check) {
    ctx_.messages->ShowMessage(check.message);
    return;
  }
  const SyncPlan* line = LinePlan();
  // LinePlan returns null only when other_ is set, so *other_ is valid in the second branch.
  const SyncApplied applied = line ? target_->SyncByPlan(*line, cbFps->isChecked())
                                   : target_->SyncFromSubtitle(*other_->table, otherPlan_);
  if (const std::optional<Message> held = HeldRowsMessage(mode_, applied)) ctx_.messages->ShowMessage(*held);
  BackToEditor();
}

void SyncWindow::BvisszaClick() { BackToEditor(); }

void SyncWindow::BackToEditor() {
  target_->ShowAgain();
  Close();
}

bool SyncWindow::FormKeyPreview(QWidget* target, QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    BackToEditor();
    return true;
  }
  // Enter in the value field adds the point and reports a refused value; Enter anywhere else goes
  // on to the focused control.
  if (target == Eido && IsEnterKey(event->key())) {
    BhozzaadClick();
    return true;
  }
  return false;
}

}  // namespace lumora
