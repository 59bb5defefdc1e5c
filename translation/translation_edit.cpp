#include "translation/translation_edit.h"

#include <string>

#include "editor/text_search.h"
#include "subtitle/utf8.h"

namespace lumora {

void InsertEmptyRowAfter(SubtitleTable& table) {
  if (table.IsEmpty() || table.CurrentIndex() + 1 == table.RecordCount()) {
    table.Append();
  } else {
    table.Next();
    table.Insert();
  }
  table.Post();
}

void InsertEmptyRowBefore(SubtitleTable& table) {
  table.Insert();
  table.Post();
}

bool DeleteTranslationRow(SubtitleTable& table) {
  if (table.IsEmpty()) return false;
  table.Delete();
  return true;
}

TagToggle ToggleTranslationTag(SubtitleTable& table, TagPair tags, bool checked) {
  if (table.IsEmpty()) return {false, checked};
  if (checked) return {RemoveTagPair(table, tags), false};
  // The table cuts the wrapped text to its width; a long text loses its closing tag, as the
  // window has always done.
  table.SetSzoveg(std::string(tags.open).append(table.Current().Szoveg).append(tags.close));
  table.Post();
  return {true, true};
}

bool AppendLineBreak(SubtitleTable& table) {
  // A full text would lose the "|" to the cut at once.
  if (table.IsEmpty() || CountChars(table.Current().Szoveg) >= table.Shape().textWidth) return false;
  table.SetSzoveg(std::string(table.Current().Szoveg).append("|"));
  table.Post();
  return true;
}

std::optional<std::size_t> FindTranslationText(const SubtitleTable& table, std::string_view searchText) {
  return FindMatchingRow(table, table.CurrentIndex(), searchText, SearchOptions{});
}

}  // namespace lumora
