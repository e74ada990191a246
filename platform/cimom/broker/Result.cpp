/*
 * Collects what a provider returns into a ResultData and releases it all when that collection is
 * destroyed. Instances, paths and errors are cloned through their own function tables, and plain
 * data is copied through Value, so the provider keeps ownership of what it passed. Each of these
 * calls first asks openTarget whether the collection still accepts entries, which ends once
 * returnDone has set `done`.
 */
#include "Result.h"

#include "Value.h"

namespace cimom {

// The lists own their entries. Objects are released through their own tables because returnClone
// also accepts objects that another implementation made.
ResultData::~ResultData() {
  for (CMPIInstance* inst : instances) {
    inst->ft->release(inst);
  }
  for (CMPIObjectPath* path : paths) {
    path->ft->release(path);
  }
  for (CMPIData& datum : data) {
    detail::releaseData(datum);
  }
  for (CMPIError* error : errors) {
    error->ft->release(error);
  }
}

}  // namespace cimom

namespace cimom::detail {

namespace {

// The collection a provider may still return into: an open result.
ResultData* openTarget(const CMPIResult* rslt, CMPIrc* rc) {
  ResultObj* obj = ResultObj::of(rslt);
  if (obj == nullptr || obj->data.into == nullptr) {
    *rc = CMPI_RC_ERR_INVALID_HANDLE;
    return nullptr;
  }
  if (obj->data.into->done) {  // nothing may follow returnDone
    *rc = CMPI_RC_ERR_FAILED;
    return nullptr;
  }
  *rc = CMPI_RC_OK;
  return obj->data.into;
}

// The state of the result is checked before the object, so a closed result reports
// CMPI_RC_ERR_FAILED even when `obj` is null.
template <class T>
CMPIStatus returnClone(const CMPIResult* rslt, const T* obj, std::vector<T*> ResultData::*list) {
  CMPIrc rc = CMPI_RC_OK;
  ResultData* into = openTarget(rslt, &rc);
  if (into == nullptr) {
    return makeStatus(rc);
  }
  if (obj == nullptr || obj->ft == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_PARAMETER);
  }
  CMPIStatus status = makeStatus(CMPI_RC_OK);
  T* copy = obj->ft->clone(obj, &status);
  if (copy == nullptr) {
    // A clone may return null without setting a code; the fallback keeps that from being reported
    // as success.
    return makeStatus(status.rc != CMPI_RC_OK ? status.rc : CMPI_RC_ERR_FAILED);
  }
  (into->*list).push_back(copy);
  return makeStatus(CMPI_RC_OK);
}

CMPIResult* cloneResult(const CMPIResult* rslt, CMPIStatus* rc) {
  setStatus(
      rc, ResultObj::of(rslt) == nullptr ? CMPI_RC_ERR_INVALID_HANDLE : CMPI_RC_ERR_NOT_SUPPORTED);
  return nullptr;
}

// A null `value` is not an error: Value::from turns it into a null datum of the given type, which
// is stored like the others.
CMPIStatus returnData(const CMPIResult* rslt, const CMPIValue* value, CMPIType type) {
  CMPIrc rc = CMPI_RC_OK;
  ResultData* into = openTarget(rslt, &rc);
  if (into == nullptr) {
    return makeStatus(rc);
  }
  Value copy;
  rc = Value::from(value, type, &copy);
  if (rc != CMPI_RC_OK) {
    return makeStatus(rc);
  }
  // `release()` hands the object to the list, so the destructor of `copy` frees nothing and
  // ~ResultData does it later.
  into->data.push_back(copy.release());
  return makeStatus(CMPI_RC_OK);
}

CMPIStatus returnInstance(const CMPIResult* rslt, const CMPIInstance* inst) {
  return returnClone(rslt, inst, &ResultData::instances);
}

CMPIStatus returnObjectPath(const CMPIResult* rslt, const CMPIObjectPath* ref) {
  return returnClone(rslt, ref, &ResultData::paths);
}

// This does not go through openTarget, so calling it again on a finished result succeeds and
// changes nothing.
CMPIStatus returnDone(const CMPIResult* rslt) {
  ResultObj* obj = ResultObj::of(rslt);
  if (obj == nullptr || obj->data.into == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_HANDLE);
  }
  obj->data.into->done = true;
  return makeStatus(CMPI_RC_OK);
}

CMPIStatus returnError(const CMPIResult* rslt, const CMPIError* er) {
  return returnClone(rslt, er, &ResultData::errors);
}

}  // namespace

const CMPIResultFT kResultFT = {
    kFtVersion,     releaseEntry<ResultObj, CMPIResult>,
    cloneResult,    returnData,
    returnInstance, returnObjectPath,
    returnDone,     returnError,
};

// Only the address of `into` is kept, so the collection must outlive every return call on this
// result. Releasing the result leaves the collection untouched.
CMPIResult* makeResult(ResultData& into) {
  return &(new ResultObj(ResultTarget{&into}))->cmpi;
}

}  // namespace cimom::detail
