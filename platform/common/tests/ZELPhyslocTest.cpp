/*
 * Checks how an eight-byte hardware location is turned into a text, a unique id and a pair of
 * location vectors, and how the kxbmic functions render and compare such locations. The helper
 * location() builds the inputs: the low four bits of byte 0 are the type, and byte 2 is the slot
 * number for type 5. The vector tests reuse the fixture's two output vectors, which start with
 * stale contents so that both replacing and leaving them alone can be seen.
 */
#include "ZEL/ZELPhysloc.h"

#include <kxbmic.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using ZEL::ZELPhysloc;

// The bytes not passed in keep their BMC_physloc_NULL value, zero: location(5, 3) is 05 00 03 00
// 00 00 00 00.
physloc_t location(unsigned char byte0, unsigned char byte2 = 0, unsigned char byte7 = 0) {
  physloc_t value = BMC_physloc_NULL;
  value.bytes[0] = byte0;
  value.bytes[2] = byte2;
  value.bytes[7] = byte7;
  return value;
}

// Cuts at the last colon because the prefix may contain colons itself: "a:b:0500030000000000-1"
// gives "0500030000000000-1". Text without a colon comes back whole.
std::string tailAfterLastColon(const std::string& text) {
  const std::string::size_type colon = text.rfind(':');
  return colon == std::string::npos ? text : text.substr(colon + 1);
}

class ZELPhyslocTest : public ::testing::Test {
 protected:
  // Chosen failures are kept outside the test object and would otherwise spoil later tests.
  void TearDown() override { ZELPhysloc::clearLocationVectorFailures(); }

  std::vector<std::string> texts{"stale"};
  std::vector<unsigned short> codes{99};
};

TEST_F(ZELPhyslocTest, HardwareLocationTexts) {
  struct Case {
    physloc_t location;
    const char* text;
  };
  // Byte 2 counts for slots alone: location(2, 9) shows no number. 0x10 has zero in its low four
  // bits and therefore gives the same text as the null location.
  const Case cases[] = {
      {location(5, 3), "Slot 3"},
      {location(5, 0), "Slot 0"},
      {location(5, 255), "Slot 255"},
      {location(0x35, 7), "Slot 7"},  // only the low four bits of byte 0 are the type
      {BMC_physloc_NULL, "Enclosure"},
      {location(0x10, 4), "Enclosure"},
      {location(1), "Embedded Controller"},
      {location(2, 9), "Embedded Controller"},
      {location(0x0F), "Embedded Controller"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZELPhysloc::physlocToHWLocation(c.location), c.text);
  }
}

TEST_F(ZELPhyslocTest, UniqueIdIsStableAndTellsLocationsAndIndexesApart) {
  const physloc_t slot3 = location(5, 3);
  const std::string id = ZELPhysloc::physlocToUniqueID("bogus", slot3, 1);
  // Prefix, colon, two hex digits for each of the eight bytes in order, hyphen, index.
  EXPECT_EQ(id, "bogus:0500030000000000-1");
  EXPECT_EQ(ZELPhysloc::physlocToUniqueID("bogus", slot3, 1), id);

  const std::string tail = tailAfterLastColon(id);
  EXPECT_EQ(tail.find(':'), std::string::npos);
  // The tail does not depend on the prefix, so it identifies the controller by itself.
  EXPECT_EQ(tailAfterLastColon(ZELPhysloc::physlocToUniqueID("a:b", slot3, 1)), tail);

  // Two controllers at one location, and locations that differ in one byte only.
  EXPECT_NE(tailAfterLastColon(ZELPhysloc::physlocToUniqueID("bogus", slot3, 2)), tail);
  // Differs in byte 7, which shows that the id covers the bytes up to the last one and not just
  // type and slot.
  EXPECT_NE(tailAfterLastColon(ZELPhysloc::physlocToUniqueID("bogus", location(5, 3, 1), 1)), tail);
  EXPECT_NE(tailAfterLastColon(ZELPhysloc::physlocToUniqueID("bogus", location(5, 4), 1)), tail);
}

