// The spellings of Serbian that the reader takes beside its tables' words.
#include "conversion/reader/Spellings.h"

namespace ostrilo::detail::reader {

namespace {

constexpr TPlainLetter PlainLetters[] = {
    {"č", {"c", nullptr}}, {"ć", {"c", nullptr}}, {"š", {"s", nullptr}},
    {"ž", {"z", nullptr}}, {"đ", {"dj", "d"}},
};

// The hundreds: the standard dvesta, trista, četiristo and šeststo (the words
// of SerbianStandardVocabulary); dvesto, tristo and šesto, as the program's
// own table writes them; četristo, heard and written beside četiristo; and
// the ijekavian dvjesta (dvjesto), with dvije for the feminine two. petnaest
// stands beside the historic table's petanest. "i" is the and-word, and the
// forms of "stotina" the noun of 100.
constexpr TSpellingFamily Families[] = {
    {"sto",
     "i",
     {"stotina", "stotine", "stotinu"},
     {
         {2, {"dvije"}},
         {15, {"petnaest"}},
         {200, {"dvesta", "dvesto", "dvjesta", "dvjesto"}},
         {300, {"trista", "tristo"}},
         {400, {"četiristo", "četristo"}},
         {600, {"šeststo", "šesto"}},
     }},
    {"сто",
     "и",
     {"стотина", "стотине", "стотину"},
     {
         {2, {"двије"}},
         {15, {"петнаест"}},
         {200, {"двеста", "двесто", "двјеста", "двјесто"}},
         {300, {"триста", "тристо"}},
         {400, {"четиристо", "четристо"}},
         {600, {"шестсто", "шесто"}},
     }},
};

}  // namespace

std::span<const TPlainLetter> SerbianPlainLetters() {
  return PlainLetters;
}

std::span<const TSpellingFamily> SerbianSpellingFamilies() {
  return Families;
}

}  // namespace ostrilo::detail::reader
