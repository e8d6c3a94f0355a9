#include "conversion/Ordinal.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "conversion/SerbianStandard.h"
#include "conversion/internal/IntegerSpeaker.h"
#include "conversion/internal/LanguageTables.h"
#include "conversion/internal/TablesIndex.h"
#include "conversion/internal/WordBuffer.h"

using namespace NumberConvertInternal;
using ostrilo::detail::NoTextLimit;
using ostrilo::detail::TIntegerSpeaker;
using ostrilo::detail::TWordBuffer;

namespace {

// A word's ordinal in each gender, in the order of TGender.
using TOrdinalForms = std::array<std::string, 3>;

std::string EnglishOrdinal(std::string_view Word) {
  struct TIrregular {
    std::string_view Cardinal, Ordinal;
  };
  static constexpr TIrregular Irregular[] = {{"one", "first"},     {"two", "second"},   {"three", "third"},
                                             {"five", "fifth"},    {"eight", "eighth"}, {"nine", "ninth"},
                                             {"twelve", "twelfth"}};
  for (const auto& [Cardinal, Ordinal] : Irregular)
    if (Word == Cardinal) return std::string(Ordinal);
  if (!Word.empty() && Word.back() == 'y') return std::string(Word.substr(0, Word.size() - 1)) + "ieth";
  return std::string(Word) + "th";
}

// The stem of the Serbian ordinal of a names row's Value or an order row's
// Exponent, in both scripts; the gender adds the ending.
struct TSerbianStem {
  int32_t Key;
  std::string_view Latin, Cyrillic;
};

constexpr TSerbianStem SerbianNameStems[] = {
    {0, "nult", "нулт"},
    {1, "prv", "прв"},
    {2, "drug", "друг"},
    {3, "treć", "трећ"},
    {4, "četvrt", "четврт"},
    {5, "pet", "пет"},
    {6, "šest", "шест"},
    {7, "sedm", "седм"},
    {8, "osm", "осм"},
    {9, "devet", "девет"},
    {10, "deset", "десет"},
    {11, "jedanaest", "једанаест"},
    {12, "dvanaest", "дванаест"},
    {13, "trinaest", "тринаест"},
    {14, "četrnaest", "четрнаест"},
    {15, "petnaest", "петнаест"},
    {16, "šesnaest", "шеснаест"},
    {17, "sedamnaest", "седамнаест"},
    {18, "osamnaest", "осамнаест"},
    {19, "devetnaest", "деветнаест"},
    {20, "dvadeset", "двадесет"},
    {30, "trideset", "тридесет"},
    {40, "četrdeset", "четрдесет"},
    {50, "pedeset", "педесет"},
    {60, "šezdeset", "шездесет"},
    {70, "sedamdeset", "седамдесет"},
    {80, "osamdeset", "осамдесет"},
    {90, "devedeset", "деведесет"},
    {100, "stot", "стот"},
    {200, "dvestot", "двестот"},
    {300, "tristot", "тристот"},
    {400, "četiristot", "четиристот"},
    {500, "petstot", "петстот"},
    {600, "šeststot", "шестстот"},
    {700, "sedamstot", "седамстот"},
    {800, "osamstot", "осамстот"},
    {900, "devetstot", "деветстот"},
};

constexpr TSerbianStem SerbianOrderStems[] = {
    {3, "hiljadit", "хиљадит"},   {6, "milionit", "милионит"},      {9, "milijardit", "милијардит"},
    {12, "bilionit", "билионит"}, {15, "bilijardit", "билијардит"}, {18, "trilionit", "трилионит"},
};

// The nominative singular of an ordinal adjective: -i, -a, -o, and -e in the
// neuter after a soft consonant (treće).
TOrdinalForms SerbianForms(std::string_view Stem, bool Cyrillic) {
  const bool Soft = Stem.ends_with(Cyrillic ? "ћ" : "ć");
  const std::string S(Stem);
  if (Cyrillic) return {S + "и", S + "а", S + (Soft ? "е" : "о")};
  return {S + "i", S + "a", S + (Soft ? "e" : "o")};
}

template <std::size_t Size>
TOrdinalForms SerbianOrdinal(const TSerbianStem (&Stems)[Size], int32_t Key, bool Cyrillic) {
  for (const auto& Stem : Stems)
    if (Stem.Key == Key) return SerbianForms(Cyrillic ? Stem.Cyrillic : Stem.Latin, Cyrillic);
  return {};  // not reached: the tables were checked against the standard ones
}

const char* const NoOrdinals =
    "The tables of sr and sr-1250 have no ordinals: ordinals are spoken in en-US, en-GB, sr-Latn and sr-Cyrl";

[[noreturn]] void RaiseNegative(int64_t N) {
  throw EConvertError(IntToStr(N) + " has no ordinal: ordinals are of whole numbers from 0 to " +
                      IntToStr(INT64_MAX));
}

// Where the last word of a spelling stands in its text, and for an order word
// its multiplier and where the words of the multiplier begin (a multiplier of
// one left unspoken has none: they begin at the order word).
class TLastWord {
 public:
  // The words of a multiplier are needed one by one when they join the
  // ordinal word.
  static constexpr bool SmallSpellings = false;

