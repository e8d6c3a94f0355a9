// Number words read back through the front door.
#include <array>

#include "conversion/WordsReader.h"
#include "ostrilo/internal/Engine.h"
#include "ostrilo/ostrilo.h"

namespace ostrilo {

static_assert(static_cast<int>(Gender::Feminine) == static_cast<int>(TGender::Feminine) &&
              static_cast<int>(Gender::Neuter) == static_cast<int>(TGender::Neuter));

struct Reader::Impl {
  explicit Impl(Language Lang) : Canonical(Lang) {
    TNumberToText Words(nullptr);
    internal::UseLanguage(Words, Lang);
    Reader.emplace(Words);
  }

  std::optional<TWordsReader> Reader;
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
TReadNumber ReadNumber(const TWordsReader& Reader, std::string_view Text) {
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
  const TReadNumber Number = ReadNumber(*FImpl->Reader, Text);
  const Speller& Canonical = FImpl->Canonical;
  if (Number.Ordinal) {
    // The reader has ordinal words only where the speller speaks them.
    const auto Read = static_cast<Gender>(Number.Gender);
    return {Canonical.OrdinalDigits(Number.IntegerPart), Canonical.Ordinal(Number.IntegerPart, Read), true};
  }
  std::string Digits = DecimalText(Number);
  std::string Words = Canonical.Words(Digits);
  return {std::move(Digits), std::move(Words)};
}

std::string Reader::ReadDecimalText(std::string_view Text) const {
  const TReadNumber Number = ReadNumber(*FImpl->Reader, Text);
  if (Number.Ordinal) return FImpl->Canonical.OrdinalDigits(Number.IntegerPart);
  return DecimalText(Number);
}

ReadResult ReadWords(std::string_view Text, Language Lang) {
  static const std::array<Reader, 6> Readers = {
      Reader(Language::EnglishUS),   Reader(Language::EnglishGB),    Reader(Language::Serbian),
      Reader(Language::Serbian1250), Reader(Language::SerbianLatin), Reader(Language::SerbianCyrillic)};
  return Readers[static_cast<std::size_t>(Lang)].Read(Text);
}

}  // namespace ostrilo
