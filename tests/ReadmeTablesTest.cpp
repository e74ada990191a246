// The README's tables of what each library serves, held against the
// registration and the class definitions: every registered class in exactly
// one row, under the heading of its provider and namespace, with its kind and
// its keys as the definitions give them, and no row for a class nobody
// registers. The tables are read from the section "What each library serves":
// a heading "### PROVIDER in "NAMESPACE"" opens each table, and each row names
// its class, kind and keys (code-quoted, in any order; "—" for none).
#include "cimom/Registration.h"
#include "cimom/Schema.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const char kSection[] = "## What each library serves";
const char kNoKeys[] = "—";

// One row of a table and where it stands.
struct Row {
  std::string provider;
  std::string nameSpace;
  std::string kind;
  std::string keys;
  int line = 0;
};

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The cells of a table row "| a | b | c |".
std::vector<std::string> cells(const std::string& line) {
  std::vector<std::string> found;
  size_t from = 1;
  for (size_t bar = line.find('|', from); bar != std::string::npos; bar = line.find('|', from)) {
    found.push_back(trimmed(line.substr(from, bar - from)));
    from = bar + 1;
  }
  return found;
}

// What the tables hold, keyed by "NAMESPACE:CLASS"; a class in two rows is a
// problem of its own.
struct Tables {
  std::multimap<std::string, Row> rows;
  std::vector<std::string> problems;
};

Tables readTables(const std::string& readme) {
  Tables tables;
  std::istringstream in(readme);
  std::string line;
  int number = 0;
  bool inSection = false;
  std::string provider;
  std::string nameSpace;
  while (std::getline(in, line)) {
    ++number;
    if (line.rfind("## ", 0) == 0) inSection = line == kSection;
    if (!inSection) continue;
    if (line.rfind("### ", 0) == 0) {
      const size_t at = line.find(" in \"");
      if (at == std::string::npos || line.back() != '"') {
        tables.problems.push_back("line " + std::to_string(number) + ": heading " + line);
        continue;
      }
      provider = line.substr(4, at - 4);
      nameSpace = line.substr(at + 5, line.size() - at - 6);
      continue;
    }
    if (line.rfind("| `", 0) != 0) continue;
    const std::vector<std::string> row = cells(line);
    if (row.size() != 4 || row[0].size() < 3 || row[0].back() != '`' || provider.empty()) {
      tables.problems.push_back("line " + std::to_string(number) + ": row " + line);
      continue;
    }
    const std::string className = row[0].substr(1, row[0].size() - 2);
    tables.rows.emplace(nameSpace + ":" + className,
                        Row{provider, nameSpace, row[1], row[2], number});
  }
  return tables;
}

// The kind the README gives a registered class.
std::string kindOf(const cimom::RegisteredClass& reg, const cimom::SchemaClass& cls) {
  if (reg.autostart) return "auto-start";
  if (cls.indication) return "indication";
  if (cls.association) return "association";
  return "instance";
}

// The keys of a class as the README writes them ("`A`, `B`"), in any order.
std::set<std::string> keysOf(const cimom::SchemaClass& cls) {
  std::set<std::string> keys;
  if (cls.indication) return {kNoKeys};
  for (size_t index : cls.keys) keys.insert("`" + cls.properties[index].name + "`");
  return keys;
}

std::set<std::string> keysOf(const std::string& cell) {
  std::set<std::string> keys;
  size_t from = 0;
  for (size_t comma = cell.find(", "); comma != std::string::npos; comma = cell.find(", ", from)) {
    keys.insert(cell.substr(from, comma - from));
    from = comma + 2;
  }
  keys.insert(cell.substr(from));
  return keys;
}

std::string listed(const std::set<std::string>& keys) {
  std::string text;
  for (const std::string& key : keys) text += (text.empty() ? "" : ", ") + key;
  return text;
}

