/*
 * Builds the editor's disc panel, a group box with a split side and a merge side, and reaches the
 * table, the timing mode, the file, the encoding and the busy state only through DiscPanelHost.
 * The split is a two-step state kept in splitRowChosen_: choosing a row, by a click or by the
 * current row moving, opens the new-start field and the button, and a written split greys that
 * step again. The merge runs in three steps: choosing files hands over to the host's windows,
 * ArmMerge stores the request and enables the button, and the button passes the request back to
 * the host.
 */
#include "editor/disc_panel.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "discs/disc_split.h"
#include "subtitle/key_filters.h"
#include "subtitle/row_text.h"
#include "ui/app_context.h"
#include "ui/key_events.h"
#include "ui/message_window.h"
#include "ui/qt_text.h"
#include "ui/widget_factory.h"

namespace lumora {

namespace {

// A normal file of that path: a folder of that name is not a file the split would overwrite.
bool FileExists(const std::string& path) {
  const QFileInfo info(ToQt(path));
  return info.exists() && info.isFile();
}

}  // namespace

// The panel starts disabled and hidden; only StartOver or ChooseMergeSide shows and enables it.
DiscPanel::DiscPanel(AppContext& context, DiscPanelHost& host, QWidget* parent)
    : QGroupBox(parent), ctx_(context), host_(host) {
  setObjectName("GB12");
  setEnabled(false);
  hide();
  splitSide_ = MakeRadio(this, "RB12cd1", "1 CD -> 2 CD");
  splitSide_->setChecked(true);
  mergeSide_ = MakeRadio(this, "RB12cd2", "2 CD -> 1 CD");
  splitGroup_ = MakeGroup(this, "GroupBox1", QString());
  chooseRowLabel_ = MakeLabel(splitGroup_, "Label9", "1. Válassza ki azt a sort ahol kezdődjön a 2. cd");
  newStartLabel_ = MakeLabel(splitGroup_, "Label13", "2. Adja meg a 2. cd első sorának kezdőértékét:");
  newStartLabel_->setEnabled(false);
  chosenStart_ = MakeEdit(splitGroup_, "E4kezdo", 12);
  chosenStart_->setEnabled(false);
  arrowLabel_ = MakeLabel(splitGroup_, "Label11", "---->");
  newStart_ = MakeEdit(splitGroup_, "E4kezdouj", 12);
  newStart_->setEnabled(false);
  // The start field is always full: what the user types replaces it whole.
  newStart_->installEventFilter(this);
  splitButton_ = MakeButton(splitGroup_, "Bvegrehajt", "Végrehajtás");
  splitButton_->setEnabled(false);
  splitGauge_ = Named(new QProgressBar(splitGroup_), "szazalek12");
  splitGauge_->setRange(0, 100);
  splitGauge_->setTextVisible(false);
  splitGauge_->hide();
  mergeGroup_ = MakeGroup(this, "GroupBox2", QString());
  chooseFilesButton_ = MakeButton(mergeGroup_, "Bfileki", "File-ok kiválasztása");
  mergeButton_ = MakeButton(mergeGroup_, "Bvegre21", "Végrehajtás");
  mergeButton_->setEnabled(false);

  // A merge-side click is ignored while the host is busy; otherwise it also closes the split's
  // second step and empties both start fields.
  connect(splitSide_, &QRadioButton::clicked, this, [this] { mergeButton_->setEnabled(false); });
  connect(mergeSide_, &QRadioButton::clicked, this, [this] {
    if (host_.IsBusy()) return;
    mergeButton_->setEnabled(false);
    ShowSplitRowChosen(false);
  });
  connect(splitButton_, &QPushButton::clicked, this, &DiscPanel::SplitSubtitle);
  // The merge button stays off from here until ArmMerge enables it when the file windows are done.
  connect(chooseFilesButton_, &QPushButton::clicked, this, [this] {
    mergeButton_->setEnabled(false);
    host_.ChooseDiscFiles();
  });
  // The button disables itself before passing the stored request, so another click cannot send it
  // again until ArmMerge arms it.
  connect(mergeButton_, &QPushButton::clicked, this, [this] {
    mergeButton_->setEnabled(false);
    host_.MergeDiscsIntoEditor(pendingMerge_);
  });
}

// Both groups start at x 140 and are width minus 150 wide, and the gauge fills what is left after
// the split button: for a width of 700 the group is 550 wide and the gauge 164, starting at 376.
void DiscPanel::Arrange(int width) {
  const int groupWidth = width - 150;
  splitSide_->setGeometry(10, 24, 130, 20);
  mergeSide_->setGeometry(10, 106, 130, 20);
  splitGroup_->setGeometry(140, 6, groupWidth, 86);
  chooseRowLabel_->move(8, 10);
  newStartLabel_->move(8, 32);
  chosenStart_->setGeometry(8, 54, 100, 24);
  arrowLabel_->move(114, 59);
  newStart_->setGeometry(150, 54, 100, 24);
  splitButton_->setGeometry(258, 53, 110, 26);
  splitGauge_->setGeometry(376, 58, groupWidth - 386, 16);
  mergeGroup_->setGeometry(140, 96, groupWidth, 44);
  chooseFilesButton_->setGeometry(8, 10, 180, 26);
  mergeButton_->setGeometry(196, 10, 110, 26);
}

void DiscPanel::StartOver() {
  show();
  setEnabled(true);
  ShowSplitRowChosen(false);
  splitGauge_->hide();
  // A closed or empty table disables the split side and checks the merge side, since there is no
  // row to split at.
  const bool hasRows = host_.Table().IsOpen() && !host_.Table().IsEmpty();
  splitSide_->setEnabled(hasRows);
  chooseRowLabel_->setEnabled(hasRows);
  (hasRows ? splitSide_ : mergeSide_)->setChecked(true);
}

void DiscPanel::ChooseMergeSide() {
  show();
  setEnabled(true);
  mergeSide_->setChecked(true);
}

void DiscPanel::RowClicked() {
  if (splitSide_->isChecked()) ChooseSplitRow();
}

// chosenStart_ is not in the list: it stays disabled and only shows the chosen row's start.
void DiscPanel::ShowSplitRowChosen(bool chosen) {
  splitRowChosen_ = chosen;
  for (QWidget* step : std::initializer_list<QWidget*>{newStartLabel_, newStart_, splitButton_}) {
    step->setEnabled(chosen);
  }
  if (!chosen) {
    chosenStart_->clear();
    newStart_->clear();
  }
}

// An empty table chooses nothing. A row without a start or an end is refused with a message.
// Otherwise the new-start field is preset to the mode's zero value.
void DiscPanel::ChooseSplitRow() {
  const SubtitleTable& table = host_.Table();
  if (table.IsEmpty()) return;
  const TableRow& row = table.Current();
  if (row.Kezdes.empty() || row.Befejezes.empty()) {
    Info("Ezt a sort nem választhatja ki, mert nincs a sorban adat!");
    return;
  }
  ShowSplitRowChosen(true);
  chosenStart_->setText(ToQt(row.Kezdes.str()));
  newStart_->setText(ToQt(ZeroValue(host_.CurrentTimingMode())));
}

void DiscPanel::FollowCurrentRow() {
  // However the row became current (a click, the arrows, "Ugrás erre a sorra"), it is the one
  // chosen for the second disc.
  const SubtitleTable& table = host_.Table();
  // Nothing is followed while the host moves rows itself, while the panel is hidden, on the merge
  // side, or with no rows.
  if (host_.IsBusy() || isHidden() || !splitSide_->isChecked() || table.IsEmpty()) return;
  const TableRow& row = table.Current();
  if (row.Kezdes.empty() || row.Befejezes.empty()) {
    ShowSplitRowChosen(false);  // said aloud only when such a row is clicked
  } else if (splitRowChosen_) {
    chosenStart_->setText(ToQt(row.Kezdes.str()));  // the start typed for it stays
  } else {
    ChooseSplitRow();
  }
}

// Only keys for newStart_ are handled. Enter is always swallowed but moves focus to the split
// button only once a row is chosen. Typed characters are filtered by the current mode, and keys
// with no character pass through.
bool DiscPanel::PreviewKey(QWidget* target, QKeyEvent* event) {
  if (target != newStart_) return false;
  if (IsEnterKey(event->key())) {
    if (splitRowChosen_) splitButton_->setFocus();
    return true;
  }
  const char32_t typed = TypedCharacter(event);
  if (typed == 0) return false;
  const bool accepted = host_.CurrentTimingMode() == TimingMode::Time ? FilterTimeKey(typed) : FilterFrameKey(typed);
  return !accepted;
}

bool DiscPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == newStart_ && event->type() == QEvent::FocusIn) {
    // The selection is queued to run after the focus change, so the line edit's own focus handling
    // does not replace it with a caret.
    QTimer::singleShot(0, newStart_, &QLineEdit::selectAll);
  }
  return QGroupBox::eventFilter(watched, event);
}

