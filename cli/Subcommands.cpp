#include "cli/Subcommands.h"

#include <algorithm>
#include <array>

namespace {

const std::array<TSubcommandEntry, 8> Subcommands = {{
    {TSubcommand::Roman, "roman", "N",
     "the Roman numeral of each N, from 0 to 4294967295: decimal digits\n"
     "with an optional sign, or hexadecimal digits after $, x, X, 0x or 0X;\n"
     "leading blanks are skipped. 0 gives an empty line."},
    {TSubcommand::Decimal, "decimal", "NUMERAL",
     "the number of each Roman numeral, read leniently: either case,\n"
     "any letter worth less than the next is subtracted (IIII is 4, IC 99)."},
    {TSubcommand::Words, "words", "NUMBER",
     "each NUMBER in words: decimal digits with an optional sign, point\n"
     "and exponent (-12.5, 1e9, 1.5e-3), read digit for digit; a fraction\n"
     "to twelve significant digits. The whole part goes from\n"
     "-9223372036854775807 to 9223372036854775807."},
    {TSubcommand::Number, "number", "TEXT",
     "the number that each TEXT of words says, in decimal digits: what\n"
     "words writes reads back (\"minus zero point five\" is -0.5). Any\n"
     "letter case, blanks and hyphens between words, in English \"and\"\n"
     "between words and \"a\" for one before an order (\"a hundred and\n"
     "twenty-one\"), in Serbian, Croatian and Bosnian any gender and\n"
     "plural form; the order of the words must be one that words could\n"
     "write. sr-1250 text is read in UTF-8."},
    {TSubcommand::Amount, "amount", "AMOUNT",
     "each AMOUNT of money in words: an optional sign, digits, and a\n"
     "point with one or two digits (12, 12.5, 12.05)."},
    {TSubcommand::Ordinal, "ordinal", "N",
     "each N as an ordinal: the words of words with the last made ordinal\n"
     "(\"twenty first\", \"one hundredth\"), or in digits. N is read as roman\n"
     "reads it, from 0 to 9223372036854775807 (hexadecimal to sixteen\n"
     "digits). sr and sr-1250 have no ordinals in their tables."},
    {TSubcommand::Year, "year", "N",
     "each N as a year: an optional sign and decimal digits. English says\n"
     "a year of four digits in pairs (\"nineteen eighty four\", \"nineteen\n"
     "oh five\", \"twenty one hundred\"), unless its last three digits are\n"
     "below 10 (\"two thousand five\"); Serbian, Croatian and Bosnian say\n"
     "the feminine ordinal (\"dve hiljade dvadeset šesta\", \"dvije tisuće\n"
     "dvadeset šesta\"). sr and sr-1250 have no ordinals."},
    {TSubcommand::Text, "text", "FILE",
     "the UTF-8 text of each FILE (or of standard input) with the numbers\n"
     "in it converted, and every other byte as it was: with --to-digits\n"
     "the longest run of words that reads as one number (\"twenty first\"\n"
     "is 21st); with --to-words each number in digits (\"3.5\", \"-2\",\n"
     "\"21st\") but those within words, codes, dates and times."},
}};

}  // namespace

std::span<const TSubcommandEntry> SubcommandTable() {
  return Subcommands;
}

const char* SubcommandName(TSubcommand Subcommand) {
  return std::find_if(Subcommands.begin(), Subcommands.end(),
                      [&](const TSubcommandEntry& Entry) { return Entry.Subcommand == Subcommand; })
      ->Name;
}
