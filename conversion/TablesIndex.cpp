#include "conversion/internal/TablesIndex.h"

#include <algorithm>
#include <cfloat>
#include <utility>

#include "conversion/internal/IntegerSpeaker.h"
#include "conversion/internal/SpellInteger.h"
#include "conversion/internal/WordBuffer.h"

namespace ostrilo::detail {

TNumberTablesIndex::TNumberTablesIndex(const TNumberNames& Names, const TNumberOrders& Orders,
                                       bool SpellInAdvance) {
  IndexNames(Names);
  IndexOrders(Orders);
  if (SpellInAdvance) SpellSmallNumbers(Names, Orders);
}

void TNumberTablesIndex::RenderSpellings(const std::string& Separator) {
  Rendered.clear();
  // A long separator would make the texts large for little gain.
  if (Separator.size() > 16) return;
  Rendered.assign(Spellings.size(), std::string());
  RenderedSeparator = Separator;
  for (std::size_t I = 0; I < Spellings.size(); ++I) {
    const TSpelling& Spelling = Spellings[I];
    if (Spelling.Error >= 0) continue;
    // A spelling is a text of its own, whatever its length: a read that
    // copies it checks the length of its own text.
    ostrilo::detail::TWordBuffer Text(Separator, ostrilo::detail::NoTextLimit);
    Text.Spelled(Catalog, {SpelledWords.data() + Spelling.First, Spelling.Count}, Spelling.Bytes);
    Rendered[I] = std::move(Text).Take();
  }
}

void TNumberTablesIndex::RenderGroups(const TNumberOrders& Orders) {
  GroupText.clear();
  Groups.clear();
  SmallPieces.clear();
  BritishAnd.clear();
  BritishSmall.clear();
  BritishHigher.clear();
  BritishGroups.clear();
  if (Rendered.empty()) return;
  SmallPieces.reserve(Rendered.size());
  for (std::size_t I = 0; I < Rendered.size(); ++I)
    SmallPieces.push_back(Spellings[I].Error >= 0 ? TGroup{0, NoGroup} : AddPiece(Rendered[I]));
  Groups.reserve(OrderSteps.size() * SmallLimit);
  std::string Words;
  for (const TOrderStep& Step : OrderSteps) {
    const TNumberOrder& Order = Orders[Step.Row];
    for (int64_t M = 0; M < SmallLimit; ++M) {
      const auto At = static_cast<std::size_t>(Order.Feminine * SmallLimit + M);
      const std::string& Word = GroupWord(Order, M);
      if (M == 0 || Spellings[At].Error >= 0 || Word.empty()) {
        Groups.push_back({0, NoGroup});
        continue;
      }
      Words = Rendered[At];
      if (!Words.empty()) Words += RenderedSeparator;
      Words += Word;
      Groups.push_back(AddPiece(Words));
    }
  }
  GroupText.append(PiecePadding, '\0');
}

void TNumberTablesIndex::RenderBritish(const TNumberNames& Names, const TNumberOrders& Orders,
                                       const std::string& And) {
  BritishAnd.clear();
  BritishSmall.clear();
  BritishHigher.clear();
  BritishGroups.clear();
  if (SmallPieces.empty()) return;
  GroupText.resize(GroupText.size() - PiecePadding);
  BritishAndPiece = AddPiece(And);
  if (BritishAndPiece.Length == NoGroup) {  // GroupText is full: no British pieces
    GroupText.append(PiecePadding, '\0');
    return;
  }
  // Spelled step by step, as a count with And spells them: this index has
  // no British pieces yet, so the speaker takes none.
  std::vector<TGroup> Small(2 * SmallLimit, {0, NoGroup});
  std::vector<uint8_t> Higher(2 * SmallLimit, 0);
  for (std::size_t At = 0; At < Small.size(); ++At) {
    const auto N = static_cast<int64_t>(At % SmallLimit);
    if (N < 100) continue;
    ostrilo::detail::TWordBuffer Text(RenderedSeparator, ostrilo::detail::NoTextLimit);
    ostrilo::detail::TIntegerSpeaker<> Speaker(Names, Orders, *this, false, Text, &And);
    try {
      Speaker.Integer(At >= SmallLimit, false, N);
    } catch (const std::exception&) {
      continue;  // a count raises it step by step
    }
    Small[At] = AddPiece(Text.View());
    Higher[At] = Speaker.HigherSaid();
  }
  // The groups whose multipliers take no "and" are those of Groups.
  std::vector<TGroup> British = Groups;
  std::string Words;
  for (std::size_t Step = 0; Step < OrderSteps.size(); ++Step) {
    const TNumberOrder& Order = Orders[OrderSteps[Step].Row];
    for (int64_t M = 100; M < SmallLimit; ++M) {
      TGroup& Group = British[Step * SmallLimit + static_cast<std::size_t>(M)];
      const TGroup Multiplier = Small[static_cast<std::size_t>(Order.Feminine * SmallLimit + M)];
      const std::string& Word = GroupWord(Order, M);
      // Below the hundreds an order word may leave "and" pending.
      if (OrderSteps[Step].Exponent < 2 || Multiplier.Length == NoGroup || Word.empty()) {
        Group = {0, NoGroup};
        continue;
      }
      // The multiplier's piece and the order word, without the piece's
      // leading separator, which AddPiece puts back.
      Words.assign(GroupText, Multiplier.Start, Multiplier.Length);
      Words += RenderedSeparator;
      Words += Word;
      Group = AddPiece(std::string_view(Words).substr(RenderedSeparator.size()));
    }
  }
  GroupText.append(PiecePadding, '\0');
  BritishSmall = std::move(Small);
  BritishHigher = std::move(Higher);
  BritishGroups = std::move(British);
  BritishAnd = And;
}

TNumberTablesIndex::TGroup TNumberTablesIndex::AddPiece(std::string_view Words) {
  if (Words.empty()) return {0, 0};
  if (GroupText.size() > NoGroup / 2) return {0, NoGroup};
  const std::size_t Start = GroupText.size();
  GroupText += RenderedSeparator;
  GroupText += Words;
  return {static_cast<uint32_t>(Start), static_cast<uint32_t>(GroupText.size() - Start)};
}

const std::string& TNumberTablesIndex::GroupWord(const TNumberOrder& Order, int64_t M) {
  // As SpellInteger chooses the form, without the ignore-one flag.
  int Form = ostrilo::detail::OrderForm(M, false);
  if (ostrilo::detail::FormOf(Order, Form).empty()) Form = ostrilo::detail::ofOne;
  if (ostrilo::detail::FormOf(Order, Form).empty()) Form = ostrilo::detail::ofAlone;
  return ostrilo::detail::FormOf(Order, Form);
}

void TNumberTablesIndex::IndexNames(const TNumberNames& Names) {
  LastDigitRow.fill(NoRow);
  for (std::size_t Row = 0; Row < Names.size(); ++Row) {
    const int32_t Value = Names[Row].Value;
    if (Value >= 0 && Value <= 9) LastDigitRow[static_cast<std::size_t>(Value)] = Row;
    if (Value > 0) NameSteps.push_back({Value, Row});
  }
  // Stable: among equal Values the first row stays in front and is kept.
  std::stable_sort(NameSteps.begin(), NameSteps.end(),
                   [](const TNameStep& A, const TNameStep& B) { return A.Value < B.Value; });
  NameSteps.erase(std::unique(NameSteps.begin(), NameSteps.end(),
                              [](const TNameStep& A, const TNameStep& B) { return A.Value == B.Value; }),
                  NameSteps.end());
}

void TNumberTablesIndex::IndexOrders(const TNumberOrders& Orders) {
  for (std::size_t Row = 0; Row < Orders.size(); ++Row) {
    const int32_t Exponent = Orders[Row].Exponent;
    if (Exponent < 0 || Exponent > 18) {
      // 10^Exponent has no 64-bit value: below 0 it converts to 0 and the
      // division by it fails; above 18 the conversion fails, or, beyond the
      // extended range, the power itself.
      if (PowerFault == TPowerFault::None)
        PowerFault = Exponent < 0                 ? TPowerFault::ZeroDivide
                     : Exponent > LDBL_MAX_10_EXP ? TPowerFault::Overflow
                                                  : TPowerFault::InvalidOp;
      continue;
    }
    if (Exponent == 0) continue;  // its multiplier is the number itself: never chosen
    const bool Seen = std::any_of(OrderSteps.begin(), OrderSteps.end(),
                                  [Exponent](const TOrderStep& Step) { return Step.Exponent == Exponent; });
    if (!Seen) OrderSteps.push_back({Exponent, Row});
  }
  std::sort(OrderSteps.begin(), OrderSteps.end(),
            [](const TOrderStep& A, const TOrderStep& B) { return A.Exponent > B.Exponent; });
  // A number of D digits lies from 10^(D-1) on: its order is the greatest
  // Exponent up to D - 1.
  OrderByDigits.fill(NoRow);
  for (std::size_t Digits = 1; Digits < OrderByDigits.size(); ++Digits)
    for (std::size_t Step = 0; Step < OrderSteps.size(); ++Step)
      if (static_cast<std::size_t>(OrderSteps[Step].Exponent) < Digits) {
        OrderByDigits[Digits] = Step;
        break;
      }
}

}  // namespace ostrilo::detail
