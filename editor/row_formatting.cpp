/*
 * Adds or removes a pair of tags around the current row's text, storing and posting the row only
 * when the text actually changes.
 */
#include "editor/row_formatting.h"

#include "subtitle/utf8.h"

namespace lumora {

namespace {

// The comparison keeps an unchanged row from being set and posted; the result tells the caller
// whether anything was stored.
bool StoreIfChanged(SubtitleTable& table, std::string text) {
  if (text == table.Current().Szoveg) return false;
  table.SetSzoveg(text);
  table.Post();
  return true;
}

}  // namespace

// Only the first opening tag goes, then the first closing tag left after that. With "<i>" and
// "</i>", "<i>a</i> <i>b</i>" becomes "a <i>b</i>". Text with no opening tag comes back unchanged.
std::string TextWithoutTagPair(std::string_view text, TagPair tags) {
  std::string result(text);
  const auto open = result.find(tags.open);
  if (open == std::string::npos) return result;
  result.erase(open, tags.open.size());
  const auto close = result.find(tags.close);
  if (close != std::string::npos) result.erase(close, tags.close.size());
  return result;
}

bool RemoveTagPair(SubtitleTable& table, TagPair tags) {
  if (table.IsEmpty()) return false;
  return StoreIfChanged(table, TextWithoutTagPair(table.Current().Szoveg, tags));
}

bool ToggleTagPair(SubtitleTable& table, TagPair tags) {
  if (table.IsEmpty()) return false;
  const std::string_view text = table.Current().Szoveg;
  // The test is on the closing tag. Text with a closing tag but no opening tag stays unchanged,
  // and the call returns false.
  if (text.find(tags.close) != std::string_view::npos) return RemoveTagPair(table, tags);
  table.SetSzoveg(std::string(tags.open).append(text).append(tags.close));
  table.Post();
  return true;
}

bool StripAllTags(SubtitleTable& table) {
  bool changed = false;
  // |= runs all three removals instead of stopping at the first change; each removes only one
  // pair.
  for (const TagPair& tags : {kItalicTags, kBoldTags, kUnderlineTags}) changed |= RemoveTagPair(table, tags);
  return changed;
}

}  // namespace lumora
