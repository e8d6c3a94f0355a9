// The command line of ostrilo-convert: a subcommand, its options and its
// operands. Every option is long ("--name" or "--name=value"), so operands
// such as "-5" need no escape; "--" ends the options.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "conversion/Amount.h"
#include "conversion/NumberConvert.h"
#include "platform/core/SysUtils.h"

// A command line that cannot be run: unknown subcommand or option, a missing
// or unexpected option argument, an unknown language, currency or style, or a
// currency the language has no words for.
class EUsageError : public Exception {
 public:
  using Exception::Exception;
};

enum class TSubcommand { Roman, Decimal, Words, Number, Amount };

// The languages of words, number and amount: the four built-in languages of
// the component, and standard Serbian in Latin and Cyrillic script.
enum class TLanguage : uint8_t {
  EnglishUS,
  EnglishBritish,
  Serbian,
  Serbian1250,
  SerbianLatin,
  SerbianCyrillic
};

// The settings of the words subcommand, applied to the component in this
// order: Language (which resets DecimalSeparator and MinusName), then the
// options given. The number subcommand takes Language alone.
struct TWordsSettings {
  TLanguage Language = TLanguage::EnglishUS;
  bool IgnoreOne = false;
  std::optional<std::string> Separator;
  std::optional<std::string> DecimalSeparator;
  std::optional<std::string> MinusName;
  bool Raw = false;       // sr-1250: the Windows-1250 bytes as they are
  bool Extended = false;  // read through the extended float, as the windows' component does
};

// The settings of the amount subcommand; Currency is the language's default
// when not given.
struct TAmountSettings {
  TLanguage Language = TLanguage::EnglishUS;
  std::optional<TCurrency> Currency;
  TAmountStyle Style = TAmountStyle::Words;
  bool IgnoreOne = false;
  bool Raw = false;
};

struct TArguments {
  enum class TAction { Convert, Help, Version };
  TAction Action = TAction::Convert;
  TSubcommand Subcommand = TSubcommand::Roman;
  bool Canonical = false;  // decimal, number: the canonical numeral or words too
  TWordsSettings Words;
  TAmountSettings Amount;
  std::vector<std::string> Operands;
};

// Reads argv[1..]; raises EUsageError.
TArguments ParseArguments(const std::vector<std::string>& Args);

const char* SubcommandName(TSubcommand Subcommand);

// The words of the money of Language.
TMoneyLanguage MoneyLanguage(TLanguage Language);

extern const char* const HelpText;
