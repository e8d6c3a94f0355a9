// A sink of words, in place of a word buffer, that writes no bytes but keeps
// the pieces of padded text it is given (TWordBuffer::PaddedPiece) as views
// of that text, for a caller that joins them itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace ostrilo::detail {

// Takes what a TWordBuffer takes. Whole() stays true while the text is
// nothing but pieces and they fit in the room given; any other word, or a
// piece beyond the room, makes it false for good. Size() counts the bytes
// the text would have, so that the first piece leaves out its separator as
// the word buffer does.
class TPieceBuffer {
 public:
  TPieceBuffer(std::string_view Separator, std::span<std::string_view> Room) noexcept
      : FSeparator(Separator), FRoom(Room) {}

  TPieceBuffer(const TPieceBuffer&) = delete;
  TPieceBuffer& operator=(const TPieceBuffer&) = delete;

  std::size_t Size() const noexcept { return FLength; }
  std::string_view Separator() const noexcept { return FSeparator; }
  bool Whole() const noexcept { return FWhole; }
  // How many pieces the room holds.
  std::size_t Count() const noexcept { return FCount; }

  void Word(std::string_view W) noexcept {
    if (!W.empty()) NotAPiece();
  }
  void Words(std::string_view W, uint64_t Count) noexcept {
    if (!W.empty() && Count != 0) NotAPiece();
  }
  void Spelled(std::span<const std::string_view>, std::span<const uint16_t> Numbers, std::size_t) noexcept {
    if (!Numbers.empty()) NotAPiece();
  }

  // The piece at Bytes, Length bytes that start with the separator, which
  // the first piece of the text leaves out.
  void PaddedPiece(const char* Bytes, std::size_t Length) noexcept {
    if (Length == 0) return;
    const std::size_t Skip = FLength == 0 ? FSeparator.size() : 0;
    if (FCount == FRoom.size()) {
      FWhole = false;
    } else {
      FRoom[FCount++] = {Bytes + Skip, Length - Skip};
    }
    FLength += Length - Skip;
  }

 private:
  std::string_view FSeparator;
  std::span<std::string_view> FRoom;
  std::size_t FCount = 0;
  std::size_t FLength = 0;
  bool FWhole = true;

  // The bytes are never written: the length only has to leave the start of
  // the text.
  void NotAPiece() noexcept {
    FWhole = false;
    FLength += 1;
  }
};

}  // namespace ostrilo::detail
