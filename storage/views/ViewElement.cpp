/*
 * Supplies what the views have in common: a path and key properties that both come from the
 * derived class's viewKeys, access to current controller data, and the size calculation.
 */
#include "views/ViewElement.h"

namespace ZEL {
namespace {

const std::int64_t kBlocksPerUnit = 1048576;
const std::int64_t kBytesPerKilobyte = 1024;

}  // namespace

// 1048576 blocks of N bytes make N MiB, and the last division turns MiB into GiB. For 1953525168
// blocks of 512 bytes: 1863 units, times 512 is 953856, divided by 1024 is 931. Dividing first
// keeps the product small, but a disk under 1048576 blocks shows as 0.
std::int64_t viewSizeInGB(std::int64_t totalBlocks, std::int32_t blockSize) {
  return totalBlocks / kBlocksPerUnit * static_cast<std::int64_t>(blockSize) / kBytesPerKilobyte;
}

ViewElement::ViewElement(Logger& logger, const std::string& nameSpace, int controllerNumber,
                         VeloraArrayController* controller, const char* className)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, className) {}

CmpiCpp::CmpiObjectPath ViewElement::getPath() {
  return pathOfFixedKeys();
}

KeyList ViewElement::keys(const VeloraArrayControllerData& /*data*/) const {
  return viewKeys();
}

VeloraArrayControllerData ViewElement::currentData() const {
  return controller()->getVLData();
}

// The keys go in first, so the properties that a derived getInstance adds follow them.
CmpiCpp::CmpiInstance ViewElement::newViewInstance() {
  CmpiCpp::CmpiInstance instance = newInstance();
  viewKeys().addTo(instance);
  return instance;
}

Logger& ViewElement::announced(Logger& logger, const char* text) {
  Logger().info("%s", text);
  return logger;
}

}  // namespace ZEL
