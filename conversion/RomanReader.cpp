#include "conversion/RomanReader.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Indexed by the byte as unsigned, so bytes of 0x80 and above are plain
// entries of value 0.
constexpr std::array<int16_t, 256> LetterValues = [] {
  std::array<int16_t, 256> Table{};
  const auto Set = [&Table](char Upper, int16_t Value) {
    Table[static_cast<unsigned char>(Upper)] = Value;
    Table[static_cast<unsigned char>(Upper - 'A' + 'a')] = Value;
  };
  Set('I', 1);
  Set('V', 5);
  Set('X', 10);
  Set('L', 50);
  Set('C', 100);
  Set('D', 500);
  Set('M', 1000);
  return Table;
}();

// Letters read between two range checks. A run of subtracted letters rises
// strictly and ends below the letter that is added after it, so a running sum
// never drops under -666 and, when the text is valid, never exceeds the final
// value: a sum above the 32-bit range after any block already proves the whole
// text too large. One block adds at most 1000 per letter, far inside 64 bits.
constexpr std::size_t BlockLength = std::size_t{1} << 20;

}  // namespace

int RomanLetterValue(char C) {
  return LetterValues[static_cast<unsigned char>(C)];
}

namespace {

// A letter's value by plain comparisons rather than the table, so that the
// block loop below vectorises: 16-bit lanes hold every value.
inline int16_t ComparedValue(unsigned char C) {
  const unsigned char Lower = C | 0x20;  // only 'I' and 'i' (and so on) meet here
  int16_t Value = 0;
  Value |= -static_cast<int16_t>(Lower == 'i') & 1;
  Value |= -static_cast<int16_t>(Lower == 'v') & 5;
  Value |= -static_cast<int16_t>(Lower == 'x') & 10;
  Value |= -static_cast<int16_t>(Lower == 'l') & 50;
  Value |= -static_cast<int16_t>(Lower == 'c') & 100;
  Value |= -static_cast<int16_t>(Lower == 'd') & 500;
  Value |= -static_cast<int16_t>(Lower == 'm') & 1000;
  return Value;
}

// The signed sum of the letters Text[Begin..End) and whether one of them is no
// letter; Text[End] is readable (the next letter, or the terminating zero).
// At most BlockLength letters of at most 1000: the sum fits 32 bits. Built
// for AVX2 as well, chosen at run time where the processor has it.
__attribute__((target_clones("avx2", "default"))) int32_t SumBlock(const unsigned char* Text,
                                                                   std::size_t Begin, std::size_t End,
                                                                   bool& AnyZero) {
  int32_t Sum = 0;
  int16_t Zeros = 0;
  for (std::size_t I = Begin; I < End; ++I) {
    const int16_t Value = ComparedValue(Text[I]);
    const int16_t Next = ComparedValue(Text[I + 1]);
    Zeros |= static_cast<int16_t>(Value == 0);
    const int16_t Sign = -static_cast<int16_t>(Value < Next);  // 0 to add, -1 to subtract
    Sum += static_cast<int16_t>((Value ^ Sign) - Sign);
  }
  AnyZero = Zeros != 0;
  return Sum;
}

// Below this length the plain loop over the table is faster than setting up
// the vector loop (typed numerals are a few letters long).
constexpr std::size_t ShortText = 64;

}  // namespace

int32_t RomanToNumber(const std::string& S, bool& Invalid) {
  const auto* Text = reinterpret_cast<const unsigned char*>(S.data());
  const std::size_t Length = S.size();
  int64_t Sum = 0;
  bool AnyZero = false;
  if (Length < ShortText) {
    // Text[Length] is the terminating zero: the end of the text has value 0.
    for (std::size_t I = 0; I < Length; ++I) {
      const int32_t Value = LetterValues[Text[I]];
      AnyZero |= Value == 0;
      Sum += Value < LetterValues[Text[I + 1]] ? -Value : Value;
    }
    Invalid = AnyZero;  // 63 letters of at most 1000 stay far inside 32 bits
    return static_cast<int32_t>(Sum);
  }
  for (std::size_t BlockStart = 0; BlockStart < Length; BlockStart += BlockLength) {
    // The byte after the last one is the terminating zero of the string: the
    // end of the text has value 0, as the reading rule wants.
    bool BlockZero = false;
    Sum += SumBlock(Text, BlockStart, std::min(Length, BlockStart + BlockLength), BlockZero);
    AnyZero |= BlockZero;
    if (Sum > std::numeric_limits<int32_t>::max()) {
      Invalid = true;
      return 0;
    }
  }
  Invalid = AnyZero;
  return static_cast<int32_t>(Sum);
}
