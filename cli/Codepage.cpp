#include "cli/Codepage.h"

#include <cerrno>
#include <cstring>

#include "platform/core/SysUtils.h"

TCodepageConverter::TCodepageConverter(const char* From, const char* To)
    : FHandle(iconv_open(To, From)), FFrom(From), FTo(To) {
  if (FHandle == reinterpret_cast<iconv_t>(-1)) {
    throw Exception("cannot convert from " + FFrom + " to " + FTo + ": " + std::strerror(errno));
  }
}

TCodepageConverter::~TCodepageConverter() {
  iconv_close(FHandle);
}

std::string TCodepageConverter::Convert(const std::string& Text) {
  // Every source byte becomes at most four bytes in UTF-8 and at most one in
  // a single-byte set, so one pass fills a buffer of four times the size.
  std::string Result(Text.size() * 4, '\0');
  char* In = const_cast<char*>(Text.data());
  std::size_t InLeft = Text.size();
  char* Out = Result.data();
  std::size_t OutLeft = Result.size();
  iconv(FHandle, nullptr, nullptr, nullptr, nullptr);
  if (iconv(FHandle, &In, &InLeft, &Out, &OutLeft) == static_cast<std::size_t>(-1)) {
    throw Exception("'" + Text + "' cannot be written in " + FTo);
  }
  Result.resize(Result.size() - OutLeft);
  return Result;
}
