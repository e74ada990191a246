/*
 * Implements the controller record as a set of values, each behind a getter that can be made to
 * fail. Getters return 0 and fill their output, or return kCannotRead and leave it alone, mostly
 * through deliver(). The name table links getters to their text names in both directions.
 * compare() walks a table of masked fields, using the same readability test as the getters, and
 * builds a bit mask of what differs between two records. The closing functions turn enum values
 * into text through EnumTexts.
 */
#include "VeloraArrayControllerData.h"

#include "EnumTexts.h"

namespace {

// Indexed by the Getter value, so the order must follow that enum exactly; a swapped pair would
// compile and give wrong names. Too many entries do not compile, but too few leave null pointers
// at the end, which getterByName() would then compare with a string.
const char* const kGetterNames[VeloraArrayControllerData::kGetterCount] = {
    "getControllerSerialNumber",
    "getPhysloc",
    "getModel",
    "getManufacturer",
    "getFWVersion",
    "getPCISlotNumber",
    "getVLPorts",
    "getControllerOperationalStatus",
    "getControllerStatus",
    "getControllerType",
    "getVXRSupportedType",
    "getRebuildPriority",
    "getExpandPriority",
    "getBatteryStatus",
    "getCacheBoardPresent",
    "getCacheHasBattery",
    "getCacheStatus",
    "getCacheState",
    "getCacheParityReadErrors",
    "getCacheParityWriteErrors",
    "getCacheSerialNumber",
    "getSplitWriteSize",
    "getSplitReadSize",
    "getCacheSizeTotal",
    "getReadCacheStatus",
    "getCacheReadPercent",
    "getCacheWritePercent",
    "getCacheSizeInBytes",
    "getControllerTemperature",
    "getCacheModuleTemperature",
    "getSuperCapTemperature",
    "getNumberOfSASPorts",
    "getNumberOfSASInternalPorts",
    "getNumberOfSASExternalPorts",
    "getNumberOfSCSIBuses",
    "getCacheBackupPowerSource",
};

const int kCannotRead = 1;

// Delivers `value` into `out` when the getter is readable.
template <typename Out, typename Value>
int deliver(bool readable, const Value& value, Out& out) {
  // On failure `out` keeps what the caller had in it, so the return code must be checked before
  // the value is used.
  if (!readable) return kCannotRead;
  // The cast is there for the enum getters: the values behind them, such as operationalStatus, are
  // held as plain int. No range check is made, so a number without a named enumerator is passed on
  // as it is.
  out = static_cast<Out>(value);
  return 0;
}

}  // namespace

// Before C++17, a static constexpr member that is odr-used, for instance by binding it to a const
// reference, needs this definition outside the class as well; without it the link can fail. The
// values themselves stay with the declarations in the class.
constexpr std::uint32_t VeloraArrayControllerData::kChangeUnexpected;
constexpr std::uint32_t VeloraArrayControllerData::kChangeOperationalStatus;
constexpr std::uint32_t VeloraArrayControllerData::kChangeFirmwareVersion;
constexpr std::uint32_t VeloraArrayControllerData::kChangeManufacturer;
constexpr std::uint32_t VeloraArrayControllerData::kChangeModel;
constexpr std::uint32_t VeloraArrayControllerData::kChangeVxrSupportedType;
constexpr std::uint32_t VeloraArrayControllerData::kChangeBatteryStatus;
constexpr std::uint32_t VeloraArrayControllerData::kChangeCacheBoardPresent;
constexpr std::uint32_t VeloraArrayControllerData::kChangeCacheHasBattery;
constexpr std::uint32_t VeloraArrayControllerData::kChangeCacheState;
constexpr std::uint32_t VeloraArrayControllerData::kChangeCacheParityReadErrors;
constexpr std::uint32_t VeloraArrayControllerData::kChangeCacheParityWriteErrors;
constexpr std::uint32_t VeloraArrayControllerData::kChangeCacheStatus;
constexpr std::uint32_t VeloraArrayControllerData::kChangeRebuildPriority;
constexpr std::uint32_t VeloraArrayControllerData::kChangeExpandPriority;
constexpr std::uint32_t VeloraArrayControllerData::kChangeNumberOfSASPorts;
constexpr std::uint32_t VeloraArrayControllerData::kChangeNumberOfSCSIBuses;

