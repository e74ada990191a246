/*
 * Condenses the statuses of the host's array systems into one value and publishes it with a
 * matching description. manageDynamic computes the worst status and stores it; getInstance turns
 * the stored value into properties without asking the array systems. Between two manageDynamic
 * calls, requests therefore see the same status.
 */
#include "volumes/ZEL_VLStorageSpecificCollection.h"

#include "ZEL/CimArrays.h"
#include "ZEL/OperationalStatus.h"
#include "ZEL/ZELUtil.h"
#include "controller/ZEL_VLArraySystem.h"

namespace ZEL {

namespace {

const int kOk = 2;
const int kDegraded = 3;
const int kError = 6;
const unsigned short kUnknown = 0;
const char kName[] = "Storage Array Consolidated Status";

struct StatusRow {
  int status;
  const char* description;
};

// Pairs each status with its text. A new status value needs a row here, or getInstance reports it
// as unknown, and must also pass through counted().
const StatusRow kStatusRows[] = {
    {kOk, "Storage Arrays are operating properly"},
    {kDegraded,
     "One or more of the Array Controllers are not OK but not failed, one or more of the "
     "Storage Enclosures are not OK but not failed, one or more of the physical drives are not "
     "OK or one or more of the logical drives are not OK but not failed"},
    {kError,
     "One or more of the Array Controllers have failed, one or more of the Storage Enclosures "
     "have failed, one or more of the logical drives have failed"},
};
const char kUnknownDescription[] = "Strorage Array status is Unknown";

// An array system's status as it enters the worst: OK, degraded or error, and
// anything else (unknown included) as error.
int counted(int status) {
  // For example, 3 stays 3, while 0 and 5 both become 6, so an array system in an unlisted state
  // pulls the whole collection to error.
  return status == kOk || status == kDegraded ? status : kError;
}

}  // namespace

// The status starts at OK, so a first manageDynamic call that finds nothing wrong logs no change.
ZEL_VLStorageSpecificCollection::ZEL_VLStorageSpecificCollection(Logger& logger,
                                                                 const std::string& nameSpace)
    : _namespace(nameSpace), _logger(logger), _firstChange(true), _status(kOk) {
  _logger.appendLogSource(std::string(":") + kClassName);
  _logger.info("cxtor()");
}

ZEL_VLStorageSpecificCollection::~ZEL_VLStorageSpecificCollection() {
  _logger.info("dxtor()");
}

KeyList ZEL_VLStorageSpecificCollection::keys() const {
  return KeyList(kClassName).add("InstanceID", std::string(kClassName) + "-1");
}

// The fixed-keys stamp tells KeyedPath that the keys never change, so no newer data can outdate
// the cached path.
CmpiCpp::CmpiObjectPath ZEL_VLStorageSpecificCollection::getPath() {
  return _path.stampedPath(_namespace, KeyedPath::kFixedKeys, [this] { return keys(); });
}

CmpiCpp::CmpiInstance ZEL_VLStorageSpecificCollection::getInstance() {
  CmpiCpp::CmpiInstance instance =
      CmpiCpp::makeCmpiInstance(CmpiCpp::CmpiBroker(ZELUtil::getBroker()), getPath());
  // Adds the key as a property of the instance, besides its place in the path.
  keys().addTo(instance);
  instance.addProperty("Caption", kName);
  instance.addProperty("Description", kName);
  instance.addProperty("ElementName", kName);
  // These defaults stand unless a row matches the stored status; value and text are replaced
  // together so that they agree.
  unsigned short groupStatus = kUnknown;
  std::string description = kUnknownDescription;
  for (const StatusRow& row : kStatusRows) {
    if (row.status == _status) {
      groupStatus = static_cast<unsigned short>(row.status);
      description = row.description;
    }
  }
  // The two arrays are parallel: one status and the description that belongs to it.
  instance.addProperty("GroupOperationalStatus", uint16Array({groupStatus}));
  instance.addProperty("GroupStatusDescriptions", stringArray({description}));
  return instance;
}

CmpiCpp::CmpiName ZEL_VLStorageSpecificCollection::getClassName() {
  return CmpiCpp::CmpiName(kClassName);
}

// The pointers are used during the call and not kept. Each is dereferenced without a check, so the
// list must hold no null.
void ZEL_VLStorageSpecificCollection::manageDynamic(bool indicationsEnabled,
                                                    CmpiCpp::CmpiContext /*context*/,
                                                    std::vector<ZEL_VLArraySystem*> arraySystems) {
  _logger.info("manageDynamic()");
  if (indicationsEnabled) _logger.info("indications enabled");
  // Starting from OK makes an empty list give 2. Statuses 2, 3 and 0 are counted as 2, 3 and 6,
  // which makes the worst 6.
  int worst = kOk;
  for (ZEL_VLArraySystem* arraySystem : arraySystems) {
    worst = updateWorst(worst, counted(arraySystem->getStatus()));
  }
  if (worst == _status) return;
  // Must run before the assignment below, because logChange prints the stored status as the old
  // one.
  logChange(indicationsEnabled, worst);
  _status = worst;
}

void ZEL_VLStorageSpecificCollection::logChange(bool indicationsEnabled, int worst) {
  // The status starts at OK and this method is called when it differs, so the first change is
  // bound to be a move away from OK. That is why its message says "bad" and gives no old value;
  // later changes, recoveries included, print both.
  if (_firstChange) {
    _logger.info("Controller Operational Status bad, %d", worst);
    if (indicationsEnabled) _logger.info("Send Controller Operational Status bad, %d", worst);
    _firstChange = false;
    return;
  }
  _logger.info("Controller Operational Status change, Old: %d New: %d", _status, worst);
  if (indicationsEnabled) {
    _logger.info("Send Controller Operational Status change, Old: %d New: %d", _status, worst);
  }
}

}  // namespace ZEL
