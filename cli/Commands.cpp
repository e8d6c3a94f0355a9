#include "cli/Commands.h"

#include <algorithm>

#include "cli/Operands.h"
#include "conversion/DecimalText.h"
#include "conversion/RomanReader.h"
#include "conversion/SerbianStandard.h"

std::string TRomanConverter::Convert(const std::string& Operand) {
  FRoman.SetNumber(ReadCardinal(Operand));
  return FRoman.RomanNumber();
}

std::string TDecimalConverter::Convert(const std::string& Operand) {
  bool Invalid = false;
  const int32_t Number = RomanToNumber(Operand, Invalid);
  if (Invalid) {
    // The reader also flags a text of Roman letters only when its value does
    // not fit a signed 32-bit number.
    const bool LettersOnly =
        std::all_of(Operand.begin(), Operand.end(), [](char C) { return RomanLetterValue(C) != 0; });
    if (LettersOnly) throw Exception("'" + Operand + "' is worth more than 2147483647");
    throw Exception("'" + Operand + "' is not a valid Roman numeral");
  }
  std::string Line = IntToStr(Number);
  if (FCanonical) {
    FRoman.SetNumber(static_cast<uint32_t>(Number));
    Line += ' ';
    Line += FRoman.RomanNumber();
  }
  return Line;
}

namespace {

// Installs the words of Language on Words.
void UseLanguage(TNumberToText& Words, TLanguage Language) {
  switch (Language) {
    case TLanguage::EnglishUS:
      return Words.SetLanguage(nlEnglishUS);
    case TLanguage::EnglishBritish:
      return Words.SetLanguage(nlEnglishBritish);
    case TLanguage::Serbian:
      return Words.SetLanguage(nlSerbian);
    case TLanguage::Serbian1250:
      return Words.SetLanguage(nlSerbianFont);
    case TLanguage::SerbianLatin:
      return UseVocabulary(Words, SerbianStandardVocabulary(TSerbianScript::Latin));
    case TLanguage::SerbianCyrillic:
      return UseVocabulary(Words, SerbianStandardVocabulary(TSerbianScript::Cyrillic));
  }
}

// The converter from the component's Windows-1250 words into UTF-8, where the
// words are sr-1250 and not to be written raw.
std::unique_ptr<TCodepageConverter> ToUtf8(TLanguage Language, bool Raw) {
  if (Language != TLanguage::Serbian1250 || Raw) return nullptr;
  return std::make_unique<TCodepageConverter>("WINDOWS-1250", "UTF-8");
}

// Runs Speak; an error it raises names the operand first.
template <typename TSpeak>
std::string Naming(const std::string& Operand, TSpeak Speak) {
  try {
    return Speak();
  } catch (const Exception& Error) {
    throw Exception("'" + Operand + "': " + Error.Message());
  }
}

const TMoneyWords& Money(const TAmountSettings& Settings) {
  const TMoneyWords* Words =
      Settings.Currency ? MoneyWords(MoneyLanguage(Settings.Language), *Settings.Currency) : nullptr;
  if (!Words) throw EUsageError("no words for this currency in this language");
  return *Words;
}

}  // namespace

TWordsConverter::TWordsConverter(const TWordsSettings& Settings)
    : FExtended(Settings.Extended), FToUtf8(ToUtf8(Settings.Language, Settings.Raw)) {
  std::unique_ptr<TCodepageConverter> FromUtf8;
  if (FToUtf8) FromUtf8 = std::make_unique<TCodepageConverter>("UTF-8", "WINDOWS-1250");
  const auto Word = [&FromUtf8](const char* Option, const std::string& Text) {
    if (!FromUtf8) return Text;
    try {
      return FromUtf8->Convert(Text);
    } catch (const Exception& Error) {
      throw EUsageError(std::string(Option) + ": " + Error.Message());
    }
  };
  UseLanguage(FWords, Settings.Language);
  FWords.SetIgnoreOne(Settings.IgnoreOne);
  if (Settings.Separator) FWords.SetSeparator(Word("--separator", *Settings.Separator));
  if (Settings.DecimalSeparator)
    FWords.SetDecimalSeparator(Word("--decimal-separator", *Settings.DecimalSeparator));
  if (Settings.MinusName) FWords.SetMinusName(Word("--minus", *Settings.MinusName));
}

