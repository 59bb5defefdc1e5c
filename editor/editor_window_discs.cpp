// The editor's disc panel: one subtitle split into the files of two discs, two discs' files
// merged into one.
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "discs/disc_merge.h"
#include "discs/disc_split.h"
#include "editor/editor_window.h"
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

void EditorWindow::BuildDiscPanel() {
  RB12cd1 = MakeRadio(GB12, "RB12cd1", "1 CD -> 2 CD");
  RB12cd1->setChecked(true);
  RB12cd2 = MakeRadio(GB12, "RB12cd2", "2 CD -> 1 CD");
  GroupBox1 = MakeGroup(GB12, "GroupBox1", QString());
  Label9 = MakeLabel(GroupBox1, "Label9", "1. Válassza ki azt a sort ahol kezdődjön a 2. cd");
  Label13 = MakeLabel(GroupBox1, "Label13", "2. Adja meg a 2. cd első sorának kezdőértékét:");
  Label13->setEnabled(false);
  E4kezdo = MakeEdit(GroupBox1, "E4kezdo", 12);
  E4kezdo->setEnabled(false);
  Label11 = MakeLabel(GroupBox1, "Label11", "---->");
  E4kezdouj = MakeEdit(GroupBox1, "E4kezdouj", 12);
  E4kezdouj->setEnabled(false);
  Bvegrehajt = MakeButton(GroupBox1, "Bvegrehajt", "Végrehajtás");
  Bvegrehajt->setEnabled(false);
  szazalek12 = Named(new QProgressBar(GroupBox1), "szazalek12");
  szazalek12->setRange(0, 100);
  szazalek12->setTextVisible(false);
  szazalek12->hide();
  GroupBox2 = MakeGroup(GB12, "GroupBox2", QString());
  Bfileki = MakeButton(GroupBox2, "Bfileki", "File-ok kiválasztása");
  Bvegre21 = MakeButton(GroupBox2, "Bvegre21", "Végrehajtás");
  Bvegre21->setEnabled(false);
}

void EditorWindow::PlaceDiscPanel(int width) {
  // The same rows in both arrangements; only the two groups follow the panel's width.
  const int groupWidth = width - 150;
  RB12cd1->setGeometry(10, 24, 130, 20);
  RB12cd2->setGeometry(10, 106, 130, 20);
  GroupBox1->setGeometry(140, 6, groupWidth, 86);
  Label9->move(8, 10);
  Label13->move(8, 32);
  E4kezdo->setGeometry(8, 54, 100, 24);
  Label11->move(114, 59);
  E4kezdouj->setGeometry(150, 54, 100, 24);
  Bvegrehajt->setGeometry(258, 53, 110, 26);
  szazalek12->setGeometry(376, 58, groupWidth - 386, 16);
  GroupBox2->setGeometry(140, 96, groupWidth, 44);
  Bfileki->setGeometry(8, 10, 180, 26);
  Bvegre21->setGeometry(196, 10, 110, 26);
}

void EditorWindow::ConnectDiscTools() {
  connect(RB12, &QRadioButton::clicked, this, &EditorWindow::RB12Click);
  connect(RB12cd1, &QRadioButton::clicked, this, &EditorWindow::RB12cd1Click);
  connect(RB12cd2, &QRadioButton::clicked, this, &EditorWindow::RB12cd2Click);
  connect(Bvegrehajt, &QPushButton::clicked, this, &EditorWindow::SplitSubtitle);
  connect(Bfileki, &QPushButton::clicked, this, &EditorWindow::BfilekiClick);
  connect(Bvegre21, &QPushButton::clicked, this, &EditorWindow::MergeDiscsIntoEditor);
}

void EditorWindow::RB12Click() {
  GB12->show();
  GB12->setEnabled(true);
  GB1->hide();
  ShowSplitRowChosen(false);
  szazalek12->hide();
  const bool hasRows = cds.IsOpen() && !cds.IsEmpty();
  RB12cd1->setEnabled(hasRows);
  Label9->setEnabled(hasRows);
  (hasRows ? RB12cd1 : RB12cd2)->setChecked(true);
}

void EditorWindow::RB12cd1Click() { Bvegre21->setEnabled(false); }

void EditorWindow::RB12cd2Click() {
  if (IsBusy()) return;
  Bvegre21->setEnabled(false);
  ShowSplitRowChosen(false);
}

void EditorWindow::ShowSplitRowChosen(bool chosen) {
  splitRowChosen_ = chosen;
  for (QWidget* step : std::initializer_list<QWidget*>{Label13, E4kezdouj, Bvegrehajt}) step->setEnabled(chosen);
  if (!chosen) {
    E4kezdo->clear();
    E4kezdouj->clear();
  }
}

void EditorWindow::ChooseSplitRow() {
  if (cds.IsEmpty()) return;
  const TableRow& row = cds.Current();
  if (row.Kezdes.empty() || row.Befejezes.empty()) {
    ShowMessage("Információ", MessageKind::info, "Ezt a sort nem választhatja ki, mert nincs a sorban adat!");
    return;
  }
  ShowSplitRowChosen(true);
  E4kezdo->setText(ToQt(row.Kezdes.str()));
  E4kezdouj->setText(ToQt(ZeroValue(CurrentTimingMode())));
}

void EditorWindow::DBEdit1Change() {
  if (IsBusy() || !splitRowChosen_ || cds.IsEmpty()) return;
  E4kezdo->setText(ToQt(cds.Current().Kezdes.str()));
}

