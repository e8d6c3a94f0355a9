#include "cli/Arguments.h"

#include <algorithm>
#include <array>

namespace {

struct TLanguageName {
  const char* Name;
  TLanguage Language;
};
constexpr std::array<TLanguageName, 6> LanguageNames = {{
    {"en-US", TLanguage::EnglishUS},
    {"en-GB", TLanguage::EnglishBritish},
    {"sr", TLanguage::Serbian},
    {"sr-1250", TLanguage::Serbian1250},
    {"sr-Latn", TLanguage::SerbianLatin},
    {"sr-Cyrl", TLanguage::SerbianCyrillic},
}};

struct TCurrencyName {
  const char* Name;
  TCurrency Currency;
};
constexpr std::array<TCurrencyName, 4> CurrencyNames = {{
    {"USD", TCurrency::USD},
    {"EUR", TCurrency::EUR},
    {"GBP", TCurrency::GBP},
    {"RSD", TCurrency::RSD},
}};

constexpr unsigned Only(TSubcommand Subcommand) {
  return 1u << static_cast<unsigned>(Subcommand);
}

struct TOption {
  const char* Name;
  bool TakesValue;
  unsigned Subcommands;  // a bit for each subcommand that takes it
};
constexpr unsigned WordsAndAmount = Only(TSubcommand::Words) | Only(TSubcommand::Amount);
constexpr std::array<TOption, 10> Options = {{
    {"--canonical", false, Only(TSubcommand::Decimal) | Only(TSubcommand::Number)},
    {"--language", true, WordsAndAmount | Only(TSubcommand::Number)},
    {"--ignore-one", false, WordsAndAmount},
    {"--separator", true, Only(TSubcommand::Words)},
    {"--decimal-separator", true, Only(TSubcommand::Words)},
    {"--minus", true, Only(TSubcommand::Words)},
    {"--raw", false, WordsAndAmount},
    {"--extended", false, Only(TSubcommand::Words)},
    {"--currency", true, Only(TSubcommand::Amount)},
    {"--style", true, Only(TSubcommand::Amount)},
}};

TLanguage ReadLanguage(const std::string& Name) {
  for (const TLanguageName& Entry : LanguageNames) {
    if (Name == Entry.Name) return Entry.Language;
  }
  throw EUsageError("unknown language '" + Name + "' (en-US, en-GB, sr, sr-1250, sr-Latn or sr-Cyrl)");
}

const char* LanguageName(TLanguage Language) {
  for (const TLanguageName& Entry : LanguageNames) {
    if (Language == Entry.Language) return Entry.Name;
  }
  return "";
}

TCurrency ReadCurrency(const std::string& Name) {
  for (const TCurrencyName& Entry : CurrencyNames) {
    if (Name == Entry.Name) return Entry.Currency;
  }
  throw EUsageError("unknown currency '" + Name + "' (USD, EUR, GBP or RSD)");
}

TAmountStyle ReadStyle(const std::string& Name) {
  if (Name == "words") return TAmountStyle::Words;
  if (Name == "cheque") return TAmountStyle::Cheque;
  throw EUsageError("unknown style '" + Name + "' (words or cheque)");
}

void Apply(TArguments& Result, const std::string& Name, const std::string& Value) {
  TWordsSettings& Words = Result.Words;
  TAmountSettings& Amount = Result.Amount;
  if (Name == "--canonical") Result.Canonical = true;
  if (Name == "--language") Words.Language = Amount.Language = ReadLanguage(Value);
  if (Name == "--ignore-one") Words.IgnoreOne = Amount.IgnoreOne = true;
  if (Name == "--separator") Words.Separator = Value;
  if (Name == "--decimal-separator") Words.DecimalSeparator = Value;
  if (Name == "--minus") Words.MinusName = Value;
  if (Name == "--raw") Words.Raw = Amount.Raw = true;
  if (Name == "--extended") Words.Extended = true;
  if (Name == "--currency") Amount.Currency = ReadCurrency(Value);
  if (Name == "--style") Amount.Style = ReadStyle(Value);
}

// The language's own currency when none is given; a usage error for one
// the language has no words for.
void CheckCurrency(TAmountSettings& Amount) {
  const TMoneyLanguage Money = MoneyLanguage(Amount.Language);
  if (!Amount.Currency) {
    Amount.Currency = Money != TMoneyLanguage::English          ? TCurrency::RSD
                      : Amount.Language == TLanguage::EnglishUS ? TCurrency::USD
                                                                : TCurrency::GBP;
  }
  if (MoneyWords(Money, *Amount.Currency)) return;
  std::string Name;
  for (const TCurrencyName& Entry : CurrencyNames) {
    if (*Amount.Currency == Entry.Currency) Name = Entry.Name;
  }
  const char* Known = Money == TMoneyLanguage::English ? "USD, EUR or GBP" : "RSD, EUR or USD";
  throw EUsageError("no words for the currency " + Name + " in " + LanguageName(Amount.Language) + " (" +
                    Known + ")");
}

}  // namespace

