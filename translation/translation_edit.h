#pragma once
// Editing one side of the translation window: rows, formatting tags, the line break and the
// search. Each works on the side's table at its current row and stores what it changes at once;
// nothing is mirrored to the other side, so an insert or a delete shifts the rows below it
// against their partners.
//
// The window also uses the editor's routines as they are:
//   - StripAllTags (editor/row_formatting.h) for "Minden formázás eltávolítása";
//   - CutRowText, CopyRowText and PasteRowText (editor/row_operations.h) for the row clipboard;
//     side F's copy takes side E's table;
//   - NotFoundMessage (editor/text_search.h) for a search that found nothing.
#include <cstddef>
#include <optional>
#include <string_view>

#include "editor/row_formatting.h"
#include "subtitle/subtitle_table.h"

namespace lumora {

/// Inserts an all-empty row right after the current row (appended when the current row is the
/// last; the only row of an empty table) and makes it current.
void InsertEmptyRowAfter(SubtitleTable& table);

/// Inserts an all-empty row right before the current row (the only row of an empty table) and
/// makes it current.
void InsertEmptyRowBefore(SubtitleTable& table);

/// Deletes the current row without a question; the next row, or the new last row, becomes
/// current. False, and nothing done, in an empty table.
bool DeleteTranslationRow(SubtitleTable& table);

/// What a formatting item's click did: whether the row's text changed, and the item's check mark
/// after the click.
struct TagToggle {
  bool changed = false;
  bool checked = false;
};

/// A formatting item ("Dőlt", "Vastagított", "Aláhúzott"); its check mark belongs to the item, not
/// to the row. Not checked: the text becomes open tag + text + close tag, and the item is checked.
/// Checked: RemoveTagPair (nothing when the text has no opening tag) and the item is unchecked
/// either way. In an empty table nothing changes, the mark included.
TagToggle ToggleTranslationTag(SubtitleTable& table, TagPair tags, bool checked);

/// The line-break button: appends "|" to the current row's text. False in an empty table.
bool AppendLineBreak(SubtitleTable& table);

/// The side's search: the first row after the current one whose text contains searchText, the
/// letters A-Z folded to a-z and every other character, accented capitals included, matched
/// exactly. It never wraps; an empty search text, an empty table or the last row find nothing.
/// Nothing is moved: the window makes the found row current.
std::optional<std::size_t> FindTranslationText(const SubtitleTable& table, std::string_view searchText);

}  // namespace lumora
