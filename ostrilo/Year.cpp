// Years through the front door: which languages say them, the names of the
// cases, and the whole numbers that ostrilo-convert's year reads.
#include <limits>

#include "conversion/Profile.h"
#include "conversion/Year.h"
#include "ostrilo/ostrilo.h"
#include "platform/core/Quote.h"

namespace ostrilo {
using ostrilo::detail::QuoteForMessage;

bool HasYears(Language Lang) noexcept {
  const detail::TProfile& Profile = detail::ProfileOf(Lang);
  const auto& Years = Profile.Data.Years;
  return Years && (Years->Pairs || Profile.HasOrdinals());
}

Case CaseNamed(std::string_view Name) {
  if (Name == "nominative") return Case::Nominative;
  if (Name == "genitive") return Case::Genitive;
  throw OptionError("unknown case " + QuoteForMessage(Name) + " (nominative or genitive)", "case");
}

Language YearLanguage(Language Lang) {
  if (HasYears(Lang)) return Lang;
  throw OptionError(detail::NoYearsMessage(Lang), "language");
}

std::int64_t ReadInteger64(std::string_view Given) {
  const std::string_view Text = WithoutBlanks(Given);
  std::size_t I = 0;
  const bool Negative = I < Text.size() && Text[I] == '-';
  if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) ++I;
  if (I == Text.size()) throw Error(QuoteForMessage(Text) + " is not a valid integer value");
  constexpr auto Max = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  uint64_t Magnitude = 0;
  bool Beyond = false;  // past Max; the digits are still checked
  for (; I < Text.size(); ++I) {
    if (Text[I] < '0' || Text[I] > '9') throw Error(QuoteForMessage(Text) + " is not a valid integer value");
    const auto Digit = static_cast<uint64_t>(Text[I] - '0');
    if (Beyond || Magnitude > (Max - Digit) / 10)
      Beyond = true;
    else
      Magnitude = Magnitude * 10 + Digit;
  }
  if (Beyond)
    throw Error(QuoteForMessage(Text) + " is out of range (-9223372036854775807 to 9223372036854775807)");
  const auto Value = static_cast<int64_t>(Magnitude);
  return Negative ? -Value : Value;
}

}  // namespace ostrilo
