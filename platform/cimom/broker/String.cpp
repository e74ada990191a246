/*
 * Wraps a std::string as a CMPIString and reads text back out of such handles.
 */
#include "String.h"

namespace cimom::detail {

namespace {

char* getCharPtr(const CMPIString* string, CMPIStatus* rc) {
  StringObj* obj = StringObj::of(string);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return nullptr;
  }
  setStatus(rc, CMPI_RC_OK);
  // The pointer leads into the object itself, so it is valid only until the string is released.
  return const_cast<char*>(obj->data.c_str());
}

}  // namespace

const CMPIStringFT kStringFT = {
    kFtVersion,
    releaseEntry<StringObj, CMPIString>,
    cloneEntry<StringObj, CMPIString>,
    getCharPtr,
};

CMPIString* makeString(std::string text) {
  return &(new StringObj(std::move(text)))->cmpi;
}

CMPIString* newString(std::string text) {
  return adopt(new StringObj(std::move(text)));
}

// Strings of this broker are copied at full length; others are read through their own table up to
// the first NUL.
std::string textOf(const CMPIString* string) {
  if (StringObj* obj = StringObj::of(string)) {
    return obj->data;
  }
  if (string == nullptr || string->ft == nullptr) {
    return std::string();
  }
  const char* text = string->ft->getCharPtr(string, nullptr);
  return text != nullptr ? std::string(text) : std::string();
}

}  // namespace cimom::detail
