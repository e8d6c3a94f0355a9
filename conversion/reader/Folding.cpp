#include "conversion/reader/Folding.h"

#include "conversion/reader/Compositions.h"
#include "platform/core/Utf8.h"

namespace ostrilo::detail::reader {

namespace {

// The lower-case letter of a code point of two UTF-8 bytes: Latin-1 letters,
// Latin Extended-A (č, ć, š, ž, đ, ...) and Cyrillic (including ђ, ј, љ, њ,
// ћ, џ); any other code point is its own.
uint32_t LowerCodePoint(uint32_t C) {
  if (C >= 0xC0 && C <= 0xDE && C != 0xD7) return C + 0x20;
  if ((C >= 0x100 && C <= 0x137) || (C >= 0x14A && C <= 0x177)) return C | 1;
  if ((C >= 0x139 && C <= 0x148) || (C >= 0x179 && C <= 0x17E)) return C + (C & 1);
  if (C >= 0x400 && C <= 0x40F) return C + 0x50;
  if (C >= 0x410 && C <= 0x42F) return C + 0x20;
  return C;
}

uint64_t HashBytes(std::string_view Bytes) {
  uint64_t Hash = HashBasis;
  for (const char C : Bytes) Hash = HashStep(Hash, static_cast<unsigned char>(C));
  return Hash;
}

// The letter that the combining mark Mark makes with the letter ending
// Out[0, O): its first byte at Last, and the composed letter; 0 where that
// letter is neither ASCII nor of two bytes, or they make none together.
uint32_t ComposedWithLast(const char* Out, std::size_t O, uint32_t Mark, std::size_t& Last) {
  Last = O >= 2 && (static_cast<unsigned char>(Out[O - 1]) & 0xC0) == 0x80 ? O - 2 : O - 1;
  const TUtf8Sequence Letter = DecodeUtf8(std::string_view(Out, O), Last);
  if (Letter.Length != O - Last) return 0;
  return Compose(Letter.Code, Mark);
}

}  // namespace

TByteClasses ByteClasses(bool Utf8) {
  TByteClasses Classes{};
  Classes[static_cast<unsigned char>(' ')] = BlankByte;
  Classes[static_cast<unsigned char>('\t')] = BlankByte;
  Classes[static_cast<unsigned char>('-')] = HyphenByte;
  if (Utf8) {
    for (const unsigned char Lead : {0xC2, 0xE1, 0xE2, 0xE3}) Classes[Lead] = WideLead;
  } else {
    Classes[0xA0] = BlankByte;
    Classes[0x96] = HyphenByte;
    Classes[0x97] = HyphenByte;
  }
  return Classes;
}

bool HasSeparator(std::string_view Text, const TByteClasses& Classes) {
  for (std::size_t I = 0; I < Text.size(); ++I) {
    const uint8_t Class = Classes[static_cast<unsigned char>(Text[I])];
    std::size_t Length = 0;
    if (Class == BlankByte || Class == HyphenByte ||
        (Class == WideLead && WideSeparator(Text, I, Length) != TSeparator::None))
      return true;
  }
  return false;
}

uint64_t HashOf(std::string_view Folded) {
  return HashEnd(HashBytes(Folded));
}

// Bytes that are no UTF-8 sequence, and sequences of three and four bytes,
// are copied as they are; only letters of two bytes change.
uint64_t Fold(std::string_view Word, char* Out, std::size_t& Length) {
  uint64_t Hash = HashBasis;
  std::size_t O = 0;
  const auto Put = [&](unsigned char C) {
    Out[O++] = static_cast<char>(C);
    Hash = HashStep(Hash, C);
  };
  for (std::size_t I = 0; I < Word.size();) {
    const TUtf8Sequence Sequence = DecodeUtf8(Word, I);
    if (Sequence.Length != 2) {
      auto C = static_cast<unsigned char>(Word[I]);
      if (C >= 'A' && C <= 'Z') C += 'a' - 'A';
      Put(C);
      ++I;
      continue;
    }
    I += 2;
    uint32_t Small = LowerCodePoint(Sequence.Code);
    if (Sequence.Code >= 0x300 && Sequence.Code <= 0x36F && O > 0) {
      // A combining mark: with the letter before it, the one letter they
      // make, in that letter's place.
      std::size_t Last = 0;
      if (const uint32_t Composed = ComposedWithLast(Out, O, Sequence.Code, Last)) {
        O = Last;
        Hash = HashBytes(std::string_view(Out, O));
        Small = LowerCodePoint(Composed);
      }
    }
    Put(static_cast<unsigned char>(0xC0 | (Small >> 6)));
    Put(static_cast<unsigned char>(0x80 | (Small & 0x3F)));
  }
  Length = O;
  return HashEnd(Hash);
}

std::string Folded(std::string_view Word) {
  std::string Key(Word.size(), '\0');
  std::size_t Length = 0;
  Fold(Word, Key.data(), Length);
  Key.resize(Length);
  return Key;
}

}  // namespace ostrilo::detail::reader
