// Loading the translation window's sides: a project (both files, or the subtitle to translate
// with an empty translation), one side alone, and the open dialog's choices for them.
#include <array>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

#include "subtitle/read_messages.h"
#include "translation/translation_project_window.h"
#include "translation/translation_window.h"
#include "translation/translation_window_side.h"
#include "ui/app_context.h"
#include "ui/busy_scope.h"
#include "ui/message_window.h"
#include "ui/qt_text.h"
#include "ui/subtitle_table_model.h"

namespace lumora {

namespace {

void ShowDuplicate(AppContext& ctx, const char* line) {
  // An information box with only an OK button; the caller returns false, so the open dialog stays
  // open for another choice.
  ctx.messages->ShowMessageBox("Duplikáció", MessageKind::info, QString::fromUtf8(line), MessageButton::Ok, QString());
}

}  // namespace

// Project targets compare the path with the project window's other path and store it there.
// Reloaded targets compare it with the other side's loaded file and keep it in takenPath_ for
// OpenOneSide. Any other target is refused.
bool TranslationWindow::TakeChosenFile(OpenTarget target, const std::string& path) {
  const QString chosen = ToQt(path);
  TranslationProjectWindow& project = *links_.projectWindow;
  switch (target) {
    case OpenTarget::ProjectOriginal:
      if (chosen == project.TranslatedPath()) {
        ShowDuplicate(ctx_, "Ezt a feliratot már betöltötte a \"Fordított felirat\"-hoz!");
        return false;
      }
      project.SetOriginalPath(chosen);
      return true;
    case OpenTarget::ProjectTranslation:
      if (chosen == project.OriginalPath()) {
        ShowDuplicate(ctx_, "Ezt a feliratot már betöltötte az \"Eredeti felirat\"-hoz!");
        return false;
      }
      project.SetTranslatedPath(chosen);
      return true;
    case OpenTarget::ReloadedOriginal:
      if (path == sideF_->path) {
        ShowDuplicate(ctx_, "Ezt a feliratot már betöltötte a \"Fordított felirat\"-hoz!");
        return false;
      }
      takenPath_ = path;
      return true;
    case OpenTarget::ReloadedTranslation:
      if (path == sideE_->path) {
        ShowDuplicate(ctx_, "Ezt a feliratot már betöltötte a \"Eredeti felirat\"-hoz!");
        return false;
      }
      takenPath_ = path;
      return true;
    default: return false;
  }
}

void TranslationWindow::OpenOneSide(OpenTarget target) {
  // A changed side is not replaced without the question.
  if (!SaveChangedSide(target == OpenTarget::ReloadedOriginal ? Side::E : Side::F)) return;
  // Clearing first means a cancelled dialog leaves no path from an earlier one.
  takenPath_.reset();
  // The dialog is modal: TakeChosenFile has stored any accepted path by the time this returns.
  links_.showOpenDialog(target);
  // The chosen file is read once the dialog is out of the way.
  const std::optional<std::string> path = std::exchange(takenPath_, std::nullopt);
  if (!path) return;
  LoadOneSide(target == OpenTarget::ReloadedOriginal ? Side::E : Side::F, *path);
}

void TranslationWindow::LoadProject(const QString& original, const QString& translated) {
  // Either side refusing its save question stops the whole load; E is asked first.
  if (!SaveChangedSide(Side::E) || !SaveChangedSide(Side::F)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  sideE_->grid->Detach();
  sideF_->grid->Detach();
  // With a translation file, E is read alone and F then reads its own file. Without one, E's read
  // also fills F as an empty translation.
  if (!translated.isEmpty()) {
    LoadOriginal(ToStd(original), false);
    LoadOneSide(Side::F, ToStd(translated));
  } else {
    LoadOriginal(ToStd(original), true);
  }
  for (SideView* s : {sideE_.get(), sideF_.get()}) {
    s->grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Both tables start at their first row after the load.
    s->table.First();
  }
  // This pairs with the wait cursor set above, which covers both reads.
  QApplication::restoreOverrideCursor();
  sideE_->grid->setFocus();
}

TranslationReadOutcome TranslationWindow::ReadSide(Side side, const std::string& path, bool withEmptyTranslation,
                                                   std::optional<TextEncoding> encoding) {
  SideView& s = View(side);
  escapeBeforeArrow_ = false;
  s.ShowEditRow(false);
  s.gauge->setValue(0);
  s.gauge->show();
  s.grid->Detach();
  if (withEmptyTranslation) {
    sideF_->ShowEditRow(false);
    sideF_->grid->Detach();
  }
  // A read starts a new history: the table it replaces is not kept for undo.
  s.table.SetJournal(nullptr);
  if (withEmptyTranslation) sideF_->table.SetJournal(nullptr);
  const TranslationReadOutcome outcome = ReadTranslationFile(
      path, s.table, withEmptyTranslation ? &sideF_->table : nullptr,
      [&s](int value) {
        s.gauge->setValue(value);
        // repaint draws the bar at once rather than waiting for the event loop.
        s.gauge->repaint();
      },
      encoding);
  StartHistory(side);
  if (withEmptyTranslation) StartHistory(Side::F);
  // The path, timing and encoding are taken from the outcome whatever its status; failed reads are
  // handled by the callers.
  s.SetPath(path);
  s.SetTiming(outcome.mode);
  s.encoding = outcome.encoding;
  s.encodingBasis = EncodingBasisText(outcome.encodingOrigin, outcome.brokenMark);
  s.readReplaced = outcome.replacedBytes;
  if (withEmptyTranslation) {
    sideF_->SetTiming(outcome.mode);
    // An empty translation is saved in the encoding of what it translates.
    sideF_->encoding = outcome.encoding;
  }
  const bool stopped = outcome.status == ReadStatus::StoppedAtBadLine;
  // A read stopped at a bad line records how many rows it kept; for example 120 rows read gives
  // partialRows 120.
  s.partialRows = stopped ? std::optional(s.table.RecordCount()) : std::nullopt;
  // F's rows come from the empty translation, not a read of its own, so it keeps no row count.
  if (withEmptyTranslation) sideF_->partialRows.reset();
  // Only the stopped read's message shows here. An unrecognised file's message is shown by the
  // caller after its busy scope ends.
  if (stopped && outcome.message) {
    s.gauge->hide();
    ctx_.messages->ShowMessage(*outcome.message);
  }
  return outcome;
}

void TranslationWindow::LoadOriginal(const std::string& path, bool originalOnly) {
  const TranslationReadOutcome outcome = [&] {
    const BusyScope busy(*this);
    const TranslationReadOutcome read = ReadSide(Side::E, path, originalOnly);
    // An unrecognised original disables the load-dependent items of both sides, and hides F's
    // first and last buttons too when F was meant to be filled.
    if (read.kind == FormatKind::NoneRecognised) {
      sideE_->first->hide();
      sideE_->last->hide();
      for (SideView* s : {sideE_.get(), sideF_.get()}) {
        for (QAction* item : s->LoadItems()) item->setEnabled(false);
      }
      if (originalOnly) {
        sideF_->first->hide();
        sideF_->last->hide();
      }
      SideLoadFailed(Side::E);
      if (originalOnly) sideF_->grid->Attach();
    } else {
      SideLoaded(Side::E);
      if (originalOnly) {
        SideView& f = *sideF_;
        SideLoaded(Side::F);
        f.ShowEditRow(true);
        UpdateGridScrollBar(Side::F);
        // The name stays empty: the translation has no file until it is saved.
        f.SetPath({});
      }
      sideE_->grid->setFocus();
    }
    return read;
  }();
  // The gauges of both sides are hidden, whichever of them the read showed.
  for (SideView* s : {sideE_.get(), sideF_.get()}) s->gauge->hide();
  sideE_->ShowEditRow(true);
  RefreshEditRow(Side::E);
  UpdateGridScrollBar(Side::E);
  if (originalOnly) RefreshEditRow(Side::F);
  ShowEncodings();
  // The failure message comes last, after the busy scope has closed and the widgets are updated.
  if (outcome.kind == FormatKind::NoneRecognised && outcome.message) ctx_.messages->ShowMessage(*outcome.message);
}

void TranslationWindow::LoadOneSide(Side side, const std::string& path, std::optional<TextEncoding> encoding) {
  SideView& s = View(side);
  TranslationReadOutcome outcome;
  {
    const BusyScope busy(*this);
    outcome = ReadSide(side, path, false, encoding);
    if (outcome.kind == FormatKind::NoneRecognised) {
      // Only side E hides its first and last buttons on failure.
      if (side == Side::E) {
        s.first->hide();
        s.last->hide();
      }
      for (QAction* item : s.LoadItems()) item->setEnabled(false);
      SideLoadFailed(side);
    } else {
      SideLoaded(side);
      // A newly loaded side with rows can paste a row text cut or copied before it was loaded.
      if (!s.table.IsEmpty() && clipboardUsed_) s.paste->setEnabled(true);
      UpdateGridScrollBar(side);
      s.grid->setFocus();
    }
    s.gauge->hide();
  }
  s.ShowEditRow(true);
  RefreshEditRow(side);
  ShowEncodings();
  if (outcome.kind == FormatKind::NoneRecognised && outcome.message) ctx_.messages->ShowMessage(*outcome.message);
}

void TranslationWindow::SideLoaded(Side side) {
  SideView& s = View(side);
  s.EnableLoaded();
  s.grid->Attach();
  // Side E enables Pem and Kef, side F Pfm and kff.
  const std::array<QAction*, 2> commands = side == Side::E ? std::array{Pem, Kef} : std::array{Pfm, kff};
  for (QAction* item : commands) item->setEnabled(true);
  // The two sides' joint save needs both.
  if (View(Other(side)).loaded) Pmm->setEnabled(true);
}

void TranslationWindow::SideLoadFailed(Side side) {
  // The side stays empty and its grid shows no rows; an unreadable file says so in its message.
  View(side).grid->Attach();
}

}  // namespace lumora
