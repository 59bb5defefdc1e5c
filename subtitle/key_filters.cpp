/*
 * Decides, from the key and the caret position, whether a value field takes a typed character,
 * guarding the separators of an hh:mm:ss,mmm TimeCode.
 */
#include "subtitle/key_filters.h"

#include "subtitle/timing_mode.h"

namespace lumora {

namespace {
bool IsDigit(char32_t key) { return key >= U'0' && key <= U'9'; }
}  // namespace

bool FilterTimeKey(char32_t key) { return IsDigit(key) || key == U':' || key == U',' || key == kBackspace; }

bool FilterTimeKeyAt(char32_t key, std::size_t caret) {
  if (key == kBackspace) return caret != 3 && caret != 6 && caret != 9;
  return FilterTimeKey(key);
}

bool FilterFrameKey(char32_t key) { return IsDigit(key) || key == kBackspace; }

bool FilterValueKey(TimingMode mode, char32_t key, std::size_t caret) {
  return mode == TimingMode::Time ? FilterTimeKeyAt(key, caret) : FilterFrameKey(key);
}

// Carets 2, 5 and 8 stand just before the separators that Backspace guards from carets 3, 6 and 9.
bool DeleteAllowedAt(std::size_t caret) { return caret != 2 && caret != 5 && caret != 8; }

}  // namespace lumora
