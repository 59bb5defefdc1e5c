// The editor's encodings: the one the file was read in beside its name, a reopen or a save in a
// chosen one, the question before a save that would lose characters, and the repair of texts
// damaged by a wrong code page.
#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "editor/editor_window.h"
#include "subtitle/text_encoding.h"
#include "subtitle/text_repair.h"
#include "ui/app_context.h"
#include "ui/encoding_choice.h"
#include "ui/message_window.h"
#include "ui/qt_text.h"
#include "ui/table_grid.h"
#include "ui/widget_factory.h"

namespace lumora {

void EditorWindow::BuildEncodingMenu() {
  encodingMenu_ = Named(menu->addMenu("Kódolás"), "KodolasMenu");
  reopenMenu_ = AddEncodingMenu(encodingMenu_, "UjranyitasKodolassal", "Újranyitás kódolással…", kAllEncodings,
                                [this](TextEncoding choice) { ReopenInEncoding(choice); });
  saveInMenu_ = AddEncodingMenu(encodingMenu_, "MentesKodolassal", "Mentés kódolással…", kSaveEncodings,
                                [this](TextEncoding choice) { SaveInEncoding(choice); });
  repairItem_ = MakeAction(encodingMenu_, "EkezetekJavitasa", "Ékezetek javítása");
  connect(repairItem_, &QAction::triggered, this, &EditorWindow::RepairTexts);
  encodingLabel_ = MakeLabel(this, "Lkodolas", "");
  BuildRepairBar();
  ShowEncoding();
}

void EditorWindow::BuildRepairBar() {
  repairBar_ = Named(new QFrame(this), "JavitasSav");
  repairBar_->setFrameShape(QFrame::StyledPanel);
  repairBar_->setAutoFillBackground(true);
  QPalette colours = repairBar_->palette();
  colours.setColor(QPalette::Window, QColor(255, 244, 200));
  repairBar_->setPalette(colours);
  repairText_ = MakeLabel(repairBar_, "JavitasSzoveg", QString());
  auto* repairButton = MakeButton(repairBar_, "BJavitas", "Ékezetek javítása");
  auto* closeButton = MakeButton(repairBar_, "BJavitasBezar", "Bezárás");
  auto* line = new QHBoxLayout(repairBar_);
  line->setContentsMargins(6, 1, 4, 1);
  line->addWidget(repairText_, 1);
  line->addWidget(repairButton);
  line->addWidget(closeButton);
  repairBar_->hide();
  connect(repairButton, &QPushButton::clicked, this, [this] {
    RepairDamagedTexts();
    racs->setFocus();
  });
  connect(closeButton, &QPushButton::clicked, this, [this] {
    ShowRepairBar(false);
    racs->setFocus();
  });
}

void EditorWindow::OfferRepair() {
  const std::optional<std::string> offer = RepairOffer();
  if (offer) repairText_->setText(ToQt(*offer));
  ShowRepairBar(offer.has_value());
}

void EditorWindow::ShowRepairBar(bool shown) {
  repairBar_->setVisible(shown);
  FitRepairBar();
}

void EditorWindow::FitRepairBar() {
  // The bar takes the top of the grid's place; the grid keeps the rest.
  constexpr int kBarHeight = 30;
  if (!repairBar_->isVisible()) {
    racs->setGeometry(gridPlace_);
    return;
  }
  repairBar_->setGeometry(gridPlace_.x(), gridPlace_.y(), gridPlace_.width(), kBarHeight);
  racs->setGeometry(gridPlace_.adjusted(0, kBarHeight, 0, 0));
}

namespace {

// What the repairs would mend in the table, in the user's words.
std::optional<std::string> CountRepairs(const SubtitleTable& table) {
  const RowTally doubled = CountDoubleEncodedRows(table);
  if (doubled.rows > 0) {
    return std::to_string(doubled.rows) + " sor szövege kétszer kódolt UTF-8 (például „Ã¡” az „á” helyén).";
  }
  const RowTally damaged = CountDamagedHungarianLetters(table);
  if (damaged.rows > 0) return std::to_string(damaged.rows) + " sorban sérült ékezet: õ, û az ő, ű helyén.";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> EditorWindow::RepairOffer() const {
  if (!cds.IsOpen()) return std::nullopt;
  if (!repairOffer_ || repairOffer_->first != cds.Revision()) repairOffer_.emplace(cds.Revision(), CountRepairs(cds));
  return repairOffer_->second;
}

void EditorWindow::ShowEncoding() {
  const bool open = cds.IsOpen() && !filePath_.empty();
  encodingLabel_->setText(open ? ToQt(EncodingName(encoding)) : QString());
  encodingLabel_->setToolTip(open ? "Kódolás alapja: " + ToQt(encodingBasis_) : QString());
  reopenMenu_->setEnabled(open);
  saveInMenu_->setEnabled(cds.IsOpen() && LoadedFlag);
  const bool damaged = RepairOffer().has_value();
  repairItem_->setEnabled(damaged);
  // The bar offers the repair once after a read; it goes when nothing is left to repair.
  if (!damaged && repairBar_->isVisible()) ShowRepairBar(false);
}

void EditorWindow::ReopenInEncoding(TextEncoding chosen) {
  if (filePath_.empty()) return;
  if (HasUnsavedChanges()) {
    switch (ctx_.messages->AskSaveFirst("Újranyitás", "A felirat módosítva lett!", "Elmenti?")) {
      case MessageAnswer::Yes:
        if (!SaveSubtitle(false, SaveNotice::ErrorsOnly)) return;
        break;
      case MessageAnswer::No: break;
      default: return;  // "Mégse", Escape or the close box: the work stays as it is
    }
  }
  LoadIntoEditor(chosen);
}

void EditorWindow::SaveInEncoding(TextEncoding chosen) {
  const TextEncoding before = encoding;
  encoding = chosen;
  // Saved or not, the rows changed nothing; only the file's encoding is the user's new choice.
  if (!SaveSubtitle(filePath_.empty(), SaveNotice::All)) encoding = before;
  ShowEncoding();
}

void EditorWindow::RepairTexts() {
  const std::optional<std::string> offer = RepairOffer();
  if (!offer) return;
  if (!ctx_.messages->AskYesNo("Ékezetek javítása", ToQt(*offer), "Kijavítja?")) return;
  RepairDamagedTexts();
}

void EditorWindow::RepairDamagedTexts() {
  {
    const BulkPass pass(*this, BulkPass::Gauge::Hidden);
    // Undoing the double encoding first: it may leave õ/û that the second repair mends.
    RepairDoubleEncodedRows(cds);
    RepairDamagedHungarianLetters(cds);
  }
  history_.EndStep();
  RefreshRowFields();
  UpdateHistoryCommands();
  ShowEncoding();
}

}  // namespace lumora
