// The ways RomanToNumber can read a text, for the tests and the fuzz target
// that run each one on the same input. Callers of the reader need none of
// this: RomanToNumber picks the way itself.
#pragma once

#include <cstdint>
#include <string>

namespace ostrilo::detail {

enum class TRomanReaderPath : uint8_t {
  rpTable,     // one letter at a time through the letter table (short texts)
  rpPortable,  // plain C++ in blocks, vectorised as far as the compiler's target allows
  rpAvx2,      // 32 letters at a time in AVX2 registers
};

// Whether this processor (and this build) can take the path.
bool RomanReaderPathAvailable(TRomanReaderPath Path);

// RomanToNumber through the given path alone, whatever the length of S; a
// path that is not available reads through the portable one.
int32_t RomanToNumberBy(TRomanReaderPath Path, const std::string& S, bool& Invalid);

}  // namespace ostrilo::detail