TEST_F(ZELPhyslocTest, LocationVectorsOfALocation) {
  struct Case {
    physloc_t location;
    std::vector<std::string> texts;
  };
  // The first text is the slot number, or "0" without a slot; location(1, 3) gives "0" although
  // its byte 2 is 3.
  const Case cases[] = {
      {location(5, 3), {"3", "Slot 3"}},
      {BMC_physloc_NULL, {"0", "Enclosure"}},
      {location(1, 3), {"0", "Embedded Controller"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts.back());
    // The vectors still hold the previous case's result, so a call that appended instead of
    // replacing would fail here.
    ASSERT_EQ(ZELPhysloc::createLocationInfoVectors(c.location, &texts, &codes), ZELPhysloc::kOK);
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(codes, (std::vector<unsigned short>{3, 23}));
  }
}

TEST_F(ZELPhyslocTest, LocationVectorsOfALocationText) {
  struct Case {
    const char* text;
    std::vector<std::string> texts;
    std::vector<unsigned short> codes;
  };
  // The first text is the number after "Slot ". If no number follows, it is "0" and the text is
  // kept as given, trailing space included. An empty text still succeeds but empties both vectors.
  const Case cases[] = {
      {"Slot 12", {"12", "Slot 12"}, {3, 23}},
      {"External", {"0", "External"}, {3, 23}},
      {"Slot x", {"0", "Slot x"}, {3, 23}},
      {"Slot ", {"0", "Slot "}, {3, 23}},
      {"", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(ZELPhysloc::createLocationInfoVectors(std::string(c.text), &texts, &codes),
              ZELPhysloc::kOK);
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(codes, c.codes);
  }
}

TEST_F(ZELPhyslocTest, MissingOutputVectorFailsAndChangesNothing) {
  EXPECT_EQ(ZELPhysloc::createLocationInfoVectors(location(5, 3), &texts, nullptr),
            ZELPhysloc::kNoOutput);
  EXPECT_EQ(ZELPhysloc::createLocationInfoVectors(location(5, 3), nullptr, &codes),
            ZELPhysloc::kNoOutput);
  EXPECT_EQ(ZELPhysloc::createLocationInfoVectors(std::string("Slot 3"), &texts, nullptr),
            ZELPhysloc::kNoOutput);
  // Either pointer being null must stop the call before it writes to the vector it did get.
  EXPECT_EQ(texts, std::vector<std::string>{"stale"});
  EXPECT_EQ(codes, std::vector<unsigned short>{99});
}

TEST_F(ZELPhyslocTest, ChosenFailureHitsOnlyItsLocationOrText) {
  ZELPhysloc::setLocationVectorFailure(location(5, 3));
  ZELPhysloc::setLocationVectorFailure(std::string("Embedded"));

  // Just some code other than kOK is promised for a chosen failure.
  EXPECT_NE(ZELPhysloc::createLocationInfoVectors(location(5, 3), &texts, &codes), ZELPhysloc::kOK);
  EXPECT_NE(ZELPhysloc::createLocationInfoVectors(std::string("Embedded"), &texts, &codes),
            ZELPhysloc::kOK);
  EXPECT_EQ(texts, std::vector<std::string>{"stale"});
  EXPECT_EQ(codes, std::vector<unsigned short>{99});

  EXPECT_EQ(ZELPhysloc::createLocationInfoVectors(location(5, 4), &texts, &codes), ZELPhysloc::kOK);
  // Succeeds although location(5, 3), whose text is "Slot 3", was chosen to fail: failures by
  // location and by text are kept apart.
  EXPECT_EQ(ZELPhysloc::createLocationInfoVectors(std::string("Slot 3"), &texts, &codes),
            ZELPhysloc::kOK);

  ZELPhysloc::clearLocationVectorFailures();
  EXPECT_EQ(ZELPhysloc::createLocationInfoVectors(location(5, 3), &texts, &codes), ZELPhysloc::kOK);
  EXPECT_EQ(ZELPhysloc::createLocationInfoVectors(std::string("Embedded"), &texts, &codes),
            ZELPhysloc::kOK);
}

TEST_F(ZELPhyslocTest, InitAndCloseAreCountedAndHarmless) {
  // The count is shared by the process and may not start at zero, so the test compares against its
  // starting value.
  const int before = ZELPhysloc::getUserCount();
  EXPECT_EQ(ZELPhysloc::init(255), 0);
  EXPECT_EQ(ZELPhysloc::init(255), 0);
  EXPECT_EQ(ZELPhysloc::getUserCount(), before + 2);
  EXPECT_EQ(ZELPhysloc::close(255), 0);
  EXPECT_EQ(ZELPhysloc::close(255), 0);
  EXPECT_EQ(ZELPhysloc::getUserCount(), before);
  // Closing once too often must leave the count at zero, which can be tried only when no other
  // user is counted.
  if (before == 0) {
    EXPECT_EQ(ZELPhysloc::close(255), 0);
    EXPECT_EQ(ZELPhysloc::getUserCount(), 0);
  }
}

TEST(KxbmicTest, LocationTexts) {
  struct Case {
    physloc_t location;
    const char* text;
  };
  // These texts differ from those of ZELPhysloc: the null location is "External" here and
  // "Enclosure" there. A type without a text of its own prints its number, so 0xFF gives 15, its
  // low four bits.
  const Case cases[] = {
      {location(5, 3), "Slot 3"},
      {location(0x75, 200), "Slot 200"},
      {BMC_physloc_NULL, "External"},
      {location(0x40, 1), "External"},
      {location(1), "Embedded"},
      {location(9), "Location Type 9"},
      {location(0xFF), "Location Type 15"},
  };
  for (Case c : cases) {
    char buffer[BMC_PHYSLOC_STR_MAX];
    BMC_physloc_to_str(&c.location, buffer);
    EXPECT_STREQ(buffer, c.text);
  }
  char buffer[BMC_PHYSLOC_STR_MAX];
  BMC_physloc_to_str(nullptr, buffer);
  EXPECT_STREQ(buffer, "Unknown");
}

// Tries all 65,536 pairs of byte 0 and byte 2, once with the other bytes at 0x00 and once at 0xFF.
TEST(KxbmicTest, TextNeverOverrunsTheDocumentedSize) {
  const unsigned char fillers[] = {0x00, 0xFF};
  const char guard = '\x5a';
  for (unsigned char filler : fillers) {
    for (unsigned byte0 = 0; byte0 < 256; ++byte0) {
      for (unsigned byte2 = 0; byte2 < 256; ++byte2) {
        physloc_t value;
        std::memset(value.bytes, filler, sizeof value.bytes);
        value.bytes[0] = static_cast<unsigned char>(byte0);
        value.bytes[2] = static_cast<unsigned char>(byte2);
        // Sixteen guard bytes follow the documented size, so an overrun lands in memory the test
        // owns and can inspect.
        std::vector<char> buffer(BMC_PHYSLOC_STR_MAX + 16, guard);
        BMC_physloc_to_str(&value, buffer.data());
        // The terminator has to lie within the documented size, not merely somewhere in the
        // buffer.
        const void* end = std::memchr(buffer.data(), '\0', BMC_PHYSLOC_STR_MAX);
        ASSERT_NE(end, nullptr) << "byte0 " << byte0 << " byte2 " << byte2;
        for (size_t i = BMC_PHYSLOC_STR_MAX; i < buffer.size(); ++i) {
          ASSERT_EQ(buffer[i], guard) << "byte0 " << byte0 << " byte2 " << byte2;
        }
      }
    }
  }
}

TEST(KxbmicTest, EqualityComparesAllEightBytes) {
  EXPECT_TRUE(BMC_physloc_equal(&BMC_physloc_NULL, &BMC_physloc_NULL));
  for (unsigned i = 0; i < 8; ++i) {
    physloc_t other = BMC_physloc_NULL;
    // One changed byte at a time, so a comparison that skipped a byte would fail with that byte's
    // number.
    other.bytes[i] = 1;
    EXPECT_FALSE(BMC_physloc_equal(&other, &BMC_physloc_NULL)) << "byte " << i;
  }
  EXPECT_EQ(BMC_physloc_type(&BMC_physloc_NULL), 0u);
}

}  // namespace
