// The editor's encodings: the one the file was read in beside its name, a reopen or a save in a
// chosen one, the question before a save that would lose characters, and the repair of texts
// damaged by a wrong code page.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "editor/editor_window.h"
#include "subtitle/text_encoding.h"
#include "subtitle/text_repair.h"
#include "ui/app_context.h"
#include "ui/encoding_choice.h"
#include "ui/message_window.h"
#include "ui/qt_text.h"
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
  ShowEncoding();
}

void EditorWindow::ShowEncoding() {
  const bool open = cds.IsOpen() && !filePath_.empty();
  encodingLabel_->setText(open ? ToQt(EncodingName(encoding)) : QString());
  reopenMenu_->setEnabled(open);
  saveInMenu_->setEnabled(cds.IsOpen() && LoadedFlag);
  const bool damaged = cds.IsOpen() && (CountDamagedHungarianLetters(cds).rows > 0 || CountDoubleEncodedRows(cds).rows > 0);
  repairItem_->setEnabled(damaged);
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

bool EditorWindow::ConfirmWritableEncoding() {
  const std::optional<TextEncoding> chosen = AskWritableEncoding(*ctx_.messages, cds, encoding);
  if (!chosen) return false;
  if (*chosen != encoding) {
    encoding = *chosen;
    ShowEncoding();
  }
  return true;
}

void EditorWindow::RepairTexts() {
  const RowTally doubled = CountDoubleEncodedRows(cds);
  const RowTally damaged = CountDamagedHungarianLetters(cds);
  if (doubled.rows == 0 && damaged.rows == 0) return;
  const std::string line1 =
      doubled.rows > 0 ? std::to_string(doubled.rows) + " sor szövege kétszer kódolt UTF-8 (például „Ã¡” az „á” helyén)."
                       : std::to_string(damaged.rows) + " sorban sérült ékezet: õ, û az ő, ű helyén.";
  if (!ctx_.messages->AskYesNo("Ékezetek javítása", ToQt(line1), "Kijavítja?")) return;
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