// Every disagreement between the README text and the registration.
std::vector<std::string> tableProblems(const std::string& readme,
                                       const cimom::Registration& registration) {
  Tables tables = readTables(readme);
  std::vector<std::string>& problems = tables.problems;
  if (readme.find(kSection) == std::string::npos) problems.push_back("no section");
  for (const cimom::RegisteredClass& reg : registration.classes) {
    for (const std::string& ns : reg.namespaces) {
      const std::string name = ns + ":" + reg.className;
      const auto found = tables.rows.equal_range(name);
      const size_t count = std::distance(found.first, found.second);
      if (count != 1) {
        problems.push_back(name + ": " + std::to_string(count) + " rows");
        tables.rows.erase(found.first, found.second);
        continue;
      }
      const Row& row = found.first->second;
      const std::string at = name + " (line " + std::to_string(row.line) + "): ";
      if (row.provider != reg.provider) {
        problems.push_back(at + "in the table of " + row.provider + ", served by " + reg.provider);
      }
      const cimom::SchemaClass* cls = registration.schema->find(ns, reg.className);
      if (cls == nullptr) {
        problems.push_back(at + "not declared");
      } else {
        if (row.kind != kindOf(reg, *cls)) {
          problems.push_back(at + "kind " + row.kind + ", is " + kindOf(reg, *cls));
        }
        if (keysOf(row.keys) != keysOf(*cls)) {
          problems.push_back(at + "keys " + row.keys + ", are " + listed(keysOf(*cls)));
        }
      }
      tables.rows.erase(found.first);
    }
  }
  for (const auto& unregistered : tables.rows) {
    problems.push_back(unregistered.first + " (line " + std::to_string(unregistered.second.line) +
                       "): not registered");
  }
  return problems;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class ReadmeTablesTest : public testing::Test {
 protected:
  // The README with the first `from` (which must be there) replaced by `to`.
  std::string edited(const std::string& from, const std::string& to) const {
    std::string text = readme;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  }

  const std::string readme = readFile(PROJECT_README);
  const cimom::Registration registration = cimom::loadRegistration(PROVIDER_REGISTRATION);
};

TEST_F(ReadmeTablesTest, EveryRegisteredClassHasItsOneRowWithItsKindAndKeys) {
  ASSERT_NE(registration.schema, nullptr);
  const std::vector<std::string> problems = tableProblems(readme, registration);
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST_F(ReadmeTablesTest, ARowThatDriftsFromTheRegistrationIsFound) {
  const std::string mpRow =
      "| `ZEL_MPFirmware` | instance | `InstanceID` | the firmware of a management processor |\n";
  const struct {
    const char* what;
    std::string text;
    const char* problem;
  } cases[] = {
      {"a row missing", edited(mpRow, ""), "root/nvt:ZEL_MPFirmware: 0 rows"},
      {"a row twice", edited(mpRow, mpRow + mpRow), "root/nvt:ZEL_MPFirmware: 2 rows"},
      {"a row for a class nobody registers",
       edited(mpRow, mpRow + "| `ZEL_MPGhost` | instance | `InstanceID` | none |\n"),
       "root/nvt:ZEL_MPGhost (line "},
      {"a row under another namespace",
       edited("### ZELMPLite in \"root/nvt\"", "### ZELMPLite in \"root/cimv2\""),
       "root/cimv2:ZEL_MPFirmware (line "},
      {"a row under another library",
       edited("### ZELMPLite in \"root/nvt\"", "### ZELBaseServer in \"root/nvt\""),
       "in the table of ZELBaseServer, served by ZELMPLite"},
      {"a wrong kind",
       edited(mpRow, "| `ZEL_MPFirmware` | association | `InstanceID` | firmware |\n"),
       "kind association, is instance"},
      {"a wrong key", edited(mpRow, "| `ZEL_MPFirmware` | instance | `Name` | firmware |\n"),
       "keys `Name`, are `InstanceID`"},
      {"no section", edited(kSection, "## What each library offers"), "no section"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string problems = joined(tableProblems(c.text, registration));
    EXPECT_NE(problems.find(c.problem), std::string::npos) << problems;
  }
}

}  // namespace
