// Decimal text read into the extended type of the words component, with the
// rules and messages of the component's decimal text.
#pragma once

#include <string_view>

#include "conversion/extended/Extended80.h"

namespace ostrilo::detail {

// Reads S as a decimal number, as ScanDecimalText takes it (leading blanks, an
// optional sign, digits with an optional point, an optional exponent), with
// its messages: EConvertError "'S' is not a finite number" for "inf",
// "infinity" or "nan", and "'S' is not a valid number" for any other text.
// The value is the nearest extended number; beyond the range it is an
// infinity, which the words component refuses.
TExtended ReadExtended(std::string_view S);

}  // namespace ostrilo::detail
