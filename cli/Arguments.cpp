#include "cli/Arguments.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "cli/Subcommands.h"
#include "platform/core/Quote.h"

using ostrilo::detail::QuoteForMessage;

namespace {

// Call's result, its OptionError as EUsageError.
template <typename TCall>
auto Usage(TCall Call) -> decltype(Call()) {
  try {
    return Call();
  } catch (const ostrilo::OptionError& Error) {
    throw EUsageError(Error.what());
  }
}

void SetDirection(TArguments& Arguments, TTextDirection Direction) {
  if (Arguments.Direction != TTextDirection::None && Arguments.Direction != Direction)
    throw EUsageError("--to-digits and --to-words cannot go together");
  Arguments.Direction = Direction;
}

const std::vector<TOptionEntry> Options = {
    {"--canonical",
     nullptr,
     {TSubcommand::Decimal, TSubcommand::Number},
     "also write the canonical form after a blank: the\n"
     "numeral (\"4 IV\"), or the words as words writes them\n"
     "(\"253 two hundred fifty three\")",
     [](TArguments& A, const std::string&) { A.Canonical = true; }},
    {"--language",
     "L",
     {TSubcommand::Words, TSubcommand::Number, TSubcommand::Amount, TSubcommand::Ordinal, TSubcommand::Year,
      TSubcommand::Text},
     "en-US (default), en-GB, sr, sr-1250 (Serbian of the\n"
     "program), sr-Latn, sr-Cyrl (standard Serbian, UTF-8),\n"
     "hr (Croatian), bs, bs-Cyrl (Bosnian)",
     [](TArguments& A, const std::string& Value) {
       A.Language = Usage([&] { return ostrilo::LanguageNamed(Value); });
     }},
    {"--currency",
     "C",
     {TSubcommand::Amount},
     "en-US, en-GB: USD, EUR, GBP; Serbian: RSD, EUR, USD;\n"
     "hr: EUR, USD; Bosnian: BAM, EUR, USD (default USD for\n"
     "en-US, GBP for en-GB, RSD for Serbian, EUR for hr, BAM\n"
     "for Bosnian)",
     [](TArguments& A, const std::string& Value) {
       (void)Usage([&] { return ostrilo::CurrencyNamed(Value); });
       A.CurrencyCode = Value;
     }},
    {"--style",
     "words|cheque",
     {TSubcommand::Amount},
     "words (default): \"one dollar and five cents\";\n"
     "cheque: \"one and 05/100 dollars\"",
     [](TArguments& A, const std::string& Value) {
       A.Style = Usage([&] { return ostrilo::AmountStyleNamed(Value); });
     }},
    {"--gender",
     "masculine|feminine|neuter",
     {TSubcommand::Ordinal},
     "the gender of a Serbian ordinal, which agrees with\n"
     "its noun: masculine (default, \"prvi\"), feminine\n"
     "(\"prva\") or neuter (\"prvo\"); English has none",
     [](TArguments& A, const std::string& Value) {
       A.Gender = Usage([&] { return ostrilo::GenderNamed(Value); });
     }},
    {"--case",
     "nominative|genitive",
     {TSubcommand::Year},
     "the case of a Serbian, Croatian or Bosnian year:\n"
     "nominative (default, \"dvadeset šesta\", as in \"26.\n"
     "godina\") or genitive (\"dvadeset šeste\", as in\n"
     "dates); English has none",
     [](TArguments& A, const std::string& Value) {
       A.Case = Usage([&] { return ostrilo::CaseNamed(Value); });
     }},
    {"--digits",
     nullptr,
     {TSubcommand::Ordinal},
     "write the ordinal in digits: \"21st\", \"112th\" in\n"
     "English, \"21.\" in Serbian",
     [](TArguments& A, const std::string&) { A.Digits = true; }},
    {"--to-digits",
     nullptr,
     {TSubcommand::Text},
     "numbers in words become digits (\"23.\" for\n"
     "\"Twenty three.\"); a lone \"one\" or \"a\" and an\n"
     "ordinal of one word stay words",
     [](TArguments& A, const std::string&) { SetDirection(A, TTextDirection::ToDigits); }},
    {"--to-words",
     nullptr,
     {TSubcommand::Text},
     "numbers in digits become words",
     [](TArguments& A, const std::string&) { SetDirection(A, TTextDirection::ToWords); }},
    {"--threshold",
     "N",
     {TSubcommand::Text},
     "--to-digits leaves a number of one word below N as\n"
     "it is (\"seven\" for 10; \"twenty one\" is 21)",
     [](TArguments& A, const std::string& Value) {
       try {
         A.Threshold = ostrilo::ReadCardinal64(Value);
       } catch (const ostrilo::Error& Error) {
         throw EUsageError(std::string("--threshold: ") + Error.what());
       }
     }},
    {"--ignore-one",
     nullptr,
     {TSubcommand::Words, TSubcommand::Amount, TSubcommand::Ordinal},
     "\"thousand\", not \"one thousand\", at the head",
     [](TArguments& A, const std::string&) { A.Spell.IgnoreOne = true; }},
    {"--separator",
     "S",
     {TSubcommand::Words},
     "between two words (default one blank)",
     [](TArguments& A, const std::string& Value) { A.Spell.Separator = Value; }},
    {"--decimal-separator",
     "S",
     {TSubcommand::Words},
     "before the digits of a fraction\n"
     "(default \"point\", in Serbian \"zarez\")",
     [](TArguments& A, const std::string& Value) { A.Spell.DecimalSeparator = Value; }},
    {"--minus",
     "S",
     {TSubcommand::Words},
     "before a negative number (default \"minus\")",
     [](TArguments& A, const std::string& Value) { A.Spell.Minus = Value; }},
    {"--raw",
     nullptr,
     {TSubcommand::Words, TSubcommand::Amount},
     "sr-1250: write Windows-1250 bytes, not UTF-8",
     [](TArguments& A, const std::string&) { A.Raw = true; }},
    {"--extended",
     nullptr,
     {TSubcommand::Words},
     "read NUMBER to the nearest extended float first,\n"
     "as the program's windows do",
     [](TArguments& A, const std::string&) { A.Extended = true; }},
};

}  // namespace

