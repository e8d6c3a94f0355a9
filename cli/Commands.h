// The conversions of ostrilo-convert, one operand at a time, through the
// library's front door (ostrilo/ostrilo.h).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cli/Arguments.h"
#include "ostrilo/ostrilo.h"

class TConverter {
 public:
  virtual ~TConverter() = default;
  // The result line for Operand, without its line end; raises an exception
  // whose message names the operand.
  virtual std::string Convert(const std::string& Operand) = 0;
};

// roman: the numeral of an unsigned 32-bit number (ostrilo::ReadCardinal).
class TRomanConverter : public TConverter {
 public:
  std::string Convert(const std::string& Operand) override;
};

// decimal: the number that the lenient reader reads, and with Canonical the
// numeral of that number after a blank, as the quick query dialog's Copy
// writes it.
class TDecimalConverter : public TConverter {
 public:
  explicit TDecimalConverter(bool Canonical) : FCanonical(Canonical) {}
  std::string Convert(const std::string& Operand) override;

 private:
  bool FCanonical;
};

// words: each number in words, digit for digit or with Extended through the
// extended float. Under sr-1250 with Raw, the words are written in
// Windows-1250, and the option words are taken as Windows-1250 bytes.
class TWordsConverter : public TConverter {
 public:
  explicit TWordsConverter(const TArguments& Arguments);
  std::string Convert(const std::string& Operand) override;

 private:
  ostrilo::Speller FSpeller;
  bool FExtended;
  bool FRaw;
};

// amount: each amount of money in words; sr-1250 is written as for words.
class TAmountConverter : public TConverter {
 public:
  explicit TAmountConverter(const TArguments& Arguments);
  std::string Convert(const std::string& Operand) override;

 private:
  ostrilo::Speller FSpeller;
  ostrilo::Currency FCurrency;
  ostrilo::AmountStyle FStyle;
  bool FRaw;
};

// number: the number that the words of the language say, in decimal digits,
// and with Canonical the words that words writes for it after a blank.
class TNumberConverter : public TConverter {
 public:
  TNumberConverter(ostrilo::Language Language, bool Canonical) : FReader(Language), FCanonical(Canonical) {}
  std::string Convert(const std::string& Operand) override;

 private:
  ostrilo::Reader FReader;
  bool FCanonical;
};

// ordinal: each whole number from 0 to 9223372036854775807 (ostrilo::ReadCardinal64)
// as an ordinal, in words in the Gender asked for, or in digits.
class TOrdinalConverter : public TConverter {
 public:
  explicit TOrdinalConverter(const TArguments& Arguments);
  std::string Convert(const std::string& Operand) override;

 private:
  ostrilo::Speller FSpeller;
  ostrilo::Gender FGender;
  bool FDigits;
};

// year: each whole number (ostrilo::ReadInteger64) as a year, in the Case
// asked for.
class TYearConverter : public TConverter {
 public:
  explicit TYearConverter(const TArguments& Arguments)
      : FSpeller(Arguments.Language), FCase(Arguments.Case) {}
  std::string Convert(const std::string& Operand) override;

 private:
  ostrilo::Speller FSpeller;
  ostrilo::Case FCase;
};

// Raises EUsageError for option words that the language cannot write.
std::unique_ptr<TConverter> MakeConverter(const TArguments& Arguments);
