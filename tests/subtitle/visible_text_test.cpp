#include "subtitle/visible_text.h"

#include <gtest/gtest.h>

#include <string>

namespace lumora {
namespace {

TEST(VisibleText, shows_c0_c1_and_del_as_escapes_and_keeps_every_letter) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"\x1b]52;c;SGk=\x07", "\\x1b]52;c;SGk=\\x07"},
      {"a\tb\r\nc", "a\\tb\\r\\nc"},
      {std::string("\0\x08\x7f", 3), "\\x00\\x08\\x7f"},
      {"\xc2\x9b"
       "2J",
       "\\x9b2J"},  // the C1 CSI as a UTF-8 letter
      {"\x9b"
       "2J",
       "\\x9b2J"},                                         // and as a byte of no letter
      {"\xff\xfe", "\xff\xfe"},                            // other stray bytes are no controls
      {"Őszi – €\xc2\xa0\\x1b", "Őszi – €\xc2\xa0\\x1b"},  // a backslash stays as it is
  };
  for (const Case& c : cases) EXPECT_EQ(VisibleText(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace lumora