const char* SubcommandName(TSubcommand Subcommand) {
  switch (Subcommand) {
    case TSubcommand::Roman:
      return "roman";
    case TSubcommand::Decimal:
      return "decimal";
    case TSubcommand::Words:
      return "words";
    case TSubcommand::Number:
      return "number";
    case TSubcommand::Amount:
      return "amount";
  }
  return "";
}

TMoneyLanguage MoneyLanguage(TLanguage Language) {
  switch (Language) {
    case TLanguage::EnglishUS:
    case TLanguage::EnglishBritish:
      return TMoneyLanguage::English;
    case TLanguage::SerbianCyrillic:
      return TMoneyLanguage::SerbianCyrillic;
    case TLanguage::Serbian:
    case TLanguage::Serbian1250:
    case TLanguage::SerbianLatin:
      break;
  }
  return TMoneyLanguage::SerbianLatin;
}

TArguments ParseArguments(const std::vector<std::string>& Args) {
  TArguments Result;
  if (Args.empty()) throw EUsageError("missing subcommand (roman, decimal, words, number or amount)");
  const std::string& First = Args.front();
  if (First == "--help") Result.Action = TArguments::TAction::Help;
  if (First == "--version") Result.Action = TArguments::TAction::Version;
  if (Result.Action != TArguments::TAction::Convert) return Result;

  const std::array Subcommands = {TSubcommand::Roman, TSubcommand::Decimal, TSubcommand::Words,
                                  TSubcommand::Number, TSubcommand::Amount};
  const auto Found = std::find_if(Subcommands.begin(), Subcommands.end(),
                                  [&First](TSubcommand S) { return First == SubcommandName(S); });
  if (Found == Subcommands.end()) {
    if (First.starts_with("--")) throw EUsageError("unknown option '" + First + "'");
    throw EUsageError("unknown subcommand '" + First + "'");
  }
  Result.Subcommand = *Found;
  const std::string Where = std::string(" of ") + SubcommandName(Result.Subcommand);

  bool OptionsEnded = false;
  for (std::size_t I = 1; I < Args.size(); ++I) {
    const std::string& Arg = Args[I];
    if (OptionsEnded || !Arg.starts_with("--")) {
      Result.Operands.push_back(Arg);
      continue;
    }
    if (Arg == "--") {
      OptionsEnded = true;
      continue;
    }
    const std::size_t Equals = Arg.find('=');
    const std::string Name = Arg.substr(0, Equals);
    if (Name == "--help" || Name == "--version") {
      Result.Action = Name == "--help" ? TArguments::TAction::Help : TArguments::TAction::Version;
      return Result;
    }
    const auto Option = std::find_if(Options.begin(), Options.end(), [&](const TOption& O) {
      return Name == O.Name && (O.Subcommands & Only(Result.Subcommand)) != 0;
    });
    if (Option == Options.end()) throw EUsageError("unknown option '" + Name + "'" + Where);
    std::string Value;
    if (!Option->TakesValue) {
      if (Equals != std::string::npos) throw EUsageError("option '" + Name + "' takes no argument");
    } else if (Equals != std::string::npos) {
      Value = Arg.substr(Equals + 1);
    } else if (I + 1 < Args.size()) {
      Value = Args[++I];
    } else {
      throw EUsageError("option '" + Name + "' needs an argument");
    }
    Apply(Result, Name, Value);
  }
  if (Result.Subcommand == TSubcommand::Amount) CheckCurrency(Result.Amount);
  return Result;
}

