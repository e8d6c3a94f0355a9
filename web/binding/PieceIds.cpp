#include "PieceIds.h"

#include <cstddef>

namespace ostrilo::web {

static_assert(TPieceIds::MaxIds <= (std::uint32_t{1} << (32 - 12)), "a number fits above the size");

std::uint32_t TPieceIds::Of(std::string_view Piece) noexcept {
  const auto Address = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(Piece.data()));
  if (Address == 0 || Piece.size() >> SizeBits != 0) return None;
  const auto Size = static_cast<std::uint32_t>(Piece.size());
  constexpr std::size_t Mask = (std::size_t{1} << Bits) - 1;
  for (auto At = static_cast<std::size_t>((Address * std::uint64_t{0x9E3779B97F4A7C15u}) >> (64 - Bits));;
       At = (At + 1) & Mask) {
    TSlot& Slot = FSlots[At];
    if (Slot.Address == 0) {
      if (FCount == MaxIds) return None;
      Slot = {Address, FCount << SizeBits | Size};
      return FCount++;
    }
    if (Slot.Address == Address && (Slot.IdAndSize & ((1u << SizeBits) - 1)) == Size)
      return Slot.IdAndSize >> SizeBits;
  }
}

}  // namespace ostrilo::web
