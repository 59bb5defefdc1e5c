#pragma once
// Formatting tags in a row text: "<i>…</i>", "<b>…</b>", "<u>…</u>" wrap the whole text;
// nesting comes from applying several.
#include <string>
#include <string_view>

#include "subtitle/message.h"
#include "subtitle/subtitle_table.h"

namespace lumora {

struct TagPair {
  std::string_view open;
  std::string_view close;
};

inline constexpr TagPair kItalicTags{"<i>", "</i>"};
inline constexpr TagPair kBoldTags{"<b>", "</b>"};
inline constexpr TagPair kUnderlineTags{"<u>", "</u>"};

/// The text without its first opening tag and, after that, without the first closing tag left;
/// unchanged when there is no opening tag (a lone closing tag stays).
std::string TextWithoutTagPair(std::string_view text, TagPair tags);

/// RemoveTagPair on the current row's text; true when the text changed (false in an empty table).
bool RemoveTagPair(SubtitleTable& table, TagPair tags);

/// A formatting item's click: when the current row's text holds the closing tag, RemoveTagPair;
/// otherwise the text is wrapped in the pair, however long it is. True when the row changed;
/// nothing happens in an empty table.
bool ToggleTagPair(SubtitleTable& table, TagPair tags);

/// "Minden formázás eltávolítása": RemoveTagPair for italic, bold and underline in turn (only the
/// first pair of each kind goes); true when the text changed.
bool StripAllTags(SubtitleTable& table);

}  // namespace lumora
