/*
 * Serves the function table of an error object through a few shared helpers. Each getter or setter
 * picks one ErrorData member by a pointer to member and passes it to the plain, text or array
 * helper. The helper resolves the handle with ErrorObj::of and reports CMPI_RC_ERR_INVALID_HANDLE
 * before it touches any data. Text and arrays are copied on the way in and on the way out, so the
 * caller and the error do not share them.
 */
#include "Error.h"

#include <utility>

#include "Array.h"
#include "String.h"

namespace cimom::detail {

namespace {

using Text = std::optional<std::string> ErrorData::*;

// T is deduced from the member pointer, so one body serves the enum attributes and the status
// code. A bad handle returns 0, which is also what a never-set attribute reads as; only rc tells
// the two apart.
template <class T>
T getPlain(const CMPIError* er, T ErrorData::*field, CMPIStatus* rc) {
  ErrorObj* obj = ErrorObj::of(er);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return static_cast<T>(0);
  }
  setStatus(rc, CMPI_RC_OK);
  return obj->data.*field;
}

// T is deduced from both the member and the value, so the two types must agree exactly. The value
// is stored without a range check.
template <class T>
CMPIStatus setPlain(CMPIError* er, T ErrorData::*field, T value) {
  ErrorObj* obj = ErrorObj::of(er);
  if (obj == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_HANDLE);
  }
  obj->data.*field = value;
  return makeStatus(CMPI_RC_OK);
}

CMPIString* getText(const CMPIError* er, Text field, CMPIStatus* rc) {
  ErrorObj* obj = ErrorObj::of(er);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return nullptr;
  }
  setStatus(rc, CMPI_RC_OK);
  const std::optional<std::string>& text = obj->data.*field;
  // Unset text returns null with CMPI_RC_OK, so a null result alone does not mean failure. Text
  // that was set but is empty still goes through newString.
  return text ? newString(*text) : nullptr;
}

CMPIStatus setText(CMPIError* er, Text field, const char* text) {
  ErrorObj* obj = ErrorObj::of(er);
  if (obj == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_HANDLE);
  }
  // Null is refused rather than taken as "unset", so text can be replaced here but not cleared.
  // The handle was checked first, so a bad handle with null text reports the handle.
  if (text == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_PARAMETER);
  }
  obj->data.*field = std::string(text);
  return makeStatus(CMPI_RC_OK);
}

// A copy of a string-array attribute, registered in the caller's scope.
CMPIArray* getArray(const CMPIError* er, Value ErrorData::*field, CMPIStatus* rc) {
  ErrorObj* obj = ErrorObj::of(er);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return nullptr;
  }
  const Value& value = obj->data.*field;
  setStatus(rc, CMPI_RC_OK);
  // An array that was never set is a success with a null result, as for text.
  if (value.isNull()) {
    return nullptr;
  }
  // release() gives up the array its Value holds, so it is called on a copy and the error keeps
  // its own.
  Value copy = value;
  CMPIArray* array = copy.release().value.array;
  // After release() no Value owns the array any more. adoptTracked hands it to the calling
  // thread's scope, which then frees it.
  if (ArrayObj* made = ArrayObj::of(array)) {
    adoptTracked(made);
  }
  return array;
}

CMPIStatus setArray(CMPIError* er, Value ErrorData::*field, const CMPIArray* array) {
  ErrorObj* obj = ErrorObj::of(er);
  if (obj == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_HANDLE);
  }
  if (array == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_PARAMETER);
  }
  CMPIValue value;
  // The CMPIValue member is a non-const pointer, hence the cast; the array serves only as the
  // source of the copy.
  value.array = const_cast<CMPIArray*>(array);
  Value copy;
  // The conversion goes into a local Value, so if it fails the stored attribute keeps its former
  // value and the code is returned unchanged.
  const CMPIrc rc = Value::from(&value, CMPI_stringA, &copy);
  if (rc != CMPI_RC_OK) {
    return makeStatus(rc);
  }
  obj->data.*field = std::move(copy);
  return makeStatus(CMPI_RC_OK);
}

