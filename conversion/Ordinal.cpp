#include "conversion/Ordinal.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "conversion/NumberConvert.h"
#include "conversion/Profile.h"
#include "conversion/internal/IntegerSpeaker.h"
#include "conversion/internal/TablesIndex.h"
#include "conversion/internal/WordBuffer.h"

namespace ostrilo::detail {

namespace {

// A word's ordinal in each gender, in the order of TGender.
using TOrdinalForms = std::array<std::string, 3>;

// The ordinal of the row with Key in Stems, in each gender.
TOrdinalForms OrdinalForms(const TOrdinalGrammar& Grammar, const std::vector<TOrdinalStem>& Stems,
                           int32_t Key) {
  for (const TOrdinalStem& Entry : Stems) {
    if (Entry.Key != Key) continue;
    const std::string Stem(Entry.Stem);
    const bool Soft = !Grammar.SoftStem.empty() && Entry.Stem.ends_with(Grammar.SoftStem);
    return {Stem + std::string(Grammar.Endings[0]), Stem + std::string(Grammar.Endings[1]),
            Stem + std::string(Soft ? Grammar.SoftNeuter : Grammar.Endings[2])};
  }
  return {};  // not reached: the tables were checked against the profile's
}

// The language without ordinals whose historic tables Words holds, if any;
// the tables of no other language are made for the question.
std::optional<ostrilo::Language> LanguageWithoutOrdinals(const TNumberToText& Words) {
  for (const ostrilo::Language Lang : ostrilo::Languages()) {
    if (ostrilo::HasOrdinals(Lang)) continue;
    const TTables& Tables = *ostrilo::detail::ProfileOf(Lang).EncodedTables();
    if (Words.Names() == Tables.Names && Words.Orders() == Tables.Orders) return Lang;
  }
  return std::nullopt;
}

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
  TData(std::shared_ptr<const TTables> Shared, const TOrdinalGrammar* Rules, std::string Separator,
        bool IgnoreOne)
      : Tables(std::move(Shared)), Grammar(Rules), Separator(std::move(Separator)), IgnoreOne(IgnoreOne) {}

  std::shared_ptr<const TTables> Tables;
  const TNumberNames& Names = Tables->Names;
  const TNumberOrders& Orders = Tables->Orders;
  const TNumberTablesIndex& Index = Tables->Index;
  const TOrdinalGrammar* Grammar;  // null where nothing can be spoken
  std::string Separator;
  bool IgnoreOne;
  std::string Fault;                         // why nothing can be spoken; empty when all is well
  std::vector<TOrdinalForms> NameOrdinals;   // by names row
  std::vector<TOrdinalForms> OrderOrdinals;  // by orders row

  void MakeForms() {
    for (const TNumberName& Row : Names)
      NameOrdinals.push_back(OrdinalForms(*Grammar, Grammar->NameStems, Row.Value));
    for (const TNumberOrder& Row : Orders)
      OrderOrdinals.push_back(OrdinalForms(*Grammar, Grammar->OrderStems, Row.Exponent));
  }
};

TOrdinalSpeller::TOrdinalSpeller(const TProfile& Profile, std::string Separator, bool IgnoreOne) {
  auto Data =
      std::make_shared<TData>(Profile.Tables(), Profile.Data.Ordinals ? &*Profile.Data.Ordinals : nullptr,
                              std::move(Separator), IgnoreOne);
  if (Data->Grammar)
    Data->MakeForms();
  else
    Data->Fault = ostrilo::NoOrdinalsMessage(Profile.Lang());
  FData = std::move(Data);
}

TOrdinalSpeller::TOrdinalSpeller(const TNumberToText& Words, ostrilo::Language Lang) {
  const TProfile& Profile = ostrilo::detail::ProfileOf(Lang);
  const bool Holds = Words.Names() == Profile.Data.Words.Names && Words.Orders() == Profile.Data.Words.Orders;
  auto Data = std::make_shared<TData>(Words.Tables(),
                                      Holds && Profile.HasOrdinals() ? &*Profile.Data.Ordinals : nullptr,
                                      Words.Separator(), Words.IgnoreOne());
  if (Data->Grammar) {
    Data->MakeForms();
  } else if (const auto Without = LanguageWithoutOrdinals(Words)) {
    Data->Fault = ostrilo::NoOrdinalsMessage(*Without);
  } else if (!Profile.HasOrdinals()) {
    Data->Fault = ostrilo::NoOrdinalsMessage(Lang);
  } else {
    const std::string Tag(Profile.Data.Tag);
    Data->Fault = "ordinals of " + Tag + " are spoken with the " + Tag + " tables only";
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
  const bool Compound = Last.Order && D.Grammar->JoinsMultiplier;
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
  const bool Gendered = D.Grammar->Endings[0] != D.Grammar->Endings[1];
  const int Genders = Gendered ? 3 : 1;
  const auto AddForms = [&](const TOrdinalForms& Forms, bool Order, int64_t Value) {
    for (int G = 0; G < Genders; ++G)
      Result.push_back({Forms[static_cast<std::size_t>(G)], static_cast<TGender>(G), Order, Value});
  };
  for (std::size_t Row = 0; Row < D.Names.size(); ++Row)
    AddForms(D.NameOrdinals[Row], false, D.Names[Row].Value);
  for (std::size_t Row = 0; Row < D.Orders.size(); ++Row)
    AddForms(D.OrderOrdinals[Row], true, D.Orders[Row].Exponent);
  const std::size_t Nominatives = Result.size();
  Result.reserve(2 * Nominatives);
  for (std::size_t I = 0; I < Nominatives; ++I) {
    const TOrdinalWord& Word = Result[I];
    if (D.Grammar->GenitiveEndings[static_cast<std::size_t>(Word.Gender)].empty()) continue;
    Result.push_back({GenitiveOf(Word.Text, Word.Gender, *D.Grammar), Word.Gender, Word.Order, Word.Value,
                      TCase::Genitive});
  }
  return Result;
}

std::string GenitiveOf(std::string Ordinal, TGender Gender, const TOrdinalGrammar& Grammar) {
  const auto G = static_cast<std::size_t>(Gender);
  const std::string_view Nominative = Grammar.Endings[G];
  if (Grammar.GenitiveEndings[G].empty() || !std::string_view(Ordinal).ends_with(Nominative)) return Ordinal;
  Ordinal.resize(Ordinal.size() - Nominative.size());
  Ordinal += Grammar.GenitiveEndings[G];
  return Ordinal;
}

bool TOrdinalSpeller::JoinsMultiplier() const noexcept {
  return FData->Grammar && FData->Grammar->JoinsMultiplier;
}

std::string OrdinalDigits(int64_t N, const TOrdinalGrammar& Grammar) {
  if (N < 0) RaiseNegative(N);
  const int64_t LastTwo = N % 100;
  const bool Teen = LastTwo >= 11 && LastTwo <= 13;
  return IntToStr(N) +
         std::string(Teen ? Grammar.TeenSuffix : Grammar.DigitSuffixes[static_cast<std::size_t>(N % 10)]);
}

std::string OrdinalDigits(int64_t N, ostrilo::Language Lang) {
  const auto& Grammar = ostrilo::detail::ProfileOf(Lang).Data.Ordinals;
  if (!Grammar) throw Exception(ostrilo::NoOrdinalsMessage(Lang));
  return OrdinalDigits(N, *Grammar);
}

}  // namespace ostrilo::detail
