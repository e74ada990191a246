// CmpiManagedInstanceSteadyPaths: a span of look-ups by path in a collection during which no
// held instance's path changes.
//
// A provider that adds, looks up and deletes many instances in a row (a discovery, the end of
// a periodic run) opens one on the stack and promises that meanwhile no held instance's data
// changes its path; instances may be added and deleted. While it lives, the collection's
// look-ups by path (getManagedInstance, deleteInstance) share one record of the paths they
// read: each held path is read once, and the instances of a namespace and class are scanned
// for a path the collection does not hold only once in the span, where every such look-up
// would scan them again otherwise. Spans nest; the outermost one's end forgets the record.
//
// It holds a reference to the collection, which must outlive it. Not thread-safe: the
// collection's caller's lock covers it, as it covers the collection.
#pragma once

#include "ZEL/CmpiManagedInstanceCollection.h"

namespace ZEL {

class CmpiManagedInstanceSteadyPaths {
 public:
  explicit CmpiManagedInstanceSteadyPaths(CmpiManagedInstanceCollection& collection);
  ~CmpiManagedInstanceSteadyPaths();
  CmpiManagedInstanceSteadyPaths(const CmpiManagedInstanceSteadyPaths&) = delete;
  CmpiManagedInstanceSteadyPaths& operator=(const CmpiManagedInstanceSteadyPaths&) = delete;

 private:
  CmpiManagedInstanceCollection& _collection;
};

}  // namespace ZEL
