// Storage identifiers made of serial numbers and models: white space is taken out as the
// classic locale knows it, everything else (other control bytes, non-ASCII bytes) is kept.
#include "core/base/StorageIdentifiers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct WhitespaceCase {
  const char* what;
  std::string text;
  std::string joined;
};

TEST(StorageIdentifiersTest, RemoveWhitespaceJoinsTheWords) {
  const WhitespaceCase cases[] = {
      {"empty", "", ""},
      {"only white space", " \t\n\v\f\r ", ""},
      {"no white space", "ST4000NM", "ST4000NM"},
      {"padded serial", "   Z1Z2Z3  ", "Z1Z2Z3"},
      {"every kind between words", "a b\tc\nd\ve\ff\rg", "abcdefg"},
      {"runs of white space", "HP  \t EG0300\r\n FBDBR", "HPEG0300FBDBR"},
      {"other control bytes stay",
       std::string("a\x01"
                   "b\x1f"
                   "c",
                   5),
       std::string("a\x01"
                   "b\x1f"
                   "c",
                   5)},
      {"a zero byte stays", std::string("a\0b c", 5), std::string("a\0bc", 4)},
      {"non-ASCII bytes stay", "d\xc3\xa9j\xc3\xa0 vu\xa0x", "d\xc3\xa9j\xc3\xa0vu\xa0x"},
  };
  for (const WhitespaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ZEL::removeWhitespace(c.text), c.joined);
  }
}

TEST(StorageIdentifiersTest, ASerialNumberOfWhiteSpaceOnlyIsNone) {
  EXPECT_FALSE(ZEL::hasSerialNumber(""));
  EXPECT_FALSE(ZEL::hasSerialNumber(" \t\n\v\f\r"));
  EXPECT_TRUE(ZEL::hasSerialNumber(" x "));
  EXPECT_TRUE(ZEL::hasSerialNumber(std::string("\0", 1)));
}

}  // namespace
