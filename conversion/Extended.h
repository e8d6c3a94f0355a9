// The extended-precision number of the words component: the 80-bit extended
// format (64-bit significand), and the reading of decimal text into it.
#pragma once

#include <string_view>

// The type TNumberToText holds its Number in.
using TExtended = long double;

// Reads S as a decimal number, as ScanDecimalText takes it (leading blanks, an
// optional sign, digits with an optional point, an optional exponent), with
// its messages: EConvertError "'S' is not a finite number" for "inf",
// "infinity" or "nan", and "'S' is not a valid number" for any other text.
// The value is the nearest extended number; beyond the range it is an
// infinity, which the words component refuses.
TExtended ReadExtended(std::string_view S);
