#include "app/RomanReader.h"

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

int32_t RomanToNumber(const std::string& S, bool& Invalid) {
  const auto* Text = reinterpret_cast<const unsigned char*>(S.data());
  const std::size_t Length = S.size();
  int64_t Sum = 0;
  bool AnyZero = false;
  for (std::size_t BlockStart = 0; BlockStart < Length; BlockStart += BlockLength) {
    const std::size_t BlockEnd = std::min(Length, BlockStart + BlockLength);
    // The byte after the last one is the terminating zero of the string: the
    // end of the text has value 0, as the reading rule wants.
    int64_t Next = LetterValues[Text[BlockStart]];
    for (std::size_t I = BlockStart; I < BlockEnd; ++I) {
      const int64_t Value = Next;
      Next = LetterValues[Text[I + 1]];
      AnyZero |= Value == 0;
      const int64_t Sign = -static_cast<int64_t>(Value < Next);  // 0 to add, -1 to subtract
      Sum += (Value ^ Sign) - Sign;
    }
    if (Sum > std::numeric_limits<int32_t>::max()) {
      Invalid = true;
      return 0;
    }
  }
  Invalid = AnyZero;
  return static_cast<int32_t>(Sum);
}
