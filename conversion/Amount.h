// Money amounts in words, as cheques and invoices write them: the whole units
// and the hundredths with their nouns in the right forms, spoken with the
// tables and words of a TNumberToText.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "conversion/NumberTables.h"
#include "ostrilo/ostrilo.h"

class TNumberToText;

namespace ostrilo::detail {

struct TTables;

// The grammar of an amount. English (American usage): a noun's singular for
// exactly one, its plural otherwise (zero too); a cheque reads "<words> and
// NN/100 <plural>". British: the nouns as in English; in each count And
// stands before the last part below one hundred that follows a hundred or a
// higher order ("one hundred and one", "two thousand and five", "one hundred
// and ten thousand"); a cheque reads "<words> <noun> and NN<Short>" ("twelve
// pounds and 05p"), or "<words> <noun> only" for whole units. Serbian: a noun
// takes the form an order word takes after the same count (Many when the last
// two digits are 5 to 20, else One after a last digit 1, Few after 2 to 4,
// Many after the rest); a cheque reads "<words> <noun> i NN/100".
enum class TMoneyGrammar : uint8_t { English, Serbian, British };

// A noun counted by an amount. English keeps its plural in Few and Many. A
// feminine noun makes the last words of its count feminine, as a feminine
// order word makes its multiplier. Short follows the cents in figures on a
// British cheque ("p", "c").
struct TMoneyNoun {
  std::string One;
  std::string Few;
  std::string Many;
  bool Feminine = false;
  std::string Short;
};

struct TMoneyWords {
  TMoneyGrammar Grammar = TMoneyGrammar::English;
  TMoneyNoun Units;  // dollar, dinar
  TMoneyNoun Cents;  // cent, para
  std::string And;   // between the units and the cents; British: within a count too
};

// The words for Currency in Language (UTF-8), as its profile gives them, or
// nullptr where the language has none: both English usages have USD, EUR and
// GBP, Serbian RSD, EUR and USD.
const TMoneyWords* MoneyWords(Language Language, Currency Currency);

// The form of Noun after Count under Grammar.
const std::string& NounForm(TMoneyGrammar Grammar, const TMoneyNoun& Noun, int64_t Count);

// An amount of money in hundredths: Units and Cents (0..99) are its
// magnitude.
struct TAmount {
  bool Negative = false;  // only for an amount other than zero
  int64_t Units = 0;
  int32_t Cents = 0;

  bool operator==(const TAmount&) const = default;
};

// Reads S: an optional sign, decimal digits, and optionally a point followed
// by one or two digits ("12.5" is 12.50). Raises EConvertError: "'S' has more
// than two decimals", "'S' is out of range (whole part -9223372036854775807
// to 9223372036854775807)", and "'S' is not a valid amount" for anything
// else (a comma, an exponent, "12.", blanks, grouping, letters).
TAmount ReadAmount(const std::string& S);

enum class TAmountStyle : uint8_t { Words, Cheque };

// Amount in words, with the tables, Separator, IgnoreOne and MinusName of
// Words. Words style: the units in words and their noun, then, when the
// cents are not 0, And, the cents in words and their noun; MinusName first
// for a negative amount. Cheque style: the cents as two digits, always, as
// the grammar places them. Raises EConvertError "a cheque takes no negative
// amount", and what NumberToText raises. Indexes the tables of Words on
// every call: a caller that says many amounts keeps a TAmountSpeller.
std::string AmountToText(const TNumberToText& Words, const TMoneyWords& Money, const TAmount& Amount,
                         TAmountStyle Style);

// Says amounts as AmountToText does, with the words of Words and Money as
// they were when it was made: it keeps its own copy of them and of their
// lookups, made once, so that Text builds nothing but the text. Text may be
// called from many threads at once. A copy, and a speller of other money
// made from one, share its tables and lookups.
class TAmountSpeller {
 public:
  TAmountSpeller(const TNumberToText& Words, const TMoneyWords& Money);
  // Speaks with Tables, shared and never copied, and the settings given.
  TAmountSpeller(std::shared_ptr<const TTables> Tables, std::string Separator, std::string MinusName,
                 bool IgnoreOne, const TMoneyWords& Money);
  // The words of Other with Money; nothing of the tables is made again.
  TAmountSpeller(const TAmountSpeller& Other, const TMoneyWords& Money);

  std::string Text(const TAmount& Amount, TAmountStyle Style) const;

 private:
  struct TWords;
  std::shared_ptr<const TWords> FWords;
  TMoneyWords FMoney;
  // The nouns and And of FMoney, each led by the separator, ready to copy.
  struct TPieces;
  std::shared_ptr<const TPieces> FPieces;
};

}  // namespace ostrilo::detail
