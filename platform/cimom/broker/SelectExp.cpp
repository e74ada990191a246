/*
 * Provides select expressions that give back their query text and can be cloned and released. The
 * other entries go through notSupported, which sets the status, and then return a fixed 0 or null.
 * Callers must therefore read the status.
 */
#include "SelectExp.h"

#include <utility>

#include "String.h"

namespace cimom::detail {

namespace {

void notSupported(const CMPISelectExp* se, CMPIStatus* rc) {
  setStatus(
      rc, SelectExpObj::of(se) == nullptr ? CMPI_RC_ERR_INVALID_HANDLE : CMPI_RC_ERR_NOT_SUPPORTED);
}

// The 0 does not mean that the instance failed to match; only `rc` shows that nothing was
// evaluated.
CMPIBoolean evaluate(const CMPISelectExp* se, const CMPIInstance*, CMPIStatus* rc) {
  notSupported(se, rc);
  return 0;
}

// Returns a copy of the query alone; `language` is stored and cloned but has no entry in this
// table.
CMPIString* getString(const CMPISelectExp* se, CMPIStatus* rc) {
  SelectExpObj* obj = SelectExpObj::of(se);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return nullptr;
  }
  setStatus(rc, CMPI_RC_OK);
  return newString(obj->data.query);
}

CMPISelectCond* getDOC(const CMPISelectExp* se, CMPIStatus* rc) {
  notSupported(se, rc);
  return nullptr;
}

CMPISelectCond* getCOD(const CMPISelectExp* se, CMPIStatus* rc) {
  notSupported(se, rc);
  return nullptr;
}

CMPIBoolean evaluateUsingAccessor(const CMPISelectExp* se, CMPIAccessor*, void*, CMPIStatus* rc) {
  notSupported(se, rc);
  return 0;
}

}  // namespace

const CMPISelectExpFT kSelectExpFT = {
    kFtVersion,
    releaseEntry<SelectExpObj, CMPISelectExp>,
    cloneEntry<SelectExpObj, CMPISelectExp>,
    evaluate,
    getString,
    getDOC,
    getCOD,
    evaluateUsingAccessor,
};

CMPISelectExp* makeSelectExp(SelectExpData data) {
  return &(new SelectExpObj(std::move(data)))->cmpi;
}

CMPISelectExp* newSelectExp(SelectExpData data) {
  return adopt(new SelectExpObj(std::move(data)));
}

}  // namespace cimom::detail
