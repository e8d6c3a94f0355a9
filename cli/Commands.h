// The conversions of ostrilo-convert, one operand at a time, through the
// same conversion unit and Roman numeral reader as the windows.
#pragma once

#include <memory>
#include <string>

#include "cli/Arguments.h"
#include "cli/Codepage.h"
#include "conversion/NumberConvert.h"
#include "conversion/WordsReader.h"

class TConverter {
 public:
  virtual ~TConverter() = default;
  // The result line for Operand, without its line end; raises Exception with
  // a message that names the operand.
  virtual std::string Convert(const std::string& Operand) = 0;
};

// roman: the numeral of an unsigned 32-bit number (ReadCardinal).
class TRomanConverter : public TConverter {
 public:
  std::string Convert(const std::string& Operand) override;

 private:
  TNumberToRoman FRoman{nullptr};
};

// decimal: the number that RomanToNumber reads, and with Canonical the
// numeral of that number after a blank, as the quick query dialog's Copy
// writes it.
class TDecimalConverter : public TConverter {
 public:
  explicit TDecimalConverter(bool Canonical) : FCanonical(Canonical) {}
  std::string Convert(const std::string& Operand) override;

 private:
  bool FCanonical;
  TNumberToRoman FRoman{nullptr};
};

// words: each number in the words of a TNumberToText set up as
// TWordsSettings says: read digit for digit (ReadDecimalText), or with
// Extended through the component's extended Number. Under sr-1250 without
// Raw, the words are written in UTF-8 and the option words given in UTF-8
// are taken into Windows-1250 first.
class TWordsConverter : public TConverter {
 public:
  explicit TWordsConverter(const TWordsSettings& Settings);
  std::string Convert(const std::string& Operand) override;

 private:
  TNumberToText FWords{nullptr};
  bool FExtended;
  std::unique_ptr<TCodepageConverter> FToUtf8;
};

// amount: each amount of money (ReadAmount) in words, as TAmountSettings
// says; sr-1250 is written as for words.
class TAmountConverter : public TConverter {
 public:
  explicit TAmountConverter(const TAmountSettings& Settings);
  std::string Convert(const std::string& Operand) override;

 private:
  TNumberToText FWords{nullptr};
  const TMoneyWords& FMoney;
  TAmountStyle FStyle;
  std::unique_ptr<TCodepageConverter> FToUtf8;
};

// number: the number that the words of Language say, in decimal digits, and
// with Canonical the words that words writes for it after a blank. Under
// sr-1250 the text is read, and the words written, in UTF-8.
class TNumberConverter : public TConverter {
 public:
  TNumberConverter(TLanguage Language, bool Canonical);
  std::string Convert(const std::string& Operand) override;

 private:
  bool FCanonical;
  std::unique_ptr<TWordsReader> FReader;
};

std::unique_ptr<TConverter> MakeConverter(const TArguments& Arguments);
