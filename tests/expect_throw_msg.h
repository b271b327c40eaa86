#pragma once

#include <gtest/gtest.h>

#include <string>

// Checks that a statement throws exactly the given error type with exactly the given message.
#define EXPECT_THROW_MSG(statement, ExceptionType, expectedMessage)                                \
  do {                                                                                             \
    bool thrown = false;                                                                           \
    try {                                                                                          \
      statement;                                                                                   \
    } catch (const ExceptionType &e) {                                                             \
      thrown = true;                                                                               \
      EXPECT_EQ(std::string(expectedMessage), std::string(e.what()));                              \
    }                                                                                              \
    EXPECT_TRUE(thrown) << #statement " did not throw " #ExceptionType;                            \
  } while (false)
