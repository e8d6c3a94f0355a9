// The numeral table of the Roman numeral writer and its search, for the
// writer and its tests.
#pragma once

#include <array>
#include <cstdint>

// The numeral table, ascending by value; index 12 (M) is the largest.
inline constexpr std::array<uint32_t, 13> RomanValues = {1,  4,   5,   9,   10,  40,  50,
                                                         90, 100, 400, 500, 900, 1000};
inline constexpr std::array<const char*, 13> RomanNumerals = {"I",  "IV", "V",  "IX", "X",  "XL", "L",
                                                              "XC", "C",  "CD", "D",  "CM", "M"};

// Index of the greatest table value not above N; raises Exception for N = 0.
int NajvecaManjaIliJednaka(uint32_t N);
