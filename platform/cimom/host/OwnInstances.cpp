// The object manager's own instances (see OwnInstances.h).
#include "OwnInstances.h"

#include "cimom/Broker.h"
#include "cimom/Registration.h"
#include "cimom/Text.h"

#include <algorithm>

namespace cimom {

// Holds cloned instances and per-class failures in two vectors behind one mutex, and answers
// requests from them. Writers store through entryOf(), which clones an instance and files it under
// the class named in its own object path. Readers scan linearly and compare namespace and class
// with sameCimName(). enumerate() and get() look for a failure first, so a failure hides the
// instances of its class until it is cleared. Both write into the caller's result while still
// holding the lock.
OwnInstances::Entry OwnInstances::entryOf(const std::string& ns, const CMPIInstance* inst) {
  CallScope scope;
  Entry entry;
  entry.ns = ns;
  entry.instance = cloneInstance(inst);
  CMPIObjectPath* op = entry.instance->ft->getObjectPath(entry.instance.get(), nullptr);
  if (op) {
    entry.className = cmpiText(op->ft->getClassName(op, nullptr));
    // The namespace is set on the path and the path is then put back into the clone, so later
    // getObjectPath() calls on the entry give a path that carries ns.
    op->ft->setNameSpace(op, ns.c_str());
    entry.instance->ft->setObjectPath(entry.instance.get(), op);
  }
  return entry;
}

void OwnInstances::add(const std::string& ns, const CMPIInstance* inst) {
  if (!inst) return;
  Entry entry = entryOf(ns, inst);
  std::lock_guard<std::mutex> lock(_mutex);
  _entries.push_back(std::move(entry));
}

// The class recorded for each new entry comes from the instance's path, not from className. An
// instance of another class would be stored under its own class, and the next replace() for
// className would leave it in place. Null pointers are skipped.
void OwnInstances::replace(const std::string& ns, const std::string& className,
                           const std::vector<const CMPIInstance*>& instances) {
  std::vector<Entry> fresh;
  for (const CMPIInstance* inst : instances) {
    if (inst) fresh.push_back(entryOf(ns, inst));
  }
  // The clones are made before this point, so the lock covers only the swap. Erasing and appending
  // under one lock is what keeps a reader from seeing the class empty or half filled.
  std::lock_guard<std::mutex> lock(_mutex);
  _entries.erase(std::remove_if(_entries.begin(), _entries.end(),
                                [&](const Entry& e) {
                                  return sameCimName(e.ns, ns) &&
                                         sameCimName(e.className, className);
                                }),
                 _entries.end());
  for (auto& entry : fresh) _entries.push_back(std::move(entry));
}

void OwnInstances::clear() {
  std::lock_guard<std::mutex> lock(_mutex);
  _entries.clear();
  _failures.clear();
}

// Any earlier failure of the same class is removed first, so there is at most one per (ns,
// className). CMPI_RC_OK therefore just clears it, and the stored instances, which are not touched
// here, are answered again.
void OwnInstances::setFailure(const std::string& ns, const std::string& className, CMPIrc rc,
                              const std::string& message) {
  std::lock_guard<std::mutex> lock(_mutex);
  _failures.erase(std::remove_if(_failures.begin(), _failures.end(),
                                 [&](const Failure& f) {
                                   return sameCimName(f.ns, ns) &&
                                          sameCimName(f.className, className);
                                 }),
                  _failures.end());
  if (rc != CMPI_RC_OK) _failures.push_back(Failure{ns, className, Status{rc, message}});
}

// The caller must hold _mutex: this method does not lock, and the callers' std::mutex cannot be
// locked twice by one thread. The pointer refers into _failures, so it must not be used after the
// lock is released.
const OwnInstances::Failure* OwnInstances::failure(const std::string& ns,
                                                   const std::string& className) const {
  for (const auto& f : _failures) {
    if (sameCimName(f.ns, ns) && sameCimName(f.className, className)) return &f;
  }
  return nullptr;
}

bool OwnInstances::holds(const std::string& ns, const std::string& className) const {
  std::lock_guard<std::mutex> lock(_mutex);
  if (failure(ns, className)) return true;
  return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) {
    return sameCimName(e.ns, ns) && sameCimName(e.className, className);
  });
}

bool OwnInstances::holdsNamespace(const std::string& ns) const {
  std::lock_guard<std::mutex> lock(_mutex);
  return std::any_of(_entries.begin(), _entries.end(),
                     [&](const Entry& e) { return sameCimName(e.ns, ns); }) ||
         std::any_of(_failures.begin(), _failures.end(),
                     [&](const Failure& f) { return sameCimName(f.ns, ns); });
}

OwnInstances::Status OwnInstances::enumerate(const std::string& ns, const std::string& className,
                                             const CMPIResult* rslt, bool namesOnly) const {
  std::lock_guard<std::mutex> lock(_mutex);
  // The status is copied into the return value before the lock is released. Nothing has been
  // written to rslt on this path, not even returnDone().
  if (const Failure* f = failure(ns, className)) return f->status;
  for (const auto& e : _entries) {
    if (!sameCimName(e.ns, ns) || !sameCimName(e.className, className)) continue;
    if (namesOnly) {
      rslt->ft->returnObjectPath(rslt, e.instance->ft->getObjectPath(e.instance.get(), nullptr));
    } else {
      rslt->ft->returnInstance(rslt, e.instance.get());
    }
  }
  // A class with no entries also ends here, giving an empty result and an OK status rather than an
  // error.
  rslt->ft->returnDone(rslt);
  return Status();
}

OwnInstances::Status OwnInstances::get(const std::string& ns, const std::string& className,
                                       const CMPIObjectPath* op, const CMPIResult* rslt) const {
  std::lock_guard<std::mutex> lock(_mutex);
  if (const Failure* f = failure(ns, className)) return f->status;
  for (const auto& e : _entries) {
    if (!sameCimName(e.ns, ns) || !sameCimName(e.className, className)) continue;
    // The first matching entry wins. add() does not check for an equal path, so with duplicates
    // enumerate() returns each one but get() returns only the earliest.
    if (samePath(e.instance->ft->getObjectPath(e.instance.get(), nullptr), op)) {
      rslt->ft->returnInstance(rslt, e.instance.get());
      rslt->ft->returnDone(rslt);
      return Status();
    }
  }
  return Status{CMPI_RC_ERR_NOT_FOUND, "no instance " + formatObjectPath(op)};
}

}  // namespace cimom
