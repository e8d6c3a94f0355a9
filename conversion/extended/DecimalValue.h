// The nearest value of the 80-bit format to a decimal number, whatever the
// number of its digits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "conversion/extended/Extended80.h"

namespace ostrilo::detail::extended {

// Significant decimal digits (the first not 0, none of 0 at the end), the
// value Digits x 10^Exponent, and whether digits other than 0 were dropped
// after the ones kept.
struct TDecimal {
  std::string Digits;
  int64_t Exponent = 0;
  bool Sticky = false;
};

// Digits a value needs at most to lie strictly between two neighbours of the
// format and their midpoints: a midpoint m x 2^-16446 (m odd, below 2^65) has
// some 11516 significant digits, and no value of the format has more. Digits
// beyond these only tell whether the text lies above what the kept ones say.
inline constexpr std::size_t KeptDigits = 11600;

// The nearest value to Decimal, ties to even; beyond the greatest value the
// infinity, below half the least one zero.
TExtended80 DecimalValue(const TDecimal& Decimal);

}  // namespace ostrilo::detail::extended