// An out-of-range value, kGetterCount included, gives an empty text rather than a null pointer, so
// the result can be put straight into a string.
const char* VeloraArrayControllerData::getterName(Getter getter) {
  return getter < kGetterCount ? kGetterNames[getter] : "";
}

// The match is exact, including case, and `getter` is left untouched when false is returned. For
// example, "getPhysloc" matches at i = 1 and gives the Getter with value 1, while "getphysloc"
// matches nothing.
bool VeloraArrayControllerData::getterByName(const std::string& name, Getter& getter) {
  for (unsigned i = 0; i < kGetterCount; ++i) {
    if (name == kGetterNames[i]) {
      getter = static_cast<Getter>(i);
      return true;
    }
  }
  return false;
}

VeloraArrayControllerData::VeloraArrayControllerData() {
  // A default-made record, such as ControllerState::lastData before the first set, has all its
  // failing flags set, so its initial values are not taken for real readings.
  _values.failing.set();
}

// Copies the values and their failing flags as given; nothing is checked for range or consistency
// here.
VeloraArrayControllerData::VeloraArrayControllerData(const Values& values) : _values(values) {}

int VeloraArrayControllerData::getControllerSerialNumber(std::string& out) const {
  return deliver(readable(kGetControllerSerialNumber), _values.serialNumber, out);
}
int VeloraArrayControllerData::getPhysloc(physloc_t& out) const {
  // Does by hand what deliver() does for the other getters, with a plain assignment in place of
  // the cast, and keeps the same contract for `out` and the return code.
  if (!readable(kGetPhysloc)) return kCannotRead;
  out = _values.physloc;
  return 0;
}
int VeloraArrayControllerData::getModel(std::string& out) const {
  return deliver(readable(kGetModel), _values.model, out);
}
int VeloraArrayControllerData::getManufacturer(std::string& out) const {
  return deliver(readable(kGetManufacturer), _values.manufacturer, out);
}
int VeloraArrayControllerData::getFWVersion(std::string& out) const {
  return deliver(readable(kGetFWVersion), _values.firmwareVersion, out);
}
int VeloraArrayControllerData::getPCISlotNumber(int& out) const {
  return deliver(readable(kGetPCISlotNumber), _values.pciSlotNumber, out);
}
// Replaces the caller's whole list instead of appending to it. An empty list is a successful read,
// distinct from kCannotRead.
int VeloraArrayControllerData::getVLPorts(std::vector<std::string>& out) const {
  return deliver(readable(kGetVLPorts), _values.sasPorts, out);
}
int VeloraArrayControllerData::getControllerOperationalStatus(
    controllerOperationalStatusEnum& out) const {
  return deliver(readable(kGetControllerOperationalStatus), _values.operationalStatus, out);
}
int VeloraArrayControllerData::getControllerStatus(controllerStatusEnum& out) const {
  return deliver(readable(kGetControllerStatus), _values.controllerStatus, out);
}
int VeloraArrayControllerData::getControllerType(controllerTypeEnum& out) const {
  return deliver(readable(kGetControllerType), _values.controllerType, out);
}
int VeloraArrayControllerData::getVXRSupportedType(VXRSupportedTypeEnum& out) const {
  return deliver(readable(kGetVXRSupportedType), _values.vxrSupportedType, out);
}
int VeloraArrayControllerData::getRebuildPriority(rebuildPriorityEnum& out) const {
  return deliver(readable(kGetRebuildPriority), _values.rebuildPriority, out);
}
int VeloraArrayControllerData::getExpandPriority(expandPriorityEnum& out) const {
  return deliver(readable(kGetExpandPriority), _values.expandPriority, out);
}
int VeloraArrayControllerData::getBatteryStatus(batteryStatusEnum& out) const {
  return deliver(readable(kGetBatteryStatus), _values.batteryStatus, out);
}
int VeloraArrayControllerData::getCacheBoardPresent(cacheBoardPresentEnum& out) const {
  return deliver(readable(kGetCacheBoardPresent), _values.cacheBoardPresent, out);
}
int VeloraArrayControllerData::getCacheHasBattery(cacheHasBatteryEnum& out) const {
  return deliver(readable(kGetCacheHasBattery), _values.cacheHasBattery, out);
}
int VeloraArrayControllerData::getCacheStatus(cacheStatusEnum& out) const {
  return deliver(readable(kGetCacheStatus), _values.cacheStatus, out);
}
int VeloraArrayControllerData::getCacheState(cacheStateEnum& out) const {
  return deliver(readable(kGetCacheState), _values.cacheState, out);
}
int VeloraArrayControllerData::getCacheParityReadErrors(std::uint32_t& out) const {
  return deliver(readable(kGetCacheParityReadErrors), _values.cacheParityReadErrors, out);
}
int VeloraArrayControllerData::getCacheParityWriteErrors(std::uint32_t& out) const {
  return deliver(readable(kGetCacheParityWriteErrors), _values.cacheParityWriteErrors, out);
}
int VeloraArrayControllerData::getCacheSerialNumber(std::string& out) const {
  return deliver(readable(kGetCacheSerialNumber), _values.cacheSerialNumber, out);
}
// Has no entry among the getters and so no failure code: it answers even on a record whose getters
// all fail.
bool VeloraArrayControllerData::checkSplitCacheSupported() const {
  return _values.splitCacheSupported;
}
// Does not look at checkSplitCacheSupported(): the size is delivered whenever this getter is
// readable, so a caller that cares must ask for both.
int VeloraArrayControllerData::getSplitWriteSize(std::uint32_t& out) const {
  return deliver(readable(kGetSplitWriteSize), _values.splitWriteSize, out);
}
int VeloraArrayControllerData::getSplitReadSize(std::uint32_t& out) const {
  return deliver(readable(kGetSplitReadSize), _values.splitReadSize, out);
}
int VeloraArrayControllerData::getCacheSizeTotal(std::uint32_t& out) const {
  return deliver(readable(kGetCacheSizeTotal), _values.cacheSizeTotal, out);
}
// Delivers a plain number, unlike getCacheStatus(), which has an enum and a text form. The two
// have separate values and separate failing flags.
int VeloraArrayControllerData::getReadCacheStatus(std::uint16_t& out) const {
  return deliver(readable(kGetReadCacheStatus), _values.readCacheStatus, out);
}
// Read and write percentages are stored independently; nothing here makes them add up to 100.
int VeloraArrayControllerData::getCacheReadPercent(std::uint16_t& out) const {
  return deliver(readable(kGetCacheReadPercent), _values.cacheReadPercent, out);
}
int VeloraArrayControllerData::getCacheWritePercent(std::uint16_t& out) const {
  return deliver(readable(kGetCacheWritePercent), _values.cacheWritePercent, out);
}
// A value of its own, not worked out from cacheSizeTotal, so changing one does not move the other.
// Being 32 bits wide, it cannot express 4 GiB or more.
int VeloraArrayControllerData::getCacheSizeInBytes(std::uint32_t& out) const {
  return deliver(readable(kGetCacheSizeInBytes), _values.cacheSizeInBytes, out);
}
// The temperatures are signed, so values below zero pass through unchanged.
int VeloraArrayControllerData::getControllerTemperature(std::int32_t& out) const {
  return deliver(readable(kGetControllerTemperature), _values.controllerTemperature, out);
}
int VeloraArrayControllerData::getCacheModuleTemperature(std::int32_t& out) const {
  return deliver(readable(kGetCacheModuleTemperature), _values.cacheModuleTemperature, out);
}
int VeloraArrayControllerData::getSuperCapTemperature(std::int32_t& out) const {
  return deliver(readable(kGetSuperCapTemperature), _values.superCapTemperature, out);
}
// Stored separately from the port list and from the internal and external counts. Changing
// sasPorts does not change this number, and it is this number, not the list, that compare() looks
// at.
int VeloraArrayControllerData::getNumberOfSASPorts(std::uint16_t& out) const {
  return deliver(readable(kGetNumberOfSASPorts), _values.numberOfSASPorts, out);
}
int VeloraArrayControllerData::getNumberOfSASInternalPorts(std::uint16_t& out) const {
  return deliver(readable(kGetNumberOfSASInternalPorts), _values.numberOfSASInternalPorts, out);
}
int VeloraArrayControllerData::getNumberOfSASExternalPorts(std::uint16_t& out) const {
  return deliver(readable(kGetNumberOfSASExternalPorts), _values.numberOfSASExternalPorts, out);
}
int VeloraArrayControllerData::getNumberOfSCSIBuses(std::uint16_t& out) const {
  return deliver(readable(kGetNumberOfSCSIBuses), _values.numberOfSCSIBuses, out);
}
int VeloraArrayControllerData::getCacheBackupPowerSource(std::uint16_t& out) const {
  return deliver(readable(kGetCacheBackupPowerSource), _values.cacheBackupPowerSource, out);
}

