/*
 * Presents the disk's end of one SAS path as a port. TargetSasElement holds the copied disk and
 * path data and builds the keyed instance; this class adds the port type, names and a constant
 * status.
 */
#include "enclosures/ZEL_VLTSASPort.h"

#include "core/base/StatusTriple.h"

namespace ZEL {
namespace {

const char* const kStatusOk = "Target port is operating properly";

// PortType: SAS; UsageRestriction: not restricted.
const unsigned short kPortTypeSas = 94;
const unsigned short kNotRestricted = 4;

}  // namespace

// "DeviceID" names the key that identifies the port; the matching protocol endpoint passes "Name"
// to the same base.
ZEL_VLTSASPort::ZEL_VLTSASPort(Logger& logger, const std::string& nameSpace, int controllerNumber,
                               const VeloraArrayPhysicalDisk& disk,
                               const VeloraArrayPhysicalPath& path, int pathIndex,
                               VeloraArrayController* controller)
    : TargetSasElement(logger, nameSpace, controllerNumber, disk, path, pathIndex, controller,
                       kClassName, "DeviceID") {}

CmpiCpp::CmpiInstance ZEL_VLTSASPort::getInstance() {
  CmpiCpp::CmpiInstance instance = newKeyedInstance(lastData());
  // The label is just the path index, so ports of different disks can share it; the keys tell them
  // apart.
  const std::string elementName = std::to_string(getPathIndex());
  instance.addProperty("PortType", kPortTypeSas);
  instance.addProperty("ElementName", elementName);
  instance.addProperty("Caption", elementName);
  // The status is a constant, not a measurement: a failed path still reports OK here.
  addStatusAndEnabledState(instance, statusTriple(OpStatusOK, kStatusOk));
  instance.addProperty("UsageRestriction", kNotRestricted);
  return instance;
}

}  // namespace ZEL