const char* const HelpText =
    "Usage: ostrilo-convert roman [N...]\n"
    "       ostrilo-convert decimal [--canonical] [NUMERAL...]\n"
    "       ostrilo-convert words [--language L] [--ignore-one] [--separator S]\n"
    "                             [--decimal-separator S] [--minus S] [--raw]\n"
    "                             [--extended] [NUMBER...]\n"
    "       ostrilo-convert number [--language L] [--canonical] [TEXT...]\n"
    "       ostrilo-convert amount [--language L] [--currency C] [--style words|cheque]\n"
    "                              [--ignore-one] [--raw] [AMOUNT...]\n"
    "       ostrilo-convert --help | --version\n"
    "\n"
    "Converts numbers with the routines of the Ostrilo desktop program. Without\n"
    "operands, reads one operand per line from standard input and writes one\n"
    "result per line.\n"
    "\n"
    "roman    the Roman numeral of each N, from 0 to 4294967295: decimal digits\n"
    "         with an optional sign, or hexadecimal digits after $, x, X, 0x or 0X;\n"
    "         leading blanks are skipped. 0 gives an empty line.\n"
    "decimal  the number of each Roman numeral, read leniently: either case,\n"
    "         any letter worth less than the next is subtracted (IIII is 4, IC 99).\n"
    "  --canonical            also write the canonical numeral: \"4 IV\"\n"
    "words    each NUMBER in words: decimal digits with an optional sign, point\n"
    "         and exponent (-12.5, 1e9, 1.5e-3), read digit for digit; a fraction\n"
    "         to twelve significant digits. The whole part goes from\n"
    "         -9223372036854775807 to 9223372036854775807.\n"
    "  --language L           en-US (default), en-GB, sr, sr-1250 (Serbian of the\n"
    "                         program), sr-Latn, sr-Cyrl (standard Serbian, UTF-8)\n"
    "  --ignore-one           \"thousand\", not \"one thousand\", at the head\n"
    "  --separator S          between two words (default one blank)\n"
    "  --decimal-separator S  before the digits of a fraction\n"
    "                         (default \"point\", in Serbian \"zarez\")\n"
    "  --minus S              before a negative number (default \"minus\")\n"
    "  --raw                  sr-1250: write Windows-1250 bytes, not UTF-8\n"
    "  --extended             read NUMBER to the nearest extended float first,\n"
    "                         as the program's windows do\n"
    "number   the number that each TEXT of words says, in decimal digits: what\n"
    "         words writes reads back (\"minus zero point five\" is -0.5). Any\n"
    "         letter case, blanks and hyphens between words, in English \"and\"\n"
    "         between words and \"a\" for one before an order (\"a hundred and\n"
    "         twenty-one\"), in Serbian any gender and plural form; the order of\n"
    "         the words must be one that words could write.\n"
    "  --language L           as for words; sr-1250 text is read in UTF-8\n"
    "  --canonical            also write the words as words writes them:\n"
    "                         \"253 two hundred fifty three\"\n"
    "amount   each AMOUNT of money in words: an optional sign, digits, and a\n"
    "         point with one or two digits (12, 12.5, 12.05).\n"
    "  --language L           as for words\n"
    "  --currency C           en-US, en-GB: USD, EUR, GBP; Serbian: RSD, EUR, USD\n"
    "                         (default USD for en-US, GBP for en-GB, RSD for Serbian)\n"
    "  --style words|cheque   words (default): \"one dollar and five cents\";\n"
    "                         cheque: \"one and 05/100 dollars\"\n"
    "  --ignore-one, --raw    as for words\n"
    "\n"
    "Examples:\n"
    "  ostrilo-convert words 82586.001          # ... eighty six point zero zero one\n"
    "  ostrilo-convert words --language sr-Cyrl 1234\n"
    "                                           # једна хиљада двеста тридесет четири\n"
    "  ostrilo-convert amount 1234.56           # ... thirty four dollars and fifty six cents\n"
    "  ostrilo-convert amount --language sr-Latn 0.22\n"
    "                                           # nula dinara i dvadeset dve pare\n"
    "  ostrilo-convert amount --style cheque 1  # one and 00/100 dollars\n"
    "\n"
    "Options may stand anywhere after the subcommand; \"--\" ends them.\n"
    "Exit status: 0 when every operand was converted, 1 when any failed (each\n"
    "failure is reported on standard error), 2 for a wrong command line.\n";
