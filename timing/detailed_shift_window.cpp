/*
 * Builds the detailed shift dialog and passes its choices to the TimingTarget given through Use.
 * FormActivate reads that target, so Use must come before the window is first shown. The radio
 * buttons are wired so that at most one direction group and one count field are enabled at a time.
 * Each activation resets the window to "Egészet" and shows the current row. "Módosítás" goes
 * either to ShiftWhole, which hands the raw text to the target's ShiftAll, or to ShiftRun, which
 * runs CheckRunShift first; both mirror the target's gauge on szazalek.
 */
#include "timing/detailed_shift_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "subtitle/frame_rate.h"
#include "subtitle/key_filters.h"
#include "timing/detailed_shift.h"
#include "ui/app_context.h"
#include "ui/key_events.h"
#include "ui/message_window.h"
#include "ui/qt_text.h"
#include "ui/widget_factory.h"

namespace lumora {

namespace {

// An exclusive radio button can only be cleared with its exclusivity off for the moment.
void Uncheck(QRadioButton* radio) {
  // Turning exclusivity back on checks nothing, so a group can be left with no button checked,
  // which RBEgeszClick needs for the direction and count buttons.
  radio->setAutoExclusive(false);
  radio->setChecked(false);
  radio->setAutoExclusive(true);
}

QLineEdit* DisplayField(QWidget* parent, const char* name, const QRect& geometry) {
  QLineEdit* field = MakeEdit(parent, name);
  field->setGeometry(geometry);
  field->setReadOnly(true);
  return field;
}

}  // namespace

DetailedShiftWindow::DetailedShiftWindow(AppContext& context) : Form(context, kObjectName, "Részletes módosítás") {
  // No close box: the user leaves through "<<< Vissza", which shows the editor again.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  BuildControls();
  connect(RBEgesz, &QRadioButton::clicked, this, &DetailedShiftWindow::RBEgeszClick);
  connect(RBApont, &QRadioButton::clicked, this, &DetailedShiftWindow::RBApontClick);
  connect(Felfele, &QRadioButton::clicked, this, &DetailedShiftWindow::FelfeleClick);
  connect(Lefele, &QRadioButton::clicked, this, &DetailedShiftWindow::LefeleClick);
  // Choosing "Az összeset" disables and empties the count field, so a stale count is never read;
  // RB2 and RB4 below enable their field and put the cursor in it.
  connect(RB1, &QRadioButton::clicked, this, [this] {
    Edit1->setEnabled(false);
    Edit1->clear();
  });
  connect(RB3, &QRadioButton::clicked, this, [this] {
    Edit2->setEnabled(false);
    Edit2->clear();
  });
  connect(RB2, &QRadioButton::clicked, this, [this] {
    Edit1->setEnabled(true);
    Edit1->setFocus();
  });
  connect(RB4, &QRadioButton::clicked, this, [this] {
    Edit2->setEnabled(true);
    Edit2->setFocus();
  });
  // Both check boxes share one handler, which looks at both boxes, so either click decides again
  // whether "Módosítás" may be pressed.
  connect(cbKezdo, &QCheckBox::clicked, this, &DetailedShiftWindow::cbKezdoClick);
  connect(cbBefejezo, &QCheckBox::clicked, this, &DetailedShiftWindow::cbKezdoClick);
  connect(Bmodok, &QPushButton::clicked, this, &DetailedShiftWindow::BmodokClick);
  connect(Button1, &QPushButton::clicked, this, &DetailedShiftWindow::Button1Click);
  EnableKeyPreview();
}

void DetailedShiftWindow::BuildControls() {
  Label2 = MakeLabel(this, "Label2", "Aktuális pont:");
  Label2->move(12, 12);
  Edit4 = DisplayField(this, "Edit4", {12, 32, 100, 24});
  Edit5 = DisplayField(this, "Edit5", {118, 32, 100, 24});
  Edit6 = DisplayField(this, "Edit6", {224, 32, 284, 24});
  CbPMR = Placed(MakeCombo(this, "CbPMR", {"+", "-"}), {12, 70, 44, 26});
  Emodositas2 = Placed(MakeEdit(this, "Emodositas2"), {60, 70, 120, 26});
  Emodositas2->setText("0");
  Bmodok = Placed(MakeButton(this, "Bmodok", "Módosítás"), {188, 68, 110, 30});
  szazalek = Placed(Named(new QProgressBar(this), "szazalek"), {306, 75, 202, 16});
  szazalek->setRange(0, 100);
  szazalek->hide();
  Label1 = MakeLabel(this, "Label1", "Módosítás feltételei:");
  Label1->move(12, 110);
  RBEgesz = Placed(MakeRadio(this, "RBEgesz", "Egészet"), {12, 130, 100, 22});
  // The window opens on the whole-table choice, with the direction and count groups disabled by
  // FormActivate.
  RBEgesz->setChecked(true);
  RBApont = Placed(MakeRadio(this, "RBApont", "Aktuális ponttól"), {120, 130, 180, 22});

  GBFL = Placed(MakeGroup(this, "GBFL", QString()), {12, 156, 496, 40});
  Felfele = Placed(MakeRadio(GBFL, "Felfele", "Felfele (pl.10-0)"), {10, 10, 180, 22});
  Lefele = Placed(MakeRadio(GBFL, "Lefele", "Lefele(pl.10-100)"), {260, 10, 180, 22});

  GBF = Placed(MakeGroup(this, "GBF", "Felfele"), {12, 202, 244, 96});
  RB1 = Placed(MakeRadio(GBF, "RB1", "Az összeset"), {10, 24, 200, 22});
  RB2 = Placed(MakeRadio(GBF, "RB2", "Ennyi darab sort:"), {10, 54, 130, 22});
  Edit1 = Placed(MakeEdit(GBF, "Edit1", 5), {148, 53, 80, 24});

  GBL = Placed(MakeGroup(this, "GBL", "Lefele"), {264, 202, 244, 96});
  RB3 = Placed(MakeRadio(GBL, "RB3", "Az összeset"), {10, 24, 200, 22});
  RB4 = Placed(MakeRadio(GBL, "RB4", "Ennyi darab sort:"), {10, 54, 130, 22});
  Edit2 = Placed(MakeEdit(GBL, "Edit2", 5), {148, 53, 80, 24});

  GBM = Placed(MakeGroup(this, "GBM", "Melyik értéket változtassam meg:"), {12, 304, 496, 56});
  cbKezdo = Placed(MakeCheck(GBM, "cbKezdo", "Kezdő érték"), {10, 26, 180, 22});
  cbKezdo->setChecked(true);
  cbBefejezo = Placed(MakeCheck(GBM, "cbBefejezo", "Befejező érték"), {260, 26, 180, 22});
  cbBefejezo->setChecked(true);

  Button1 = Placed(MakeButton(this, "Button1", "<<< Vissza"), {388, 372, 120, 30});
  Edit3 = MakeEdit(this, "Edit3");
  Edit3->hide();
  SetFixedClientSize(520, 414);
  CentreOnScreen();
}

// FormActivate does not touch Emodositas2, so the text set here is the value the shift starts
// from.
void DetailedShiftWindow::ShowFor(const QString& shiftText) {
  Emodositas2->setText(shiftText);
  ShowModal();
}

void DetailedShiftWindow::FormActivate() {
  // The groups are disabled here as well, because RBEgeszClick below only runs when "Egészet" was
  // not already checked.
  for (QGroupBox* group : {GBFL, GBF, GBL}) group->setEnabled(false);
  szazalek->hide();
  mode_ = target_->CurrentTimingMode();
  Edit3->setText(ToQt(TimingModeText(mode_)));
  // setChecked does not emit clicked, so RBEgeszClick is called by hand to clear the direction and
  // count choices.
  if (!RBEgesz->isChecked()) {
    RBEgesz->setChecked(true);
    RBEgeszClick();
  }
  const SubtitleRow row = target_->CurrentRow();
  Edit4->setText(ToQt(row.Kezdes));
  Edit5->setText(ToQt(row.Befejezes));
  Edit6->setText(ToQt(row.Szoveg));
}

void DetailedShiftWindow::RBEgeszClick() {
  for (QGroupBox* group : {GBFL, GBF, GBL}) group->setEnabled(false);
  for (QRadioButton* radio : {Felfele, Lefele, RB1, RB2, RB3, RB4}) Uncheck(radio);
  Edit1->clear();
  Edit2->clear();
}

void DetailedShiftWindow::RBApontClick() {
  GBFL->setEnabled(true);
  GBF->setEnabled(true);
  // A run defaults to every row upwards; setChecked emits no clicked, so FelfeleClick does not run
  // and GBL keeps the state it had.
  Felfele->setChecked(true);
  RB1->setChecked(true);
}

void DetailedShiftWindow::FelfeleClick() {
  GBF->setEnabled(true);
  GBL->setEnabled(false);
  RB1->setChecked(true);
  // The downward buttons are cleared because ShiftRun reads a count from whichever of RB2 or RB4
  // is checked, and RB4 wins when both are.
  Uncheck(RB3);
  Uncheck(RB4);
  Edit1->setEnabled(false);
  Edit1->clear();
  Edit2->clear();
}

void DetailedShiftWindow::LefeleClick() {
  GBF->setEnabled(false);
  GBL->setEnabled(true);
  Uncheck(RB1);
  Uncheck(RB2);
  RB3->setChecked(true);
  Edit1->clear();
  Edit2->clear();
  Edit2->setEnabled(false);
}

// With both boxes cleared the button is disabled, so a run changes at least one of the two values.
void DetailedShiftWindow::cbKezdoClick() { Bmodok->setEnabled(cbKezdo->isChecked() || cbBefejezo->isChecked()); }

void DetailedShiftWindow::MirrorProgress(int gauge) {
  // A report is ignored while the bar is hidden, or when it is zero or less, so the last shown
  // value stays. repaint draws at once, because the shift runs inside this call without returning
  // to the event loop.
  if (!szazalek->isVisible() || gauge <= 0) return;
  szazalek->setValue(gauge);
  szazalek->repaint();
}

void DetailedShiftWindow::BmodokClick() {
  if (RBEgesz->isChecked()) {
    ShiftWhole();
  } else {
    ShiftRun();
  }
}

void DetailedShiftWindow::ShiftWhole() {
  szazalek->setValue(0);
  szazalek->show();
  const ShiftAllResult result = target_->ShiftAll(ToStd(Emodositas2->text()), ShiftSignOf(ToStd(CbPMR->currentText())),
                                                  [this](int gauge) { MirrorProgress(gauge); });
  szazalek->hide();
  // Whether to leave depends on the result and the text. A Time value such as "00:00:01,000" (12
  // characters) closes the window, while a frame value such as "25" keeps it open.
  if (WholeShiftClosesWindow(result, ToStd(Emodositas2->text()))) BackToEditor();
}

void DetailedShiftWindow::ShiftRun() {
  // countText stays empty when "Az összeset" is chosen, which tells CheckRunShift to skip the
  // count check.
  std::optional<std::string> countText;
  if (RB2->isChecked()) countText = ToStd(Edit1->text());
  if (RB4->isChecked()) countText = ToStd(Edit2->text());
  const RunShiftPlan plan = CheckRunShift(mode_, ToStd(Emodositas2->text()), countText);
  // Every message is shown, in order, before the plan is judged; a failed plan returns with the
  // window still open.
  for (const Message& message : plan.messages) ctx_.messages->ShowMessage(message);
  if (!plan.Ok()) return;

  RowRun run;
  run.direction = Felfele->isChecked() ? RunDirection::Up : RunDirection::Down;
  // The count of the chosen "Ennyi darab sort:" field; "Az összeset" shifts every row.
  run.rowCount = plan.rowCount;
  run.changeKezdes = cbKezdo->isChecked();
  run.changeBefejezes = cbBefejezo->isChecked();
  szazalek->setValue(0);
  szazalek->show();
  target_->ShiftRun(run, mode_, plan.amount, ShiftSignOf(ToStd(CbPMR->currentText())),
                    [this](int gauge) { MirrorProgress(gauge); });
  szazalek->hide();
  // Unlike ShiftWhole, a run that got past the checks always returns to the editor.
  BackToEditor();
}

void DetailedShiftWindow::Button1Click() { BackToEditor(); }

void DetailedShiftWindow::BackToEditor() {
  target_->ShowAgain();
  Close();
}

bool DetailedShiftWindow::FormKeyPreview(QWidget* target, QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    BackToEditor();
    return true;
  }
  // In the count fields, a typed character is swallowed when FilterFrameKey returns false for it;
  // keys for which TypedCharacter gives 0 pass on.
  if (target == Edit1 || target == Edit2) {
    const char32_t typed = TypedCharacter(event);
    return typed != 0 && !FilterFrameKey(typed);
  }
  return false;
}

}  // namespace lumora
