/*
 * Checks how DescribedFields turns a JSON section into getter results, driven by a small field
 * table built in each test. A test loads a section through a SectionReader, reads values back by
 * getter name, and then looks at the shared Findings, where rejected values land in `wrong` and
 * unknown names in `notes`. Loading the same object again is part of what is tested, because
 * failures are decided anew at each load while some values outlive it.
 */
#include "hw/DescribedFields.h"
#include "hw/SectionReader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using hw::DescribedFields;
using hw::FieldKind;

// One row of the kind table: the JSON given for a field, and whether it should be taken or
// reported as wrong.
struct KindCase {
  FieldKind kind;
  nlohmann::json given;
  bool accepted;
  nlohmann::json read;  // the value read back (the default when not accepted)
};

// Reads back a field of `kind` as the JSON form of what the getter delivers.
nlohmann::json readBack(const DescribedFields& fields, FieldKind kind) {
  switch (kind) {
    case FieldKind::Text: {
      std::string out;
      return fields.read("getF", out) == 0 ? nlohmann::json(out) : nlohmann::json();
    }
    case FieldKind::Flag: {
      bool out = false;
      return fields.read("getF", out) == 0 ? nlohmann::json(out) : nlohmann::json();
    }
    case FieldKind::Integer: {
      long long out = 0;
      return fields.read("getF", out) == 0 ? nlohmann::json(out) : nlohmann::json();
    }
    case FieldKind::TextList: {
      std::vector<std::string> out;
      return fields.read("getF", out) == 0 ? nlohmann::json(out) : nlohmann::json();
    }
    case FieldKind::IntegerList: {
      std::vector<int> out;
      return fields.read("getF", out) == 0 ? nlohmann::json(out) : nlohmann::json();
    }
  }
  return nullptr;
}

// Each default differs from the accepted values of its kind in the table, so falling back to it
// cannot be mistaken for reading the given value.
nlohmann::json defaultOf(FieldKind kind) {
  switch (kind) {
    case FieldKind::Text:
      return "d";
    case FieldKind::Flag:
      return true;
    case FieldKind::Integer:
      return 42;
    case FieldKind::TextList:
      return {"d"};
    case FieldKind::IntegerList:
      return {4, 2};
  }
  return nullptr;
}

// Integers may also come as decimal or hex text: "0x8003" reads as 32771, and "4294967296" shows
// that values beyond 32 bits survive. Trailing characters, fractions and booleans are rejected. In
// a list one bad element rejects the whole list, so {1, "x"} gives the default {4, 2} and not {1}.
TEST(DescribedFieldsTest, EachKindAcceptsItsFormsAndOtherwiseGivesTheDefault) {
  const std::vector<KindCase> cases = {
      {FieldKind::Text, "a", true, "a"},
      {FieldKind::Text, "", true, ""},
      {FieldKind::Text, 5, false, "d"},
      {FieldKind::Flag, false, true, false},
      {FieldKind::Flag, "false", false, true},
      {FieldKind::Integer, 5, true, 5},
      {FieldKind::Integer, -3, true, -3},
      {FieldKind::Integer, "0x8003", true, 0x8003},
      {FieldKind::Integer, "-12", true, -12},
      {FieldKind::Integer, "4294967296", true, 4294967296LL},
      {FieldKind::Integer, "12a", false, 42},
      {FieldKind::Integer, 1.5, false, 42},
      {FieldKind::Integer, true, false, 42},
      {FieldKind::TextList, nlohmann::json::array(), true, nlohmann::json::array()},
      {FieldKind::TextList, {"a", "b"}, true, {"a", "b"}},
      {FieldKind::TextList, {"a", 1}, false, {"d"}},
      {FieldKind::TextList, "a", false, {"d"}},
      {FieldKind::IntegerList, {1, "0x2"}, true, {1, 2}},
      {FieldKind::IntegerList, {1, "x"}, false, {4, 2}},
  };
  for (const KindCase& c : cases) {
    // The braces hold the field rows first and then the list of extra field names, which is empty
    // here.
    const hw::FieldTable table = {{{"getF", "f", c.kind, defaultOf(c.kind)}}, {}};
    hw::Findings findings;
    const nlohmann::json object = {{"f", c.given}};
    DescribedFields fields;
    fields.load(hw::SectionReader(object, "s", findings), table);
    EXPECT_EQ(readBack(fields, c.kind), c.read) << c.given.dump();
    EXPECT_EQ(findings.wrong.empty(), c.accepted) << c.given.dump();
    if (!c.accepted && !findings.wrong.empty()) {
      // rfind with position 0 is a prefix test: the finding must start with the section name, a
      // dot and the field name.
      EXPECT_EQ(findings.wrong[0].rfind("s.f ", 0), 0u);
    }
  }
}

