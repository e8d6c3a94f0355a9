// The command line of ostrilo-convert: a subcommand, its options and its
// operands. Every option is long ("--name" or "--name=value"), so operands
// such as "-5" need no escape; "--" ends the options.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "conversion/NumberConvert.h"
#include "platform/core/SysUtils.h"

// A command line that cannot be run: unknown subcommand or option, a missing
// or unexpected option argument, an unknown language.
class EUsageError : public Exception {
 public:
  using Exception::Exception;
};

enum class TSubcommand { Roman, Decimal, Words, Number };

// The settings of the words subcommand, applied to the component in this
// order: Language (which resets DecimalSeparator and MinusName), then the
// options given. The number subcommand takes Language alone.
struct TWordsSettings {
  TNumberLanguage Language = nlEnglishUS;
  bool IgnoreOne = false;
  std::optional<std::string> Separator;
  std::optional<std::string> DecimalSeparator;
  std::optional<std::string> MinusName;
  bool Raw = false;  // sr-1250: the Windows-1250 bytes as they are
};

struct TArguments {
  enum class TAction { Convert, Help, Version };
  TAction Action = TAction::Convert;
  TSubcommand Subcommand = TSubcommand::Roman;
  bool Canonical = false;  // decimal, number: the canonical numeral or words too
  TWordsSettings Words;
  std::vector<std::string> Operands;
};

// Reads argv[1..]; raises EUsageError.
TArguments ParseArguments(const std::vector<std::string>& Args);

const char* SubcommandName(TSubcommand Subcommand);

extern const char* const HelpText;
