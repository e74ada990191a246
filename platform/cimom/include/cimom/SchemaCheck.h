// cimom::SchemaCheck: what a provider answers, checked against its class.
//
// Each check looks at one instance, object path, method result or
// indication and returns the first violation it finds, or nothing:
//   instance     its class (its path's, in the path's namespace, else the
//                request's) is declared; every property it carries is
//                declared in the class or inherited, with exactly the
//                declared type; every key property is set and not null;
//   object path  its class is declared; it has every key of the class, each
//                with the declared type, and no other key;
//   method call  before the provider is called: the class is declared and
//                declares the method or inherits it;
//   method       the same, and the return value has the declared type; every
//                out-argument is an OUT parameter of the method, with the
//                declared type;
//   indication   its class is declared and is an indication class; its
//                properties as for an instance (no keys needed).
// Types compare exactly: string is CMPI_string (a CMPI_chars value counts as
// one), datetime CMPI_dateTime, a reference CMPI_ref, arrays carry
// CMPI_ARRAY; an EmbeddedInstance string also takes CMPI_instance; a null
// value passes when its type is the declared one or CMPI_null. A reference
// must name a class declared in the reference's namespace (the request's when
// it has none) that is the REF class or a subclass of it.
//
// The check borrows the schema, which must outlive it; it keeps no state, so
// any thread may use it at any time. The CMPI objects it reads are borrowed
// for the call; what it makes through the broker belongs to a CallScope of
// its own.
#pragma once

#include "cimom/Schema.h"

#include <cmpidt.h>
#include <cmpift.h>

#include <optional>
#include <string>
#include <vector>

namespace cimom {

// Why an answer does not fit the schema, and the status to fail with:
// CMPI_RC_ERR_INVALID_CLASS (undeclared class, not an indication class, a
// reference to an undeclared class), CMPI_RC_ERR_NO_SUCH_PROPERTY
// (undeclared property or key), CMPI_RC_ERR_TYPE_MISMATCH (wrong type, a
// reference to a class of another kind), CMPI_RC_ERR_FAILED (a key missing,
// null or not a key), CMPI_RC_ERR_METHOD_NOT_FOUND (undeclared method),
// CMPI_RC_ERR_INVALID_PARAMETER (an out-argument that is no OUT parameter).
struct SchemaViolation {
  CMPIrc rc = CMPI_RC_ERR_FAILED;
  std::string message;  // names the class and the property, key or argument
};

using SchemaVerdict = std::optional<SchemaViolation>;

class SchemaCheck {
 public:
  explicit SchemaCheck(const Schema& schema);

  // `ns` is the request's namespace.
  SchemaVerdict instance(const CMPIInstance* instance, const std::string& ns) const;
  SchemaVerdict objectPath(const CMPIObjectPath* path, const std::string& ns) const;
  // A call of `method` on (ns, className), before any provider sees it.
  SchemaVerdict methodCall(const std::string& ns, const std::string& className,
                           const std::string& method) const;
  // `returned` is what the provider gave to returnData; `out` may be null.
  SchemaVerdict methodResult(const std::string& ns, const std::string& className,
                             const std::string& method, const std::vector<CMPIData>& returned,
                             const CMPIArgs* out) const;
  // `ns` is the namespace the indication is delivered to.
  SchemaVerdict indication(const CMPIInstance* indication, const std::string& ns) const;

 private:
  enum class Kind { Instance, Indication };
  SchemaVerdict instanceOf(const CMPIInstance* instance, const std::string& ns, Kind kind) const;
  SchemaVerdict properties(const CMPIInstance* instance, const SchemaClass& cls,
                           const std::string& ns) const;
  SchemaVerdict keyProperties(const CMPIInstance* instance, const SchemaClass& cls) const;
  SchemaVerdict value(const CMPIData& data, const SchemaType& declared, const std::string& ns,
                      const std::string& what) const;
  SchemaVerdict reference(const CMPIObjectPath* ref, const SchemaType& declared,
                          const std::string& ns, const std::string& what) const;
  // The declared method of (ns, className), or a violation in *verdict.
  const SchemaMethod* methodOf(const std::string& ns, const std::string& className,
                               const std::string& method, SchemaVerdict* verdict) const;
  // The declared class of a path, or a violation in *verdict.
  const SchemaClass* classOf(const CMPIObjectPath* path, const std::string& ns,
                             SchemaVerdict* verdict) const;

  const Schema& _schema;
};

}  // namespace cimom
