// The conversion unit: numbers to Roman numerals and to words. Plain C++; no
// toolkit header may appear here.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Classes.h"
#include "platform/core/SysUtils.h"

// The numeral table, ascending by value; index 12 (M) is the largest.
inline constexpr std::array<uint32_t, 13> RomanValues = {1,  4,   5,   9,   10,  40,  50,
                                                         90, 100, 400, 500, 900, 1000};
inline constexpr std::array<const char*, 13> RomanNumerals = {"I",  "IV", "V",  "IX", "X",  "XL", "L",
                                                              "XC", "C",  "CD", "D",  "CM", "M"};

// Index of the greatest table value not above N; raises Exception for N = 0.
int NajvecaManjaIliJednaka(uint32_t N);

// The Roman numeral of N with the subtractive pairs; every full thousand is one
// M, so there is no upper limit. 0 gives the empty string.
std::string NumberToRoman(uint32_t N);

// Holds an unsigned number and reads it out as a Roman numeral.
class TNumberToRoman : public TComponent {
 public:
  using TComponent::TComponent;

  uint32_t Number() const noexcept { return FNumber; }
  void SetNumber(uint32_t Value) noexcept { FNumber = Value; }

  // Converted afresh on every read.
  std::string RomanNumber() const { return NumberToRoman(FNumber); }
  // The numeral is computed, never stored: writing it always fails.
  [[noreturn]] void SetRomanNumber(const std::string& Value);

 private:
  uint32_t FNumber = 0;
};
