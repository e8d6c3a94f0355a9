// The Roman numeral writer and the component TNumberToRoman.
#include "conversion/NumberConvert.h"

using ostrilo::detail::CardinalToText;
using ostrilo::detail::RaiseInvalidPropertyValue;
using ostrilo::detail::TextToCardinal;

int NajvecaManjaIliJednaka(uint32_t N) {
  for (int I = 0; I < 12; ++I) {
    if (RomanValues[I + 1] > N) {
      if (RomanValues[I] > N) throw Exception("NajvecaManjaIliJednaka(): 'max' je premali.");
      return I;
    }
  }
  return 12;
}

std::string NumberToRoman(uint32_t N) {
  // The run of M is written at once; what is left is below 1000 and takes at
  // most fifteen characters (DCCCLXXXVIII).
  const uint32_t Thousands = N / 1000;
  std::string Result;
  Result.reserve(Thousands + 15);
  Result.assign(Thousands, 'M');
  N %= 1000;
  while (N > 0) {
    const int I = NajvecaManjaIliJednaka(N);
    Result += RomanNumerals[I];
    N -= RomanValues[I];
  }
  return Result;
}

void TNumberToRoman::SetRomanNumber(const std::string&) {
  throw Exception("TNumberToRoman.SetRomanNumber() Unsupported feature.");
}

namespace {

const TNumberToRoman& Roman(const TComponent& C) {
  return static_cast<const TNumberToRoman&>(C);
}
TNumberToRoman& Roman(TComponent& C) {
  return static_cast<TNumberToRoman&>(C);
}

}  // namespace

const TPublishedProperties& TNumberToRoman::PublishedProperties() const {
  static const TPublishedProperties Properties = {
      {"Number", [](const TComponent& C) { return CardinalToText(Roman(C).Number()); },
       [](TComponent& C, const std::string& Text) {
         const auto Value = TextToCardinal(Text);
         if (!Value) RaiseInvalidPropertyValue(C, "Number", Text);
         Roman(C).SetNumber(*Value);
       },
       [](const TComponent&) { return true; }},
      {"RomanNumber", [](const TComponent& C) { return Roman(C).RomanNumber(); },
       [](TComponent& C, const std::string& Text) { Roman(C).SetRomanNumber(Text); }, nullptr},
  };
  return Properties;
}
