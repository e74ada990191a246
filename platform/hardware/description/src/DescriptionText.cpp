#include "DescriptionText.h"

#include "hw/HardwareDescription.h"

namespace hw {
namespace {

const char* const kSections[] = {
    "storage", "computerSystem", "systemFirmware", "managementProcessor", "evFilter", "dataStore"};

bool checkDocument(const nlohmann::json& document, std::string& reason) {
  if (!document.is_object()) {
    reason = "the top level is not an object";
    return false;
  }
  if (document.contains("schema")) {
    std::uint64_t schema = 0;
    if (!readInteger(document, "schema", schema) || schema != 1) {
      reason = "\"schema\" must be 1";
      return false;
    }
  }
  for (const char* section : kSections) {
    if (document.contains(section) && !document[section].is_object()) {
      reason = std::string("section \"") + section + "\" is not an object";
      return false;
    }
  }
  return true;
}

}  // namespace

bool DescriptionText::parse(const std::string& text, nlohmann::json& document,
                            std::string& reason) {
  nlohmann::json parsed;
  try {
    parsed = nlohmann::json::parse(text, nullptr, true, true);
  } catch (const nlohmann::json::exception& e) {
    reason = std::string("not valid JSON: ") + e.what();
    return false;
  }
  if (!checkDocument(parsed, reason)) return false;
  document = std::move(parsed);
  return true;
}

}  // namespace hw
