#include "conversion/ReadExtended.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "conversion/DecimalText.h"
#include "conversion/extended/StringToExtended80.h"

namespace ostrilo::detail {

TExtended ReadExtended(std::string_view S) {
  std::size_t I = 0;
  while (I < S.size() && S[I] == ' ') ++I;
  const std::size_t Start = I;
  const bool Negative = I < S.size() && S[I] == '-';
  if (I < S.size() && (S[I] == '+' || S[I] == '-')) ++I;
  // Whole numbers of up to 18 digits are exact in the extended format: they
  // are taken in this one pass, which costs far less than the general reading.
  std::size_t Digits = 0;
  int64_t Whole = 0;
  for (; I < S.size() && S[I] >= '0' && S[I] <= '9'; ++I, ++Digits) {
    if (Digits < 18) Whole = Whole * 10 + (S[I] - '0');
  }
  if (I == S.size() && Digits > 0 && Digits <= 18) {
    const auto Value = static_cast<TExtended>(Whole);
    return Negative ? -Value : Value;
  }
  // Anything else is checked as decimal text, which also gives the messages.
  const std::string Text(S);
  ScanDecimalText(Text);
  // The program never sets a locale, so strtold reads the point as "C" does.
  if constexpr (NativeExtended) return static_cast<TExtended>(std::strtold(Text.c_str() + Start, nullptr));
  return static_cast<TExtended>(StringToExtended80(S.substr(Start)));
}

}  // namespace ostrilo::detail
