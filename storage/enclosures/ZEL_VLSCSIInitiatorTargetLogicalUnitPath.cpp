/*
 * Publishes one combination of initiator, target and logical unit as an association with three
 * references. Path and instance requests first take one snapshot of the end paths, then derive
 * both the key list and the stamp from it, so the references and the kept path agree. _ends and
 * _path carry state from call to call, so even getPath changes the object. The end pointers are
 * used without a null test and must stay valid for every request.
 */
#include "enclosures/ZEL_VLSCSIInitiatorTargetLogicalUnitPath.h"

#include "ZEL/ZELUtil.h"
#include "disks/ZEL_VLStorageExtent.h"
#include "enclosures/ZEL_VLISASSCSIProtocolEndpoint.h"
#include "enclosures/ZEL_VLTSASSCSIProtocolEndpoint.h"

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_VLSCSIInitiatorTargetLogicalUnitPath";

}  // namespace

ZEL_VLSCSIInitiatorTargetLogicalUnitPath::ZEL_VLSCSIInitiatorTargetLogicalUnitPath(
    Logger& logger, const std::string& nameSpace, ZEL_VLISASSCSIProtocolEndpoint* initiator,
    ZEL_VLTSASSCSIProtocolEndpoint* target, ZEL_VLStorageExtent* logicalUnit,
    VeloraArrayController* /*controller*/)
    : _namespace(nameSpace),
      _logger(logger),
      _initiator(initiator),
      _target(target),
      _logicalUnit(logicalUnit) {
  _logger.appendLogSource(std::string(":") + kClassName);
  _logger.info("cxtor()");
}

ZEL_VLSCSIInitiatorTargetLogicalUnitPath::~ZEL_VLSCSIInitiatorTargetLogicalUnitPath() {
  _logger.info("dxtor()");
}

ZEL_VLSCSIInitiatorTargetLogicalUnitPath::EndPaths
ZEL_VLSCSIInitiatorTargetLogicalUnitPath::endPaths() const {
  return EndPaths{_initiator->getPath(), _target->getPath(), _logicalUnit->getPath()};
}

KeyList ZEL_VLSCSIInitiatorTargetLogicalUnitPath::keys(const EndPaths& ends) const {
  return KeyList(kClassName)
      .add("Initiator", ends.initiator)
      .add("Target", ends.target)
      .add("LogicalUnit", ends.logicalUnit);
}

// The order here matches EndPaths and keys(); _ends is updated through this call, which is why the
// method is not const.
std::uint64_t ZEL_VLSCSIInitiatorTargetLogicalUnitPath::stampOf(const EndPaths& ends) {
  return _ends.ofValues({&ends.initiator, &ends.target, &ends.logicalUnit});
}

CmpiCpp::CmpiObjectPath ZEL_VLSCSIInitiatorTargetLogicalUnitPath::getPath() {
  const EndPaths ends = endPaths();
  // The key list is passed as a callable, so it need not be built when the stamp shows that the
  // kept path still fits.
  return _path.stampedPath(_namespace, stampOf(ends), [&] { return keys(ends); });
}

CmpiCpp::CmpiInstance ZEL_VLSCSIInitiatorTargetLogicalUnitPath::getInstance() {
  const EndPaths ends = endPaths();
  const KeyList references = keys(ends);
  // The key list is needed anyway for the reference properties, so this overload takes it
  // ready-made instead of a callable.
  CmpiCpp::CmpiInstance instance =
      CmpiCpp::makeCmpiInstance(CmpiCpp::CmpiBroker(ZELUtil::getBroker()),
                                _path.stampedPath(references, _namespace, stampOf(ends)));
  references.addTo(instance);
  // State takes the status as an unsigned int, without the 16-bit mask that the target endpoint
  // puts on its Path property: 65537 stays 65537 here and becomes 1 there.
  instance.addProperty("State", static_cast<unsigned int>(_target->getPathStatus()));
  return instance;
}

CmpiCpp::CmpiName ZEL_VLSCSIInitiatorTargetLogicalUnitPath::getClassName() {
  return CmpiCpp::CmpiName(kClassName);
}

std::vector<CmpiCpp::CmpiObjectPath> ZEL_VLSCSIInitiatorTargetLogicalUnitPath::getAssociatedPaths(
    const CmpiCpp::CmpiObjectPath& path) {
  // The first match wins; a path that names none of the ends falls through to an empty vector, not
  // an error.
  if (path == _target->getPath()) return {_initiator->getPath(), _logicalUnit->getPath()};
  if (path == _initiator->getPath()) return {_target->getPath(), _logicalUnit->getPath()};
  if (path == _logicalUnit->getPath()) return {_initiator->getPath(), _target->getPath()};
  return {};
}

}  // namespace ZEL
