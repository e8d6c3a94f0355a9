// The command line of ostrilo-convert: a subcommand, its options and its
// operands. Every option is long ("--name" or "--name=value"), so operands
// such as "-5" need no escape; "--" ends the options.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ostrilo/ostrilo.h"
#include "platform/core/SysUtils.h"

// A command line that cannot be run: unknown subcommand or option, a missing
// or unexpected option argument, an unknown language, currency, style or
// gender or case, a currency the language has no words for, or ordinals or
// years in a language without them.
class EUsageError : public Exception {
 public:
  using Exception::Exception;
};

enum class TSubcommand { Roman, Decimal, Words, Number, Amount, Ordinal, Year, Text };

// text: which way numbers in running text are converted.
enum class TTextDirection { None, ToDigits, ToWords };

struct TArguments {
  enum class TAction { Convert, Help, Version };
  TAction Action = TAction::Convert;
  TSubcommand Subcommand = TSubcommand::Roman;
  bool Canonical = false;  // decimal, number: the canonical numeral or words too
  ostrilo::Language Language = ostrilo::Language::EnglishUS;
  ostrilo::SpellOptions Spell;  // words; amount and ordinal take IgnoreOne alone
  bool Raw = false;             // sr-1250: the Windows-1250 bytes, option words taken as such bytes too
  bool Extended = false;        // words: read through the extended float, as the windows do
  std::string CurrencyCode;     // amount; empty for the language's own
  ostrilo::Currency Currency = ostrilo::Currency::USD;  // amount: CurrencyCode checked against Language
  ostrilo::AmountStyle Style = ostrilo::AmountStyle::Words;
  ostrilo::Gender Gender = ostrilo::Gender::Masculine;  // ordinal, in Serbian
  bool Digits = false;                                  // ordinal: "21st", not "twenty first"
  ostrilo::Case Case = ostrilo::Case::Nominative;       // year, in Serbian
  TTextDirection Direction = TTextDirection::None;      // text: one of the two is required
  int64_t Threshold = 0;                                // text: one-word numbers below it stay words
  std::vector<std::string> Operands;
};

// One option, written once: its name, its value's placeholder (nullptr for a
// switch), the subcommands that take it, its help and what it sets.
struct TOptionEntry {
  const char* Name;
  const char* Value;
  std::vector<TSubcommand> Subcommands;
  const char* Help;  // lines of at most 54 characters, "\n" between them
  void (*Apply)(TArguments& Arguments, const std::string& Value);
};

// Every option, in the order the help lists them.
std::span<const TOptionEntry> OptionTable();
// Whether Subcommand takes Option.
bool Takes(const TOptionEntry& Option, TSubcommand Subcommand);

// Reads argv[1..]; raises EUsageError.
TArguments ParseArguments(const std::vector<std::string>& Args);

const char* SubcommandName(TSubcommand Subcommand);

// The text of --help, made from the subcommands and OptionTable.
std::string HelpText();
