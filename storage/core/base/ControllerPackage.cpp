/*
 * Builds the CIM instance of a controller's physical package from one copy of the last polled
 * data. getInstance takes that copy once and passes it to the keyed instance and to the property
 * steps, so keys and properties come from the same poll. The place given at construction decides
 * whether SerialNumber and Name go in before or after ElementName.
 */
#include "core/base/ControllerPackage.h"

#include "core/base/ElementKeys.h"
#include "core/base/StorageIdentifiers.h"

namespace ZEL {
namespace {

const char* const kNotAvailable = "N/A";
const char* const kDescription = "Host Based RAID Controller";
const char* const kNoSerialNumber = "NoSerialNum";
// RemovalConditions: not applicable.
const unsigned short kRemovalNotApplicable = 2;

void addSerialNumber(const CmpiCpp::CmpiInstance& instance, const VeloraArrayControllerData& data) {
  std::string serialNumber;
  // A non-zero result means the read failed, so neither property is added.
  if (data.getControllerSerialNumber(serialNumber) != 0) return;
  // The search matches the marker anywhere in the text. A blank or marked serial number drops
  // SerialNumber, yet Name below still receives the text as read.
  if (hasSerialNumber(serialNumber) && serialNumber.find(kNoSerialNumber) == std::string::npos) {
    instance.addProperty("SerialNumber", serialNumber);
  }
  instance.addProperty("Name", serialNumber);
}

}  // namespace

ControllerPackage::ControllerPackage(Logger& logger, const std::string& nameSpace,
                                     int controllerNumber, VeloraArrayController* controller,
                                     const char* className, SerialPlace serialPlace)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, className),
      _serialPlace(serialPlace) {}

KeyList ControllerPackage::keys(const VeloraArrayControllerData& data) const {
  return controllerKeys(data, controllerNumber(), className(), "Tag");
}

CmpiCpp::CmpiInstance ControllerPackage::getInstance() {
  const VeloraArrayControllerData data = lastData();
  // Exactly one of the two addSerialNumber calls below runs, as both test this flag.
  const bool serialFirst = _serialPlace == SerialPlace::kBeforeElementName;
  CmpiCpp::CmpiInstance instance = newKeyedInstance(data);
  if (serialFirst) addSerialNumber(instance, data);
  instance.addProperty("ElementName", controllerHWLocationShort(data));
  if (!serialFirst) addSerialNumber(instance, data);
  std::string text;
  if (data.getManufacturer(text) == 0) instance.addProperty("Manufacturer", text);
  if (data.getModel(text) == 0) instance.addProperty("Model", text);
  instance.addProperty("PartNumber", kNotAvailable);
  instance.addProperty("Version", kNotAvailable);
  instance.addProperty("Description", kDescription);
  instance.addProperty("RemovalConditions", kRemovalNotApplicable);
  return instance;
}

}  // namespace ZEL
