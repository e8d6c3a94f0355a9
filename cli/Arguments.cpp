#include "cli/Arguments.h"

#include <algorithm>
#include <array>

namespace {

struct TLanguageName {
  const char* Name;
  TNumberLanguage Language;
};
constexpr std::array<TLanguageName, 4> LanguageNames = {{
    {"en-US", nlEnglishUS},
    {"en-GB", nlEnglishBritish},
    {"sr", nlSerbian},
    {"sr-1250", nlSerbianFont},
}};

struct TOption {
  const char* Name;
  bool TakesValue;
  TSubcommand Subcommand;
};
constexpr std::array<TOption, 9> Options = {{
    {"--canonical", false, TSubcommand::Decimal},
    {"--canonical", false, TSubcommand::Number},
    {"--language", true, TSubcommand::Number},
    {"--language", true, TSubcommand::Words},
    {"--ignore-one", false, TSubcommand::Words},
    {"--separator", true, TSubcommand::Words},
    {"--decimal-separator", true, TSubcommand::Words},
    {"--minus", true, TSubcommand::Words},
    {"--raw", false, TSubcommand::Words},
}};

TNumberLanguage ReadLanguage(const std::string& Name) {
  for (const TLanguageName& Entry : LanguageNames) {
    if (Name == Entry.Name) return Entry.Language;
  }
  throw EUsageError("unknown language '" + Name + "' (en-US, en-GB, sr or sr-1250)");
}

void Apply(TArguments& Result, const std::string& Name, const std::string& Value) {
  TWordsSettings& Words = Result.Words;
  if (Name == "--canonical") Result.Canonical = true;
  if (Name == "--language") Words.Language = ReadLanguage(Value);
  if (Name == "--ignore-one") Words.IgnoreOne = true;
  if (Name == "--separator") Words.Separator = Value;
  if (Name == "--decimal-separator") Words.DecimalSeparator = Value;
  if (Name == "--minus") Words.MinusName = Value;
  if (Name == "--raw") Words.Raw = true;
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
  }
  return "";
}

TArguments ParseArguments(const std::vector<std::string>& Args) {
  TArguments Result;
  if (Args.empty()) throw EUsageError("missing subcommand (roman, decimal, words or number)");
  const std::string& First = Args.front();
  if (First == "--help") Result.Action = TArguments::TAction::Help;
  if (First == "--version") Result.Action = TArguments::TAction::Version;
  if (Result.Action != TArguments::TAction::Convert) return Result;

  const std::array Subcommands = {TSubcommand::Roman, TSubcommand::Decimal, TSubcommand::Words,
                                  TSubcommand::Number};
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
      return Name == O.Name && O.Subcommand == Result.Subcommand;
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
  return Result;
}

const char* const HelpText =
    "Usage: ostrilo-convert roman [N...]\n"
    "       ostrilo-convert decimal [--canonical] [NUMERAL...]\n"
    "       ostrilo-convert words [--language L] [--ignore-one] [--separator S]\n"
    "                             [--decimal-separator S] [--minus S] [--raw] [NUMBER...]\n"
    "       ostrilo-convert number [--language L] [--canonical] [TEXT...]\n"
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
    "         and exponent (-12.5, 1e9), read to the nearest extended value.\n"
    "  --language L           en-US (default), en-GB, sr, sr-1250\n"
    "  --ignore-one           \"thousand\", not \"one thousand\", at the head\n"
    "  --separator S          between two words (default one blank)\n"
    "  --decimal-separator S  before the digits of a fraction\n"
    "                         (default \"point\", in Serbian \"zarez\")\n"
    "  --minus S              before a negative number (default \"minus\")\n"
    "  --raw                  sr-1250: write Windows-1250 bytes, not UTF-8\n"
    "number   the number that each TEXT of words says, in decimal digits: what\n"
    "         words writes reads back (\"minus zero point five\" is -0.5). Any\n"
    "         letter case, blanks and hyphens between words, in English \"and\"\n"
    "         between words and \"a\" for one before an order (\"a hundred and\n"
    "         twenty-one\"), in Serbian any gender and plural form; the order of\n"
    "         the words must be one that words could write.\n"
    "  --language L           as for words; sr-1250 text is read in UTF-8\n"
    "  --canonical            also write the words as words writes them:\n"
    "                         \"253 two hundred fifty three\"\n"
    "\n"
    "Options may stand anywhere after the subcommand; \"--\" ends them.\n"
    "Exit status: 0 when every operand was converted, 1 when any failed (each\n"
    "failure is reported on standard error), 2 for a wrong command line.\n";
