// Years in words, as the profile of a language says them (TYearGrammar):
// English in pairs of digits ("nineteen eighty four", "twenty one oh five"),
// Serbian as the feminine ordinal ("dve hiljade dvadeset šesta"), which the
// genitive of dates declines ("dve hiljade dvadeset šeste").
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "conversion/Ordinal.h"

namespace ostrilo::detail {

struct TProfile;
struct TYearGrammar;

// Why Lang has no years: NoOrdinalsMessage where it has no ordinals (a
// Serbian year is one), else the languages that have years; empty where
// HasYears is true.
std::string NoYearsMessage(Language Lang);

// Whether a year of this magnitude is said in pairs of digits: from 1010 to
// 9999, unless its last three digits are below 10 ("two thousand five").
bool SaidInPairs(int64_t Magnitude) noexcept;

// Speaks the years of a profile with its tables, shared and never copied.
// Made once and then only read, it may be shared between threads.
class TYearSpeller {
 public:
  // Separator between two words; MinusName before a negative year of a
  // language that says years in pairs.
  TYearSpeller(const TProfile& Profile, std::string Separator, std::string MinusName);

  // Whether Text can speak: false where the profile has no years, or says
  // them as ordinals and has none.
  bool HasYears() const noexcept { return FPairs || FOrdinals.has_value(); }

  // Year in words, in Case where the language declines years (English has
  // one form). Raises Exception with NoYearsMessage where HasYears() is
  // false, and as TOrdinalSpeller::Text does for a year said as an ordinal
  // (a negative one among them). Year must not be INT64_MIN.
  std::string Text(int64_t Year, TCase Case) const;

 private:
  const TProfile& FProfile;
  const TYearGrammar* FGrammar;
  bool FPairs;
  std::string FSeparator;
  std::string FMinusName;
  std::string FAnd;
  std::optional<TOrdinalSpeller> FOrdinals;
};

}  // namespace ostrilo::detail
