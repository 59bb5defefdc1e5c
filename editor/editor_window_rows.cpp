// The current row: its fields, the keys of the value and text fields, and row navigation.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "editor/editor_window.h"
#include "editor/row_operations.h"
#include "subtitle/key_filters.h"
#include "subtitle/row_display.h"
#include "subtitle/row_text.h"
#include "subtitle/row_values.h"
#include "subtitle/timing_mode.h"
#include "ui/app_context.h"
#include "ui/key_events.h"
#include "ui/message_window.h"
#include "ui/qt_text.h"
#include "ui/table_grid.h"

namespace lumora {

namespace {

// The key filters take the caret as an unsigned index.
std::size_t Caret(const QLineEdit* field) { return static_cast<std::size_t>(field->cursorPosition()); }

}  // namespace

// Every field is reloaded from the current row under BusyScope, so their change handlers (such as
// DBkezdesChange) return at once; an empty table shows an empty row.
void EditorWindow::RefreshRowFields() {
  const BusyScope busy(*this);
  const SubtitleRow row = cds.IsEmpty() ? SubtitleRow{} : cds.Current().ToRow();
  kezdes->setText(ToQt(row.Kezdes));
  befejezes->setText(ToQt(row.Befejezes));
  // The difference is computed only when both values are present; otherwise it is cleared.
  if (!kezdes->text().isEmpty() && !befejezes->text().isEmpty()) {
    UpdateDifference();
  } else {
    kulonbseg->clear();
  }
  szoveg->clear();
  for (QWidget* w : std::initializer_list<QWidget*>{kezdes, befejezes, kulonbseg}) w->setEnabled(true);
  // Empty text leaves the memo cleared and sets only the counter.
  if (row.Szoveg.empty()) {
    SetCounter(RefreshedCounterLabel(row.Szoveg));
  } else {
    ShowRowText(row.Szoveg);
  }
  ShowRowMeasures();
}

void EditorWindow::ShowRowText(const std::string& text) {
  // The namespace qualifier calls the free function, not this member of the same name.
  const RowTextView view = lumora::ShowRowText(text);
  szoveg->setPlainText(ToQt(view.memo));
  szoveg->moveCursor(QTextCursor::Start);
  szoveg->ensureCursorVisible();
  SetCounter(view.counter);
}

void EditorWindow::SetCounter(const std::string& label) { sordarab->setText(ToQt(label)); }

void EditorWindow::UpdateDifference() {
  // RowDifference gets both the stored values and the typed ones; a negative result turns the
  // field's background red.
  const SubtitleRow row = cds.IsEmpty() ? SubtitleRow{} : cds.Current().ToRow();
  const DifferenceField difference = RowDifference(CurrentTimingMode(), {row.Kezdes, row.Befejezes},
                                                   {ToStd(kezdes->text()), ToStd(befejezes->text())});
  kulonbseg->setText(ToQt(difference.text));
  QPalette colours = kulonbseg->palette();
  colours.setColor(QPalette::Base, difference.negative ? Qt::red : Qt::white);
  kulonbseg->setPalette(colours);
}

void EditorWindow::ShowRowValuesEdited(bool edited) {
  rowValuesEdited_ = edited;
  Bertek->setEnabled(edited);
}

// The typed values are checked first. If the check fails, a message is shown and nothing is
// written. If it passes, start, end and the memo's text are posted together. The difference is
// redrawn in both cases.
void EditorWindow::BertekClick() {
  const RowValues fields{ToStd(kezdes->text()), ToStd(befejezes->text())};
  const CheckResult check = CheckRowValues(CurrentTimingMode(), fields);
  if (!check) {
    ctx_.messages->ShowMessage(check.message);
  } else if (!cds.IsEmpty()) {
    const BusyScope busy(*this);
    cds.SetKezdes(fields.Kezdes);
    cds.SetBefejezes(fields.Befejezes);
    cds.SetSzoveg(MemoToRowText(ToStd(szoveg->toPlainText())));
    cds.Post();
    ShowRowValuesEdited(false);
    ShowRowMeasures();
  }
  UpdateDifference();
}

void EditorWindow::UpdateFormatMarks() {
  const FormatMarks marks = FormatMarksOf(cds.IsEmpty() ? std::string_view() : cds.Current().Szoveg);
  dolt->setChecked(marks.italic);
  Vastagitott->setChecked(marks.bold);
  Alahuzott->setChecked(marks.underline);
}

void EditorWindow::EnableRowEditing() {
  for (QWidget* w : std::initializer_list<QWidget*>{kezdes, befejezes, szoveg, kulonbseg, Emodositas, Bmodok, Bujra,
                                                    Breszletes, Bszinkron, BKreszletes, Batvaltas, BFPS, beosztas}) {
    w->setEnabled(true);
  }
  RB1->setChecked(true);
  Belso->show();
  Butolso->show();
}

// Changes made during a refresh are ignored here, so a refresh does not start another one.
void EditorWindow::DBkezdesChange() {
  if (IsBusy()) return;
  if (LoadedFlag) RefreshRowFields();
  UpdateFormatMarks();
}

void EditorWindow::RacsCellClick() {
  UpdateFormatMarks();
  if (RB1->isChecked()) {
    RefreshRowFields();
  } else if (RB12->isChecked()) {
    discPanel_->RowClicked();
  }
}

void EditorWindow::RB1Click() {
  GB1->show();
  discPanel_->hide();
  RefreshRowFields();
}

// Returns true to swallow the key and false to let the field take it.
bool EditorWindow::ValueFieldKeyPress(QLineEdit* field, QKeyEvent* event) {
  const bool timeMode = CurrentTimingMode() == TimingMode::Time;
  const int key = event->key();
  if (IsShiftArrow(event)) return true;  // no keyboard selection
  if (key == Qt::Key_Delete) {
    // In Time mode, Delete is refused at caret positions that DeleteAllowedAt rejects; the mark is
    // set only when the key goes through.
    if (timeMode && !DeleteAllowedAt(Caret(field))) return true;
    ShowRowValuesEdited(true);
    return false;
  }
  // Enter moves focus: from start to end, then to the apply button if values were edited, else to
  // the text.
  if (IsEnterKey(key)) {
    if (field == kezdes) {
      befejezes->setFocus();
    } else if (rowValuesEdited_) {
      Bertek->setFocus();
    } else {
      szoveg->setFocus();
    }
    return true;
  }
  const char32_t typed = TypedCharacter(event);
  // Keys that type no character, such as arrows, are left to the field.
  if (typed == 0) return false;
  if (key == Qt::Key_Backspace && field == befejezes) ShowRowValuesEdited(true);
  // FilterValueKey decides by mode, character and caret; a refused key is swallowed and marks
  // nothing.
  if (!FilterValueKey(CurrentTimingMode(), typed, Caret(field))) return true;
  ShowRowValuesEdited(true);
  return false;
}

void EditorWindow::szovegKeyRelease() {
  if (cds.IsEmpty()) return;
  // A key that changed nothing (an arrow, or the Z of an undo) makes no step of the history.
  const std::string text = MemoToRowText(ToStd(szoveg->toPlainText()));
  // Posting only on a real change keeps each text step in the history.
  if (text == cds.Current().Szoveg) return;
  cds.SetSzoveg(text);
  cds.Post();
  const BusyScope busy(*this);
  SetCounter(CounterLabel(cds.Current().Szoveg));
  ShowRowMeasures();
}

// Returns true when the key is consumed. Escape is handled first, then the disc panel gets its
// chance, then the fields in turn.
bool EditorWindow::FormKeyPreview(QWidget* target, QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Escape) {
    // Escape drops the start and end values typed but not stored yet, nothing more: the editor
    // is left by its buttons, its menu or the close box, never by a key pressed once too often.
    if (rowValuesEdited_ && (target == kezdes || target == befejezes)) {
      RefreshRowFields();
      ShowRowValuesEdited(false);
    }
    return true;
  }
  if (discPanel_->PreviewKey(target, event)) return true;
  if (target == kezdes || target == befejezes) return ValueFieldKeyPress(static_cast<QLineEdit*>(target), event);
  if (target == beosztas || target == cbFps || target == CbPM) {
    // The values are chosen from the lists only; typing would pick an item by its first letter.
    return TypedCharacter(event) != 0;
  }
  // The file name field is never typed into: focus goes on to the browse button.
  if (target == Efilenev) {
    Btallozas->setFocus();
    return true;
  }
  if (target == Emodositas) return ShiftFieldKeyPress(event);
  if (target == Ekereses && IsEnterKey(key)) {
    BkeresokClick();
    return true;
  }
  if (target == Eugras) {
    if (IsEnterKey(key)) {
      BugrasClick();
      return true;
    }
    const char32_t typed = TypedCharacter(event);
    // Only the characters that FilterFrameKey accepts reach the jump field.
    return typed != 0 && !FilterFrameKey(typed);
  }
  return false;
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
  // commandSteps_ sees every event before anything else handles it, and is told whether the event
  // is for the text field.
  commandSteps_.Observe(*event, watched == szoveg);
  switch (event->type()) {
    case QEvent::KeyRelease: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (watched == szoveg) szovegKeyRelease();
      // Arrow keys in the grid refresh on release, after the grid has moved its row.
      if (watched == racs && (key == Qt::Key_Up || key == Qt::Key_Down)) RefreshRowFields();
      break;
    }
    case QEvent::MouseMove:
      if (watched == kezdes || watched == befejezes || watched == Emodositas) {
        auto* field = static_cast<QLineEdit*>(watched);
        // Setting the caret to where it already is drops a selection made by dragging the mouse.
        if (field->hasSelectedText()) field->setCursorPosition(field->cursorPosition());
      }
      break;
    case QEvent::MouseButtonPress:
      if (watched == Efilenev) {
        Btallozas->setFocus();
        return true;
      }
      // Only with rows present does a press open the menu at the cursor; otherwise the button gets
      // the press as usual.
      if (watched == Belemoge && cds.IsOpen() && !cds.IsEmpty()) {
        BelemogeMouseDown();
        return true;
      }
      if (watched == kulonbseg) {
        befejezes->setFocus();
        befejezes->deselect();
        return true;
      }
      break;
    default: break;
  }
  return Form::eventFilter(watched, event);
}

void EditorWindow::BelsoClick() {
  cds.First();
  RefreshRowFields();
  racs->setFocus();
}

void EditorWindow::ButolsoClick() {
  cds.Last();
  RefreshRowFields();
  racs->setFocus();
}

void EditorWindow::BugrasClick() {
  if (cds.IsEmpty()) return;
  bool jumped = false;
  {
    const BulkPass pass(*this, BulkPass::Gauge::Hidden);
    // JumpToRow reads the typed text; when it reports no jump, the fields and focus stay as they
    // are.
    jumped = JumpToRow(cds, ToStd(Eugras->text()));
  }
  if (!jumped) return;
  RefreshRowFields();
  racs->setFocus();
}

void EditorWindow::BvegelsoClick() {
  // When nothing was carried, the row fields are left as they are.
  if (!CarryEndToNextRow(cds)) return;
  // The fields follow the row that became current, so a later apply never writes into the wrong row.
  RefreshRowFields();
}

}  // namespace lumora
