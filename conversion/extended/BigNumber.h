// A non-negative integer of any size, for the exact comparisons of the text
// reader.
#pragma once

#include <cstdint>
#include <vector>

#include "conversion/extended/Format.h"

namespace ostrilo::detail::extended {

// In 64-bit limbs, lowest first.
class TBigNumber {
 public:
  explicit TBigNumber(TWide Value);

  // The number times Factor, plus Addend.
  void MultiplyAdd(uint64_t Factor, uint64_t Addend);
  void MultiplyByPowerOfFive(int64_t Power);
  // The number times 2^Bits.
  void ShiftLeft(int64_t Bits);

  // -1, 0 or 1 as A is below, equal to or above B.
  friend int Compare(const TBigNumber& A, const TBigNumber& B);

 private:
  std::vector<uint64_t> FLimbs;
};

}  // namespace ostrilo::detail::extended
