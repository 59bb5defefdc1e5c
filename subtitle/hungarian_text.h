#pragma once
// Hungarian wording that depends on a number: the article before it.
#include <cstdint>
#include <string>
#include <string_view>

namespace lumora {

/// "az" before a number read aloud with a vowel first (1, 5, 50, 1000-1999, 5000...), "a" before
/// the others: "az 5. sor", "a 12. sor".
std::string_view ArticleBefore(std::uint64_t number);

/// "A 12. sor" / "Az 5. sor": a row named by its number at the start of a sentence.
std::string RowAtSentenceStart(std::uint64_t number);

}  // namespace lumora