bool Takes(const TOptionEntry& Option, TSubcommand Subcommand) {
  return std::find(Option.Subcommands.begin(), Option.Subcommands.end(), Subcommand) !=
         Option.Subcommands.end();
}

std::span<const TOptionEntry> OptionTable() {
  return Options;
}

TArguments ParseArguments(const std::vector<std::string>& Args) {
  TArguments Result;
  if (Args.empty()) {
    std::string Names;
    const auto Subcommands = SubcommandTable();
    for (const TSubcommandEntry& Entry : Subcommands) {
      Names += &Entry == &Subcommands.front() ? "" : &Entry == &Subcommands.back() ? " or " : ", ";
      Names += Entry.Name;
    }
    throw EUsageError("missing subcommand (" + Names + ")");
  }
  const std::string& First = Args.front();
  if (First == "--help") Result.Action = TArguments::TAction::Help;
  if (First == "--version") Result.Action = TArguments::TAction::Version;
  if (Result.Action != TArguments::TAction::Convert) return Result;

  const auto Subcommands = SubcommandTable();
  const auto Found = std::find_if(Subcommands.begin(), Subcommands.end(),
                                  [&First](const TSubcommandEntry& Entry) { return First == Entry.Name; });
  if (Found == Subcommands.end()) {
    if (First.starts_with("--")) throw EUsageError("unknown option " + QuoteForMessage(First));
    throw EUsageError("unknown subcommand " + QuoteForMessage(First));
  }
  Result.Subcommand = Found->Subcommand;
  const std::string Where = std::string(" of ") + Found->Name;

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
    const auto Option = std::find_if(Options.begin(), Options.end(), [&](const TOptionEntry& O) {
      return Name == O.Name && Takes(O, Result.Subcommand);
    });
    if (Option == Options.end()) throw EUsageError("unknown option " + QuoteForMessage(Name) + Where);
    std::string Value;
    if (!Option->Value) {
      if (Equals != std::string::npos) throw EUsageError("option '" + Name + "' takes no argument");
    } else if (Equals != std::string::npos) {
      Value = Arg.substr(Equals + 1);
    } else if (I + 1 < Args.size()) {
      Value = Args[++I];
    } else {
      throw EUsageError("option '" + Name + "' needs an argument");
    }
    Option->Apply(Result, Value);
  }
  if (Result.Subcommand == TSubcommand::Ordinal)
    (void)Usage([&] { return ostrilo::OrdinalLanguage(Result.Language); });
  if (Result.Subcommand == TSubcommand::Year)
    (void)Usage([&] { return ostrilo::YearLanguage(Result.Language); });
  if (Result.Subcommand == TSubcommand::Text && Result.Direction == TTextDirection::None)
    throw EUsageError("text needs --to-digits or --to-words");
  if (Result.Subcommand == TSubcommand::Amount)
    Result.Currency = Usage([&] { return ostrilo::AmountCurrency(Result.Language, Result.CurrencyCode); });
  return Result;
}
