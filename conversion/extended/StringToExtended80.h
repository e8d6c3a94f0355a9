// Text read into the 80-bit format as strtold reads it, on any platform.
#pragma once

#include <cstddef>
#include <string_view>

#include "conversion/extended/Extended80.h"

namespace ostrilo::detail {

// Reads the longest start of S that strtold reads in the "C" locale (leading
// white space, a sign, then decimal digits with a point and an exponent,
// hexadecimal digits after "0x" with a binary exponent after "p", "inf",
// "infinity", "nan" or "nan(chars)", each in any case) as the nearest value
// of the format, whatever the number of digits. Sets *End, where given, to
// the length read, 0 where no number starts.
TExtended80 StringToExtended80(std::string_view S, std::size_t* End = nullptr) noexcept;

}  // namespace ostrilo::detail
