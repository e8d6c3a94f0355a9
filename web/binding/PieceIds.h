// Numbers for the pieces of words (Speller::WordPieces) that the module keeps
// as strings of its own: the same view always gets the same number, and the
// numbers are handed out from 0 up, in the order the views are first seen,
// so that the module's list of strings stays dense. The views
// are the library's text, which lives as long as the program, so a view is
// known by where it starts and its length. The table takes all its room (2
// MB) when the module loads, so that the module's heap never grows with the
// numbers said.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ostrilo::web {

class TPieceIds {
 public:
  // No number: every one that may be handed out has been.
  static constexpr std::uint32_t None = UINT32_MAX;
  // The most numbers handed out: more than the pieces of every language
  // together, which a page that says numbers at random comes to.
  static constexpr std::uint32_t MaxIds = std::uint32_t{1} << 17;

  // The number of Piece; a new one where it was not seen before, or None
  // (also for a piece of 4 KB or more).
  std::uint32_t Of(std::string_view Piece) noexcept;

 private:
  static constexpr int Bits = 18;  // twice MaxIds: at most half full
  static constexpr int SizeBits = 12;
  // Where the piece starts (0 for an empty slot), and its number above its
  // size.
  struct TSlot {
    std::uint32_t Address = 0;
    std::uint32_t IdAndSize = 0;
  };
  std::vector<TSlot> FSlots = std::vector<TSlot>(std::size_t{1} << Bits);
  std::uint32_t FCount = 0;
};

}  // namespace ostrilo::web
