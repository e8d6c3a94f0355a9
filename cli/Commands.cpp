#include "cli/Commands.h"

#include "platform/core/Quote.h"

using ostrilo::detail::QuoteForMessage;

std::string TRomanConverter::Convert(const std::string& Operand) {
  return ostrilo::ToRoman(ostrilo::ReadCardinal(Operand));
}

std::string TDecimalConverter::Convert(const std::string& Operand) {
  const ostrilo::RomanReading Read = ostrilo::ReadRoman(Operand);
  if (Read.Fault == ostrilo::RomanFault::TooGreat)
    throw Exception(QuoteForMessage(Operand) + " is worth more than 2147483647");
  if (Read.Fault) throw Exception(QuoteForMessage(Operand) + " is not a valid Roman numeral");
  std::string Line = IntToStr(Read.Number);
  if (FCanonical) {
    Line += ' ';
    Line += ostrilo::ToRoman(static_cast<uint32_t>(Read.Number));
  }
  return Line;
}

namespace {

// Raw sr-1250 takes its option words as Windows-1250 bytes: they pass
// through UTF-8 and back unchanged.
ostrilo::SpellOptions OptionsOf(const TArguments& Arguments) {
  ostrilo::SpellOptions Options = Arguments.Spell;
  if (!Arguments.Raw || Arguments.Language != ostrilo::Language::Serbian1250) return Options;
  const auto FromBytes = [](const char* Option, const std::string& Bytes) {
    try {
      return ostrilo::Windows1250ToUtf8(Bytes);
    } catch (const ostrilo::Error& Error) {
      throw EUsageError(std::string(Option) + ": " + Error.what());
    }
  };
  Options.Separator = FromBytes("--separator", Options.Separator);
  if (Options.DecimalSeparator)
    Options.DecimalSeparator = FromBytes("--decimal-separator", *Options.DecimalSeparator);
  if (Options.Minus) Options.Minus = FromBytes("--minus", *Options.Minus);
  return Options;
}

ostrilo::Speller MakeSpeller(ostrilo::Language Language, const ostrilo::SpellOptions& Options) {
  try {
    return ostrilo::Speller(Language, Options);
  } catch (const ostrilo::OptionError& Error) {
    throw EUsageError("--" + Error.Option() + ": " + Error.what());
  }
}

bool WritesRaw(const TArguments& Arguments) {
  return Arguments.Raw && Arguments.Language == ostrilo::Language::Serbian1250;
}

}  // namespace

TWordsConverter::TWordsConverter(const TArguments& Arguments)
    : FSpeller(MakeSpeller(Arguments.Language, OptionsOf(Arguments))),
      FExtended(Arguments.Extended),
      FRaw(WritesRaw(Arguments)) {}

std::string TWordsConverter::Convert(const std::string& Operand) {
  std::string Text = FExtended ? FSpeller.ExtendedWords(Operand) : FSpeller.Words(Operand);
  return FRaw ? ostrilo::Utf8ToWindows1250(Text) : Text;
}

TAmountConverter::TAmountConverter(const TArguments& Arguments)
    : FSpeller(MakeSpeller(Arguments.Language, {.IgnoreOne = Arguments.Spell.IgnoreOne})),
      FCurrency(Arguments.Currency),
      FStyle(Arguments.Style),
      FRaw(WritesRaw(Arguments)) {}

std::string TAmountConverter::Convert(const std::string& Operand) {
  std::string Text = FSpeller.Amount(Operand, FCurrency, FStyle);
  return FRaw ? ostrilo::Utf8ToWindows1250(Text) : Text;
}

TOrdinalConverter::TOrdinalConverter(const TArguments& Arguments)
    : FSpeller(MakeSpeller(Arguments.Language, {.IgnoreOne = Arguments.Spell.IgnoreOne})),
      FGender(Arguments.Gender),
      FDigits(Arguments.Digits) {}

std::string TOrdinalConverter::Convert(const std::string& Operand) {
  const int64_t Number = ostrilo::ReadCardinal64(Operand);
  return FDigits ? FSpeller.OrdinalDigits(Number) : FSpeller.Ordinal(Number, FGender);
}

std::string TNumberConverter::Convert(const std::string& Operand) {
  if (!FCanonical) return FReader.ReadDecimalText(Operand);
  const ostrilo::ReadResult Result = FReader.Read(Operand);
  return Result.DecimalText() + ' ' + Result.Canonical();
}

std::string TYearConverter::Convert(const std::string& Operand) {
  return FSpeller.Year(ostrilo::ReadInteger64(Operand), FCase);
}

std::unique_ptr<TConverter> MakeConverter(const TArguments& Arguments) {
  switch (Arguments.Subcommand) {
    case TSubcommand::Roman:
      return std::make_unique<TRomanConverter>();
    case TSubcommand::Decimal:
      return std::make_unique<TDecimalConverter>(Arguments.Canonical);
    case TSubcommand::Words:
      return std::make_unique<TWordsConverter>(Arguments);
    case TSubcommand::Number:
      return std::make_unique<TNumberConverter>(Arguments.Language, Arguments.Canonical);
    case TSubcommand::Amount:
      return std::make_unique<TAmountConverter>(Arguments);
    case TSubcommand::Ordinal:
      return std::make_unique<TOrdinalConverter>(Arguments);
    case TSubcommand::Year:
      return std::make_unique<TYearConverter>(Arguments);
    case TSubcommand::Text:
      break;  // text streams its files (cli/TextRun.h)
  }
  return nullptr;
}