void DiscPanel::Info(const std::string& line1, const std::string& line2) {
  ctx_.messages->ShowMessage(Message{"Információ", MessageKind::info, line1, line2});
}

// The whole split runs inside the host's WhileSplitting, with the split button disabled first. A
// failing start value is reported, the mismatch message still follows, and no file is written.
void DiscPanel::SplitSubtitle() {
  host_.WhileSplitting([this] {
    splitButton_->setEnabled(false);
    const TimingMode mode = host_.CurrentTimingMode();
    const std::string& filePath = host_.FilePath();
    // A name of the other mode's type is fitted to the mode for the two files only: the editor's
    // own file stays the one it shows, so a later save never writes a file it does not name.
    std::string discBase = filePath;
    const std::string newStart = ToStd(newStart_->text());
    const CheckResult check = CheckDiscStartValue(mode, newStart);
    if (!check) ctx_.messages->ShowMessage(check.message);
    // The mismatch is an info message in Time mode and a question otherwise; the disc files are
    // then named from the fitted path.
    if (const std::optional<std::string> fitted = PathWithModeExtension(filePath, mode)) {
      ctx_.messages->ShowMessage(Message{"Eltérés!", mode == TimingMode::Time ? MessageKind::info : MessageKind::kerdes,
                                         "A file neve nem egyezik meg a típussal!",
                                         "Következmény: javítom az eltérést!"});
      discBase = *fitted;
    }
    if (check) WriteSplitFiles(discBase, newStart);
  });
  splitGauge_->hide();
}

