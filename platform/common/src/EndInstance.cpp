// Instances of association ends: the getInstance up-call and the instance made of the keys.
#include "EndInstance.h"

#include "CmpiCpp/CmpiData.h"
#include "CmpiCpp/CmpiName.h"
#include "CmpiCpp/CmpiStatus.h"

#include <cmpidt.h>
#include <cmpift.h>

#include <utility>

namespace ZEL {
namespace detail {

namespace {

// Copies one key into the instance as a property of the matching C++ type; the casts select the
// addProperty overload. A null key, or one of a type without a case here, adds no property.
void addKeyProperty(const CmpiCpp::CmpiInstance& instance, const CmpiCpp::CmpiName& name,
                    const CmpiCpp::CmpiData& value) {
  if (value.isNull()) return;
  const CMPIData data = value.toCMPI();
  const CMPIValue& v = data.value;
  switch (data.type) {
    case CMPI_string:
    case CMPI_chars:
      instance.addProperty(name, value.str());
      return;
    case CMPI_ref:
      instance.addProperty(name, CmpiCpp::CmpiObjectPath::borrow(v.ref));
      return;
    case CMPI_boolean:
      // CMPIBoolean is an unsigned char, so the comparison is needed to pass a bool and not a
      // small number.
      instance.addProperty(name, v.boolean != 0);
      return;
    case CMPI_uint8:
      instance.addProperty(name, static_cast<unsigned char>(v.uint8));
      return;
    case CMPI_uint16:
      instance.addProperty(name, static_cast<unsigned short>(v.uint16));
      return;
    case CMPI_uint32:
      instance.addProperty(name, static_cast<unsigned int>(v.uint32));
      return;
    case CMPI_uint64:
      instance.addProperty(name, static_cast<unsigned long long>(v.uint64));
      return;
    case CMPI_sint32:
      instance.addProperty(name, static_cast<int>(v.sint32));
      return;
    default:
      return;
  }
}

}  // namespace

// Reports a failure as a null instance with the reason in failure instead of throwing, which lets
// the caller fall back to the keys. On success failure is left untouched.
CmpiCpp::CmpiInstance instanceFromBroker(const CmpiCpp::CmpiBroker& broker,
                                         const CmpiCpp::CmpiContext& ctx,
                                         const CmpiCpp::CmpiObjectPath& path,
                                         const char** properties, std::string& failure) {
  // An entry of the broker's function table can be absent, so it is checked before the call.
  if (!broker.has(&CMPIBrokerFT::getInstance)) {
    failure = "the broker has no getInstance";
    return CmpiCpp::CmpiInstance();
  }
  CMPIStatus rc;
  // Set to OK beforehand, so the test below does not read an undefined status if the broker leaves
  // rc alone.
  rc.rc = CMPI_RC_OK;
  rc.msg = nullptr;
  CMPIInstance* fetched = broker.call(&CMPIBrokerFT::getInstance, "getInstance", ctx.get(),
                                      path.get(), properties, &rc);
  if (rc.rc != CMPI_RC_OK) {
    failure = CmpiCpp::CmpiStatus(rc.rc).str();
    return CmpiCpp::CmpiInstance();
  }
  // An OK status with a null pointer also counts as a failure. There is no error code to report
  // then, so the text is given here.
  if (fetched == nullptr) {
    failure = "getInstance answered no instance";
    return CmpiCpp::CmpiInstance();
  }
  // Under CMPI the broker manages the memory of objects returned by up-calls, so the instance is
  // borrowed and not taken over.
  return CmpiCpp::CmpiInstance::borrow(fetched);
}

// Builds an instance for the path and adds its usable keys as properties. With two keys of which
// one is null, one property is added; a path without keys adds none.
CmpiCpp::CmpiInstance instanceOfKeys(const CmpiCpp::CmpiBroker& broker,
                                     const CmpiCpp::CmpiObjectPath& path) {
  const CmpiCpp::CmpiInstance instance = CmpiCpp::makeCmpiInstance(broker, path);
  const unsigned count = path.getKeyCount();
  for (unsigned i = 0; i < count; ++i) {
    const std::pair<CmpiCpp::CmpiName, CmpiCpp::CmpiData> key = path.getKeyAt(i);
    addKeyProperty(instance, key.first, key.second);
  }
  return instance;
}

}  // namespace detail
}  // namespace ZEL
