// Reading class definition files (see cimom/MofReader.h).
#include "cimom/MofReader.h"

#include "MofLexer.h"
#include "MofParser.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace cimom {

namespace {

// The whole file, or false when it cannot be read.
bool slurp(const std::string& path, std::string& text) {
  // Binary mode hands the lexer the bytes as stored, with no line-end translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  // For an empty file this inserts nothing and sets failbit on `all`, not on `in`: the text comes
  // out empty and the read still counts as done.
  all << in.rdbuf();
  text = all.str();
  return true;
}

// `path` taken relative to the directory of `from` (unless absolute).
std::string relativeTo(const std::string& from, const std::string& path) {
  const std::filesystem::path p(path);
  if (p.is_absolute()) return path;
  // "/mof/a/main.mof" with "../b/x.mof" gives "/mof/a/../b/x.mof", normalised to "/mof/b/x.mof".
  return (std::filesystem::path(from).parent_path() / p).lexically_normal().string();
}

// Gives two spellings of one file the same string, which the cycle test in include compares. When
// the file system reports an error, a purely textual form has to do.
std::string identity(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
  return ec ? std::filesystem::path(path).lexically_normal().string() : canonical.string();
}

}  // namespace

void MofReader::readFile(const std::string& path) {
  std::string text;
  if (!slurp(path, text)) throw SchemaError(path, 0, "cannot open class definition file");
  readText(text, path);
}

void MofReader::readText(const std::string& text, const std::string& fileName) {
  parse(text, fileName, kDefaultNamespace);
}

void MofReader::parse(const std::string& text, const std::string& file, const std::string& ns) {
  _reading.push_back(identity(file));
  // Takes the file off the stack also when the parser throws, so the include chain stays right.
  struct Pop {
    std::vector<std::string>& reading;
    ~Pop() { reading.pop_back(); }
  } pop{_reading};
  MofLexer lexer(text, file);
  // An include runs a nested parse that appends to the same _declarations.
  MofParser parser(lexer, ns, [&](const std::string& path, int line, const std::string& inNs) {
    include(file, path, line, inNs);
  });
  parser.parse(_declarations);
}

void MofReader::include(const std::string& from, const std::string& path, int line,
                        const std::string& ns) {
  const std::string resolved = relativeTo(from, path);
  const std::string id = identity(resolved);
  // Only the chain of files now open counts: a file included twice in a row is read twice, while
  // one that includes itself, directly or through others, stops here.
  for (const std::string& reading : _reading) {
    if (reading == id)
      throw SchemaError(from, line,
                        "'" + path + "' is already being read: the includes form a cycle");
  }
  std::string text;
  if (!slurp(resolved, text)) {
    throw SchemaError(from, line, "cannot open included file '" + path + "' (" + resolved + ")");
  }
  parse(text, resolved, ns);
}

std::shared_ptr<const Schema> MofReader::schema() const {
  return std::make_shared<const Schema>(_declarations);
}

std::shared_ptr<const Schema> readSchema(const std::vector<std::string>& files) {
  MofReader reader;
  for (const std::string& file : files) reader.readFile(file);
  return reader.schema();
}

}  // namespace cimom
