// Numbers inside running text through the front door: the scanners of the
// engine find them, a reader's profile and a speller write them the other way.
#include "conversion/Ordinal.h"
#include "conversion/Profile.h"
#include "conversion/WordsReader.h"
#include "conversion/text/TextScanner.h"
#include "ostrilo/ostrilo.h"

namespace ostrilo {

struct TextConverter::Impl {
  Impl(Language Lang, TextOptions Options)
      : Profile(detail::ProfileOf(Lang)),
        Reader(Profile),
        Words(Reader, Options.Threshold),
        Digits(Profile),
        Spoken(Lang) {}

  const detail::TProfile& Profile;
  detail::TWordsReader Reader;
  detail::text::TWordsScanner Words;
  detail::text::TDigitsScanner Digits;
  Speller Spoken;
};

TextConverter::TextConverter(Language Lang, TextOptions Options)
    : FImpl(std::make_unique<const Impl>(Lang, Options)) {}
TextConverter::~TextConverter() = default;
TextConverter::TextConverter(TextConverter&&) noexcept = default;
TextConverter& TextConverter::operator=(TextConverter&&) noexcept = default;

std::vector<TextNumber> TextConverter::NumbersInWords(std::string_view Text) const {
  std::vector<detail::text::TWordsFound> Found;
  FImpl->Words.Scan(Text, Found);
  std::vector<TextNumber> Numbers;
  Numbers.reserve(Found.size());
  for (const detail::text::TWordsFound& Each : Found) {
    TextNumber Number;
    Number.Position = Each.Position;
    Number.Length = Each.Length;
    Number.Words = Text.substr(Each.Position, Each.Length);
    Number.Value = detail::DecimalText(Each.Number);
    Number.Ordinal = Each.Number.Ordinal;
    // The reader takes ordinal words only where the profile has ordinals.
    if (Number.Ordinal) {
      Number.Digits = detail::OrdinalDigits(Each.Number.IntegerPart, *FImpl->Profile.Data.Ordinals);
    } else {
      Number.Digits = Number.Value;
      const std::size_t Point = Number.Digits.find('.');
      if (Point != std::string::npos) Number.Digits[Point] = FImpl->Profile.Data.DecimalMark;
    }
    Numbers.push_back(std::move(Number));
  }
  return Numbers;
}

std::vector<TextNumber> TextConverter::NumbersInDigits(std::string_view Text) const {
  std::vector<detail::text::TDigitsFound> Found;
  FImpl->Digits.Scan(Text, Found);
  std::vector<TextNumber> Numbers;
  Numbers.reserve(Found.size());
  for (detail::text::TDigitsFound& Each : Found) {
    TextNumber Number;
    try {
      Number.Words = Each.Ordinal ? FImpl->Spoken.Ordinal(Each.Integer) : FImpl->Spoken.Words(Each.Decimal);
    } catch (const Error&) {
      continue;  // beyond the range of the words: left as it stands
    }
    Number.Position = Each.Position;
    Number.Length = Each.Length;
    Number.Digits = Text.substr(Each.Position, Each.Length);
    Number.Value = std::move(Each.Decimal);
    Number.Ordinal = Each.Ordinal;
    Numbers.push_back(std::move(Number));
  }
  return Numbers;
}

namespace {

// Text with each number replaced by what Written gives for it.
template <typename TWritten>
std::string Replaced(std::string_view Text, const std::vector<TextNumber>& Numbers, TWritten Written) {
  std::string Out;
  Out.reserve(Text.size() + Text.size() / 4);
  std::size_t At = 0;
  for (const TextNumber& Number : Numbers) {
    Out.append(Text.substr(At, Number.Position - At));
    Out.append(Written(Number));
    At = Number.Position + Number.Length;
  }
  Out.append(Text.substr(At));
  return Out;
}

}  // namespace

std::string TextConverter::ToDigits(std::string_view Text) const {
  return Replaced(Text, NumbersInWords(Text), [](const TextNumber& Number) { return Number.Digits; });
}

std::string TextConverter::ToWords(std::string_view Text) const {
  return Replaced(Text, NumbersInDigits(Text), [](const TextNumber& Number) { return Number.Words; });
}

}  // namespace ostrilo