  bool Spoken = false;  // any word at all
  bool Order = false;
  std::size_t Row = 0;
  std::size_t Start = 0;  // of the word in the text
  int64_t Multiplier = 0;
  std::size_t MultiplierStart = 0;
  bool MultiplierFeminine = false;
  bool MultiplierIgnoreOne = false;

  // A spelling of an order calls Integer for the multiplier and then
  // OrderWord at once, unless the multiplier is one and goes unspoken; FDone
  // tells of the integer just spelled until anything else happens.
  void IntegerStarts() noexcept { FDone = false; }

  void IntegerEnds(const TWordBuffer& Text, std::size_t Start, int64_t N, bool Feminine,
                   bool IgnoreOne) noexcept {
    FDone = true;
    // Its first word, or the order word after it, takes a separator unless
    // it opens the text.
    FDoneStart = Start == 0 ? 0 : Start + Text.Separator().size();
    FDoneValue = N;
    FDoneFeminine = Feminine;
    FDoneIgnoreOne = IgnoreOne;
  }

  void OrderWord(const TWordBuffer& Text, std::size_t OrderRow, std::string_view W) noexcept {
    const bool Done = std::exchange(FDone, false);
    if (W.empty()) return;
    Took(Text, true, OrderRow, W);
    Multiplier = Done ? FDoneValue : 1;
    MultiplierStart = Done ? FDoneStart : Start;
    MultiplierFeminine = FDoneFeminine;
    MultiplierIgnoreOne = FDoneIgnoreOne;
  }

  void NameWords(const TWordBuffer& Text, std::size_t NameRow, std::string_view W, uint64_t Count) noexcept {
    FDone = false;
    if (!W.empty() && Count > 0) Took(Text, false, NameRow, W);
  }

 private:
  bool FDone = false;
  std::size_t FDoneStart = 0;
  int64_t FDoneValue = 0;
  bool FDoneFeminine = false;
  bool FDoneIgnoreOne = false;

  void Took(const TWordBuffer& Text, bool IsOrder, std::size_t WordRow, std::string_view W) noexcept {
    Spoken = true;
    Order = IsOrder;
    Row = WordRow;
    Start = Text.Size() - W.size();
  }
};

}  // namespace

struct TOrdinalSpeller::TData {
  TData(const TNumberToText& Words, TOrdinalRules Rules)
      : Rules(Rules),
        Names(Words.Names()),
        Orders(Words.Orders()),
        Index(Names, Orders, true),
        Separator(Words.Separator()),
        IgnoreOne(Words.IgnoreOne()) {}

  TOrdinalRules Rules;
  TNumberNames Names;
  TNumberOrders Orders;
  TNumberTablesIndex Index;  // points into Names and Orders
  std::string Separator;
  bool IgnoreOne;
  std::string Fault;                         // why nothing can be spoken; empty when all is well
  std::vector<TOrdinalForms> NameOrdinals;   // by names row
  std::vector<TOrdinalForms> OrderOrdinals;  // by orders row
};

