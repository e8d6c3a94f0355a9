#include "cli/Arguments.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/core/Quote.h"

using ostrilo::detail::QuoteForMessage;

namespace {

struct TSubcommandEntry {
  TSubcommand Subcommand;
  const char* Name;
  const char* Operand;
  const char* Help;  // lines of at most 70 characters
};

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

const TSubcommandEntry& EntryOf(TSubcommand Subcommand) {
  return *std::find_if(Subcommands.begin(), Subcommands.end(),
                       [&](const TSubcommandEntry& Entry) { return Entry.Subcommand == Subcommand; });
}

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
       if (!ostrilo::ParseCurrency(Value))
         throw EUsageError("unknown currency " + QuoteForMessage(Value) + " (USD, EUR, GBP, RSD or BAM)");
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

bool Takes(const TOptionEntry& Option, TSubcommand Subcommand) {
  return std::find(Option.Subcommands.begin(), Option.Subcommands.end(), Subcommand) !=
         Option.Subcommands.end();
}

// Text with every line after the first indented by Indent blanks.
std::string Indented(const char* Text, std::size_t Indent) {
  std::string Result;
  for (const char* C = Text; *C; ++C) {
    Result += *C;
    if (*C == '\n') Result.append(Indent, ' ');
  }
  return Result;
}

// The usage line of Entry, wrapped before 80 columns.
std::string UsageLine(const TSubcommandEntry& Entry, bool First) {
  std::string Line = std::string(First ? "Usage: " : "       ") + "ostrilo-convert " + Entry.Name;
  const std::size_t Indent = Line.size() + 1;
  std::size_t LineStart = 0;
  const auto Add = [&](const std::string& Item) {
    if (Line.size() - LineStart + 1 + Item.size() > 79) {
      Line += '\n';
      LineStart = Line.size();
      Line.append(Indent - 1, ' ');
    }
    Line += ' ';
    Line += Item;
  };
  for (const TOptionEntry& Option : Options) {
    if (Takes(Option, Entry.Subcommand))
      Add(std::string("[") + Option.Name + (Option.Value ? std::string(" ") + Option.Value : "") + "]");
  }
  Add(std::string("[") + Entry.Operand + "...]");
  return Line + '\n';
}

}  // namespace

std::span<const TOptionEntry> OptionTable() {
  return Options;
}

const char* SubcommandName(TSubcommand Subcommand) {
  return EntryOf(Subcommand).Name;
}

std::string HelpText() {
  std::string Text;
  for (const TSubcommandEntry& Entry : Subcommands) Text += UsageLine(Entry, &Entry == &Subcommands.front());
  Text +=
      "       ostrilo-convert --help | --version\n"
      "\n"
      "Converts numbers with the routines of the Ostrilo desktop program. Without\n"
      "operands, reads one operand per line from standard input and writes one\n"
      "result per line.\n"
      "\n";
  std::vector<const TOptionEntry*> Described;
  for (const TSubcommandEntry& Entry : Subcommands) {
    std::string Name = Entry.Name;
    Name.resize(std::max<std::size_t>(Name.size() + 1, 9), ' ');
    Text += Name + Indented(Entry.Help, 9) + '\n';
    std::string Before;  // options described under an earlier subcommand
    for (const TOptionEntry& Option : Options) {
      if (!Takes(Option, Entry.Subcommand)) continue;
      if (std::find(Described.begin(), Described.end(), &Option) != Described.end()) {
        Before += (Before.empty() ? "" : ", ") + std::string(Option.Name);
        continue;
      }
      Described.push_back(&Option);
      std::string Head =
          std::string("  ") + Option.Name + (Option.Value ? std::string(" ") + Option.Value : "");
      // A head too wide for its column puts the help on the next line.
      Head = Head.size() + 2 > 25 ? Head + '\n' + std::string(25, ' ')
                                  : Head + std::string(25 - Head.size(), ' ');
      Text += Head + Indented(Option.Help, 25) + '\n';
    }
    if (!Before.empty()) {
      Before = "  " + Before;
      Before.resize(std::max<std::size_t>(Before.size() + 2, 25), ' ');
      Text += Before + "as above\n";
    }
  }
  Text +=
      "\n"
      "Examples:\n"
      "  ostrilo-convert words 82586.001          # ... eighty six point zero zero one\n"
      "  ostrilo-convert words --language sr-Cyrl 1234\n"
      "                                           # једна хиљада двеста тридесет четири\n"
      "  ostrilo-convert amount 1234.56           # ... thirty four dollars and fifty six cents\n"
      "  ostrilo-convert amount --language sr-Latn 0.22\n"
      "                                           # nula dinara i dvadeset dve pare\n"
      "  ostrilo-convert amount --style cheque 1  # one and 00/100 dollars\n"
      "  ostrilo-convert ordinal 21 100           # twenty first, one hundredth\n"
      "  ostrilo-convert ordinal --digits 112     # 112th\n"
      "  ostrilo-convert year 1984 2005           # nineteen eighty four, two thousand five\n"
      "  echo 'Twenty three.' | ostrilo-convert text --to-digits  # 23.\n"
      "\n"
      "Options may stand anywhere after the subcommand; \"--\" ends them.\n"
      "Exit status: 0 when every operand was converted, 1 when any failed (each\n"
      "failure is reported on standard error), 2 for a wrong command line.\n";
  return Text;
}

TArguments ParseArguments(const std::vector<std::string>& Args) {
  TArguments Result;
  if (Args.empty()) {
    std::string Names;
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