void DiscPanel::WriteSplitFiles(const std::string& discBase, const std::string& newStart) {
  const SubtitleTable& table = host_.Table();
  const TimingMode mode = host_.CurrentTimingMode();
  // A second disc starting at the first row would leave the first disc empty, so index 0 is
  // refused.
  if (table.CurrentIndex() == 0) {
    Info("Az első sort nem jelölheted ki!");
    return;
  }
  if (host_.FilePath().empty()) {
    // A new subtitle that was never saved has no name and no folder to put the discs beside.
    Info("A feliratnak még nincs neve!", "Előbb mentse el, és utána válassza szét!");
    return;
  }
  // The index and the row's start are taken before the pass, because PassOverTable leaves the
  // first row current.
  const std::size_t secondDiscRow = table.CurrentIndex();
  const std::string folder = ExtractDirOnly(discBase);
  const std::string firstName = DiscFileName(ExtractNameOnly(discBase), 1, mode);
  const std::string secondName = DiscFileName(ExtractNameOnly(discBase), 2, mode);
  const std::string firstPath = folder + firstName;
  const std::string secondPath = folder + secondName;
  // The overwrite question comes only when either target file exists, and a No answer stops before
  // anything is written.
  if (const std::optional<Message> question =
          SplitOverwriteQuestion(FileExists(firstPath), FileExists(secondPath), firstName, secondName)) {
    if (!ctx_.messages->AskYesNo(ToQt(question->caption), ToQt(question->line1), ToQt(question->line2))) return;
  }
  const std::optional<std::int64_t> offset = SplitOffset(mode, table.At(secondDiscRow).Kezdes.str(), newStart);
  SplitOutcome outcome;
  host_.PassOverTable([&] {
    splitGauge_->setValue(0);
    splitGauge_->show();
    // An offset that SplitOffset cannot give is written as 0.
    outcome = WriteSplitDiscs(table, secondDiscRow, mode, offset.value_or(0), firstPath, secondPath, host_.Encoding(),
                              [this](int value) {
                                splitGauge_->setValue(value);
                                splitGauge_->repaint();
                              });
    splitGauge_->hide();
  });
  // On failure the chosen row, the start fields and the flag are left as they were.
  if (outcome.status != SplitStatus::Written) {
    if (outcome.message) ctx_.messages->ShowMessage(*outcome.message);
    return;
  }
  // The written values stay visible beside the greyed step until another row is chosen.
  splitRowChosen_ = false;
  for (QWidget* w : std::initializer_list<QWidget*>{newStartLabel_, chosenStart_, newStart_, splitButton_}) {
    w->setEnabled(false);
  }
  ctx_.messages->ShowMessage(
      Message{"Sikeres szétválasztás!", MessageKind::info,
              "Sikeresen megtörtént a szétválasztás! A 2 file neve:", firstName + ", " + secondName});
}

// Focus goes to the merge button so that Enter runs the merge at once.
void DiscPanel::ArmMerge(const DiscMergeRequest& request) {
  pendingMerge_ = request;
  mergeButton_->setEnabled(true);
  host_.ShowAgain();
  mergeButton_->setFocus();
}

}  // namespace lumora
