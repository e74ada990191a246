/*
 * Presents the SCSI endpoint on the disk's side of one SAS path. The base class supplies keys and
 * copied data as it does for the target port; this class also keeps the path status, which feeds
 * its own Path property and the State of the initiator-target-logical-unit association.
 */
#include "enclosures/ZEL_VLTSASSCSIProtocolEndpoint.h"

#include "core/base/StatusTriple.h"

namespace ZEL {
namespace {

const char* const kStatusOk = "Endpoint is operating properly";

// ProtocolIFType: other (named by OtherTypeDescription); Role: target.
const unsigned short kProtocolIFTypeOther = 1;
const unsigned short kRoleTarget = 3;
// Path is a uint16: the status's low 16 bits.
const unsigned kLow16Bits = 0xFFFFu;

}  // namespace

// The status is copied from path once, so a later change of the path shows only in a newly made
// endpoint.
ZEL_VLTSASSCSIProtocolEndpoint::ZEL_VLTSASSCSIProtocolEndpoint(
    Logger& logger, const std::string& nameSpace, int controllerNumber,
    const VeloraArrayPhysicalDisk& disk, const VeloraArrayPhysicalPath& path, int pathIndex,
    VeloraArrayController* controller)
    : TargetSasElement(logger, nameSpace, controllerNumber, disk, path, pathIndex, controller,
                       kClassName, "Name"),
      _pathStatus(path.getStatus()) {}

CmpiCpp::CmpiInstance ZEL_VLTSASSCSIProtocolEndpoint::getInstance() {
  CmpiCpp::CmpiInstance instance = newKeyedInstance(lastData());
  const std::string elementName = "Protocol Endpoint for " + std::to_string(getPathIndex());
  instance.addProperty("ElementName", elementName);
  instance.addProperty("Caption", elementName);
  instance.addProperty("ProtocolIFType", kProtocolIFTypeOther);
  instance.addProperty("OtherTypeDescription", "SCSI");
  instance.addProperty("Role", kRoleTarget);
  // The operational status is fixed at OK and does not follow _pathStatus, which appears only in
  // Path.
  addStatusAndEnabledState(instance, statusTriple(OpStatusOK, kStatusOk));
  // The mask keeps the low half of the status: 65538 is published as 2.
  const unsigned short path =
      static_cast<unsigned short>(static_cast<unsigned>(_pathStatus) & kLow16Bits);
  instance.addProperty("Path", path);
  return instance;
}

}  // namespace ZEL
