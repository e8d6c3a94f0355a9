// The spelling rules the words reader and its word table share: what stands
// between two words, and how a word is folded before it is looked up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ostrilo::detail::reader {

// What stands between two words.
enum class TSeparator : uint8_t { None, Blank, Hyphen, MinusSign };

// What a byte of the text can begin: part of a word, a separator of one
// byte, or (in UTF-8) perhaps one of the wide separators.
enum TByteClass : uint8_t { WordByte, BlankByte, HyphenByte, WideLead };

// The classes of the 256 bytes. In UTF-8: blank, tab and hyphen, and the
// lead bytes of the wide separators. In a single-byte Windows code page:
// blank, tab and hyphen, the no-break space (0xA0) and the en and em dashes
// (0x96, 0x97), which every one of them puts there.
using TByteClasses = std::array<uint8_t, 256>;
TByteClasses ByteClasses(bool Utf8);

// The wide separator of UTF-8 at Text[I], whose lead byte is of the class
// WideLead, and its length in bytes: the Unicode spaces (U+00A0, U+1680,
// U+2000 to U+200A, U+202F, U+205F, U+3000) are blanks, the dashes U+2010 to
// U+2015 hyphens, and U+2212 the minus sign. None (and Length untouched) for
// any other character.
inline TSeparator WideSeparator(std::string_view Text, std::size_t I, std::size_t& Length) {
  const auto Byte = [&](std::size_t K) {
    return I + K < Text.size() ? static_cast<unsigned char>(Text[I + K]) : 0u;
  };
  const unsigned Lead = Byte(0);
  const unsigned Second = Byte(1);
  if (Lead == 0xC2) {
    if (Second != 0xA0) return TSeparator::None;
    Length = 2;
    return TSeparator::Blank;
  }
  const unsigned Third = Byte(2);
  TSeparator Kind = TSeparator::None;
  if (Lead == 0xE2 && Second == 0x80) {
    if (Third >= 0x80 && Third <= 0x8A)
      Kind = TSeparator::Blank;
    else if (Third >= 0x90 && Third <= 0x95)
      Kind = TSeparator::Hyphen;
    else if (Third == 0xAF)
      Kind = TSeparator::Blank;
  } else if (Lead == 0xE2) {
    if (Second == 0x81 && Third == 0x9F) Kind = TSeparator::Blank;
    if (Second == 0x88 && Third == 0x92) Kind = TSeparator::MinusSign;
  } else if ((Lead == 0xE1 && Second == 0x9A && Third == 0x80) ||
             (Lead == 0xE3 && Second == 0x80 && Third == 0x80)) {
    Kind = TSeparator::Blank;
  }
  if (Kind != TSeparator::None) Length = 3;
  return Kind;
}

// Whether Text holds a separator anywhere.
bool HasSeparator(std::string_view Text, const TByteClasses& Classes);

// The hash of a folded word: FNV-1a over its bytes (HashStep from
// HashBasis), then HashEnd.
inline constexpr uint64_t HashBasis = 14695981039346656037u;
inline constexpr uint64_t HashPrime = 1099511628211u;
inline uint64_t HashStep(uint64_t Hash, unsigned char Byte) {
  return (Hash ^ Byte) * HashPrime;
}
inline uint64_t HashEnd(uint64_t Hash) {
  return Hash ^ (Hash >> 32);
}
// The hash of Folded, as Fold returns it.
uint64_t HashOf(std::string_view Folded);

// Word folded for lookup, written to Out, which has room for Word.size()
// bytes; Length is set to the bytes written, never more than Word.size().
// ASCII letters and the two-byte UTF-8 letters of Latin-1, Latin Extended-A
// and Cyrillic are taken in lower case, and a letter followed by a combining
// mark (U+0300 to U+036F) becomes the one letter they make together (c and
// U+030C is č, и and U+0306 is й), as far as that letter takes two bytes.
// Any other byte is kept as it is, so words in a single-byte code page
// compare byte for byte. Returns the hash of the folded word.
uint64_t Fold(std::string_view Word, char* Out, std::size_t& Length);
// Word folded, as a string of its own.
std::string Folded(std::string_view Word);

}  // namespace ostrilo::detail::reader
