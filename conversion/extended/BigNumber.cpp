#include "conversion/extended/BigNumber.h"

#include <cstddef>

namespace ostrilo::detail::extended {

TBigNumber::TBigNumber(TWide Value) {
  while (Value != 0) {
    FLimbs.push_back(static_cast<uint64_t>(Value));
    Value >>= 64;
  }
}

void TBigNumber::MultiplyAdd(uint64_t Factor, uint64_t Addend) {
  TWide Carry = Addend;
  for (uint64_t& Limb : FLimbs) {
    Carry += TWide{Limb} * Factor;
    Limb = static_cast<uint64_t>(Carry);
    Carry >>= 64;
  }
  if (Carry != 0) FLimbs.push_back(static_cast<uint64_t>(Carry));
}

void TBigNumber::MultiplyByPowerOfFive(int64_t Power) {
  constexpr uint64_t FiveTo27 = 7450580596923828125u;
  for (; Power >= 27; Power -= 27) MultiplyAdd(FiveTo27, 0);
  uint64_t Rest = 1;
  for (; Power > 0; --Power) Rest *= 5;
  MultiplyAdd(Rest, 0);
}

void TBigNumber::ShiftLeft(int64_t Bits) {
  if (FLimbs.empty() || Bits == 0) return;
  const auto Limbs = static_cast<std::size_t>(Bits / 64);
  const int Within = static_cast<int>(Bits % 64);
  if (Within != 0) {
    uint64_t Carry = 0;
    for (uint64_t& Limb : FLimbs) {
      const uint64_t Next = Limb >> (64 - Within);
      Limb = (Limb << Within) | Carry;
      Carry = Next;
    }
    if (Carry != 0) FLimbs.push_back(Carry);
  }
  FLimbs.insert(FLimbs.begin(), Limbs, 0);
}

int Compare(const TBigNumber& A, const TBigNumber& B) {
  if (A.FLimbs.size() != B.FLimbs.size()) return A.FLimbs.size() < B.FLimbs.size() ? -1 : 1;
  for (std::size_t I = A.FLimbs.size(); I-- > 0;)
    if (A.FLimbs[I] != B.FLimbs[I]) return A.FLimbs[I] < B.FLimbs[I] ? -1 : 1;
  return 0;
}

}  // namespace ostrilo::detail::extended
