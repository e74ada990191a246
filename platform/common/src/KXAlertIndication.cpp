// KXAlertIndication: the probable cause and the extension properties of our alerts.
#include "ZEL/KXAlertIndication.h"

#include "RequestScope.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace ZEL {

namespace {

// The fallback of lookUpHostAddress, so that it always returns some address text.
const char kLoopbackAddress[] = "127.0.0.1";
// Names the host address kept for the request in progress.
const char kHostAddressTag = 0;

// The null test has to come first, because getifaddrs may list an interface that has no address.
// The AF_INET test is also what makes the later cast to sockaddr_in valid.
bool usableIPv4(const ifaddrs& entry) {
  return entry.ifa_addr != nullptr && entry.ifa_addr->sa_family == AF_INET &&
         (entry.ifa_flags & IFF_UP) != 0 && (entry.ifa_flags & IFF_LOOPBACK) == 0;
}

// The interface list of getifaddrs, freed when it goes out of scope.
class InterfaceList {
 public:
  InterfaceList() {
    // After a failure the pointer has no defined value. Null makes it an empty list, which the
    // loop walks zero times and the destructor does not free.
    if (getifaddrs(&_first) != 0) _first = nullptr;
  }
  ~InterfaceList() {
    if (_first != nullptr) freeifaddrs(_first);
  }
  // A copy would hold the same list and free it a second time.
  InterfaceList(const InterfaceList&) = delete;
  InterfaceList& operator=(const InterfaceList&) = delete;

  // The entries live only as long as this object; do not keep the pointer beyond it.
  const ifaddrs* first() const { return _first; }

 private:
  ifaddrs* _first = nullptr;
};

// The first usable IPv4 address the system lists, else the loopback address.
std::string lookUpHostAddress() {
  const InterfaceList interfaces;
  for (const ifaddrs* entry = interfaces.first(); entry != nullptr; entry = entry->ifa_next) {
    if (!usableIPv4(*entry)) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
    // An address that cannot be converted is passed over and the next entry is tried. The text is
    // copied into the returned string before the list is freed.
    if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr) return text;
  }
  return kLoopbackAddress;
}

}  // namespace

KXAlertIndication::KXAlertIndication(Logger& logger, const std::string& alertClassName,
                                     const std::string& ns, int alertConstructionNumber)
    : CIMAlertIndication(logger, alertClassName, ns, alertConstructionNumber) {}

KXAlertIndication::~KXAlertIndication() = default;

// The lookup is handed over as a function and not called here, so RequestScope decides when the
// interfaces are read.
std::string KXAlertIndication::hostIPAddress() {
  return RequestScope::perRequest<std::string>(&kHostAddressTag, lookUpHostAddress);
}

void KXAlertIndication::setSummary(const std::string& summary) {
  setText("Summary", summary);
}

// The parameter is an int but the property is a uint16, so callers should keep to 0 to 65535.
void KXAlertIndication::setEventCategory(int category) {
  setUint16("EventCategory", category);
}

void KXAlertIndication::setOtherEventCategory(const std::string& otherCategory) {
  setText("OtherEventCategory", otherCategory);
}

void KXAlertIndication::setProbableCause(int probableCause) {
  setUint16("ProbableCause", probableCause);
}

void KXAlertIndication::setProbableCauseDescription(const std::string& description) {
  setText("ProbableCauseDescription", description);
}

void KXAlertIndication::setNetworkIPAddress(const CmpiCpp::CmpiContext& /*ctx*/) {
  setText("NetworkIPAddress", hostIPAddress());
}

void KXAlertIndication::setHWLogicalLocation(const std::string& location) {
  setText("HWLogicalLocation", location);
}

void KXAlertIndication::setHWFirmwareVersion(const std::string& version) {
  setText("HWFirmwareVersion", version);
}

void KXAlertIndication::setHWManufacturer(const std::string& manufacturer) {
  setText("HWManufacturer", manufacturer);
}

void KXAlertIndication::setHWSerialNumber(const std::string& serialNumber) {
  setText("HWSerialNumber", serialNumber);
}

void KXAlertIndication::setHWPhysicalLocation(const std::string& location) {
  setText("HWPhysicalLocation", location);
}

void KXAlertIndication::setDeviceControllerLogicalLocation(const std::string& location) {
  setText("DeviceControllerLogicalLocation", location);
}

void KXAlertIndication::setDeviceModel(const std::string& model) {
  setText("DeviceModel", model);
}

}  // namespace ZEL
