// The one text every writer of words fills: the words so far with the
// separator between every two non-empty words, within the greatest length of
// a text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "conversion/internal/CopyBytes.h"

namespace ostrilo::detail {

// No text may grow beyond this: custom tables can ask for absurd repetitions
// (a names table holding only 1 spells 10^18 as 10^18 words).
inline constexpr std::size_t MaxTextLength = std::size_t{1} << 24;  // 16 MiB
// The limit of a text that is never refused.
inline constexpr std::size_t NoTextLimit = static_cast<std::size_t>(-1);

// Raises "NumberToText() Text is too long.".
[[noreturn]] void RaiseTextTooLong();

// Collects words into one text: Separator before every word but the first of
// the text; an empty word leaves no trace. A text that would grow beyond
// Limit raises RaiseTextTooLong before anything of the word is written. The
// first 256 bytes take no allocation; Take hands the text over.
class TWordBuffer {
 public:
  explicit TWordBuffer(std::string_view Separator, std::size_t Limit = MaxTextLength) noexcept
      : FSeparator(Separator), FLimit(Limit), FEnd(Limit < sizeof FLocal ? Limit : sizeof FLocal) {}

  TWordBuffer(const TWordBuffer&) = delete;
  TWordBuffer& operator=(const TWordBuffer&) = delete;

  std::size_t Size() const noexcept { return FLength; }
  std::string_view Separator() const noexcept { return FSeparator; }
  std::string_view View() const noexcept { return {FText, FLength}; }

  // W after the text.
  void Word(std::string_view W) {
    if (W.empty()) return;
    const std::size_t Gap = FLength == 0 ? 0 : FSeparator.size();
    // Within the room at hand, which never passes the limit: one test.
    if (Gap + W.size() > FEnd - FLength) {
      if (Gap > FLimit - FLength || W.size() > FLimit - FLength - Gap) RaiseTextTooLong();
      Reserve(Gap + W.size());
    }
    char* Out = FText + FLength;
    CopyBytes(Out, FSeparator.data(), Gap);
    CopyBytes(Out + Gap, W.data(), W.size());
    FLength += Gap + W.size();
  }

  // The Length bytes at Bytes after the text: the separator, then words
  // joined by it; at the start of the text the separator is left out, and
  // nothing is written for Length 0. At least 63 readable bytes must follow
  // the piece (a padded text such as TNumberTablesIndex::GroupText): it is
  // copied in blocks of 64 bytes, most pieces in one.
  void PaddedPiece(const char* Bytes, std::size_t Length) {
    if (Length == 0) return;
    const std::size_t Skip = FLength == 0 ? FSeparator.size() : 0;
    const char* From = Bytes + Skip;
    const std::size_t Count = Length - Skip;
    if (Count + 64 > FEnd - FLength) {
      if (Count > FLimit - FLength) RaiseTextTooLong();
      Reserve(Count + 64);
    }
    char* Out = FText + FLength;
    std::size_t Done = 0;
    do {
      CopyBlock(Out + Done, From + Done);
      Done += 64;
    } while (Done < Count);
    FLength += Count;
  }

  // Count times W, the length of the whole run checked at once: Count may be
  // far beyond what any text holds.
  void Words(std::string_view W, uint64_t Count) {
    if (W.empty() || Count == 0) return;
    Room(Count, W.size(), FLength == 0 ? Count - 1 : Count);
    for (uint64_t I = 0; I < Count; ++I) Put(W);
  }

  // The words Catalog[Numbers[0]], Catalog[Numbers[1]], ..., none of them
  // empty, whose lengths add up to Bytes: room made once for all.
  void Spelled(std::span<const std::string_view> Catalog, std::span<const uint16_t> Numbers,
               std::size_t Bytes) {
    if (Numbers.empty()) return;
    Room(1, Bytes, FLength == 0 ? Numbers.size() - 1 : Numbers.size());
    for (const uint16_t Number : Numbers) Put(Catalog[Number]);
  }

  // Bytes after the text as they are, without a separator.
  void Append(std::string_view Bytes) {
    if (Bytes.size() > FLimit - FLength) RaiseTextTooLong();
    Reserve(Bytes.size());
    CopyBytes(FText + FLength, Bytes.data(), Bytes.size());
    FLength += Bytes.size();
  }

  // Drops the text from Length on (Length <= Size()).
  void Truncate(std::size_t Length) noexcept { FLength = Length; }

  std::string Take() && {
    if (FText != FLocal) {
      FHeap.resize(FLength);
      return std::move(FHeap);
    }
    return std::string(FText, FLength);
  }

 private:
  std::string_view FSeparator;
  std::size_t FLimit;
  // The text so far: FLength bytes at FText, which is FLocal until it is too
  // small, then FHeap's buffer.
  char FLocal[256];
  std::string FHeap;
  char* FText = FLocal;
  std::size_t FCapacity = sizeof FLocal;
  std::size_t FLength = 0;
  // The text may grow up to here without growing its storage or passing
  // FLimit: the lesser of FCapacity and FLimit.
  std::size_t FEnd;

  static void CopyBlock(char* To, const char* From) noexcept {
    char Block[64];
    std::memcpy(Block, From, 64);
    std::memcpy(To, Block, 64);
  }

  // Room for Count words of Bytes each and Gaps separators, every product
  // and sum checked against overflow.
  void Room(uint64_t Count, uint64_t Bytes, uint64_t Gaps) {
    uint64_t WordBytes = 0, GapBytes = 0, Needed = 0;
    if (__builtin_mul_overflow(Count, Bytes, &WordBytes) ||
        __builtin_mul_overflow(Gaps, static_cast<uint64_t>(FSeparator.size()), &GapBytes) ||
        __builtin_add_overflow(WordBytes, GapBytes, &Needed) || Needed > FLimit - FLength)
      RaiseTextTooLong();
    Reserve(static_cast<std::size_t>(Needed));
  }

  // W after the text, the room made already.
  void Put(std::string_view W) noexcept {
    if (FLength) {
      CopyBytes(FText + FLength, FSeparator.data(), FSeparator.size());
      FLength += FSeparator.size();
    }
    CopyBytes(FText + FLength, W.data(), W.size());
    FLength += W.size();
  }

  void Reserve(std::size_t Bytes) {
    if (Bytes > FCapacity - FLength) Grow(FLength + Bytes);
  }
  void Grow(std::size_t Needed);
};

}  // namespace ostrilo::detail
