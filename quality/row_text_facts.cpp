#include "quality/row_text_facts.h"

#include <algorithm>
#include <array>

#include "subtitle/row_text.h"

namespace lumora {

namespace {

constexpr std::array<std::string_view, 6> kTags = {"<i>", "</i>", "<b>", "</b>", "<u>", "</u>"};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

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

// One pass over a text; the fields of RowTextFacts are filled as the places are met.
class Examiner {
 public:
  explicit Examiner(std::string_view text) : text_(text) {}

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
      if (!IsContinuation(c)) Shown(at, c);
    }
    EndLine(text_.size());
    if (italicDepth_ > 0) First(facts_.unbalancedItalicAt, italicOpenAt_);
    if (dashLines_ > 0 && dashLines_ < facts_.lines) facts_.loneDialogueDashAt = firstDashAt_;
    return facts_;
  }

 private:
  static void First(std::uint32_t& field, std::size_t at) {
    if (field == RowTextFacts::kNone) field = static_cast<std::uint32_t>(at);
  }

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
    if (lineChars_ == 0) LineBegins(at, c);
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

  void LineBegins(std::size_t at, char c) {
    ++facts_.lines;
    if (pendingArticleAt_ != RowTextFacts::kNone) First(facts_.articleAtLineEndAt, pendingArticleAt_);
    lineDash_ = c == '-';
    if (!lineDash_) return;
    if (dashLines_++ == 0) firstDashAt_ = at;
    const std::size_t next = NextShownAt(at + 1);
    if (next < text_.size() && text_[next] != ' ' && text_[next] != '-') First(facts_.dashWithoutSpaceAt, at);
  }

  void EndLine(std::size_t end) {
    if (lineChars_ > facts_.longestLine) {
      facts_.longestLine = static_cast<std::uint32_t>(lineChars_);
      facts_.longestLineAt = static_cast<std::uint32_t>(lineStart_);
    }
    facts_.chars += static_cast<std::uint32_t>(lineChars_);
    if (lineChars_ > 0 && pendingArticleAt_ == RowTextFacts::kNone) {
      if (const std::size_t article = ArticleEndingLine(end); article != RowTextFacts::kNone) {
        pendingArticleAt_ = article;
      }
    }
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

  // Where the line ending at `end` ends in "a", "az" or "egy" (trailing spaces and tags aside).
  std::size_t ArticleEndingLine(std::size_t end) const {
    std::size_t wordEnd = end;
    for (bool skipped = true; skipped && wordEnd > lineStart_;) {
      skipped = false;
      if (text_[wordEnd - 1] == ' ') {
        --wordEnd;
        skipped = true;
      } else if (const std::size_t markup = MarkupEndingAt(wordEnd); markup > 0) {
        wordEnd -= markup;
        skipped = true;
      }
    }
    std::size_t wordStart = wordEnd;
    while (wordStart > lineStart_ && wordEnd - wordStart < 4 && IsAsciiLetter(text_[wordStart - 1])) --wordStart;
    if (wordStart > lineStart_) {
      const char before = text_[wordStart - 1];
      if (IsAsciiLetterOrDigit(before) || static_cast<unsigned char>(before) >= 0x80) return RowTextFacts::kNone;
    }
    std::string_view word = text_.substr(wordStart, wordEnd - wordStart);
    for (const std::string_view article : {"a", "az", "egy"}) {
      if (word.size() != article.size()) continue;
      bool same = true;
      for (std::size_t i = 0; i < word.size(); ++i) same = same && Lower(word[i]) == article[i];
      if (same) return wordStart;
    }
    return RowTextFacts::kNone;
  }

  // Byte length of a tag or style code that ends just before `end` on the current line; 0 if none.
  std::size_t MarkupEndingAt(std::size_t end) const {
    const char last = text_[end - 1];
    if (last != '>' && last != '}') return 0;
    const std::size_t start = text_.rfind(last == '>' ? '<' : '{', end - 1);
    if (start == std::string_view::npos || start < lineStart_) return 0;
    return MarkupLengthAt(text_, start) == end - start ? end - start : 0;
  }

  std::string_view text_;
  RowTextFacts facts_;
  std::size_t lineStart_ = 0;
  std::size_t lineChars_ = 0;
  bool lineDash_ = false;  // the line's first shown character is "-"
  bool spaceBefore_ = false;
  std::size_t spaceAt_ = 0;
  std::size_t spaceIndex_ = 0;  // the last space's place among the line's shown characters
  std::size_t italicDepth_ = 0;
  std::size_t italicOpenAt_ = 0;
  std::size_t dashLines_ = 0;
  std::size_t firstDashAt_ = 0;
  std::size_t pendingArticleAt_ = RowTextFacts::kNone;  // an article ending a line, if a line follows
};

}  // namespace

RowTextFacts ExamineRowText(std::string_view text) { return Examiner(text).Run(); }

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
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(kLineSeparator, start), text.size());
    if (ExamineRowText(text.substr(start, end - start)).chars > 0 && ++seen == shownLine) return start;
    start = end + 1;
  }
  return text.size();
}

}  // namespace lumora
