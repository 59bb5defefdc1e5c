#pragma once
// What the quality rules need to know of one row text, found in one pass over it: the characters a
// viewer sees, line by line, and where the first of each Hungarian text fault is.
//
// Shown characters: every character of the text (spaces and punctuation too), but not the line
// separator "|", the formatting tags <i> </i> <b> </b> <u> </u> (either case), nor the SUB layout's
// style codes "{y:…}" and "{Y:…}". A character is a code point, never a byte, so "ő" counts once.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lumora {

struct RowTextFacts {
  static constexpr std::uint32_t kNone = UINT32_MAX;

  std::uint32_t chars = 0;  // shown characters of every line
  std::uint32_t lines = 0;  // lines with a shown character
  std::uint32_t longestLine = 0;

  static constexpr std::size_t kKeptLineStarts = 4;

  // Places in the text as characters (code points counted from 0, "|" and markup included), as
  // the editor's text field counts them. Where the (first) longest line starts, and where the
  // first lines with a shown character start (kNone past the last):
  std::uint32_t longestLineAt = 0;
  std::array<std::uint32_t, kKeptLineStarts> shownLineAt = {kNone, kNone, kNone, kNone};
  // The first place of each fault; kNone where the text has none.
  std::uint32_t dashWithoutSpaceAt = kNone;        // the "-"
  std::uint32_t loneDialogueDashAt = kNone;        // the first line's "-"
  std::uint32_t damagedAccentAt = kNone;           // the letter
  std::uint32_t doubleSpaceAt = kNone;             // the first of the spaces
  std::uint32_t spaceBeforePunctuationAt = kNone;  // the space
  std::uint32_t unbalancedItalicAt = kNone;        // the tag left without its pair
  std::uint32_t articleAtLineEndAt = kNone;        // the article

  friend bool operator==(const RowTextFacts&, const RowTextFacts&) = default;
};

/// The facts of a UTF-8 row text (lines joined by "|"). Texts of any content are taken; a byte
/// that is no part of a letter counts as a character only where it could start one.
RowTextFacts ExamineRowText(std::string_view text);

/// The same facts found one byte at a time: the reference that ExamineRowText's block pass (for
/// texts without markup, where the compiler offers SSE2) is tested against.
RowTextFacts ExamineRowTextByBytes(std::string_view text);

/// Byte length of the formatting tag or style code that starts at `at`; 0 where none does.
std::size_t MarkupLengthAt(std::string_view text, std::size_t at);

/// The character (counted as in RowTextFacts) where the `shownLine`-th (1-based) line that has a
/// shown character starts, for lines past those RowTextFacts keeps; the text's character count
/// when there are fewer.
std::size_t ShownLineStart(std::string_view text, std::size_t shownLine);

}  // namespace lumora
