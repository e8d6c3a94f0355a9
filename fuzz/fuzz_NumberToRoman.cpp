// NumberToRoman beside the reader: every numeral the writer makes for a number
// from 1 to 2147483647 reads back, valid, as that number, and it is the run of
// M for the thousands followed by the digit-by-digit numeral of the rest.
// The input is a list of numbers of five bytes each: a byte that picks the
// range (1 to 3999 twice as often as 1 to 10^6 or 1 to 2147483647: long
// numerals are slow to check), then four bytes (little endian) folded into it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "conversion/NumberConvert.h"
#include "conversion/RomanReader.h"
#include "fuzz/FuzzCheck.h"

namespace {

// The numeral of 0 to 999 by its digits.
std::string BelowThousand(uint32_t N) {
  static const char* const Hundreds[] = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
  static const char* const Tens[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
  static const char* const Ones[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
  return std::string(Hundreds[N / 100]) + Tens[N / 10 % 10] + Ones[N % 10];
}

// Whether Numeral is N / 1000 letters M, then the numeral of N % 1000. Kept
// out of the coverage instrumentation: it runs over up to two million letters.
OSTRILO_NO_COVERAGE bool ThousandsThenRest(const std::string& Numeral, uint32_t N) {
  const std::size_t Thousands = N / 1000;
  if (Numeral.size() < Thousands) return false;
  for (std::size_t I = 0; I < Thousands; ++I)
    if (Numeral[I] != 'M') return false;
  return Numeral.compare(Thousands, std::string::npos, BelowThousand(N % 1000)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  static constexpr uint32_t Ranges[] = {3999, 3999, 1'000'000, 2147483647};
  for (std::size_t At = 0; At + 5 <= Size && At < 40; At += 5) {
    const uint32_t Raw = Data[At + 1] | uint32_t{Data[At + 2]} << 8 | uint32_t{Data[At + 3]} << 16 |
                         uint32_t{Data[At + 4]} << 24;
    const uint32_t N = Raw % Ranges[Data[At] % 4] + 1;
    const std::string Numeral = NumberToRoman(N);

    bool Invalid = true;
    const int32_t Back = RomanToNumber(Numeral, Invalid);
    FUZZ_REQUIRE(!Invalid, "the numeral of " + std::to_string(N) + " reads as invalid: " + Shown(Numeral));
    FUZZ_REQUIRE(Back == static_cast<int32_t>(N), "the numeral of " + std::to_string(N) + " reads back as " +
                                                      std::to_string(Back) + ": " + Shown(Numeral));

    FUZZ_REQUIRE(ThousandsThenRest(Numeral, N),
                 "the numeral of " + std::to_string(N) +
                     " is not its thousands as M and then the rest: " + Shown(Numeral));
  }
  return 0;
}
