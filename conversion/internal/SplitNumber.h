// Taking an extended number apart for reading: its sign, its integer part and
// the significant digits of its fraction, with the carry of a fraction that
// rounds up to a whole unit.
#pragma once

#include <cstdint>

#include "conversion/extended/Extended80.h"

namespace ostrilo::detail {

struct TSplitNumber {
  int64_t IntegerPart;
  int64_t FractionDigits;
  int32_t FractionZeros;
  bool MinusBeforeZero;  // a Number between -1 and 0: the minus word goes before "zero"
};

// Splits Number, every step in the extended format, each taken to the nearest.
// Raises EInvalidOp for a Number that is not finite or whose integer part has
// no 64-bit value, and EIntOverflow where the carry leaves that range.
TSplitNumber SplitNumber(TExtended Number);
// The same steps in the portable type, which give the same results. Where
// TExtended is TExtended80 this is the function above.
TSplitNumber SplitNumber(ostrilo::detail::TExtended80 Number);

}  // namespace ostrilo::detail

namespace ostrilo::detail {

// Whether the words of a number say the minus word before the word of zero:
// Negative (the number is below zero, or is -0 where a sign of zero counts)
// with an integer part of 0, as in "minus zero point two five". Every other
// negative number has the minus word before its integer part.
constexpr bool MinusBeforeZero(bool Negative, int64_t IntegerPart) noexcept {
  return Negative && IntegerPart == 0;
}

}  // namespace ostrilo::detail

namespace ostrilo::detail {

// Adds a carry of one away from zero to IntegerPart; raises EIntOverflow where
// the result has no 64-bit value. Used when a fraction rounds up to a whole unit.
int64_t CarryIntoIntegerPart(int64_t IntegerPart, bool Negative);

}  // namespace ostrilo::detail
