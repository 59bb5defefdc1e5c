// Editing the translation window's sides: the edit rows, typing that starts in a grid, the first
// and last rows, inserting and deleting rows, the line break, the tags, the row clipboard and
// the search. Each operation works on its own side's table only.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include "editor/row_operations.h"
#include "editor/text_search.h"
#include "subtitle/key_filters.h"
#include "subtitle/value_checks.h"
#include "translation/translation_edit.h"
#include "translation/translation_window.h"
#include "translation/translation_window_side.h"
#include "ui/app_context.h"
#include "ui/busy_scope.h"
#include "ui/key_events.h"
#include "ui/message_window.h"
#include "ui/qt_text.h"
#include "ui/subtitle_table_model.h"

namespace lumora {

namespace {

// The characters that start a start or end value from a grid.
bool SeedsValue(std::optional<TimingMode> mode, char32_t key) {
  // A digit starts a value on either side; a colon or a comma starts one only on a side in Time
  // mode, so a frame side, or a side with no mode yet, accepts digits alone.
  if (key >= U'0' && key <= U'9') return true;
  return mode == TimingMode::Time && (key == U':' || key == U',');
}

}  // namespace

std::optional<TimingMode> TranslationWindow::SideMode(Side side) const { return View(side).timing; }

// Column 0 gives the start field, 1 the end field, and any other number the text field. A stray 3
// from the grid, or the 4 of SelectedColumn, therefore lands on the text field.
QLineEdit* TranslationWindow::EditField(Side side, int column) {
  SideView& s = View(side);
  return column == 0 ? s.start : column == 1 ? s.end : s.text;
}

// The row buttons' insert menu passes fromGridMenu false, so its two items refuse an empty table.
// The grid menu's items pass true and may insert into an empty one.
void TranslationWindow::ConnectEditing(Side side) {
  SideView& s = View(side);
  connect(s.first, &QPushButton::clicked, this, [this, side] { EndRows(side, false); });
  connect(s.last, &QPushButton::clicked, this, [this, side] { EndRows(side, true); });
  connect(s.remove, &QPushButton::clicked, this, [this, side] { DeleteRow(side); });
  // The insert menu opens at the mouse position as soon as the button goes down. Its first item
  // inserts after the current row, its second before it.
  connect(s.insert, &QPushButton::pressed, this, [this, side] { View(side).insertMenu->popup(QCursor::pos()); });
  const QList<QAction*> insertItems = s.insertMenu->actions();
  connect(insertItems[0], &QAction::triggered, this, [this, side] { InsertRow(side, true, false); });
  connect(insertItems[1], &QAction::triggered, this, [this, side] { InsertRow(side, false, false); });
  connect(s.insertAfter, &QAction::triggered, this, [this, side] { InsertRow(side, true, true); });
  connect(s.insertBefore, &QAction::triggered, this, [this, side] { InsertRow(side, false, true); });
  connect(s.lineBreak, &QPushButton::clicked, this, [this, side] { LineBreak(side); });
  connect(s.italic, &QAction::triggered, this, [this, side] { ToggleTag(side, View(side).italic, kItalicTags); });
  connect(s.bold, &QAction::triggered, this, [this, side] { ToggleTag(side, View(side).bold, kBoldTags); });
  connect(s.underline, &QAction::triggered, this,
          [this, side] { ToggleTag(side, View(side).underline, kUnderlineTags); });
  connect(s.stripAll, &QAction::triggered, this, [this, side] { StripAll(side); });
  connect(s.cut, &QAction::triggered, this, [this, side] { CutText(side); });
  connect(s.copy, &QAction::triggered, this, [this, side] { CopyText(side); });
  connect(s.paste, &QAction::triggered, this, [this, side] { PasteText(side); });
  connect(s.searchButton, &QPushButton::clicked, this, [this, side] { Search(side); });
  connect(s.check, &QPushButton::clicked, this, [this, side] {
    // The current row number is stored before CheckSide runs, so it is the row the user was on
    // when clicking.
    SavedRecNo = View(side).table.RecNo();
    CheckSide(side, true);
  });
  connect(s.save, &QPushButton::clicked, this, [this, side] { SaveSide(side); });
}

// Returns true when the key is consumed. The column is worked out from which of the side's three
// fields has the key.
bool TranslationWindow::EditFieldKey(Side side, QLineEdit* field, QKeyEvent* event) {
  SideView& s = View(side);
  const int key = event->key();
  const int column = field == s.start ? 0 : field == s.end ? 1 : 2;
  if (key == Qt::Key_Up || key == Qt::Key_Down) {
    // Moving away drops what was typed: the edit row follows the new row.
    if (key == Qt::Key_Up) s.table.Prior();
    if (key == Qt::Key_Down) s.table.Next();
    RefreshEditRow(side);
    s.grid->setFocus();
    // The grid's cursor lands on the new row in the same column as the field that was left.
    s.grid->setCurrentIndex(s.grid->model()->index(static_cast<int>(s.table.CurrentIndex()), column));
    return true;
  }
  if (key == Qt::Key_Escape) {
    escapeBeforeArrow_ = true;
    s.grid->setFocus();
    RefreshEditRow(side);
    // RefreshEditRow has already run; the field is then set again from the current row, or emptied
    // when the table has no rows.
    field->setText(column == 0   ? ToQt(s.table.IsEmpty() ? std::string() : s.table.Current().Kezdes.str())
                   : column == 1 ? ToQt(s.table.IsEmpty() ? std::string() : s.table.Current().Befejezes.str())
                                 : ToQt(s.table.IsEmpty() ? std::string() : std::string(s.table.Current().Szoveg)));
    return true;
  }
  if (IsEnterKey(key)) {
    if (column == 2) {
      ApplyTextField(side);
    } else {
      ApplyValueField(side, field);
    }
    return true;
  }
  // In the text field, and for keys that type no character, the key passes through to the field.
  if (column == 2) return false;
  const char32_t typed = TypedCharacter(event);
  if (typed == 0) return false;
  const std::optional<TimingMode> mode = SideMode(side);
  // A side with no timing mode filters nothing.
  if (!mode) return false;
  // The key is swallowed when the mode's filter refuses it. For example, ':' on a frame side never
  // reaches the field.
  return !(*mode == TimingMode::Time ? FilterTimeKey(typed) : FilterFrameKey(typed));
}

void TranslationWindow::ApplyValueField(Side side, QLineEdit* field) {
  SideView& s = View(side);
  // SelectedColumn 4 marks the store, so that SeedEditField stays idle until a grid key sets a
  // column again.
  SelectedColumn = 4;
  const std::string value = ToStd(field->text());
  // Anything other than Time mode, including no mode, is checked as a frame value.
  const CheckResult check = SideMode(side) == TimingMode::Time ? CheckTimeCode(value) : CheckFrameValue(value);
  // On a failed check nothing is written and the focus stays on the field for correction.
  if (!check) {
    ctx_.messages->ShowMessage(check.message);
    field->setFocus();
    return;
  }
  // With an empty table the value is dropped and the focus does not move.
  if (s.table.IsEmpty()) return;
  {
    const BusyScope busy(*this);
    if (field == s.start) {
      s.table.SetKezdes(value);
    } else {
      s.table.SetBefejezes(value);
    }
    s.table.Post();
  }
  (field == s.start ? s.end : s.text)->setFocus();
}

void TranslationWindow::ApplyTextField(Side side) {
  SideView& s = View(side);
  SelectedColumn = 4;
  // On an empty table only the focus changes; nothing is written.
  if (!s.table.IsEmpty()) {
    const BusyScope busy(*this);
    s.table.SetSzoveg(ToStd(s.text->text()));
    s.table.Post();
  }
  s.grid->setFocus();
  // The grid cursor returns to the text column of the stored row.
  if (!s.table.IsEmpty()) s.grid->setCurrentIndex(s.grid->model()->index(static_cast<int>(s.table.CurrentIndex()), 2));
}

bool TranslationWindow::GridKey(Side side, QKeyEvent* event) {
  SideView& s = View(side);
  const int key = event->key();
  // Escape is only remembered here. The next Up or Down updates the scroll bar once, then lets the
  // grid move.
  if (key == Qt::Key_Escape) {
    escapeBeforeArrow_ = true;
    return true;
  }
  if (key == Qt::Key_Up || key == Qt::Key_Down) {
    if (escapeBeforeArrow_) {
      escapeBeforeArrow_ = false;
      UpdateGridScrollBar(side);
    }
    return false;
  }
  // With no current index the column is -1, which counts as the start column 0.
  SelectedColumn = std::max(0, s.grid->currentIndex().column());
  // For example, a current column of 3 gives SelectedColumn 3 and lastGridColumn_ 2; EditField
  // also treats 3 as the text field.
  lastGridColumn_ = std::min(SelectedColumn, 2);
  if (IsEnterKey(key)) {
    EditField(side, SelectedColumn)->setFocus();
    return true;
  }
  const char32_t typed = TypedCharacter(event);
  // Backspace and keys that type nothing stay with the grid.
  if (typed == 0 || typed == kBackspace) return false;
  TypedKey = typed;
  SeedEditField(side);
  // The key is consumed even when SeedEditField refuses it, so a refused character does not reach
  // the grid either.
  return true;
}

void TranslationWindow::SeedEditField(Side side) {
  // Nothing is seeded while a field is storing (column 4) or when there is no row to edit.
  if (SelectedColumn > 2 || View(side).table.IsEmpty()) return;
  // For example, '5' in the start column of a frame side seeds "5", while ',' there seeds nothing.
  if (SelectedColumn < 2 && !SeedsValue(SideMode(side), TypedKey)) return;
  const BusyScope busy(*this);
  QLineEdit* field = EditField(side, SelectedColumn);
  field->setFocus();
  // The typed character replaces the field's whole text, and the caret goes after it so typing
  // continues.
  field->setText(QString::fromUcs4(&TypedKey, 1));
  field->setCursorPosition(static_cast<int>(field->text().size()));
}

void TranslationWindow::EndRows(Side side, bool last) {
  SideView& s = View(side);
  SideView& other = View(Other(side));
  const auto toEnd = [last](SubtitleTable& table) { last ? table.Last() : table.First(); };
  // Both tables go, whatever the simultaneous mode says. The clicked side steps off its end and
  // back, so that its grid moves to the row even when the cursor was already there.
  const auto stepped = [&toEnd, last](SubtitleTable& table) {
    toEnd(table);
    last ? table.Prior() : table.Next();
    toEnd(table);
  };
  if (side == Side::E) {
    const BusyScope busy(*this);
    stepped(s.table);
    // On side E the other table moves only while F's grid has its model attached. On side F, E's
    // table always moves.
    if (other.grid->Model().IsAttached()) toEnd(other.table);
  } else {
    stepped(s.table);
    toEnd(other.table);
  }
  RefreshEditRow(Side::E);
  RefreshEditRow(Side::F);
}

void TranslationWindow::InsertRow(Side side, bool after, bool fromGridMenu) {
  SideView& s = View(side);
  // A side with no rows can only get its first row from the grid menu, which also offers the save
  // because the table changed.
  if (s.table.IsEmpty() && !fromGridMenu) return;
  if (after) {
    InsertEmptyRowAfter(s.table);
  } else {
    InsertEmptyRowBefore(s.table);
  }
  if (fromGridMenu) s.save->setEnabled(true);
  UpdateGridScrollBar(side);
}

void TranslationWindow::DeleteRow(Side side) {
  // The scroll bar is recalculated only when a row was actually removed.
  if (!DeleteTranslationRow(View(side).table)) return;
  UpdateGridScrollBar(side);
}

void TranslationWindow::AfterRowCommand(Side side) {
  // The row went into editing: the edit field of the last chosen column takes the focus (also
  // after an edit field was applied), and the edit row shows the changed row.
  SeedEditField(side);
  RefreshEditRow(side);
  // After a field was applied SelectedColumn is 4, so SeedEditField above does nothing and only
  // the refresh and this focus take effect.
  if (!View(side).table.IsEmpty()) EditField(side, lastGridColumn_)->setFocus();
}

void TranslationWindow::LineBreak(Side side) {
  // Nothing follows when no break was appended.
  if (!AppendLineBreak(View(side).table)) return;
  AfterRowCommand(side);
}

void TranslationWindow::ToggleTag(Side side, QAction* item, TagPair tags) {
  // A checkable item has already turned its mark when it reports the click.
  const bool wasChecked = !item->isChecked();
  const TagToggle toggle = ToggleTranslationTag(View(side).table, tags, wasChecked);
  // The mark is set from the toggle's result, so it shows the row's real state even when nothing
  // changed.
  item->setChecked(toggle.checked);
  if (!toggle.changed) return;
  AfterRowCommand(side);
}

void TranslationWindow::StripAll(Side side) {
  SideView& s = View(side);
  // The three marks are cleared before the strip and stay cleared even when the row had no tags.
  for (QAction* item : {s.italic, s.bold, s.underline}) item->setChecked(false);
  if (!StripAllTags(s.table)) return;
  AfterRowCommand(side);
}

void TranslationWindow::CutText(Side side) {
  SideView& s = View(side);
  // Paste is offered and clipboardUsed_ set before the cut, even if the cut changes nothing.
  s.paste->setEnabled(true);
  clipboardUsed_ = true;
  if (!CutRowText(s.table, ctx_.state.RowClipboard)) return;
  AfterRowCommand(side);
}

void TranslationWindow::CopyText(Side side) {
  // Both sides copy the text to translate: side F pastes it over its own row.
  CopyRowText(sideE_->table, ctx_.state.RowClipboard);
  // Only this side's paste is enabled here; the other side gets it when it is next loaded with
  // rows.
  View(side).paste->setEnabled(true);
  clipboardUsed_ = true;
}

void TranslationWindow::PasteText(Side side) {
  if (!PasteRowText(View(side).table, ctx_.state.RowClipboard)) return;
  AfterRowCommand(side);
}

void TranslationWindow::Search(Side side) {
  SideView& s = View(side);
  const std::string text = ToStd(s.search->text());
  std::optional<std::size_t> found;
  {
    const BusyScope busy(*this);
    // The grid is detached while the search runs, so it does not follow the table's movements.
    s.grid->Detach();
    found = FindTranslationText(s.table, text);
    s.grid->Attach();
  }
  if (found) {
    // The found index counts from 0 and the record number from 1: a find at index 0 goes to record
    // 1.
    s.table.SetRecNo(*found + 1);
    FollowRowNumber(side);
    return;
  }
  // When nothing is found the cursor stays where it was.
  const Message notFound = NotFoundMessage(text);
  ctx_.messages->ShowMessage(notFound);
}

}  // namespace lumora
