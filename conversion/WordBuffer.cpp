#include "conversion/internal/WordBuffer.h"

#include <algorithm>
#include <cstring>

#include "platform/core/SysUtils.h"

namespace ostrilo::detail {

void RaiseTextTooLong() {
  throw Exception("NumberToText() Text is too long.");
}

void TWordBuffer::Grow(std::size_t Needed) {
  const std::size_t Capacity = std::max(2 * FCapacity, Needed);
  FHeap.resize(Capacity);
  if (FText == FLocal) std::memcpy(FHeap.data(), FLocal, FLength);
  FText = FHeap.data();
  FCapacity = Capacity;
  FEnd = std::min(FCapacity, FLimit);
}

}  // namespace ostrilo::detail
