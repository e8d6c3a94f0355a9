#include "conversion/Profile.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "conversion/NumberConvert.h"
#include "conversion/Windows1250.h"
#include "conversion/languages/Languages.h"
#include "conversion/reader/WordTable.h"

namespace ostrilo::detail {

namespace {

// Every language, in the order of Language.
constexpr std::array<TLanguageData (*)(), 9> LanguageList = {
    languages::EnglishUS,   languages::EnglishGB,    languages::Serbian,
    languages::Serbian1250, languages::SerbianLatin, languages::SerbianCyrillic,
    languages::Croatian,    languages::Bosnian,      languages::BosnianCyrillic,
};

std::shared_ptr<const TTables> MakeEncodedTables(const TNumberVocabulary& Words) {
  TNumberNames Names = Words.Names;
  for (TNumberName& Name : Names) {
    Name.Name = Utf8ToWindows1250(Name.Name);
    Name.FeminineName = Utf8ToWindows1250(Name.FeminineName);
  }
  TNumberOrders Orders = Words.Orders;
  for (TNumberOrder& Order : Orders)
    for (std::string* Form : {&Order.NameAlone, &Order.NameOne, &Order.NameFew, &Order.NameMany})
      *Form = Utf8ToWindows1250(*Form);
  return std::make_shared<const TTables>(std::move(Names), std::move(Orders));
}

// Each profile is made on its first use, so that a program that speaks one
// language makes the tables of that one alone.
struct TLazyProfile {
  std::once_flag Made;
  std::optional<TProfile> Profile;
};

std::array<TLazyProfile, LanguageList.size()>& LazyProfiles() {
  static std::array<TLazyProfile, LanguageList.size()> All;
  return All;
}

const TProfile& Profile(std::size_t Index) {
  TLazyProfile& Lazy = LazyProfiles()[Index];
  std::call_once(Lazy.Made, [&] {
    Lazy.Profile.emplace(LanguageList[Index]());
    if (static_cast<std::size_t>(Lazy.Profile->Lang()) != Index)
      throw std::logic_error("the language list is out of the order of Language");
  });
  return *Lazy.Profile;
}

}  // namespace

TProfile::TProfile(TLanguageData Made) : Data(std::move(Made)) {
  for (const TMoneyEntry& Entry : Data.Money) Currencies.push_back(Entry.Code);
}

void TProfile::MakeTables() const {
  std::call_once(FMade, [this] {
    auto Tables = std::make_shared<TTables>(Data.Words.Names, Data.Words.Orders);
    // The British "and" of the language's money, said within its counts.
    const auto British = std::find_if(Data.Money.begin(), Data.Money.end(), [](const TMoneyEntry& Entry) {
      return Entry.Words.Grammar == TMoneyGrammar::British;
    });
    if (British != Data.Money.end())
      Tables->Index.RenderBritish(Tables->Names, Tables->Orders, British->Words.And);
    FTables = std::move(Tables);
    FEncodedTables = Data.Encoding == TEncoding::Windows1250 ? MakeEncodedTables(Data.Words) : FTables;
  });
}

const std::shared_ptr<const TTables>& TProfile::Tables() const {
  MakeTables();
  return FTables;
}

const std::shared_ptr<const TTables>& TProfile::EncodedTables() const {
  MakeTables();
  return FEncodedTables;
}

const std::shared_ptr<const reader::TWordTable>& TProfile::ReaderTable() const {
  std::call_once(FReaderMade, [this] {
    const std::shared_ptr<const TTables>& Made = Tables();
    const std::optional<TOrdinalSpeller> Ordinals =
        HasOrdinals() ? std::optional<TOrdinalSpeller>(std::in_place, *this, " ", false) : std::nullopt;
    FReaderTable = std::make_shared<const reader::TWordTable>(Made->Names, Made->Orders, Data.Words.MinusName,
                                                              Data.Words.DecimalSeparator, Data.Reader,
                                                              Ordinals ? &*Ordinals : nullptr);
  });
  return FReaderTable;
}

const TMoneyWords* TProfile::Money(Currency Code) const noexcept {
  for (const TMoneyEntry& Entry : Data.Money)
    if (Entry.Code == Code) return &Entry.Words;
  return nullptr;
}

std::span<const Language> AllLanguages() {
  static const auto All = [] {
    std::array<Language, LanguageList.size()> Made{};
    for (std::size_t I = 0; I < Made.size(); ++I) Made[I] = static_cast<Language>(I);
    return Made;
  }();
  return All;
}

const TProfile& ProfileOf(Language Lang) {
  const auto Index = static_cast<std::size_t>(Lang);
  if (Index >= LanguageList.size()) throw std::out_of_range("no such language");
  return Profile(Index);
}

const TProfile* ProfileOf(TNumberLanguage Lang) {
  // The historic languages, in the order of their enumerators.
  static constexpr std::array<Language, 4> Historic = {Language::EnglishUS, Language::EnglishGB,
                                                       Language::Serbian, Language::Serbian1250};
  if (Lang >= Historic.size()) return nullptr;
  const TProfile& Found = ProfileOf(Historic[Lang]);
  return Found.Data.Historic == Lang ? &Found : nullptr;
}

const TNumberVocabulary& VocabularyOf(Language Lang) {
  return ProfileOf(Lang).Data.Words;
}

void UseVocabulary(TNumberToText& Words, const TNumberVocabulary& Vocabulary) {
  Words.SetLanguage(nlCustom);
  Words.SetNames(Vocabulary.Names);
  Words.SetOrders(Vocabulary.Orders);
  Words.SetDecimalSeparator(Vocabulary.DecimalSeparator);
  Words.SetMinusName(Vocabulary.MinusName);
}

}  // namespace ostrilo::detail