// Overloaded getters are told apart by the parameter type in their name, so listing "getB(int)"
// must leave "getB(string)" working.
TEST(DescribedFieldsTest, EachLoadDecidesAgainWhichGettersFail) {
  const hw::FieldTable table = {{{"getA", "a", FieldKind::Text, "x"},
                                 {"getB(int)", "b", FieldKind::Integer, 1},
                                 {"getB(string)", "c", FieldKind::Text, "y"}},
                                {}};
  hw::Findings findings;
  DescribedFields fields;
  const nlohmann::json failing = {{"fail", {"getA", "getB(int)"}}};
  fields.load(hw::SectionReader(failing, "", findings), table);
  std::string text;
  int number = 0;
  EXPECT_NE(fields.read("getA", text), 0);
  EXPECT_NE(fields.read("getB(int)", number), 0);
  EXPECT_EQ(fields.read("getB(string)", text), 0);

  const nlohmann::json healthy = nlohmann::json::object();
  // The same object is loaded again without a "fail" list; both getters must recover, so no
  // failure may be carried over from the earlier load.
  fields.load(hw::SectionReader(healthy, "", findings), table);
  EXPECT_EQ(fields.read("getA", text), 0);
  EXPECT_EQ(fields.read("getB(int)", number), 0);
  // The findings collect over both loads, so this also shows that a "fail" list of known getters
  // is not reported.
  EXPECT_TRUE(findings.wrong.empty());
  EXPECT_TRUE(findings.notes.empty());
}

// A null default means that the table has no value to offer: the getter fails until a value is set
// or given. A load that lacks the field then keeps the value, while a load that has it replaces
// the value.
TEST(DescribedFieldsTest, FieldWithoutDefaultKeepsItsValueUnlessGiven) {
  const hw::FieldTable table = {{{"getKept", "kept", FieldKind::Text, nullptr}}, {}};
  hw::Findings findings;
  DescribedFields fields;
  std::string out;
  const nlohmann::json empty = nlohmann::json::object();
  fields.load(hw::SectionReader(empty, "", findings), table);
  EXPECT_NE(fields.read("getKept", out), 0);

  fields.set("getKept", "set");
  fields.load(hw::SectionReader(empty, "", findings), table);
  ASSERT_EQ(fields.read("getKept", out), 0);
  EXPECT_EQ(out, "set");

  const nlohmann::json given = {{"kept", "given"}};
  fields.load(hw::SectionReader(given, "", findings), table);
  ASSERT_EQ(fields.read("getKept", out), 0);
  EXPECT_EQ(out, "given");
}

// The three notes are for the field b and for the two "fail" entries, getZ and 3. The field
// "extra" stays quiet because the table lists it.
TEST(DescribedFieldsTest, UnknownFieldsAndGetterNamesAreNotedNotRejected) {
  const hw::FieldTable table = {{{"getA", "a", FieldKind::Text, "x"}}, {"extra"}};
  hw::Findings findings;
  const nlohmann::json object = {{"a", "v"}, {"extra", 1}, {"b", 2}, {"fail", {"getZ", 3}}};
  DescribedFields::reportUnknownFields(hw::SectionReader(object, "p", findings), table);
  EXPECT_TRUE(findings.wrong.empty());
  ASSERT_EQ(findings.notes.size(), 3u);
  // The note for b comes first because nlohmann::json keeps object keys sorted.
  EXPECT_EQ(findings.notes[0].rfind("p.b ", 0), 0u);
}

}  // namespace
