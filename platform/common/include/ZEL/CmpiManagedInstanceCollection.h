// CmpiManagedInstanceCollection: the managed instances of one provider, and the answers to the
// CIMOM's instance and association requests.
//
// The collection owns every instance handed to createInstance and deletes it on
// deleteInstance, cleanup (the hidden ones) or its own destruction. It keeps them in insertion
// order, and every answer follows that order. Only visible instances answer requests;
// getManagedInstance and the index walk see hidden ones too.
//
// Paths are read live from the instances. An index by class, by path and by the references of
// the associations' keys keeps each request proportional to what it answers; every index hit is
// checked against the live path (src/IndexedEntries.h tells the rules). The collection relies
// on what CmpiManagedInstance.h states: a constant class name, and paths whose namespace and
// class never change while their keys may.
//
// Requests:
// - enumerations select by class name (CIM name equality, subclasses not included) and by the
//   namespace of the reference path; an empty name selects every class or namespace;
// - associators and references find the associations whose getAssociatedPath(s) answers for
//   the path. The role of the path is the name of the association's reference key that names
//   it; the result role of each other end is the name of its own key; the result class of
//   associators is the other end's class, of references the association's class. An empty
//   filter accepts anything;
// - associators answer the other end's instance: the instance of the visible managed instance
//   with that path; for an end of a class this collection holds none of, the broker's
//   getInstance up-call (never for its own classes: the up-call would come back to this
//   provider, whose lock the caller holds); otherwise, or when the up-call fails, an instance
//   on the end's path with its keys as properties;
// - property lists are not applied to the collection's own instances (the CIMOM filters);
//   they are passed on to the up-call;
// - getInstance answers false when no visible instance has the path; the other requests always
//   answer true. Exceptions from the instances (CmpiCpp::CmpiStatus) pass through unchanged.
//
// Look-ups of the provider's own:
// - getManagedInstances answers the held instances of some classes through the class index,
//   so a provider finds its few controllers among many disks without walking them all;
// - a steady span (CmpiManagedInstanceSteadyPaths.h) lets many look-ups by path in a row
//   share what they read, for a caller that knows no held path changes meanwhile.
//
// Not thread-safe: the provider's lock guards every call. Instances must not call back into
// the collection from their own operations.
#pragma once

#include "ZEL/CmpiManagedInstance.h"

#include "CmpiCpp/CmpiBroker.h"
#include "CmpiCpp/CmpiContext.h"
#include "CmpiCpp/CmpiInstanceResult.h"
#include "CmpiCpp/CmpiName.h"
#include "CmpiCpp/CmpiObjectPath.h"
#include "CmpiCpp/CmpiObjectPathResult.h"
#include "Logger.h"

#include <memory>
#include <vector>

namespace ZEL {

namespace detail {
class IndexedEntries;
struct Visit;
}  // namespace detail

class CmpiManagedInstanceSteadyPaths;

class CmpiManagedInstanceCollection {
 public:
  explicit CmpiManagedInstanceCollection(Logger& logger);
  // Deletes every instance it holds, in insertion order.
  ~CmpiManagedInstanceCollection();
  CmpiManagedInstanceCollection(const CmpiManagedInstanceCollection&) = delete;
  CmpiManagedInstanceCollection& operator=(const CmpiManagedInstanceCollection&) = delete;

  // The broker for up-calls and for the instances the collection makes itself; until one is
  // set, ZELUtil::getBroker() at each use.
  void setBroker(const CmpiCpp::CmpiBroker& broker);

  // Takes ownership and appends the instance (null is ignored). Duplicate paths are allowed.
  void createInstance(CmpiManagedInstance* instance);
  // Removes and deletes every held instance whose path equals `path`, visible or not; returns
  // how many. A path it does not hold changes nothing.
  unsigned deleteInstance(const CmpiCpp::CmpiObjectPath& path);
  // The first held instance whose path equals `path`, visible or not; null when none.
  CmpiManagedInstance* getManagedInstance(const CmpiCpp::CmpiObjectPath& path);
  // The instance at `index` in insertion order; null from size() on.
  CmpiManagedInstance* getManagedInstance(unsigned int index);
  unsigned int size() const;
  // The held instances, visible or not, whose class name is one of `classNames` (CIM name
  // equality, subclasses not included), in insertion order.
  std::vector<CmpiManagedInstance*> getManagedInstances(
      const std::vector<CmpiCpp::CmpiName>& classNames);
  // Removes and deletes every hidden instance.
  void cleanup();

  bool enumInstanceNames(CmpiCpp::CmpiObjectPathResult& result, const CmpiCpp::CmpiContext& ctx,
                         const CmpiCpp::CmpiObjectPath& ref);
  bool enumInstances(CmpiCpp::CmpiInstanceResult& result, const CmpiCpp::CmpiContext& ctx,
                     const CmpiCpp::CmpiObjectPath& ref, const char** properties);
  bool getInstance(CmpiCpp::CmpiInstanceResult& result, const CmpiCpp::CmpiContext& ctx,
                   const CmpiCpp::CmpiObjectPath& path, const char** properties);
  bool associators(CmpiCpp::CmpiInstanceResult& result, const CmpiCpp::CmpiContext& ctx,
                   const CmpiCpp::CmpiObjectPath& path, const CmpiCpp::CmpiName& assocClass,
                   const CmpiCpp::CmpiName& resultClass, const CmpiCpp::CmpiName& role,
                   const CmpiCpp::CmpiName& resultRole, const char** properties);
  bool associatorNames(CmpiCpp::CmpiObjectPathResult& result, const CmpiCpp::CmpiContext& ctx,
                       const CmpiCpp::CmpiObjectPath& path, const CmpiCpp::CmpiName& assocClass,
                       const CmpiCpp::CmpiName& resultClass, const CmpiCpp::CmpiName& role,
                       const CmpiCpp::CmpiName& resultRole);
  bool references(CmpiCpp::CmpiInstanceResult& result, const CmpiCpp::CmpiContext& ctx,
                  const CmpiCpp::CmpiObjectPath& path, const CmpiCpp::CmpiName& resultClass,
                  const CmpiCpp::CmpiName& role, const char** properties);
  bool referenceNames(CmpiCpp::CmpiObjectPathResult& result, const CmpiCpp::CmpiContext& ctx,
                      const CmpiCpp::CmpiObjectPath& path, const CmpiCpp::CmpiName& resultClass,
                      const CmpiCpp::CmpiName& role);

 private:
  friend class CmpiManagedInstanceSteadyPaths;

  // The broker set, else ZELUtil's.
  CmpiCpp::CmpiBroker broker() const;
  // What associators answer for the end `end` (see above).
  CmpiCpp::CmpiInstance endInstance(const CmpiCpp::CmpiContext& ctx,
                                    const CmpiCpp::CmpiObjectPath& end, const char** properties,
                                    detail::Visit& visit);

  Logger _logger;
  CmpiCpp::CmpiBroker _broker;
  std::unique_ptr<detail::IndexedEntries> _entries;
};

}  // namespace ZEL
