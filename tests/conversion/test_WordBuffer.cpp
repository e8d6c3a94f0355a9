// The word buffer every writer of words fills: its separators, its length
// limit at the byte, and its growth beyond the bytes it holds in itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/internal/WordBuffer.h"
#include "tests/ExpectThrow.h"

using ostrilo::detail::NoTextLimit;
using ostrilo::detail::TWordBuffer;

namespace {

// The text of a buffer of Limit bytes after Fill; "!" when it was refused.
template <typename TFill>
std::string Written(std::size_t Limit, TFill Fill) {
  TWordBuffer Text("--", Limit);
  try {
    Fill(Text);
  } catch (const Exception& Error) {
    EXPECT_EQ(typeid(Error), typeid(Exception));
    EXPECT_EQ(Error.Message(), "NumberToText() Text is too long.");
    return "!";
  }
  return std::move(Text).Take();
}

const std::vector<std::string_view> Catalog = {"ab", "cde"};

// Pieces led by the separator "--", with the spare bytes a piece is copied
// with: "--ab--cde" at 0, a piece of 100 bytes behind it.
const std::string Padded = "--ab--cde--" + std::string(98, 'p') + std::string(64, '\0');

}  // namespace

TEST(WordBuffer, EveryWayOfWritingFillsItsLimitToTheByteAndNoFurther) {
  struct TCase {
    const char* Name;
    void (*Fill)(TWordBuffer&);
    std::string Full;  // exactly Full.size() bytes: with a limit one below, refused
  };
  const TCase Cases[] = {
      {"one word", [](TWordBuffer& T) { T.Word("abcdefg"); }, "abcdefg"},
      {"a word behind another",
       [](TWordBuffer& T) {
         T.Word("ab");
         T.Word("");
         T.Word("cde");
       },
       "ab--cde"},
      {"a run opening the text", [](TWordBuffer& T) { T.Words("ab", 3); }, "ab--ab--ab"},
      {"a run behind a word",
       [](TWordBuffer& T) {
         T.Word("x");
         T.Words("ab", 2);
       },
       "x--ab--ab"},
      {"spelled words opening the text",
       [](TWordBuffer& T) {
         const uint16_t Numbers[] = {1, 0, 1};
         T.Spelled(Catalog, Numbers, 8);
       },
       "cde--ab--cde"},
      {"spelled words behind a word",
       [](TWordBuffer& T) {
         const uint16_t Numbers[] = {0};
         T.Word("x");
         T.Spelled(Catalog, Numbers, 2);
       },
       "x--ab"},
      {"a piece opening the text, without its separator",
       [](TWordBuffer& T) { T.PaddedPiece(Padded.data(), 9); }, "ab--cde"},
      {"a piece behind a word",
       [](TWordBuffer& T) {
         T.Word("x");
         T.PaddedPiece(Padded.data(), 9);
         T.PaddedPiece(Padded.data(), 0);
       },
       "x--ab--cde"},
      {"a piece longer than a block of the copy",
       [](TWordBuffer& T) {
         T.Word("x");
         T.PaddedPiece(Padded.data() + 9, 100);
       },
       "x--" + std::string(98, 'p')},
      {"bytes without a separator",
       [](TWordBuffer& T) {
         T.Word("ab");
         T.Append("cd");
       },
       "abcd"},
  };
  for (const TCase& Case : Cases) {
    EXPECT_EQ(Written(Case.Full.size(), Case.Fill), Case.Full) << Case.Name;
    EXPECT_EQ(Written(Case.Full.size() - 1, Case.Fill), "!") << Case.Name;
    EXPECT_EQ(Written(NoTextLimit, Case.Fill), Case.Full) << Case.Name;
  }
}

TEST(WordBuffer, ARunOfAnyLengthIsRefusedWithoutWrapping) {
  // Runs whose bytes with their separators ("--") add up to 2^64 and a few,
  // which a wrapping count would take for a few bytes.
  struct TCase {
    std::string_view Before, W;
    uint64_t Count;
  };
  const TCase Cases[] = {
      {"", "ab", uint64_t{1} << 63},        // 2^64 bytes of words
      {"", "ab", (uint64_t{1} << 62) + 1},  // 2^63 + 2 of words, 2^63 of separators
      {"x", "a", 0x5555555555555556},       // 3 x 2^64/3 and 2 in all
      {"x", "abcdefgh", UINT64_MAX},
  };
  for (const TCase& Case : Cases) {
    EXPECT_EQ(Written(ostrilo::detail::MaxTextLength,
                      [&](TWordBuffer& T) {
                        T.Word(Case.Before);
                        T.Words(Case.W, Case.Count);
                      }),
              "!")
        << Case.Count;
  }
  // Nothing is written for an empty word or no word, however the text stands.
  EXPECT_EQ(Written(1,
                    [](TWordBuffer& T) {
                      T.Word("x");
                      T.Words("", UINT64_MAX);
                      T.Words("ab", 0);
                    }),
            "x");
}

TEST(WordBuffer, KeepsItsTextAcrossGrowthAndCutsIt) {
  TWordBuffer Text(" ");
  std::string Expected;
  for (int I = 0; I < 300; ++I) {
    const std::string W = "w" + std::to_string(I);
    Text.Word(W);
    Expected += (I ? " " : "") + W;
    ASSERT_EQ(Text.View(), Expected);
  }
  // Cut back to the start of a word, the text continues from there.
  Text.Truncate(Expected.size() - 4);
  Text.Append("last");
  EXPECT_EQ(std::move(Text).Take(), Expected.substr(0, Expected.size() - 4) + "last");
}

TEST(WordBuffer, KeepsItsTextAcrossGrowthByPieces) {
  // Pieces and words in turn, past the bytes the buffer holds in itself: the
  // blocks a piece is copied in never spill into what follows it.
  TWordBuffer Text("--");
  std::string Expected;
  for (int I = 0; I < 60; ++I) {
    if (I % 3 == 2) {
      Text.Word("w");
      Expected += "--w";
    } else {
      Text.PaddedPiece(Padded.data(), 9);
      Expected += I ? "--ab--cde" : "ab--cde";
    }
    ASSERT_EQ(Text.View(), Expected) << I;
  }
  EXPECT_EQ(std::move(Text).Take(), Expected);
}
