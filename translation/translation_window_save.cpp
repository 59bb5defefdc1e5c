// Checking and saving the translation window's sides, and the question that keeps a changed
// side from being lost on leaving or on loading over it.
#include <QAction>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include "subtitle/read_messages.h"
#include "subtitle/row_text.h"
#include "subtitle/unwritable_text.h"
#include "translation/translation_check.h"
#include "translation/translation_window.h"
#include "translation/translation_window_side.h"
#include "translation/translation_writer.h"
#include "ui/app_context.h"
#include "ui/busy_scope.h"
#include "ui/encoding_choice.h"
#include "ui/file_name_window.h"
#include "ui/message_window.h"
#include "ui/qt_text.h"

namespace lumora {

void TranslationWindow::RestoreSavedRow(SideView& s) {
  // A check or a save leaves the cursor where it stood before it.
  if (SavedRecNo >= 1 && SavedRecNo <= s.table.RecordCount()) s.table.SetRecNo(SavedRecNo);
}

bool TranslationWindow::CheckSide(Side side, bool showResult) {
  SideView& s = View(side);
  SideCheck check;
  {
    const BusyScope busy(*this);
    s.grid->Detach();
    s.ShowEditRow(false);
    s.gauge->setValue(0);
    s.gauge->show();
    check = CheckTranslationSide(s.table, SideMode(side), [&s](int value) { s.gauge->setValue(value); });
    s.gauge->hide();
    s.grid->Attach();
    RestoreSavedRow(s);
    s.ShowEditRow(true);
  }
  if (!check.ok || showResult) ctx_.messages->ShowMessage(check.message);
  return check.ok;
}

bool TranslationWindow::SaveSide(Side side, std::optional<TextEncoding> encoding) {
  SideView& s = View(side);
  SavedRecNo = s.table.RecNo();
  if (!CheckSide(side, false)) return false;
  const std::optional<TimingMode> mode = SideMode(side);
  if (!mode) {
    ctx_.modal.PlainMessage(ctx_.caption, ToQt(std::string(kUnknownTypeText)));
    return false;
  }
  std::string path = s.path;
  // Over a file read only in part, the rows not read would be lost: the user decides.
  if (!path.empty() && s.partialRows && !ctx_.messages->Confirm(PartialFileSaveQuestion(*s.partialRows))) {
    return false;
  }
  if (*mode == TimingMode::Time) {
    if (const std::optional<std::size_t> row = FirstMisplacedSrtRow(s.table)) {
      s.table.SetRecNo(*row + 1);
      if (!ctx_.messages->Confirm(MisplacedRowQuestion(*row))) return false;
    }
  }
  if (path.empty()) {
    // An empty translation has no file yet: its first save asks for a name, which it then keeps.
    const std::optional<std::string> named =
        links_.nameWindow->AskFileName(NameWindowMode(mode), ctx_.state.LastDirectory);
    if (!named) return false;
    path = *named;
  }
  const auto write = [&](TextEncoding written, LossGuard guard) {
    const BusyScope busy(*this);
    s.grid->Detach();
    s.gauge->setValue(0);
    s.gauge->show();
    WriteOutcome outcome = WriteTranslationFile(
        path, s.table, *mode, written, [&s](int value) { s.gauge->setValue(value); }, guard);
    s.gauge->hide();
    s.grid->Attach();
    RestoreSavedRow(s);
    s.ShowEditRow(true);
    return outcome;
  };
  const std::optional<GuardedSave> save =
      SaveWithoutSilentLoss(*ctx_.messages, s.table, encoding.value_or(s.encoding), s.readReplaced, write);
  if (!save) return false;
  if (!save->outcome.ok) {
    if (save->outcome.message) ctx_.messages->ShowMessage(*save->outcome.message);
    return false;
  }
  if (save->encoding != s.encoding) {
    s.encoding = save->encoding;
    s.encodingBasis = EncodingOriginText({EncodingSource::Chosen, std::nullopt});
  }
  s.readReplaced = false;  // what the file now holds, the user agreed to
  if (s.path != path) s.SetPath(path);
  if (save->lossy) {
    // The side shows what the file holds: "?" in place of what the encoding has no byte for, as
    // a step of its own.
    s.history.EndStep();
    ReplaceUnwritableText(s.table, s.encoding);
    RestoreSavedRow(s);
    s.ShowEditRow(true);
  }
  ShowEncodings();
  s.partialRows.reset();
  s.history.EndStep();
  s.history.MarkSaved();
  if (ctx_.recovery && !sideE_->Unsaved() && !sideF_->Unsaved()) ctx_.recovery->Forget(RecoveryWindow::Translation);
  ctx_.messages->ShowMessage(TranslationSavedMessage());
  return true;
}

bool TranslationWindow::SaveChangedSide(Side side) {
  if (!View(side).Unsaved()) return true;
  const QString line = side == Side::E ? "Az eredeti felirat módosítva lett!" : "A fordított felirat módosítva lett!";
  switch (ctx_.messages->AskSaveFirst("A felirat mentése!", line, "Elmenti?")) {
    case MessageAnswer::Yes: return SaveSide(side);
    case MessageAnswer::No: return true;
    default: return false;  // "Mégse", Escape or the close box: nothing is left or replaced
  }
}

bool TranslationWindow::FormCloseQuery() {
  // A side whose save the user wanted but that was not written keeps the window open.
  return SaveChangedSide(Side::E) && SaveChangedSide(Side::F);
}

}  // namespace lumora