std::string TWordsConverter::Convert(const std::string& Operand) {
  std::string Text;
  if (FExtended) {
    FWords.SetNumber(ReadExtended(Operand));
    try {
      Text = FWords.Text();
    } catch (const EInvalidOp&) {
      // With the built-in tables the component raises these only for an
      // integer part beyond the signed 64-bit range (an overflowing exponent
      // gives an infinity), -2^63 included, and for a fraction whose carry
      // passes it.
      RaiseWholePartOutOfRange(Operand);
    } catch (const EIntOverflow&) {
      RaiseWholePartOutOfRange(Operand);
    } catch (const Exception& Error) {
      throw Exception("'" + Operand + "': " + Error.Message());
    }
  } else {
    const TDecimalNumber Number = ReadDecimalText(Operand);
    Text = Naming(Operand, [&] { return DecimalNumberToText(FWords, Number); });
  }
  if (FToUtf8) return FToUtf8->Convert(Text);
  return Text;
}

TNumberConverter::TNumberConverter(TLanguage Language, bool Canonical) : FCanonical(Canonical) {
  TNumberToText Words(nullptr);
  UseLanguage(Words, Language);
  if (Language != TLanguage::Serbian1250) {
    FReader = std::make_unique<TWordsReader>(Words);
    return;
  }
  // The Windows-1250 words in UTF-8: the text comes in UTF-8, and the
  // canonical words then leave in UTF-8 as well.
  TCodepageConverter ToUtf8("WINDOWS-1250", "UTF-8");
  TNumberNames Names = Words.Names();
  for (TNumberName& Name : Names) {
    Name.Name = ToUtf8.Convert(Name.Name);
    Name.FeminineName = ToUtf8.Convert(Name.FeminineName);
  }
  TNumberOrders Orders = Words.Orders();
  for (TNumberOrder& Order : Orders) {
    for (std::string* Form : {&Order.NameAlone, &Order.NameOne, &Order.NameFew, &Order.NameMany})
      *Form = ToUtf8.Convert(*Form);
  }
  FReader =
      std::make_unique<TWordsReader>(std::move(Names), std::move(Orders), ToUtf8.Convert(Words.MinusName()),
                                     ToUtf8.Convert(Words.DecimalSeparator()));
}

std::string TNumberConverter::Convert(const std::string& Operand) {
  try {
    const TReadNumber Number = FReader->Read(Operand);
    std::string Line = DecimalText(Number);
    if (FCanonical) {
      Line += ' ';
      Line += FReader->CanonicalText(Number);
    }
    return Line;
  } catch (const Exception& Error) {
    throw Exception("'" + Operand + "': " + Error.Message());
  }
}

TAmountConverter::TAmountConverter(const TAmountSettings& Settings)
    : FMoney(Money(Settings)), FStyle(Settings.Style), FToUtf8(ToUtf8(Settings.Language, Settings.Raw)) {
  UseLanguage(FWords, Settings.Language);
  FWords.SetIgnoreOne(Settings.IgnoreOne);
}

std::string TAmountConverter::Convert(const std::string& Operand) {
  const TAmount Amount = ReadAmount(Operand);
  const std::string Text = Naming(Operand, [&] { return AmountToText(FWords, FMoney, Amount, FStyle); });
  if (FToUtf8) return FToUtf8->Convert(Text);
  return Text;
}

std::unique_ptr<TConverter> MakeConverter(const TArguments& Arguments) {
  switch (Arguments.Subcommand) {
    case TSubcommand::Roman:
      return std::make_unique<TRomanConverter>();
    case TSubcommand::Decimal:
      return std::make_unique<TDecimalConverter>(Arguments.Canonical);
    case TSubcommand::Words:
      return std::make_unique<TWordsConverter>(Arguments.Words);
    case TSubcommand::Number:
      return std::make_unique<TNumberConverter>(Arguments.Words.Language, Arguments.Canonical);
    case TSubcommand::Amount:
      return std::make_unique<TAmountConverter>(Arguments.Amount);
  }
  return nullptr;
}