namespace {

// One field of the change mask: its bit, its getter, and whether its values differ.
struct MaskedField {
  // The bit that compare() sets in its result when this field changed.
  std::uint32_t bit;
  // Names the getter whose readability decides whether the values may be compared at all.
  VeloraArrayControllerData::Getter getter;
  // A plain function pointer hides the member's type, so int, string and unsigned fields can share
  // one table.
  bool (*differs)(const VeloraArrayControllerData::Values&,
                  const VeloraArrayControllerData::Values&);
};

// The member is a template argument, which makes each instantiation an ordinary function that fits
// MaskedField::differs. T must be the exact declared type of the member, or the row does not
// compile.
template <typename T, T VeloraArrayControllerData::Values::*member>
bool memberDiffers(const VeloraArrayControllerData::Values& a,
                   const VeloraArrayControllerData::Values& b) {
  return a.*member != b.*member;
}

using V = VeloraArrayControllerData::Values;
using D = VeloraArrayControllerData;

// Each row must name the same field three times, as bit, getter and member; the compiler does not
// notice a mismatch between them. Row order is irrelevant because the bits are combined with OR. A
// value without a row, such as the serial number or a temperature, can change without setting a
// bit, and kChangeUnexpected has no row either. A new masked field needs a row here to be
// detected.
const MaskedField kMaskedFields[] = {
    {D::kChangeOperationalStatus, D::kGetControllerOperationalStatus,
     memberDiffers<int, &V::operationalStatus>},
    {D::kChangeFirmwareVersion, D::kGetFWVersion, memberDiffers<std::string, &V::firmwareVersion>},
    {D::kChangeManufacturer, D::kGetManufacturer, memberDiffers<std::string, &V::manufacturer>},
    {D::kChangeModel, D::kGetModel, memberDiffers<std::string, &V::model>},
    {D::kChangeVxrSupportedType, D::kGetVXRSupportedType, memberDiffers<int, &V::vxrSupportedType>},
    {D::kChangeBatteryStatus, D::kGetBatteryStatus, memberDiffers<int, &V::batteryStatus>},
    {D::kChangeCacheBoardPresent, D::kGetCacheBoardPresent,
     memberDiffers<int, &V::cacheBoardPresent>},
    {D::kChangeCacheHasBattery, D::kGetCacheHasBattery, memberDiffers<int, &V::cacheHasBattery>},
    {D::kChangeCacheStatus, D::kGetCacheStatus, memberDiffers<int, &V::cacheStatus>},
    {D::kChangeCacheParityReadErrors, D::kGetCacheParityReadErrors,
     memberDiffers<std::uint32_t, &V::cacheParityReadErrors>},
    {D::kChangeCacheParityWriteErrors, D::kGetCacheParityWriteErrors,
     memberDiffers<std::uint32_t, &V::cacheParityWriteErrors>},
    {D::kChangeRebuildPriority, D::kGetRebuildPriority, memberDiffers<int, &V::rebuildPriority>},
    {D::kChangeExpandPriority, D::kGetExpandPriority, memberDiffers<int, &V::expandPriority>},
    {D::kChangeNumberOfSASPorts, D::kGetNumberOfSASPorts,
     memberDiffers<std::uint16_t, &V::numberOfSASPorts>},
    {D::kChangeNumberOfSCSIBuses, D::kGetNumberOfSCSIBuses,
     memberDiffers<std::uint16_t, &V::numberOfSCSIBuses>},
    {D::kChangeCacheState, D::kGetCacheState, memberDiffers<int, &V::cacheState>},
};

}  // namespace

