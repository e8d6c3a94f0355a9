// How the operands of ostrilo-convert are read as numbers. Each reader raises
// Exception with a message that names the operand.
#pragma once

#include <cstdint>
#include <string>

#include "conversion/ReadExtended.h"

// Reads S with the integer rules of StrToInt (leading blanks, optional sign
// and decimal digits, or the hexadecimal prefixes "$", "x", "X", "0x", "0X"
// with up to eight significant digits), widened to the unsigned 32-bit range:
// decimal text from 0 to 4294967295, and a hexadecimal pattern taken as
// unsigned. Text that is no integer at all raises EConvertError with
// StrToInt's message; an integer outside the range raises Exception
// "'S' is out of range (0 to 4294967295)" (S quoted by QuoteForMessage).
uint32_t ReadCardinal(const std::string& S);

// ReadCardinal's rules over the non-negative half of the signed 64-bit range:
// decimal text from 0 to 9223372036854775807, and a hexadecimal pattern of up
// to sixteen significant digits, which is out of range above
// 7FFFFFFFFFFFFFFF. Raises EConvertError "'S' is not a valid integer value"
// and Exception "'S' is out of range (0 to 9223372036854775807)".
int64_t ReadCardinal64(const std::string& S);

// Reads S as a decimal number, as ScanDecimalText takes it, with its
// messages: the value is the nearest extended number; beyond the range it is
// an infinity, which the words component refuses. The library's
// ostrilo::detail::ReadExtended under the name the commands use.
ostrilo::detail::TExtended ReadExtended(const std::string& S);
