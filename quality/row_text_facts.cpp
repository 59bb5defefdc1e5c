#include "quality/row_text_facts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <initializer_list>

#include "subtitle/row_text.h"
#include "subtitle/simd/byte_blocks.h"
#include "subtitle/utf8.h"

namespace lumora {

namespace {

constexpr std::array<std::string_view, 6> kTags = {"<i>", "</i>", "<b>", "</b>", "<u>", "</u>"};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsPunctuation(char c) { return c == '.' || c == ',' || c == '!' || c == '?' || c == ':' || c == ';'; }

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiLetterOrDigit(char c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9'); }

// UTF-8 "Õ" "õ" "Û" "û": C3 then 95, B5, 9B or BB.
bool IsDamagedAccent(std::string_view text, std::size_t at) {
  if (static_cast<unsigned char>(text[at]) != 0xC3 || at + 1 >= text.size()) return false;
  const auto next = static_cast<unsigned char>(text[at + 1]) | 0x20;
  return next == 0xB5 || next == 0xBB;
}

bool IsItalicOpen(std::string_view text, std::size_t at, std::size_t length) {
  return length == 3 && text[at] == '<' && Lower(text[at + 1]) == 'i';
}
bool IsItalicClose(std::string_view text, std::size_t at, std::size_t length) {
  return length == 4 && text[at] == '<' && Lower(text[at + 2]) == 'i';
}

void First(std::uint32_t& field, std::size_t at) {
  if (field == RowTextFacts::kNone) field = static_cast<std::uint32_t>(at);
}

// Byte length of a tag or style code that ends just before `end` and starts at or after
// lineStart; 0 if none does.
std::size_t MarkupEndingAt(std::string_view text, std::size_t lineStart, std::size_t end) {
  const char last = text[end - 1];
  if (last != '>' && last != '}') return 0;
  const std::size_t start = text.rfind(last == '>' ? '<' : '{', end - 1);
  if (start == std::string_view::npos || start < lineStart) return 0;
  return MarkupLengthAt(text, start) == end - start ? end - start : 0;
}

// Where the line [lineStart, end) ends in "a", "az" or "egy", trailing spaces and tags aside.
std::size_t ArticleEndingLine(std::string_view text, std::size_t lineStart, std::size_t end) {
  // Most lines end in a mark or in a letter no article ends in, and are let go at once.
  if (end == lineStart) return RowTextFacts::kNone;
  const char lastByte = Lower(text[end - 1]);
  if (lastByte != ' ' && lastByte != '>' && lastByte != '}' && lastByte != 'a' && lastByte != 'z' && lastByte != 'y') {
    return RowTextFacts::kNone;
  }
  std::size_t wordEnd = end;
  for (bool skipped = true; skipped && wordEnd > lineStart;) {
    skipped = false;
    if (text[wordEnd - 1] == ' ') {
      --wordEnd;
      skipped = true;
    } else if (const std::size_t markup = MarkupEndingAt(text, lineStart, wordEnd); markup > 0) {
      wordEnd -= markup;
      skipped = true;
    }
  }
  if (wordEnd == lineStart) return RowTextFacts::kNone;
  const char last = Lower(text[wordEnd - 1]);
  if (last != 'a' && last != 'z' && last != 'y') return RowTextFacts::kNone;
  std::size_t wordStart = wordEnd;
  while (wordStart > lineStart && wordEnd - wordStart < 4 && IsAsciiLetter(text[wordStart - 1])) --wordStart;
  if (wordStart > lineStart) {
    const char before = text[wordStart - 1];
    if (IsAsciiLetterOrDigit(before) || static_cast<unsigned char>(before) >= 0x80) return RowTextFacts::kNone;
  }
  const std::string_view word = text.substr(wordStart, wordEnd - wordStart);
  for (const std::string_view article : {"a", "az", "egy"}) {
    if (word.size() != article.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < word.size(); ++i) same = same && Lower(word[i]) == article[i];
    if (same) return wordStart;
  }
  return RowTextFacts::kNone;
}

// The facts' places found as byte offsets, made characters by toChars(byteOffset).
template <typename ToChars>
void PlacesInCharacters(RowTextFacts& facts, ToChars&& toChars) {
  const auto convert = [&](std::uint32_t& place) {
    if (place != RowTextFacts::kNone && place != 0) place = static_cast<std::uint32_t>(toChars(place));
  };
  for (std::uint32_t* place :
       {&facts.longestLineAt, &facts.dashWithoutSpaceAt, &facts.loneDialogueDashAt, &facts.damagedAccentAt,
        &facts.doubleSpaceAt, &facts.spaceBeforePunctuationAt, &facts.unbalancedItalicAt, &facts.articleAtLineEndAt}) {
    convert(*place);
  }
  for (std::uint32_t& place : facts.shownLineAt) convert(place);
}

// What both passes learn line by line, in the order the lines come.
class LineFacts {
 public:
  explicit LineFacts(RowTextFacts& facts) : facts_(facts) {}

  /// The first shown character of the line that starts at lineStart; `dashFollowedBy` is the
  /// shown character after it on the line when it is "-" ('\0' where none is).
  void LineBegins(std::size_t lineStart, std::size_t at, char c, char dashFollowedBy) {
    if (facts_.lines < RowTextFacts::kKeptLineStarts)
      facts_.shownLineAt[facts_.lines] = static_cast<std::uint32_t>(lineStart);
    ++facts_.lines;
    if (pendingArticleAt_ != RowTextFacts::kNone) First(facts_.articleAtLineEndAt, pendingArticleAt_);
    if (c != '-') return;
    if (dashLines_++ == 0) firstDashAt_ = at;
    if (dashFollowedBy != '\0' && dashFollowedBy != ' ' && dashFollowedBy != '-') First(facts_.dashWithoutSpaceAt, at);
  }

  /// The line [lineStart, end) with `chars` shown characters is over.
  void LineEnds(std::string_view text, std::size_t lineStart, std::size_t end, std::size_t chars) {
    if (chars > facts_.longestLine) {
      facts_.longestLine = static_cast<std::uint32_t>(chars);
      facts_.longestLineAt = static_cast<std::uint32_t>(lineStart);
    }
    facts_.chars += static_cast<std::uint32_t>(chars);
    if (chars > 0 && pendingArticleAt_ == RowTextFacts::kNone)
      pendingArticleAt_ = ArticleEndingLine(text, lineStart, end);
  }

  /// Every line is over.
  void TextEnds() {
    if (dashLines_ > 0 && dashLines_ < facts_.lines)
      facts_.loneDialogueDashAt = static_cast<std::uint32_t>(firstDashAt_);
  }

 private:
  RowTextFacts& facts_;
  std::size_t dashLines_ = 0;
  std::size_t firstDashAt_ = 0;
  std::size_t pendingArticleAt_ = RowTextFacts::kNone;  // an article ending a line, if a line follows
};

// The reference: one byte at a time, markup skipped as it comes.
class ByteExaminer {
 public:
  explicit ByteExaminer(std::string_view text) : text_(text), lines_(facts_) {}

  RowTextFacts Run() {
    for (std::size_t at = 0; at < text_.size(); ++at) {
      const char c = text_[at];
      if (c == kLineSeparator) {
        EndLine(at);
        lineStart_ = at + 1;
        continue;
      }
      if (c == '<' || c == '{') {
        if (const std::size_t length = MarkupLengthAt(text_, at); length > 0) {
          Markup(at, length);
          at += length - 1;
          continue;
        }
      }
      if (!IsContinuationByte(c)) Shown(at, c);
    }
    EndLine(text_.size());
    if (italicDepth_ > 0) First(facts_.unbalancedItalicAt, italicOpenAt_);
    lines_.TextEnds();
    PlacesInCharacters(facts_, [&](std::size_t byteOffset) { return CountChars(text_.substr(0, byteOffset)); });
    return facts_;
  }

 private:
  void Markup(std::size_t at, std::size_t length) {
    if (IsItalicOpen(text_, at, length)) {
      if (italicDepth_++ == 0) italicOpenAt_ = at;
    } else if (IsItalicClose(text_, at, length)) {
      if (italicDepth_ == 0) {
        First(facts_.unbalancedItalicAt, at);
      } else {
        --italicDepth_;
      }
    }
  }

  void Shown(std::size_t at, char c) {
    if (lineChars_ == 0) {
      lineDash_ = c == '-';
      const std::size_t next = lineDash_ ? NextShownAt(at + 1) : text_.size();
      lines_.LineBegins(lineStart_, at, c, next < text_.size() ? text_[next] : '\0');
    }
    if (c == ' ') {
      if (spaceBefore_) First(facts_.doubleSpaceAt, spaceAt_);
      spaceBefore_ = true;
      spaceAt_ = at;
      spaceIndex_ = lineChars_;
    } else {
      // "- ...": the space after a dialogue dash may stand before an ellipsis.
      const bool afterDialogueDash = lineDash_ && spaceIndex_ == 1;
      if (spaceBefore_ && IsPunctuation(c) && !afterDialogueDash) First(facts_.spaceBeforePunctuationAt, spaceAt_);
      if (IsDamagedAccent(text_, at)) First(facts_.damagedAccentAt, at);
      spaceBefore_ = false;
    }
    ++lineChars_;
  }

  void EndLine(std::size_t end) {
    lines_.LineEnds(text_, lineStart_, end, lineChars_);
    lineChars_ = 0;
    lineDash_ = false;
    spaceBefore_ = false;
    spaceIndex_ = 0;
  }

  // The first shown character at or after `at` on the same line; the text's size when none is.
  std::size_t NextShownAt(std::size_t at) const {
    while (at < text_.size() && text_[at] != kLineSeparator) {
      const std::size_t length = MarkupLengthAt(text_, at);
      if (length == 0) return at;
      at += length;
    }
    return text_.size();
  }

  std::string_view text_;
  RowTextFacts facts_;
  LineFacts lines_;
  std::size_t lineStart_ = 0;
  std::size_t lineChars_ = 0;
  bool lineDash_ = false;  // the line's first shown character is "-"
  bool spaceBefore_ = false;
  std::size_t spaceAt_ = 0;
  std::size_t spaceIndex_ = 0;  // the last space's place among the line's shown characters
  std::size_t italicDepth_ = 0;
  std::size_t italicOpenAt_ = 0;
};

// Texts without markup, from the bit masks of their bytes: every shown character is then a byte
// that starts a letter, and shown neighbours are neighbouring bytes, as long as each continuation
// byte follows a byte above 0x7F (a text with a stray one goes to the reference, as does one with
// markup). A row's text is at most 150 characters, nearly always in 256 bytes; a longer one goes to the
// reference too.
constexpr std::size_t kBlockPassBytes = 256;

// The set bits of a word. std::popcount becomes a library call where the target has no POPCNT
// instruction; this stays in line.
std::size_t CountOnes(std::uint64_t x) {
  x = x - ((x >> 1) & 0x5555555555555555ULL);
  x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<std::size_t>((x * 0x0101010101010101ULL) >> 56);
}

// Continuation bytes before a byte offset, from one mask word per 64 bytes and the counts of the
// words before each.
class ContinuationCount {
 public:
  static constexpr std::size_t kWords = kBlockPassBytes / 64;

  void Add(std::size_t word, std::uint64_t mask) {
    masks_[word] = mask;
    before_[word + 1] = before_[word] + CountOnes(mask);
  }
  std::size_t Before(std::size_t byteOffset) const {
    const std::size_t word = byteOffset / 64;
    const std::size_t bit = byteOffset % 64;
    return before_[word] + (bit == 0 ? 0 : CountOnes(masks_[word] << (64 - bit)));
  }

 private:
  std::array<std::uint64_t, kWords> masks_;
  std::array<std::size_t, kWords + 1> before_{};
};

bool ExamineByBlocks(std::string_view text, RowTextFacts& facts) {
  if (text.size() > kBlockPassBytes) return false;
  ContinuationCount continuation;
  std::array<std::uint64_t, ContinuationCount::kWords> separators;
  const std::size_t words = (text.size() + 63) / 64;
  std::uint64_t spaceBefore = 0;  // bit 0: the word before ended in a space; then bit k: byte k − 1
  std::uint64_t c3Before = 0;
  std::uint64_t highBefore = 0;
  for (std::size_t w = 0; w < words; ++w) {
    simd::TextByteMasks m;
    const std::size_t at = w * 64;
    if (!simd::MaskTextBytes(text.data() + at, std::min<std::size_t>(64, text.size() - at), at, m) || m.markup != 0 ||
        (m.continuation & ~(m.high << 1 | highBefore)) != 0) {
      return false;
    }
    continuation.Add(w, m.continuation);
    separators[w] = m.separator;
    spaceBefore |= m.space << 1;
    c3Before |= m.leadC3 << 1;
    if (const std::uint64_t pairs = m.space & spaceBefore; pairs != 0) {
      First(facts.doubleSpaceAt, at + static_cast<std::size_t>(std::countr_zero(pairs)) - 1);
    }
    if (const std::uint64_t damaged = m.tailOfC3 & c3Before; damaged != 0) {
      First(facts.damagedAccentAt, at + static_cast<std::size_t>(std::countr_zero(damaged)) - 1);
    }
    for (std::uint64_t hits = m.punctuation & spaceBefore;
         hits != 0 && facts.spaceBeforePunctuationAt == RowTextFacts::kNone; hits &= hits - 1) {
      const std::size_t space = at + static_cast<std::size_t>(std::countr_zero(hits)) - 1;
      // "- ...": the space right after a dialogue dash that starts its line.
      const bool afterDialogueDash =
          space >= 1 && text[space - 1] == '-' && (space == 1 || text[space - 2] == kLineSeparator);
      if (!afterDialogueDash) First(facts.spaceBeforePunctuationAt, space);
    }
    spaceBefore = m.space >> 63;
    c3Before = m.leadC3 >> 63;
    highBefore = m.high >> 63;
  }

  LineFacts lines(facts);
  std::size_t lineStart = 0;
  std::size_t continuationBeforeLine = 0;  // a "|" is no continuation byte: the count at the line before
  const auto endLine = [&](std::size_t end) {
    const std::size_t continuationBeforeEnd = continuation.Before(end);
    const std::size_t chars = end - lineStart - (continuationBeforeEnd - continuationBeforeLine);
    continuationBeforeLine = continuationBeforeEnd;
    if (chars > 0) {
      const char first = text[lineStart];
      const char next = first == '-' && lineStart + 1 < end ? text[lineStart + 1] : '\0';
      lines.LineBegins(lineStart, lineStart, first, next);
    }
    lines.LineEnds(text, lineStart, end, chars);
    lineStart = end + 1;
  };
  for (std::size_t w = 0; w < words; ++w) {
    for (std::uint64_t bars = separators[w]; bars != 0; bars &= bars - 1) {
      endLine(w * 64 + static_cast<std::size_t>(std::countr_zero(bars)));
    }
  }
  endLine(text.size());
  lines.TextEnds();
  PlacesInCharacters(facts, [&](std::size_t byteOffset) { return byteOffset - continuation.Before(byteOffset); });
  return true;
}

}  // namespace

RowTextFacts ExamineRowText(std::string_view text) {
  RowTextFacts facts;
  if (ExamineByBlocks(text, facts)) return facts;
  return ExamineRowTextByBytes(text);
}

RowTextFacts ExamineRowTextByBytes(std::string_view text) { return ByteExaminer(text).Run(); }

std::size_t MarkupLengthAt(std::string_view text, std::size_t at) {
  const std::string_view rest = text.substr(at);
  if (rest.starts_with('<')) {
    for (const std::string_view tag : kTags) {
      if (rest.size() < tag.size()) continue;
      bool same = true;
      for (std::size_t i = 0; i < tag.size(); ++i) same = same && Lower(rest[i]) == tag[i];
      if (same) return tag.size();
    }
    return 0;
  }
  if (rest.size() >= 3 && rest[0] == '{' && Lower(rest[1]) == 'y' && rest[2] == ':') {
    const std::size_t close = rest.find_first_of("}|", 3);
    if (close != std::string_view::npos && rest[close] == '}') return close + 1;
  }
  return 0;
}

std::size_t ShownLineStart(std::string_view text, std::size_t shownLine) {
  std::size_t seen = 0;
  std::size_t chars = 0;  // characters before `at`
  std::size_t lineStartChars = 0;
  bool lineShown = false;
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == kLineSeparator) {
      lineShown = false;
      lineStartChars = ++chars;
      ++at;
      continue;
    }
    const std::size_t markup = text[at] == '<' || text[at] == '{' ? MarkupLengthAt(text, at) : 0;
    if (markup > 0) {
      chars += markup;  // markup is ASCII: a character a byte
      at += markup;
      continue;
    }
    if (!IsContinuationByte(text[at])) {
      if (!lineShown && ++seen == shownLine) return lineStartChars;
      lineShown = true;
      ++chars;
    }
    ++at;
  }
  return chars;
}

}  // namespace lumora
