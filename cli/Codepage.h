// Text from one character set into another, with the C library's iconv.
#pragma once

#include <iconv.h>

#include <string>

class TCodepageConverter {
 public:
  // Character set names as iconv knows them ("UTF-8", "WINDOWS-1250").
  TCodepageConverter(const char* From, const char* To);
  ~TCodepageConverter();
  TCodepageConverter(const TCodepageConverter&) = delete;
  TCodepageConverter& operator=(const TCodepageConverter&) = delete;

  // Text converted whole; raises Exception when a byte sequence is invalid
  // in the source set or has no counterpart in the target set.
  std::string Convert(const std::string& Text);

 private:
  iconv_t FHandle;
  std::string FFrom;
  std::string FTo;
};
