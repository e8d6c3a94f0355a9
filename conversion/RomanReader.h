// The lenient Roman numeral reader. The quick query dialog reaches it through
// app/f_Query.h, and ostrilo-convert calls the very same routines.
#pragma once

#include <cstdint>
#include <string>

// The value of one letter: I V X L C D M in either case give 1 5 10 50 100
// 500 1000; every other byte gives 0.
int RomanLetterValue(char C);

// Reads S with one rule: a letter worth less than the letter after it is
// subtracted, every other letter is added. Invalid is set when S holds a
// character that is not a Roman letter, and when the value does not fit a
// signed 32-bit integer (the number is then 0). Never raises.
int32_t RomanToNumber(const std::string& S, bool& Invalid);
