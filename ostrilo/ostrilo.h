// Ostrilo's library: numbers in words, amounts of money, Roman numerals, and
// number words read back. Standard C++ only.
//
//   #include <ostrilo/ostrilo.h>
//
//   const ostrilo::Speller Cyrillic(ostrilo::Language::SerbianCyrillic);
//   Cyrillic.Words(1234);            // "једна хиљада двеста тридесет четири"
//   Cyrillic.Amount("21.01");        // "двадесет један динар и једна пара"
//   ostrilo::ToRoman(1994);          // "MCMXCIV"
//   ostrilo::ReadWords("two hundred and fifty-three", ostrilo::Language::EnglishGB).DecimalText();  // "253"
//
// Text is UTF-8 throughout, in every language: the Windows-1250 bytes of the
// program's own Serbian table come only from Utf8ToWindows1250.
//
// Errors: every function that can fail on its input raises ostrilo::Error (or
// a kind of it below), whose what() is the message that ostrilo-convert prints
// for the same input. Input text in a message is quoted safely: control
// characters and invalid UTF-8 are escaped, and a long text is cut.
//
// Blanks: every function that reads a text (a number, an amount, a numeral,
// words) skips the blanks before and after it, as WithoutBlanks does, and a
// message quotes the text without them.
//
// Threads: a Speller or a Reader is made once and never changes; any number
// of threads may use one at the same time.
#pragma once

#include "ostrilo/Basics.h"
#include "ostrilo/Reader.h"
#include "ostrilo/Speller.h"
#include "ostrilo/Text.h"
