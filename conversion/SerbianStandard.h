// Serbian numbers as the standard orthography writes them, in Latin and in
// Cyrillic script, UTF-8: tables for TNumberToText under nlCustom. They keep
// the orders and forms of the built-in Serbian tables (hiljadu, hiljada,
// hiljade; milion, miliona; milijarda, milijarde, milijardi; ...) and take the
// standard words where the built-in ones differ: petnaest, dvesta and trista
// in every position, četiristo, šeststo, and č and š spelt out.
#pragma once

#include <cstdint>
#include <string>

#include "conversion/NumberConvert.h"
#include "conversion/Profile.h"

enum class TSerbianScript : uint8_t { Latin, Cyrillic };

// The standard Serbian vocabulary in Script, that of the sr-Latn or sr-Cyrl
// profile: 37 names rows (0 to 20, the
// tens, the hundreds; the feminine forms jedna and dve), the six orders of
// 10^3 to 10^18, "zarez" and "minus" (in Cyrillic "зарез" and "минус").
const TNumberVocabulary& SerbianStandardVocabulary(TSerbianScript Script);

// Makes Words speak Vocabulary: writes nlCustom to its Language, then both
// tables, DecimalSeparator and MinusName. Separator and IgnoreOne stay.
void UseVocabulary(TNumberToText& Words, const TNumberVocabulary& Vocabulary);
