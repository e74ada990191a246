// CmpiArgs: a shared handle of one CMPIArgs.
#include "CmpiCpp/CmpiArgs.h"

#include "CmpiCpp/CmpiCall.h"

#include <memory>

namespace CmpiCpp {

// Gives C++ code typed access to a CMPIArgs through handles that hold a shared record of the
// object and whether it is owned. Borrowed objects enter through borrow, owned ones through adopt
// or makeCmpiArgs. Reads go straight to the function table, while set first obtains a writable
// object from the shared record. Failed calls surface as a thrown CmpiStatus.
CmpiArgs CmpiArgs::borrow(const CMPIArgs* args) {
  if (args == nullptr) return CmpiArgs();
  // Never written: a change first replaces it by an owned clone.
  return CmpiArgs(std::make_shared<Shared>(const_cast<CMPIArgs*>(args), false));
}

CmpiArgs CmpiArgs::adopt(CMPIArgs* args) {
  if (args == nullptr) return CmpiArgs();
  return CmpiArgs(std::make_shared<Shared>(args, true));
}

CMPIArgs* CmpiArgs::writable() const {
  if (isNull()) throw CmpiStatus(CMPI_RC_ERR_INVALID_HANDLE, "null arguments handle");
  return _shared->writable();
}

// A missing argument can show up as a null handle, a failed status or a CMPI_notFound state on an
// otherwise successful call; each of them ends in an exception.
CmpiData CmpiArgs::getArg(const std::string& name) const {
  if (isNull()) throw CmpiStatus(CMPI_RC_ERR_NO_SUCH_PROPERTY, "no argument " + name);
  CMPIStatus rc = detail::okStatus();
  const CMPIData data = detail::call(static_cast<const CMPIArgs*>(_shared->object),
                                     &CMPIArgsFT::getArg, "CMPIArgsFT.getArg", name.c_str(), &rc);
  detail::check(rc);
  if (data.state & CMPI_notFound) {
    throw CmpiStatus(CMPI_RC_ERR_NO_SUCH_PROPERTY, "no argument " + name);
  }
  return CmpiData(data);
}

unsigned CmpiArgs::getArgCount() const {
  // A null handle counts as empty, so a loop from 0 to the count never reaches getArgAt, which
  // would throw.
  if (isNull()) return 0;
  CMPIStatus rc = detail::okStatus();
  const CMPICount count = detail::call(static_cast<const CMPIArgs*>(_shared->object),
                                       &CMPIArgsFT::getArgCount, "CMPIArgsFT.getArgCount", &rc);
  detail::check(rc);
  return count;
}

std::pair<CmpiName, CmpiData> CmpiArgs::getArgAt(unsigned index) const {
  if (isNull()) throw CmpiStatus(CMPI_RC_ERR_NO_SUCH_PROPERTY, "no arguments");
  CMPIStatus rc = detail::okStatus();
  CMPIString* name = nullptr;
  const CMPIData data =
      detail::call(static_cast<const CMPIArgs*>(_shared->object), &CMPIArgsFT::getArgAt,
                   "CMPIArgsFT.getArgAt", index, &name, &rc);
  detail::check(rc);
  return {CmpiName(detail::text(name)), CmpiData(data)};
}

// The name is checked before writable(), so a rejected call does not cause a clone of borrowed
// arguments.
void CmpiArgs::set(const CmpiName& name, const detail::TypedValue& value) const {
  if (name.empty()) throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "argument without a name");
  CMPIArgs* args = writable();
  detail::check(detail::call(args, &CMPIArgsFT::addArg, "CMPIArgsFT.addArg", name.c_str(),
                             value.argument(), value.type));
}

CmpiArgs makeCmpiArgs(const CmpiBroker& broker) {
  CMPIStatus rc = detail::okStatus();
  CMPIArgs* made = broker.call(&CMPIBrokerEncFT::newArgs, "newArgs", &rc);
  detail::check(rc);
  // Guards against a broker that reports success but returns nothing; adopt would quietly turn
  // that into a null handle.
  if (made == nullptr) throw CmpiStatus(CMPI_RC_ERR_FAILED, "newArgs returned no arguments");
  return CmpiArgs::adopt(detail::takeOwnership(made));
}

}  // namespace CmpiCpp
