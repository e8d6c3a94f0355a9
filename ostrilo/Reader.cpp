// Number words read back through the front door, and whole numbers read as
// ostrilo-convert reads its operands.
#include <array>
#include <limits>

#include "conversion/Profile.h"
#include "conversion/WordsReader.h"
#include "ostrilo/internal/Engine.h"
#include "ostrilo/ostrilo.h"
#include "platform/core/Quote.h"

namespace ostrilo {
using ostrilo::detail::DecimalText;
using ostrilo::detail::EWordsError;
using ostrilo::detail::QuoteForMessage;
using ostrilo::detail::TCase;
using ostrilo::detail::TGender;
using ostrilo::detail::TReadNumber;
using ostrilo::detail::TWordsFault;
using ostrilo::detail::TWordsReader;

static_assert(static_cast<int>(Gender::Feminine) == static_cast<int>(TGender::Feminine) &&
              static_cast<int>(Gender::Neuter) == static_cast<int>(TGender::Neuter));

struct Reader::Impl {
  explicit Impl(Language Lang) : Profile(detail::ProfileOf(Lang)), Reader(Profile), Canonical(Lang) {}

  const detail::TProfile& Profile;
  TWordsReader Reader;
  // The number read, in the words a speller of the language writes for it.
  Speller Canonical;
};

Reader::Reader(Language Lang) : FImpl(std::make_unique<const Impl>(Lang)) {}
Reader::~Reader() = default;
Reader::Reader(Reader&&) noexcept = default;
Reader& Reader::operator=(Reader&&) noexcept = default;

namespace {

ReadFault FaultOf(TWordsFault Fault) {
  switch (Fault) {
    case TWordsFault::NoWords:
      return ReadFault::NoWords;
    case TWordsFault::HyphenFirst:
      return ReadFault::HyphenFirst;
    case TWordsFault::HyphenLast:
      return ReadFault::HyphenLast;
    case TWordsFault::NotANumberWord:
      return ReadFault::UnknownWord;
    case TWordsFault::CannotBegin:
      return ReadFault::CannotBegin;
    case TWordsFault::CannotFollow:
      return ReadFault::CannotFollow;
    case TWordsFault::CannotEnd:
      return ReadFault::CannotEnd;
    case TWordsFault::OutOfRange:
      return ReadFault::OutOfRange;
    case TWordsFault::FractionTooLong:
      return ReadFault::FractionTooLong;
    case TWordsFault::OrdinalNotLast:
      return ReadFault::OrdinalNotLast;
    case TWordsFault::OrdinalNotWhole:
      return ReadFault::OrdinalNotWhole;
  }
  return ReadFault::UnknownWord;  // not reached: every fault is above
}

// The number in Text, with the engine's failures as the front door's.
TReadNumber ReadNumber(const TWordsReader& Reader, std::string_view Given) {
  const std::string_view Text = WithoutBlanks(Given);
  try {
    return Reader.Read(Text);
  } catch (const EWordsError& Failure) {
    throw ReadError(internal::Naming(Text, Failure.what()), FaultOf(Failure.Fault()), Failure.Word(),
                    static_cast<int>(Failure.Position()));
  } catch (const std::exception& Failure) {
    throw Error(internal::Naming(Text, Failure.what()));
  }
}

}  // namespace

ReadResult Reader::Read(std::string_view Text) const {
  const TReadNumber Number = ReadNumber(FImpl->Reader, Text);
  const Speller& Canonical = FImpl->Canonical;
  if (Number.Ordinal) {
    // The reader has ordinal words only where the speller speaks them.
    const auto Read = static_cast<Gender>(Number.Gender);
    std::string Words = Canonical.Ordinal(Number.IntegerPart, Read);
    if (Number.Case == TCase::Genitive)
      Words = GenitiveOf(std::move(Words), Number.Gender, *FImpl->Profile.Data.Ordinals);
    return {Canonical.OrdinalDigits(Number.IntegerPart), std::move(Words), true};
  }
  if (Number.Year) {
    const int64_t Year = Number.Negative ? -Number.IntegerPart : Number.IntegerPart;
    return {DecimalText(Number), Canonical.Year(Year)};
  }
  std::string Digits = DecimalText(Number);
  std::string Words = Canonical.Words(Digits);
  return {std::move(Digits), std::move(Words)};
}

std::string Reader::ReadDecimalText(std::string_view Text) const {
  const TReadNumber Number = ReadNumber(FImpl->Reader, Text);
  if (Number.Ordinal) return FImpl->Canonical.OrdinalDigits(Number.IntegerPart);
  return DecimalText(Number);
}

namespace {

int HexDigitValue(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return -1;
}

[[noreturn]] void RaiseOutOfRange(std::string_view S, uint64_t Max) {
  throw Error(QuoteForMessage(S) + " is out of range (0 to " + std::to_string(Max) + ")");
}

[[noreturn]] void RaiseNotAnInteger(std::string_view S) {
  throw Error(QuoteForMessage(S) + " is not a valid integer value");
}

// Text without its blanks, read as an optional sign and decimal digits, or a
// hexadecimal prefix and at most HexDigits significant digits taken as an
// unsigned pattern, to a value from 0 to Max. Whether the text is an integer
// at all is settled before its range, so "-5x" is no integer and "-5" out of
// range.
uint64_t ReadWhole(std::string_view Text, uint64_t Max, int HexDigits) {
  const std::string_view S = WithoutBlanks(Text);
  std::size_t I = 0;
  const bool Hex = (I < S.size() && (S[I] == '$' || S[I] == 'x' || S[I] == 'X')) ||
                   (I + 1 < S.size() && S[I] == '0' && (S[I + 1] == 'x' || S[I + 1] == 'X'));
  if (Hex) {
    I += S[I] == '0' ? 2 : 1;
    if (I == S.size()) RaiseNotAnInteger(S);
    uint64_t Pattern = 0;
    int Significant = 0;
    for (; I < S.size(); ++I) {
      const int Digit = HexDigitValue(S[I]);
      if (Digit < 0) RaiseNotAnInteger(S);
      if (Significant == 0 && Digit == 0) continue;
      if (++Significant > HexDigits) RaiseNotAnInteger(S);
      Pattern = (Pattern << 4) | static_cast<uint64_t>(Digit);
    }
    if (Pattern > Max) RaiseOutOfRange(S, Max);
    return Pattern;
  }
  const bool Negative = I < S.size() && S[I] == '-';
  if (I < S.size() && (S[I] == '+' || S[I] == '-')) ++I;
  if (I == S.size()) RaiseNotAnInteger(S);
  uint64_t Magnitude = 0;
  bool Beyond = false;  // past Max; the digits are still checked
  for (; I < S.size(); ++I) {
    if (S[I] < '0' || S[I] > '9') RaiseNotAnInteger(S);
    const auto Digit = static_cast<uint64_t>(S[I] - '0');
    if (Beyond || Magnitude > (Max - Digit) / 10) {
      Beyond = true;
    } else {
      Magnitude = Magnitude * 10 + Digit;
    }
  }
  if (Beyond || (Negative && Magnitude != 0)) RaiseOutOfRange(S, Max);
  return Magnitude;
}

}  // namespace

std::uint32_t ReadCardinal(std::string_view Text) {
  return static_cast<std::uint32_t>(ReadWhole(Text, std::numeric_limits<std::uint32_t>::max(), 8));
}

std::int64_t ReadCardinal64(std::string_view Text) {
  return static_cast<std::int64_t>(ReadWhole(Text, std::numeric_limits<std::int64_t>::max(), 16));
}

ReadResult ReadWords(std::string_view Text, Language Lang) {
  static const std::array<Reader, 9> Readers = {
      Reader(Language::EnglishUS),   Reader(Language::EnglishGB),    Reader(Language::Serbian),
      Reader(Language::Serbian1250), Reader(Language::SerbianLatin), Reader(Language::SerbianCyrillic),
      Reader(Language::Croatian),    Reader(Language::Bosnian),      Reader(Language::BosnianCyrillic)};
  return Readers[static_cast<std::size_t>(Lang)].Read(Text);
}

}  // namespace ostrilo
