#include "conversion/WordsReader.h"

#include <algorithm>
#include <optional>

#include "conversion/NumberConvert.h"
#include "conversion/Profile.h"
#include "conversion/internal/Speaker.h"
#include "conversion/reader/Grammar.h"
#include "conversion/reader/Tokenizer.h"
#include "conversion/reader/YearPairs.h"

namespace ostrilo::detail {

namespace {

// The profile of Words' language, or for nlCustom of the language whose tables
// it holds; nullptr for none.
const TProfile* ProfileHolding(const TNumberToText& Words) {
  if (const TProfile* Profile = ostrilo::detail::ProfileOf(Words.Language())) return Profile;
  for (const ostrilo::Language Lang : ostrilo::detail::AllLanguages()) {
    const TProfile& Profile = ostrilo::detail::ProfileOf(Lang);
    if (Words.Names() == Profile.Data.Words.Names && Words.Orders() == Profile.Data.Words.Orders)
      return &Profile;
  }
  return nullptr;
}

// The ordinals of Profile where Words holds its tables.
std::optional<TOrdinalSpeller> OrdinalsOf(const TProfile* Profile, const TNumberToText& Words) {
  if (!Profile || !Profile->HasOrdinals() || Words.Names() != Profile->Data.Words.Names ||
      Words.Orders() != Profile->Data.Words.Orders)
    return std::nullopt;
  return TOrdinalSpeller(*Profile, Words.Separator(), Words.IgnoreOne());
}

const TOrdinalSpeller* PointerTo(const std::optional<TOrdinalSpeller>& Speller) {
  return Speller ? &*Speller : nullptr;
}

const ostrilo::detail::reader::TReaderWords& ReaderWordsOf(const TProfile* Profile) {
  static const ostrilo::detail::reader::TReaderWords None;
  return Profile ? Profile->Data.Reader : None;
}

}  // namespace

std::string DecimalText(const TReadNumber& Number) {
  std::string Text;
  if (Number.Negative && (Number.IntegerPart != 0 || Number.FractionDigits != 0)) Text += '-';
  Text += std::to_string(Number.IntegerPart);
  if (Number.FractionDigits > 0) {
    Text += '.';
    Text.append(static_cast<std::size_t>(std::max(Number.FractionZeros, 0)), '0');
    Text += std::to_string(Number.FractionDigits);
  }
  return Text;
}

TWordsReader::TWordsReader(std::shared_ptr<const TTables> Tables, std::string MinusName,
                           std::string DecimalSeparator, const reader::TReaderWords& Extra,
                           const TOrdinalSpeller* Ordinals)
    : FTables(std::move(Tables)),
      FMinusName(std::move(MinusName)),
      FDecimalSeparator(std::move(DecimalSeparator)),
      FTable(std::make_shared<const reader::TWordTable>(FTables->Names, FTables->Orders, FMinusName,
                                                        FDecimalSeparator, Extra, Ordinals)) {}

TWordsReader::TWordsReader(TNumberNames Names, TNumberOrders Orders, std::string MinusName,
                           std::string DecimalSeparator, const reader::TReaderWords& Extra,
                           const TOrdinalSpeller* Ordinals)
    : TWordsReader(std::make_shared<const TTables>(std::move(Names), std::move(Orders), nullptr),
                   std::move(MinusName), std::move(DecimalSeparator), Extra, Ordinals) {}

TWordsReader::TWordsReader(const TNumberToText& Words)
    : TWordsReader(Words.Tables(), Words.MinusName(), Words.DecimalSeparator(),
                   ReaderWordsOf(ProfileHolding(Words)),
                   PointerTo(OrdinalsOf(ProfileHolding(Words), Words))) {}

TWordsReader::TWordsReader(const TProfile& Profile)
    : FTables(Profile.Tables()),
      FMinusName(Profile.Data.Words.MinusName),
      FDecimalSeparator(Profile.Data.Words.DecimalSeparator),
      FTable(Profile.ReaderTable()) {
  if (Profile.Data.Years && Profile.Data.Years->Pairs) FYearPairs = &*Profile.Data.Years;
}

const TNumberNames& TWordsReader::Names() const noexcept {
  return FTables->Names;
}

const TNumberOrders& TWordsReader::Orders() const noexcept {
  return FTables->Orders;
}

TReadNumber TWordsReader::Read(std::string_view Text) const {
  const reader::TWordTable& Table = *FTable;
  const auto ReadWith = [&](reader::TTokenizer& Words) {
    reader::TGrammar Grammar(Table);
    reader::TToken Word;
    while (Words.Next(Word)) Grammar.Take(Word);
    return Grammar.Finish();
  };
  try {
    // A last word that is a cardinal of the tables and an ordinal ("šesto":
    // 600, or the neuter of sixth) is the cardinal where the words before it
    // allow that, else the ordinal.
    if (Table.AnyCardinalFirst()) {
      reader::TTokenizer Words(Table, Text, true);
      try {
        return ReadWith(Words);
      } catch (const EWordsError&) {
        if (!Words.TookCardinalLast()) throw;
      }
    }
    reader::TTokenizer Words(Table, Text);
    return ReadWith(Words);
  } catch (const EWordsError&) {
    // Words that are no cardinal may be a year said in pairs; if not, the
    // cardinal's fault stands.
    TReadNumber Year;
    if (FYearPairs && reader::ReadYearPairs(Table, *FYearPairs, Text, Year)) return Year;
    throw;
  }
}

std::string TWordsReader::CanonicalText(const TReadNumber& Number) const {
  const int64_t IntegerPart = Number.Negative ? -Number.IntegerPart : Number.IntegerPart;
  static const std::string Blank = " ";
  std::string Text =
      Speak({FTables->Names, FTables->Orders, FTables->Index, Blank, FMinusName, FDecimalSeparator, false},
            {IntegerPart, Number.FractionDigits, Number.FractionZeros, false});
  // As Text reads it: the minus of a number between -1 and 0 comes in front
  // of the zero.
  if (Number.Negative && Number.IntegerPart == 0 && Number.FractionDigits != 0 && !FMinusName.empty())
    Text = FMinusName + " " + Text;
  return Text;
}

}  // namespace ostrilo::detail