bool EditorWindow::E4kezdoujKeyPress(QKeyEvent* event) {
  if (IsEnterKey(event->key())) {
    if (splitRowChosen_) Bvegrehajt->setFocus();
    return true;
  }
  const char32_t typed = TypedCharacter(event);
  if (typed == 0) return false;
  const bool accepted = CurrentTimingMode() == TimingMode::Time ? FilterTimeKey(typed) : FilterFrameKey(typed);
  return !accepted;
}

void EditorWindow::SplitSubtitle() {
  const BusyScope busy(*this);
  Bvegrehajt->setEnabled(false);
  Efilenev->hide();
  const TimingMode mode = CurrentTimingMode();
  const std::string newStart = ToStd(E4kezdouj->text());
  const CheckResult check = CheckDiscStartValue(mode, newStart);
  if (!check) ctx_.messages->ShowMessage(check.message);

  // A name of the other mode's type is fitted to the mode for the two files only: the editor's
  // own file stays the one it shows, so a later save never writes a file it does not name.
  std::string discBase = filePath_;
  if (const std::optional<std::string> fitted = PathWithModeExtension(filePath_, mode)) {
    ShowMessage("Eltérés!", mode == TimingMode::Time ? MessageKind::info : MessageKind::kerdes,
                "A file neve nem egyezik meg a típussal!", "Következmény: javítom az eltérést!");
    discBase = *fitted;
  }

  const auto writeFiles = [&] {
    if (!check) return;
    if (cds.CurrentIndex() == 0) {
      ShowMessage("Információ", MessageKind::info, "Az első sort nem jelölheted ki!");
      return;
    }
    if (filePath_.empty()) {
      // A new subtitle that was never saved has no name and no folder to put the discs beside.
      ShowMessage("Információ", MessageKind::info, "A feliratnak még nincs neve!",
                  "Előbb mentse el, és utána válassza szét!");
      return;
    }
    const std::size_t secondDiscRow = cds.CurrentIndex();
    const std::string folder = ExtractDirOnly(discBase);
    const std::string firstName = DiscFileName(ExtractNameOnly(discBase), 1, mode);
    const std::string secondName = DiscFileName(ExtractNameOnly(discBase), 2, mode);
    const std::string firstPath = folder + firstName;
    const std::string secondPath = folder + secondName;
    if (const std::optional<Message> question =
            SplitOverwriteQuestion(FileExists(firstPath), FileExists(secondPath), firstName, secondName)) {
      if (!ctx_.messages->AskYesNo(ToQt(question->caption), ToQt(question->line1), ToQt(question->line2))) return;
    }
    const std::optional<std::int64_t> offset = SplitOffset(mode, ToStd(E4kezdo->text()), newStart);
    SplitOutcome outcome;
    {
      const BulkPass pass(*this, BulkPass::Gauge::Hidden);
      szazalek12->setValue(0);
      szazalek12->show();
      outcome = WriteSplitDiscs(cds, secondDiscRow, mode, offset.value_or(0), firstPath, secondPath, encoding,
                                [this](int value) {
                                  szazalek12->setValue(value);
                                  szazalek12->repaint();
                                });
      szazalek12->hide();
      cds.First();
    }
    if (outcome.status != SplitStatus::Written) {
      if (outcome.message) ctx_.messages->ShowMessage(*outcome.message);
      return;
    }
    // The written values stay visible beside the greyed step until another row is chosen.
    splitRowChosen_ = false;
    for (QWidget* w : std::initializer_list<QWidget*>{Label13, E4kezdo, E4kezdouj, Bvegrehajt}) w->setEnabled(false);
    ShowMessage("Sikeres szétválasztás!", MessageKind::info,
                "Sikeresen megtörtént a szétválasztás! A 2 file neve:", ToQt(firstName + ", " + secondName));
  };
  writeFiles();
  Efilenev->show();
  szazalek12->hide();
}

void EditorWindow::BfilekiClick() {
  Bvegre21->setEnabled(false);
  backFromDiscs_ = true;
  hide();
  links_.showDiscFiles(ToQt(ctx_.state.LastDirectory));
}

void EditorWindow::ArmDiscMerge(const DiscMergeRequest& request) {
  pendingMerge_ = request;
  Bvegre21->setEnabled(true);
  Show();
  Bvegre21->setFocus();
}

void EditorWindow::MergeDiscsIntoEditor() {
  AppState& state = ctx_.state;
  Bvegre21->setEnabled(false);
  MergeOutcome outcome;
  {
    const BulkPass pass(*this, BulkPass::Gauge::Shown);
    if (!cds.IsOpen()) cds.Create();
    outcome = MergeDiscs(pendingMerge_.firstPath, pendingMerge_.secondPath, pendingMerge_.target, cds, pass.Progress());
    if (outcome.status == MergeStatus::Merged) cds.First();
  }
  if (outcome.status != MergeStatus::Merged) {
    // The table and the panel stay as they were; the message says which file and why.
    if (!outcome.messages.empty()) ctx_.messages->ShowMessage(outcome.messages.front());
    return;
  }
  const BusyScope busy(*this);
  beosztas->setCurrentText(ToQt(TimingModeText(outcome.mode)));
  ApplyTimingModeToEditor(outcome.mode);
  loadedMode_ = outcome.mode;
  encoding = outcome.encoding;
  state.RowClipboard.clear();
  for (const Message& message : outcome.messages) ctx_.messages->ShowMessage(message);

  SetFilePath(pendingMerge_.resultPath);
  const bool saved = SaveSubtitle(false, SaveNotice::All);
  PrepareEditorForLoad(filePath_);
  GB12->hide();
  GB1->show();
  EnterLoadedState();
  MentM1->setEnabled(true);
  // A result that could not be saved is unsaved work: the closing question must still ask.
  if (!saved) history_.ForgetSavedState();
  UpdateHistoryCommands();
  UpdateEditorScrollBar();
}

}  // namespace lumora