CMPIErrorType getErrorType(const CMPIError* er, CMPIStatus* rc) {
  return getPlain(er, &ErrorData::errorType, rc);
}
CMPIString* getOtherErrorType(const CMPIError* er, CMPIStatus* rc) {
  return getText(er, &ErrorData::otherErrorType, rc);
}
CMPIString* getOwningEntity(const CMPIError* er, CMPIStatus* rc) {
  return getText(er, &ErrorData::owningEntity, rc);
}
CMPIString* getMessageID(const CMPIError* er, CMPIStatus* rc) {
  return getText(er, &ErrorData::messageId, rc);
}
CMPIString* getMessage(const CMPIError* er, CMPIStatus* rc) {
  return getText(er, &ErrorData::message, rc);
}
CMPIErrorSeverity getPerceivedSeverity(const CMPIError* er, CMPIStatus* rc) {
  return getPlain(er, &ErrorData::severity, rc);
}
CMPIErrorProbableCause getProbableCause(const CMPIError* er, CMPIStatus* rc) {
  return getPlain(er, &ErrorData::probableCause, rc);
}
CMPIString* getProbableCauseDescription(const CMPIError* er, CMPIStatus* rc) {
  return getText(er, &ErrorData::probableCauseDescription, rc);
}
CMPIArray* getRecommendedActions(const CMPIError* er, CMPIStatus* rc) {
  return getArray(er, &ErrorData::recommendedActions, rc);
}
CMPIString* getErrorSource(const CMPIError* er, CMPIStatus* rc) {
  return getText(er, &ErrorData::errorSource, rc);
}
CMPIErrorSrcFormat getErrorSourceFormat(const CMPIError* er, CMPIStatus* rc) {
  return getPlain(er, &ErrorData::errorSourceFormat, rc);
}
CMPIString* getOtherErrorSourceFormat(const CMPIError* er, CMPIStatus* rc) {
  return getText(er, &ErrorData::otherErrorSourceFormat, rc);
}
// The return value is the status code recorded in the error, while rc is the outcome of this call.
// With a bad handle the return value is 0, that is CMPI_RC_OK, so rc must be checked first.
CMPIrc getCIMStatusCode(const CMPIError* er, CMPIStatus* rc) {
  return getPlain(er, &ErrorData::statusCode, rc);
}
CMPIString* getCIMStatusCodeDescription(const CMPIError* er, CMPIStatus* rc) {
  return getText(er, &ErrorData::statusCodeDescription, rc);
}
CMPIArray* getMessageArguments(const CMPIError* er, CMPIStatus* rc) {
  return getArray(er, &ErrorData::messageArguments, rc);
}
CMPIStatus setErrorType(CMPIError* er, const CMPIErrorType et) {
  return setPlain(er, &ErrorData::errorType, et);
}
CMPIStatus setOtherErrorType(CMPIError* er, const char* ot) {
  return setText(er, &ErrorData::otherErrorType, ot);
}
CMPIStatus setProbableCauseDescription(CMPIError* er, const char* pcd) {
  return setText(er, &ErrorData::probableCauseDescription, pcd);
}
CMPIStatus setRecommendedActions(CMPIError* er, const CMPIArray* ra) {
  return setArray(er, &ErrorData::recommendedActions, ra);
}
CMPIStatus setErrorSource(CMPIError* er, const char* es) {
  return setText(er, &ErrorData::errorSource, es);
}
CMPIStatus setErrorSourceFormat(CMPIError* er, const CMPIErrorSrcFormat esf) {
  return setPlain(er, &ErrorData::errorSourceFormat, esf);
}
CMPIStatus setOtherErrorSourceFormat(CMPIError* er, const char* oesf) {
  return setText(er, &ErrorData::otherErrorSourceFormat, oesf);
}
CMPIStatus setCIMStatusCodeDescription(CMPIError* er, const char* cd) {
  return setText(er, &ErrorData::statusCodeDescription, cd);
}
CMPIStatus setMessageArguments(CMPIError* er, CMPIArray* values) {
  return setArray(er, &ErrorData::messageArguments, values);
}

}  // namespace

// The initializers are positional and must follow the field order of CMPIErrorFT. Swapping two
// entries of the same signature, such as getMessageID and getMessage, would still compile.
const CMPIErrorFT kErrorFT = {
    kFtVersion,
    releaseEntry<ErrorObj, CMPIError>,
    cloneEntry<ErrorObj, CMPIError>,
    getErrorType,
    getOtherErrorType,
    getOwningEntity,
    getMessageID,
    getMessage,
    getPerceivedSeverity,
    getProbableCause,
    getProbableCauseDescription,
    getRecommendedActions,
    getErrorSource,
    getErrorSourceFormat,
    getOtherErrorSourceFormat,
    getCIMStatusCode,
    getCIMStatusCodeDescription,
    getMessageArguments,
    setErrorType,
    setOtherErrorType,
    setProbableCauseDescription,
    setRecommendedActions,
    setErrorSource,
    setErrorSourceFormat,
    setOtherErrorSourceFormat,
    setCIMStatusCodeDescription,
    setMessageArguments,
};

// Owning entity, message ID, message, severity, probable cause and status code have no setter in
// the table, so their values come from the data passed here.
CMPIError* newError(ErrorData data) {
  return adopt(new ErrorObj(std::move(data)));
}

}  // namespace cimom::detail
