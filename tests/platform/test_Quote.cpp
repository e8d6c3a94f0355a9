#include "platform/core/Quote.h"

#include <gtest/gtest.h>

#include <string>

using ostrilo::detail::MaxQuoted;
using ostrilo::detail::QuoteForMessage;

namespace {

struct TQuoteCase {
  std::string Text;
  std::string Quoted;
};

TEST(QuoteForMessage, EscapesWhatATerminalWouldObey) {
  const TQuoteCase Cases[] = {
      {"seven", "'seven'"},
      {"", "''"},
      {"двадесет šest", "'двадесет šest'"},
      {"\x1b]0;PWNED\a\x1b[2J", "'\\x1b]0;PWNED\\x07\\x1b[2J'"},
      {std::string("one\0two", 7), "'one\\0two'"},
      {"a\tb\r\nc\x7f", "'a\\tb\\r\\nc\\x7f'"},
      {"\xff\xfe", "'\\xff\\xfe'"},
      {"\xc3", "'\\xc3'"},                    // cut short
      {"\xc0\xaf", "'\\xc0\\xaf'"},           // overlong
      {"\xed\xa0\x80", "'\\xed\\xa0\\x80'"},  // a surrogate
      {"\xc2\x9b"
       "2J",
       "'\\xc2\\x9b2J'"},          // the C1 control CSI
      {"\xc2\xa0", "'\xc2\xa0'"},  // a no-break space is text
  };
  for (const auto& [Text, Quoted] : Cases) EXPECT_EQ(QuoteForMessage(Text), Quoted) << Quoted;
}

TEST(QuoteForMessage, CutsLongTextAndGivesItsLength) {
  EXPECT_EQ(QuoteForMessage(std::string(MaxQuoted, 'a')), "'" + std::string(MaxQuoted, 'a') + "'");
  EXPECT_EQ(QuoteForMessage(std::string(50 * 1024 * 1024, 'b')),
            "'" + std::string(MaxQuoted, 'b') + "...' (52428800 bytes)");
  // Characters are counted, not bytes, and an escape is one character.
  std::string Cyrillic;
  for (std::size_t I = 0; I <= MaxQuoted; ++I) Cyrillic += "ш";
  const std::string Quoted = QuoteForMessage(Cyrillic);
  EXPECT_EQ(Quoted.substr(1, 2 * MaxQuoted), Cyrillic.substr(0, 2 * MaxQuoted));
  EXPECT_EQ(Quoted.substr(1 + 2 * MaxQuoted), "...' (162 bytes)");
  EXPECT_EQ(QuoteForMessage(std::string(MaxQuoted + 1, '\0')).size(), 1 + 2 * MaxQuoted + 15);
}

}  // namespace