TOrdinalSpeller::TOrdinalSpeller(const TNumberToText& Words, TOrdinalRules Rules) {
  auto Data = std::make_shared<TData>(Words, Rules);
  const TNumberNames& Names = Data->Names;
  const TNumberOrders& Orders = Data->Orders;
  bool Fits = false;
  if (Rules == TOrdinalRules::English) {
    Fits = Names == EnglishNames() && (Orders == EnglishOrders(false) || Orders == EnglishOrders(true));
  } else {
    const auto& Vocabulary = SerbianStandardVocabulary(
        Rules == TOrdinalRules::SerbianCyrillic ? TSerbianScript::Cyrillic : TSerbianScript::Latin);
    Fits = Names == Vocabulary.Names && Orders == Vocabulary.Orders;
  }
  if (!Fits) {
    if (Orders == SerbianOrders() && (Names == SerbianNames(false) || Names == SerbianNames(true)))
      Data->Fault = NoOrdinals;
    else if (Rules == TOrdinalRules::English)
      Data->Fault = "English ordinals are spoken with the en-US or en-GB tables only";
    else if (Rules == TOrdinalRules::SerbianLatin)
      Data->Fault = "Serbian ordinals in Latin script are spoken with the sr-Latn tables only";
    else
      Data->Fault = "Serbian ordinals in Cyrillic script are spoken with the sr-Cyrl tables only";
    FData = std::move(Data);
    return;
  }

  const bool Cyrillic = Rules == TOrdinalRules::SerbianCyrillic;
  for (const TNumberName& Row : Names) {
    if (Rules == TOrdinalRules::English) {
      const std::string Word = EnglishOrdinal(Row.Name);
      Data->NameOrdinals.push_back({Word, Word, Word});
    } else {
      Data->NameOrdinals.push_back(SerbianOrdinal(SerbianNameStems, Row.Value, Cyrillic));
    }
  }
  for (const TNumberOrder& Row : Orders) {
    if (Rules == TOrdinalRules::English) {
      const std::string Word = EnglishOrdinal(Row.NameAlone);  // the English orders have no other form
      Data->OrderOrdinals.push_back({Word, Word, Word});
    } else {
      Data->OrderOrdinals.push_back(SerbianOrdinal(SerbianOrderStems, Row.Exponent, Cyrillic));
    }
  }
  FData = std::move(Data);
}

bool TOrdinalSpeller::HasOrdinals() const noexcept {
  return FData->Fault.empty();
}

std::string TOrdinalSpeller::Text(int64_t N, TGender Gender) const {
  const TData& D = *FData;
  if (!D.Fault.empty()) throw Exception(D.Fault);
  if (N < 0) RaiseNegative(N);
  const auto G = static_cast<std::size_t>(Gender);
  if (N == 0) return D.NameOrdinals[D.Index.LastDigitRow[0]][G];

  // An ordinal is never refused for its length, as a cardinal text may be.
  TWordBuffer Text(D.Separator, NoTextLimit);
  TIntegerSpeaker<TLastWord> Speaker(D.Names, D.Orders, D.Index, D.IgnoreOne, Text);
  Speaker.Count(N);
  const TLastWord& Last = Speaker.Marks();
  if (!Last.Spoken) return std::move(Text).Take();

  // The words spoken apart stay, the last word gives way to its ordinal:
  // Serbian writes a round order together with its multiplier and drops a
  // multiplier of one.
  const bool Compound = Last.Order && D.Rules != TOrdinalRules::English;
  Text.Truncate(Compound ? Last.MultiplierStart : Last.Start);
  if (Compound && Last.Multiplier != 1) {
    TWordBuffer Joined("", NoTextLimit);
    TIntegerSpeaker<TLastWord>(D.Names, D.Orders, D.Index, D.IgnoreOne, Joined)
        .Integer(Last.MultiplierFeminine, Last.MultiplierIgnoreOne, Last.Multiplier);
    Text.Append(Joined.View());
  }
  Text.Append((Last.Order ? D.OrderOrdinals : D.NameOrdinals)[Last.Row][G]);
  return std::move(Text).Take();
}

std::vector<TOrdinalWord> TOrdinalSpeller::Words() const {
  const TData& D = *FData;
  std::vector<TOrdinalWord> Result;
  if (!D.Fault.empty()) return Result;
  const int Genders = D.Rules == TOrdinalRules::English ? 1 : 3;
  const auto AddForms = [&](const TOrdinalForms& Forms, bool Order, int64_t Value) {
    for (int G = 0; G < Genders; ++G)
      Result.push_back({Forms[static_cast<std::size_t>(G)], static_cast<TGender>(G), Order, Value});
  };
  for (std::size_t Row = 0; Row < D.Names.size(); ++Row)
    AddForms(D.NameOrdinals[Row], false, D.Names[Row].Value);
  for (std::size_t Row = 0; Row < D.Orders.size(); ++Row)
    AddForms(D.OrderOrdinals[Row], true, D.Orders[Row].Exponent);
  return Result;
}

bool TOrdinalSpeller::JoinsMultiplier() const noexcept {
  return FData->Rules != TOrdinalRules::English;
}

std::string OrdinalDigits(int64_t N, TOrdinalRules Rules) {
  if (N < 0) RaiseNegative(N);
  if (Rules != TOrdinalRules::English) return IntToStr(N) + ".";
  const int64_t LastTwo = N % 100;
  const char* Suffix = "th";
  if (LastTwo < 11 || LastTwo > 13) {
    switch (N % 10) {
      case 1:
        Suffix = "st";
        break;
      case 2:
        Suffix = "nd";
        break;
      case 3:
        Suffix = "rd";
        break;
      default:
        break;
    }
  }
  return IntToStr(N) + Suffix;
}
