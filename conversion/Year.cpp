#include "conversion/Year.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "conversion/Profile.h"
#include "conversion/internal/IntegerSpeaker.h"
#include "conversion/internal/WordBuffer.h"

namespace ostrilo::detail {

std::string NoYearsMessage(Language Lang) {
  if (HasYears(Lang)) return {};
  if (!HasOrdinals(Lang)) return NoOrdinalsMessage(Lang);
  std::vector<Language> Spoken;
  const std::span<const Language> All = Languages();
  std::copy_if(All.begin(), All.end(), std::back_inserter(Spoken), HasYears);
  std::string List;
  for (std::size_t I = 0; I < Spoken.size(); ++I) {
    List += I == 0 ? "" : I + 1 == Spoken.size() ? " or " : ", ";
    List += LanguageTag(Spoken[I]);
  }
  return "no years in the tables of " + std::string(LanguageTag(Lang)) + " (years are spoken in " + List +
         ")";
}

bool SaidInPairs(int64_t Magnitude) noexcept {
  return Magnitude >= 1010 && Magnitude <= 9999 && Magnitude % 1000 >= 10;
}

TYearSpeller::TYearSpeller(const TProfile& Profile, std::string Separator, std::string MinusName)
    : FProfile(Profile),
      FGrammar(Profile.Data.Years ? &*Profile.Data.Years : nullptr),
      FPairs(FGrammar && FGrammar->Pairs),
      FSeparator(std::move(Separator)),
      FMinusName(std::move(MinusName)),
      FAnd(FGrammar ? FGrammar->And : std::string_view()) {
  if (FGrammar && !FPairs && Profile.HasOrdinals())
    FOrdinals.emplace(Profile, FSeparator, FGrammar->IgnoreOne);
}

std::string TYearSpeller::Text(int64_t Year, TCase Case) const {
  if (!HasYears()) throw Exception(NoYearsMessage(FProfile.Lang()));
  if (!FPairs) {
    std::string Words = FOrdinals->Text(Year, FGrammar->Gender);
    if (Case == TCase::Nominative) return Words;
    return GenitiveOf(std::move(Words), FGrammar->Gender, *FProfile.Data.Ordinals);
  }

  const TTables& Tables = *FProfile.Tables();
  TWordBuffer Text(FSeparator);
  TIntegerSpeaker<> Speaker(Tables.Names, Tables.Orders, Tables.Index, false, Text,
                            FAnd.empty() ? nullptr : &FAnd);
  if (Year < 0) Text.Word(FMinusName);
  const int64_t Magnitude = Year < 0 ? -Year : Year;
  if (!SaidInPairs(Magnitude)) {
    Speaker.Count(Magnitude);
    return std::move(Text).Take();
  }
  // The hundreds as one number, then the rest: "hundred" for none, a single
  // digit after "oh".
  Speaker.Count(Magnitude / 100);
  const int64_t Rest = Magnitude % 100;
  if (Rest == 0) {
    Text.Word(FGrammar->Hundred);
  } else {
    if (Rest < 10) Text.Word(FGrammar->Oh);
    Speaker.Count(Rest);
  }
  return std::move(Text).Take();
}

}  // namespace ostrilo::detail
