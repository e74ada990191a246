// cimom::MofReader: reads class definition files (MOF) into a Schema.
//
// The files are written in a subset of standard MOF (what MofParser reads):
// comments, qualifier lists, class declarations with properties, references
// and methods, "Qualifier" declarations (skipped), #pragma namespace("ns"),
// which sets the namespace of the declarations that follow, and
// #pragma include("file"), which reads another file, relative to the
// including one, at that point. Each file read with readFile or readText
// starts in namespace root/cimv2; an included file starts in the namespace in
// force where it is included, and a namespace it sets ends with it. A file
// that includes itself, directly or not, is an error.
//
// Superclasses and REF classes are resolved when schema() is called, after
// every file is read, each within its namespace. Every error throws
// SchemaError naming the file and line ("file:line: message"; line 0 for a
// file that cannot be opened).
//
// The reader owns what it has read; one thread uses it. The schema it makes
// is shared and immutable.
#pragma once

#include "cimom/Schema.h"

#include <memory>
#include <string>
#include <vector>

namespace cimom {

class MofReader {
 public:
  static constexpr const char* kDefaultNamespace = "root/cimv2";

  // Reads a file and what it includes.
  void readFile(const std::string& path);
  // Reads MOF text; `fileName` names it in messages and its includes are
  // relative to its directory.
  void readText(const std::string& text, const std::string& fileName);

  // Everything read so far, resolved into one schema.
  std::shared_ptr<const Schema> schema() const;

 private:
  void parse(const std::string& text, const std::string& file, const std::string& ns);
  void include(const std::string& from, const std::string& path, int line, const std::string& ns);

  std::vector<ClassDeclaration> _declarations;
  std::vector<std::string> _reading;  // the files being read, outermost first
};

// Reads these files, in order, into one schema.
std::shared_ptr<const Schema> readSchema(const std::vector<std::string>& files);

}  // namespace cimom
