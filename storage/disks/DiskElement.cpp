#include "disks/DiskElement.h"

#include "CmpiCpp/CmpiStatus.h"
#include "VeloraArrayFunctions.h"
#include "ZEL/ZELUtil.h"
#include "core/base/StorageIdentifiers.h"

#include <vector>

namespace ZEL {
namespace {

// The status of a request for an element whose disk is gone.
const int kDiskGone = 100;

// A record of the identity values of `disk` alone.
VeloraArrayPhysicalDisk identityOf(const VeloraArrayPhysicalDisk& disk) {
  VeloraArrayPhysicalDisk::Values values;
  values.serialNumber = disk.getSerialNumber();
  values.model = disk.getModel();
  values.enclosureBoxNumber = disk.getEnclosureBoxNumber();
  values.bay = disk.getBay();
  return VeloraArrayPhysicalDisk(values);
}

}  // namespace

DiskElement::DiskElement(Logger& logger, const std::string& nameSpace, int controllerNumber,
                         const VeloraArrayPhysicalDisk& disk, VeloraArrayController* controller,
                         const char* className, const char* notFoundText, DiskLookup lookup)
    : _className(className),
      _notFoundText(notFoundText),
      _lookup(lookup),
      _namespace(nameSpace),
      _logger(logger),
      _controllerNumber(controllerNumber),
      _identity(identityOf(disk)),
      _controller(controller) {
  _logger.appendLogSource(":");
  _logger.appendLogSource(_className);
  _logger.info("cxtor()");
}

DiskElement::~DiskElement() {
  _logger.info("dxtor()");
}

CmpiCpp::CmpiObjectPath DiskElement::getPath() {
  return pathOf(keys(lastData()));
}

CmpiCpp::CmpiName DiskElement::getClassName() {
  return CmpiCpp::CmpiName(_className);
}

bool DiskElement::hasSerial() const {
  return hasSerialNumber(_identity.getSerialNumber());
}

std::string DiskElement::serialNumberName() const {
  return hasSerial() ? _identity.getSerialNumber() : std::string();
}

VeloraArrayControllerData DiskElement::lastData() const {
  VeloraArrayControllerData data;
  _controller->getLastVLData(data);
  return data;
}

VeloraArrayPhysicalDisk DiskElement::findDisk(const char* notFoundText) const {
  const std::vector<VeloraArrayPhysicalDisk> disks = _controller->getLastAllPhysicalDisks();
  const bool byLocation = _lookup == DiskLookup::kSerialOrLocation;
  const int index = findPhysicalDiskInVector(_identity.getSerialNumber(),
                                             byLocation ? _identity.getEnclosureBoxNumber() : 0,
                                             byLocation ? _identity.getBay() : 0, disks);
  if (index < 0) {
    const char* text = notFoundText != nullptr ? notFoundText : _notFoundText;
    _logger.error("%s", text);
    throw CmpiCpp::CmpiStatus(kDiskGone, text);
  }
  return disks[static_cast<std::size_t>(index)];
}

CmpiCpp::CmpiObjectPath DiskElement::pathOf(const KeyList& keys) const {
  return keys.path(_namespace);
}

CmpiCpp::CmpiInstance DiskElement::newInstance() {
  return CmpiCpp::makeCmpiInstance(CmpiCpp::CmpiBroker(ZELUtil::getBroker()), getPath());
}

CmpiCpp::CmpiInstance DiskElement::newKeyedInstance(const VeloraArrayControllerData& data) {
  CmpiCpp::CmpiInstance instance = newInstance();
  keys(data).addTo(instance);
  return instance;
}

}  // namespace ZEL
