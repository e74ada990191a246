// cimom::MofParser: the class declarations of one MOF text.
//
// It reads the subset of MOF that cimhost's class definitions are written in
// (class declarations with qualifiers, properties, references and methods;
// "Qualifier" declarations, which it skips; #pragma namespace and #pragma
// include) from a MofLexer and appends one ClassDeclaration per class, in
// the namespace in force, to the caller's list. Only the qualifiers Key,
// Association, Indication, Abstract, IN, OUT, EmbeddedInstance and Override
// mean something; each must be where it applies. Any other qualifier, with
// or without a value, is accepted and ignored. #pragma include is handed to
// the caller's Include function (which reads that file) at the point it
// appears. Anything else throws SchemaError at file:line.
//
// The parser borrows the lexer; one thread uses it.
#pragma once

#include "MofLexer.h"
#include "cimom/Schema.h"

#include <functional>
#include <string>
#include <vector>

namespace cimom {

class MofParser {
 public:
  // Reads the file `path` (as written in the pragma) at `line` of this text,
  // with `ns` the namespace in force there.
  using Include = std::function<void(const std::string& path, int line, const std::string& ns)>;

  // A qualifier's value, or a default value: a constant or a {...} list.
  struct Value {
    enum class Kind { None, String, Char, Integer, Real, Boolean, Null, List };
    Kind kind = Kind::None;
    std::string text;      // strings and chars decoded, numbers as written
    bool boolean = false;  // Kind::Boolean
    std::vector<Value> items;
  };
  struct Qualifier {
    std::string name;
    Value value;
    int line = 0;
  };
  using Qualifiers = std::vector<Qualifier>;

  MofParser(MofLexer& lexer, std::string ns, Include include);

  // Parses to the end of the text, appending to `out`.
  void parse(std::vector<ClassDeclaration>& out);

 private:
  [[noreturn]] void fail(const std::string& what) const;
  [[noreturn]] void fail(int line, const std::string& what) const;
  MofToken take();
  void expect(char punct, const char* what);
  std::string name(const char* what);

  void pragma();
  void skipQualifierDeclaration();
  Qualifiers qualifierList();
  Qualifier qualifier();
  Value value();
  ClassDeclaration classDeclaration(const Qualifiers& qualifiers);
  void feature(ClassDeclaration& c);
  SchemaType declaredType(const MofToken& first, const Qualifiers& qualifiers);
  void arraySuffix(SchemaType& type);
  void defaultValue(const SchemaType& type, const std::string& property);
  SchemaMethod method(const std::string& name, const SchemaType& returnType, int line);
  SchemaParameter parameter();

  MofLexer& _lexer;
  std::string _ns;
  Include _include;
  MofToken _token;  // the next token, not yet taken
};

}  // namespace cimom
