#include "conversion/internal/TablesIndex.h"

#include <algorithm>
#include <cfloat>
#include <utility>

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
  if (Rendered.empty()) return;
  Groups.reserve(OrderSteps.size() * SmallLimit);
  for (const TOrderStep& Step : OrderSteps) {
    const TNumberOrder& Order = Orders[Step.Row];
    for (int64_t M = 0; M < SmallLimit; ++M) {
      const auto At = static_cast<std::size_t>(Order.Feminine * SmallLimit + M);
      // As SpellInteger chooses the form, without the ignore-one flag.
      int Form = ostrilo::detail::OrderForm(M, false);
      if (ostrilo::detail::FormOf(Order, Form).empty()) Form = ostrilo::detail::ofOne;
      if (ostrilo::detail::FormOf(Order, Form).empty()) Form = ostrilo::detail::ofAlone;
      const std::string& Word = ostrilo::detail::FormOf(Order, Form);
      if (M == 0 || Spellings[At].Error >= 0 || Word.empty() || GroupText.size() > NoGroup / 2) {
        Groups.push_back({0, NoGroup});
        continue;
      }
      const std::size_t Start = GroupText.size();
      GroupText += Rendered[At];
      if (!Rendered[At].empty()) GroupText += RenderedSeparator;
      GroupText += Word;
      Groups.push_back({static_cast<uint32_t>(Start), static_cast<uint32_t>(GroupText.size() - Start)});
    }
  }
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
