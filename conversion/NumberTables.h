// The tables of the words component: the historic languages and the rows of
// the names and orders tables that every speller and reader of the engine
// works from. A header of its own, so that the engine can take the tables
// without the components.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The word languages. nlCustom installs nothing: the tables stay as they are.
enum TNumberLanguage : uint8_t { nlEnglishUS, nlEnglishBritish, nlSerbian, nlSerbianFont, nlCustom };
inline constexpr std::array<const char*, 5> NumberLanguageNames = {"nlEnglishUS", "nlEnglishBritish",
                                                                   "nlSerbian", "nlSerbianFont", "nlCustom"};

// One row of the names table: the word for Value, and its form in front of a
// feminine order word (empty where it is the same as Name).
struct TNumberName {
  int32_t Value = 0;
  std::string Name;
  std::string FeminineName;

  bool operator==(const TNumberName&) const = default;
};

// One row of the orders table: the word for 10^Exponent in its forms. NameAlone
// stands without a multiplier; NameOne follows a multiplier ending in 1, NameFew
// one ending in 2 to 4, NameMany the rest (and 5 to 20 in the last two digits).
// When Feminine is set, the multiplier's words take their FeminineName forms.
struct TNumberOrder {
  int32_t Exponent = 0;
  bool Feminine = false;
  std::string NameAlone;
  std::string NameOne;
  std::string NameFew;
  std::string NameMany;

  bool operator==(const TNumberOrder&) const = default;
};

using TNumberNames = std::vector<TNumberName>;
using TNumberOrders = std::vector<TNumberOrder>;
