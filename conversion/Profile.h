// What the library knows about a language, in one immutable profile per
// language: its number words and their forms, its minus and decimal words, its
// money, its ordinals (or none), and the bytes its historic tables are written
// in. Every "which language is this" question reads a profile; the tables and
// their lookups are made once per language and shared by everything that
// speaks it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/Amount.h"
#include "conversion/NumberTables.h"
#include "conversion/Ordinal.h"
#include "conversion/internal/TablesIndex.h"
#include "conversion/reader/Spellings.h"
#include "ostrilo/ostrilo.h"

class TNumberToText;

namespace ostrilo::detail {

namespace reader {
class TWordTable;
}

// A language's words for TNumberToText: the two tables and the words that a
// built-in language sets together with them.
struct TNumberVocabulary {
  TNumberNames Names;
  TNumberOrders Orders;
  std::string DecimalSeparator;
  std::string MinusName;
};

// The two tables and their lookups, made together once: the index points into
// the tables, so the three never move apart. The small numbers are also joined
// in advance with RenderSeparator, unless it is null.
struct TTables {
  TTables(TNumberNames NamesTable, TNumberOrders OrdersTable, const char* RenderSeparator = " ")
      : Names(std::move(NamesTable)), Orders(std::move(OrdersTable)), Index(Names, Orders, true) {
    if (RenderSeparator) {
      Index.RenderSpellings(RenderSeparator);
      Index.RenderGroups(Orders);
    }
  }
  TTables(const TTables&) = delete;
  TTables& operator=(const TTables&) = delete;

  const TNumberNames Names;
  const TNumberOrders Orders;
  TNumberTablesIndex Index;
};

// The bytes a language's historic tables are written in.
enum class TEncoding : uint8_t { Utf8, Windows1250 };

// A key of the tables (a names row's Value, an orders row's Exponent) and the
// stem of its ordinal word.
struct TOrdinalStem {
  int32_t Key;
  std::string_view Stem;
};

// How a language makes the last word of a number ordinal: the stem of that
// word's ordinal, then the ending of the gender (masculine, feminine, neuter;
// all empty where ordinals have no gender). A stem that ends in SoftStem takes
// SoftNeuter in the neuter. JoinsMultiplier: a number that ends in a round
// order writes the order's ordinal together with its multiplier as one word,
// and drops a multiplier of one. The ordinal in digits is the number and a
// suffix: DigitSuffixes[last digit], or TeenSuffix where the last two digits
// are 11 to 13. GenitiveEndings take the place of Endings in the genitive of
// each gender; empty where the form is not given (English declines nothing,
// Serbian gives the feminine, as in dates: "dve hiljade dvadeset šeste").
struct TOrdinalGrammar {
  std::vector<TOrdinalStem> NameStems;
  std::vector<TOrdinalStem> OrderStems;
  std::array<std::string_view, 3> Endings;
  std::string_view SoftStem;
  std::string_view SoftNeuter;
  bool JoinsMultiplier = false;
  std::array<std::string_view, 10> DigitSuffixes;
  std::string_view TeenSuffix;
  std::array<std::string_view, 3> GenitiveEndings;
};

// How a language says a year. Pairs: as two pairs of digits where the year
// has four digits and its last three are not below 10 ("nineteen eighty
// four", "nineteen oh five" with Oh before a single digit, "nineteen
// hundred" with Hundred for none), and otherwise as the cardinal, with And
// before its last part below one hundred where it is not empty ("two
// thousand and five"). Otherwise the year is the ordinal in Gender, the
// gender of the noun for year, with IgnoreOne ("hiljadu devetsto devedeset
// deveta"), declined in the genitive by the ordinal grammar.
struct TYearGrammar {
  bool Pairs = false;
  std::string_view Oh{};
  std::string_view Hundred{};
  std::string_view And{};
  TGender Gender = TGender::Masculine;
  bool IgnoreOne = false;
};

// The words for one currency.
struct TMoneyEntry {
  Currency Code;
  TMoneyWords Words;
};

// The data of a language, as its file gives it.
struct TLanguageData {
  Language Lang;
  std::string_view Tag;
  // The historic component's language with these tables; nlCustom for none.
  TNumberLanguage Historic = nlCustom;
  TEncoding Encoding = TEncoding::Utf8;
  // In UTF-8, whatever Encoding says.
  TNumberVocabulary Words;
  // The currencies with words in the language, in the order they are
  // listed, and the one an amount is in when none is named.
  std::vector<TMoneyEntry> Money;
  Currency DefaultCurrency = Currency::USD;
  std::optional<TOrdinalGrammar> Ordinals;
  // Years need the ordinals where they are not said in pairs; none for a
  // language that says none.
  std::optional<TYearGrammar> Years;
  // What the reader takes beyond the tables.
  reader::TReaderWords Reader;
  // The mark between the whole part and the fraction of a number written in
  // digits in running text ("3.5", "3,5").
  char DecimalMark = '.';
};

// A language's data and what is made of it once. The tables and their
// lookups are made when something first speaks or reads the language, not
// when its tag, currencies or ordinals are only asked about.
struct TProfile {
  explicit TProfile(TLanguageData Made);
  TProfile(const TProfile&) = delete;
  TProfile& operator=(const TProfile&) = delete;

  const TLanguageData Data;
  std::vector<Currency> Currencies;

  Language Lang() const noexcept { return Data.Lang; }
  bool HasOrdinals() const noexcept { return Data.Ordinals.has_value(); }
  // The words for Code, or nullptr where the language has none.
  const TMoneyWords* Money(Currency Code) const noexcept;
  // Data's tables and lookups, in UTF-8.
  const std::shared_ptr<const TTables>& Tables() const;
  // The tables in the bytes of Encoding, as the historic component holds
  // them; the same as Tables for UTF-8.
  const std::shared_ptr<const TTables>& EncodedTables() const;
  // Every word a reader of the language takes (the reader's words and the
  // ordinals with the tables'), made once for all its readers.
  const std::shared_ptr<const reader::TWordTable>& ReaderTable() const;

 private:
  mutable std::once_flag FMade;
  mutable std::once_flag FReaderMade;
  mutable std::shared_ptr<const reader::TWordTable> FReaderTable;
  mutable std::shared_ptr<const TTables> FTables;
  mutable std::shared_ptr<const TTables> FEncodedTables;

  void MakeTables() const;
};

// Every language that has a profile, in the order of Language.
std::span<const Language> AllLanguages();
// The profile of Lang, made on first use and kept for the whole program.
const TProfile& ProfileOf(Language Lang);
// The profile whose historic component language is Lang, or nullptr (nlCustom).
const TProfile* ProfileOf(TNumberLanguage Lang);

// The words of Lang's profile for TNumberToText, in UTF-8.
const TNumberVocabulary& VocabularyOf(Language Lang);

// Makes Words speak Vocabulary: writes nlCustom to its Language, then both
// tables, DecimalSeparator and MinusName. Separator and IgnoreOne stay.
void UseVocabulary(TNumberToText& Words, const TNumberVocabulary& Vocabulary);

}  // namespace ostrilo::detail
