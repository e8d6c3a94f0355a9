// Decimal text spoken exactly: the sign, the whole part and the digits of the
// fraction are taken from the text itself, never through a binary float, and
// read by NumberToText with the tables and words of a TNumberToText.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "conversion/NumberTables.h"

class TNumberToText;

namespace ostrilo::detail {

// Decimal text as written: an optional sign, the digits before and after the
// point, and the exponent (held within +-10^15, far beyond any that leaves a
// number to speak).
struct TDecimalTextParts {
  bool Negative = false;
  std::string_view Whole;
  std::string_view Fraction;
  int64_t Exponent = 0;
};

// Splits S: leading blanks, an optional sign, digits with an optional point
// (at least one digit, "7." and ".5" included), an optional exponent "e" or
// "E" with an optional sign and digits, and nothing after. The parts point
// into S, which must outlive them: a temporary string cannot be scanned. Raises EConvertError "'S' is not a
// finite number" for "inf", "infinity" or "nan" in any case after the sign, and "'S' is not a valid number"
// for any other text.
TDecimalTextParts ScanDecimalText(std::string_view S);
TDecimalTextParts ScanDecimalText(std::string&& S) = delete;

// A number ready for NumberToText: the whole part's magnitude and the
// fraction's significant digits, at most twelve, after FractionZeros zeros.
struct TDecimalNumber {
  bool Negative = false;  // only for a number other than zero
  int64_t IntegerPart = 0;
  int64_t FractionDigits = 0;  // no trailing zero; 0 for no fraction
  int32_t FractionZeros = 0;

  bool operator==(const TDecimalNumber&) const = default;
};

// Reads S as ScanDecimalText does. The fraction keeps twelve significant
// digits after its leading zeros, rounded on the decimal digits (a tie to the
// even neighbour); rounding up to a whole unit carries into the whole part.
// Leading zeros beyond the 32-bit range are held at its top (the words would
// pass any text's length anyway). Raises what ScanDecimalText raises, and
// EConvertError from RaiseWholePartOutOfRange for a whole part, after a carry
// too, beyond 9223372036854775807.
TDecimalNumber ReadDecimalText(std::string_view S);

// Raises EConvertError "'S' is out of range (whole part -9223372036854775807
// to 9223372036854775807)".
[[noreturn]] void RaiseWholePartOutOfRange(std::string_view S);

// Number in words with the tables, Separator, IgnoreOne, DecimalSeparator and
// MinusName of Words: the text NumberToText gives, after MinusName where the
// whole part is 0. A whole number is read through Words.Text() instead, with
// Number set to it for the read (exact in the extended format) and then set
// back: the same words, from the lookups the component made when its tables
// were written. Raises what NumberToText raises.
std::string DecimalNumberToText(TNumberToText& Words, const TDecimalNumber& Number);

}  // namespace ostrilo::detail
