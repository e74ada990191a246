/*
 * Publishes one management processor as a CIM instance and raises its alert events. Most
 * properties come from the object's own record, and an optional one is left out when its getter
 * fails; the NIC condition is asked of the data source. The event check compares the record before
 * and after a refresh, so it relies on state kept between calls: the record, the library-wide
 * first-check flag and the interface flag of each processor.
 */
#include "ZEL_ManagementProcessor.h"

#include "ZEL/CimArrays.h"
#include "ZEL_MPIndication.h"

#include <cstdlib>
#include <vector>

namespace ZEL {
namespace {

// True when the library is loaded; the first event check with indications enabled clears it.
bool firstCheck = true;

const int kThresholdEvent = 5;
const int kSelfTestEvent = 6;
const int kInterfaceEvent = 7;

const unsigned short kRequestedStateNotApplicable = 12;
const unsigned short kEnabledDefaultEnabled = 2;
const unsigned short kResetCapability = 4;
const unsigned short kDedicatedManagement = 14;

}  // namespace

const char* const ZEL_ManagementProcessor::kClassName = "ZEL_ManagementProcessor";

ZEL_ManagementProcessor::ZEL_ManagementProcessor(Logger& logger, const std::string& nameSpace,
                                                 const MPMRADataObject& record,
                                                 const std::string& numberText, MPMRA* dataSource)
    : MPRecordElement(logger, nameSpace, kClassName, record, numberText, dataSource) {
  // Read once here; event 5 later carries this stored value as its trap value.
  _record.getMPHackerAttemptThreshold(_hackerAttemptThreshold);
}

KeyList ZEL_ManagementProcessor::keys() const {
  KeyList list(kClassName);
  list.add("CreationClassName", kClassName).add("Name", identifier());
  return list;
}

void ZEL_ManagementProcessor::getOpStatus(int* status, std::string* text) {
  const MPStatusRow row = currentStatus();
  *status = row.ownStatus;
  *text = row.text;
}

int ZEL_ManagementProcessor::getIndex() const {
  // Processor numbers start at 1 and filter bits at 0, so "3" gives bit 2. Text without leading
  // digits gives -1, which a caller has to screen out before indexing.
  return std::atoi(numberText().c_str()) - 1;
}

void ZEL_ManagementProcessor::addProperties(const CmpiCpp::CmpiInstance& instance,
                                            const KeyList& keys) {
  mpTypeEnum type = MP_TYPE_UNKNOWN;
  // Set again on failure, so that nothing a failed getter left behind is published.
  if (_record.getMPType(type) != 0) type = MP_TYPE_UNKNOWN;
  const int enabled = enabledState();
  // Asked once and used for both the status row and NICCondition; a second query could return
  // another value and make the two disagree.
  const int nic = _dataSource->getUpdatedNicStatus(&_record);
  logger().info("nicCond from mpMRA is %d", nic);
  const MPStatusRow row = MPStatusRow::evaluate(enabled, nic);
  const std::string name = productName();

  instance.addProperty("Caption", caption(enabled));
  instance.addProperty("Description", "KX Management Processor - " + name);
  instance.addProperty("ElementName", caption(enabled));
  instance.addProperty("HealthState", row.healthState);
  instance.addProperty("EnabledState", static_cast<unsigned short>(enabled));
  instance.addProperty("RequestedState", kRequestedStateNotApplicable);
  instance.addProperty("EnabledDefault", kEnabledDefaultEnabled);
  keys.addTo(instance);
  instance.addProperty("ResetCapability", kResetCapability);
  instance.addProperty("ControllerType", static_cast<unsigned short>(type));
  std::vector<unsigned short> statuses = {row.ownStatus};
  std::vector<std::string> descriptions = {"Management Processor Status: " + row.text};
  // Both lists grow together, so entry n of one describes entry n of the other. An enabled
  // processor with NIC condition 3 gives {2, 10}; a disabled one keeps a single entry.
  if (row.hasNicElement) {
    statuses.push_back(row.nicStatus);
    descriptions.push_back("Management Processor NIC Status: " + row.nicText);
  }
  instance.addProperty("OperationalStatus", uint16Array(statuses));
  instance.addProperty("StatusDescriptions", stringArray(descriptions));
  instance.addProperty("Dedicated", uint16Array({kDedicatedManagement}));
  addNetworkProperties(instance);
  // Carries the raw condition even when the row has no NIC element: a disabled processor with
  // condition 6 still shows {6}.
  instance.addProperty("NICCondition", uint16Array({static_cast<unsigned short>(nic)}));
}

void ZEL_ManagementProcessor::addOptionalText(const CmpiCpp::CmpiInstance& instance,
                                              const char* name,
                                              int (MPMRADataObject::*getter)(std::string&)
                                                  const) const {
  std::string value;
  // The getter is passed as a member pointer, so the text properties share one rule: a nonzero
  // result means no property.
  if ((_record.*getter)(value) == 0) instance.addProperty(name, value);
}

void ZEL_ManagementProcessor::addNetworkProperties(const CmpiCpp::CmpiInstance& instance) const {
  unsigned int hardwareVersion = 0;
  if (_record.getMPHWVer(hardwareVersion) == 0) {
    instance.addProperty("HardwareVersion", hardwareVersion);
  }
  addOptionalText(instance, "UniqueIdentifier", &MPMRADataObject::getMPUID);
  addOptionalText(instance, "HostName", &MPMRADataObject::getMPHostName);
  addOptionalText(instance, "IPv6Address", &MPMRADataObject::getMPIPv6Addr);
  unsigned short prefixLength = 0;
  if (_record.getMPIPv6SubnetPrefixLength(prefixLength) == 0) {
    instance.addProperty("IPv6SubnetPrefixLength", prefixLength);
  }
  std::string ipv4;
  if (_record.getMPIPv4Addr(ipv4) == 0) {
    // The same address goes out under both names, and both are missing together when the read
    // fails.
    instance.addProperty("IPAddress", ipv4);
    instance.addProperty("IPv4Address", ipv4);
  }
  addOptionalText(instance, "IPv4SubnetMask", &MPMRADataObject::getMPIPv4SubnetMask);
  addOptionalText(instance, "PermanentAddress", &MPMRADataObject::getMPPermanentAddr);
  std::vector<std::string> gateways;
  std::string gateway;
  // IPv4 comes first when both can be read. The shared string is pushed after a successful read,
  // so a failed one cannot repeat the other's address.
  if (_record.getMPIPv4GatewayAddr(gateway) == 0) gateways.push_back(gateway);
  if (_record.getMPIPv6GatewayAddr(gateway) == 0) gateways.push_back(gateway);
  if (!gateways.empty()) instance.addProperty("GatewayIPAddresses", stringArray(gateways));
  addOptionalText(instance, "URL", &MPMRADataObject::getMPURL);
  std::vector<mpProtoEnum> protocols;
  // A successful read of no protocols still publishes an empty array; a failed read drops the
  // property.
  if (_record.getMPProtocols(protocols) == 0) {
    std::vector<unsigned short> codes;
    for (mpProtoEnum protocol : protocols) codes.push_back(static_cast<unsigned short>(protocol));
    instance.addProperty("SupportedProtocols", uint16Array(codes));
  }
}

ZEL_ManagementProcessor::Conditions ZEL_ManagementProcessor::readConditions() const {
  // The return codes are not looked at: the defaults of the struct stand for a condition that
  // could not be read.
  Conditions conditions;
  _record.getMPHackerAttemptThresholdExceeded(conditions.thresholdExceeded);
  _record.getMPSelfTestError(conditions.selfTestError);
  _record.getMPInterfaceError(conditions.interfaceError);
  return conditions;
}

void ZEL_ManagementProcessor::checkEvents(bool indicationsEnabled,
                                          const CmpiCpp::CmpiContext& ctx) {
  Logger senderLogger(logger());
  const ZEL_MPIndication sender(senderLogger, nameSpace());
  const auto sendEvent = [&](int eventId, int value, const CmpiCpp::CmpiContext& context) {
    sender.sendIndication(eventId, std::string(), std::string(), context, value);
  };
  // Must come before getUpdatedMPStatus, which changes the record in place; afterwards the old
  // conditions are gone.
  const Conditions previous = readConditions();
  // Conditions that already stand are reported here without a transition, as there is no earlier
  // check to compare with. An interface error is left out because it has to last over two
  // readings. The return skips the refresh until the next run.
  if (firstCheck && indicationsEnabled) {
    firstCheck = false;
    if (previous.thresholdExceeded) sendEvent(kThresholdEvent, _hackerAttemptThreshold, ctx);
    if (previous.selfTestError != 0) {
      sendEvent(kSelfTestEvent, static_cast<int>(previous.selfTestError), ctx);
    }
    return;
  }
  // The order matters: with indications disabled the record is not refreshed, so a condition that
  // arises meanwhile can still show as new at a later check. A failed refresh ends the check
  // without events.
  if (!indicationsEnabled || _dataSource->getUpdatedMPStatus(&_record) != 0) return;
  const Conditions current = readConditions();
  if (current.thresholdExceeded && !previous.thresholdExceeded) {
    sendEvent(kThresholdEvent, _hackerAttemptThreshold, ctx);
  }
  // Fires on the step from zero to nonzero; a change from code 2 to code 5 sends nothing.
  if (previous.selfTestError == 0 && current.selfTestError != 0) {
    sendEvent(kSelfTestEvent, static_cast<int>(current.selfTestError), ctx);
  }
  // Readings of false, true, true, true send one alert, at the third: the second is the change,
  // the third shows that it lasts, and the flag keeps the fourth quiet.
  if (previous.interfaceError && current.interfaceError && !_interfaceErrorReported) {
    _interfaceErrorReported = true;
    sendEvent(kInterfaceEvent, 0, ctx);
  }
  // A change in either direction clears the flag, so an error that goes away and later lasts again
  // is reported again.
  if (previous.interfaceError != current.interfaceError) _interfaceErrorReported = false;
}

}  // namespace ZEL
