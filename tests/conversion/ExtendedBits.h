// The words component's Number as the bits of the 80-bit extended format, in
// whichever type holds it on this platform (conversion/extended/Extended80.h).
#pragma once

#include <cstdint>
#include <cstring>
#include <utility>

#include "conversion/extended/Extended80.h"

// The Number with these bits: a 64-bit significand with its explicit integer
// bit, and 16 bits of sign and biased exponent.
inline ostrilo::detail::TExtended ExtendedFromBits(uint64_t Significand, uint16_t SignExponent) {
#if OSTRILO_NATIVE_EXTENDED
  long double X = 0;
  std::memcpy(&X, &Significand, 8);
  std::memcpy(reinterpret_cast<unsigned char*>(&X) + 8, &SignExponent, 2);
  return X;
#else
  return ostrilo::detail::TExtended80::FromBits(Significand, SignExponent);
#endif
}

// The significand and the sign and exponent of X.
inline std::pair<uint64_t, uint16_t> ExtendedBits(ostrilo::detail::TExtended X) {
#if OSTRILO_NATIVE_EXTENDED
  std::pair<uint64_t, uint16_t> Bits;
  std::memcpy(&Bits.first, &X, 8);
  std::memcpy(&Bits.second, reinterpret_cast<const unsigned char*>(&X) + 8, 2);
  return Bits;
#else
  return {X.Significand(), X.SignExponent()};
#endif
}