// Compares what callers could observe, not the raw values, and returns 0 when no masked field
// differs and no extra bits are set. The argument is the earlier record; this object is the
// current one.
std::uint32_t VeloraArrayControllerData::compare(const VeloraArrayControllerData& last) const {
  std::uint32_t mask = 0;
  for (const MaskedField& field : kMaskedFields) {
    const bool mine = readable(field.getter);
    const bool theirs = last.readable(field.getter);
    // A field that becomes readable or unreadable counts as changed. If both sides are unreadable,
    // differing stored values are ignored. For example, battery status 2 against 3 sets
    // kChangeBatteryStatus when both are readable, sets nothing when both fail, and 2 against 2
    // still sets it when only one side fails.
    if (mine != theirs || (mine && field.differs(_values, last._values))) mask |= field.bit;
  }
  // The extra bits come from this record alone and are added even when nothing differs. So a
  // record compared with itself can give a nonzero mask, and swapping the two records can give a
  // different one.
  return mask | _values.compareExtraBits;
}

// The text functions are plain forwards, so wording and the handling of unnamed values are decided
// in EnumTexts alone. They take the enum value, not a record, so the caller must first have read
// it successfully through the matching getter.
std::string VeloraArrayControllerData::operationalStatusToStr(
    const controllerOperationalStatusEnum& status) {
  return EnumTexts::controllerOperationalStatus(status);
}
std::string VeloraArrayControllerData::vxrToStr(const VXRSupportedTypeEnum& type) {
  return EnumTexts::vxrSupportedType(type);
}
std::string VeloraArrayControllerData::batteryStatusToStr(const batteryStatusEnum& status) {
  return EnumTexts::batteryStatus(status);
}
std::string VeloraArrayControllerData::cacheBoardPresentToStr(
    const cacheBoardPresentEnum& present) {
  return EnumTexts::cacheBoardPresent(present);
}
std::string VeloraArrayControllerData::cacheHasBatteryToStr(const cacheHasBatteryEnum& hasBattery) {
  return EnumTexts::cacheHasBattery(hasBattery);
}
std::string VeloraArrayControllerData::cacheStatusToStr(const cacheStatusEnum& status) {
  return EnumTexts::cacheStatus(status);
}
std::string VeloraArrayControllerData::rebuildPriorityToStr(const rebuildPriorityEnum& priority) {
  return EnumTexts::rebuildPriority(priority);
}
std::string VeloraArrayControllerData::expandPriorityToStr(const expandPriorityEnum& priority) {
  return EnumTexts::expandPriority(priority);
}
std::string VeloraArrayControllerData::cacheStateToStr(const cacheStateEnum& state) {
  return EnumTexts::cacheState(state);
}
