// Checks the kind and the message of an error together.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "platform/core/SysUtils.h"

// Passes when Statement raises exactly the kind Kind (not a subclass of it)
// with the message Expected.
#define EXPECT_THROW_MSG(Statement, Kind, Expected)                                \
  do {                                                                             \
    try {                                                                          \
      Statement;                                                                   \
      ADD_FAILURE() << #Statement " raised nothing; expected " #Kind;              \
    } catch (const Exception& Error) {                                             \
      EXPECT_EQ(typeid(Error), typeid(Kind)) << "raised " << typeid(Error).name(); \
      EXPECT_EQ(Error.Message(), std::string(Expected));                           \
    }                                                                              \
  } while (false)
