// SasDescriptions: hardware descriptions, paths and requests for the tests of
// the SAS ports, endpoints and logical-unit paths.
//
// A controller is written with its serial number, its SAS port names and its
// disks (each the inside of its JSON object); texts and paths are built fresh
// per call. SasTest adds to StorageFixture the association requests by name
// and one "PerformWork" run.
#pragma once

#include "AssociationChecks.h"

#include <algorithm>
#include <string>
#include <vector>

namespace storagetest {

typedef std::vector<std::string> Names;

inline const char* const kAutoStart =
    "root/nvt:ZEL_AutoStartVeloraArray.ProviderName=\"ZELVeloraArray\"";

// A JSON list of texts.
inline std::string textList(const Names& texts) {
  std::string list = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) list += (i == 0 ? "\"" : ", \"") + texts[i] + "\"";
  return list + "]";
}

// A controller with the port names `ports` and the disks `disks`; `data` is
// added inside its data object (after a comma) when not empty.
inline std::string controller(const std::string& serial, const Names& ports, const Names& disks,
                              const std::string& data = "") {
  std::string text = R"({"data": {"serialNumber": ")" + serial + R"(", "sasPorts": )" +
                     textList(ports) + (data.empty() ? "" : ", " + data) +
                     R"(}, "physicalDisks": [)";
  for (std::size_t d = 0; d < disks.size(); ++d) text += (d == 0 ? "{" : ", {") + disks[d] + "}";
  return text + "]}";
}

inline std::string server(const Names& controllers) {
  std::string list;
  for (const std::string& each : controllers) list += (list.empty() ? "" : ", ") + each;
  return R"({"storage": {"controllers": [)" + list + "]}}";
}

// A disk with a serial number (blanks inside and around it) on the paths
// `ports`, each path of status `status`.
inline std::string disk(const std::string& serial, int bay, const Names& ports, int status = 2) {
  std::string paths;
  for (const std::string& port : ports) {
    paths += (paths.empty() ? "" : ", ") + std::string(R"({"port": ")") + port +
             R"(", "status": )" + std::to_string(status) + "}";
  }
  return R"("serialNumber": ")" + serial + R"(", "model": "VX 300 GB", "enclosureBoxNumber": 1, )" +
         R"("bay": )" + std::to_string(bay) + R"(, "paths": [)" + paths + "]";
}

// The path of an element keyed by CreationClassName, SystemCreationClassName,
// SystemName and `idKey` (the SAS ports and endpoints).
inline std::string sasPath(const std::string& className, const std::string& systemName,
                           const std::string& idKey, const std::string& id) {
  return "root/nvt:" + className + ".CreationClassName=\"" + className +
         "\",SystemCreationClassName=\"ZEL_VLArraySystem\",SystemName=\"" + systemName + "\"," +
         idKey + "=\"" + id + "\"";
}

inline std::string targetPort(const std::string& systemName, const std::string& id) {
  return sasPath("ZEL_VLTSASPort", systemName, "DeviceID", id);
}
inline std::string targetEndpoint(const std::string& systemName, const std::string& id) {
  return sasPath("ZEL_VLTSASSCSIProtocolEndpoint", systemName, "Name", id);
}
inline std::string initiatorPort(const std::string& systemName, const std::string& id) {
  return sasPath("ZEL_VLISASPort", systemName, "DeviceID", id);
}
inline std::string initiatorEndpoint(const std::string& systemName, const std::string& id) {
  return sasPath("ZEL_VLISASSCSIProtocolEndpoint", systemName, "Name", id);
}
// The storage extent of a disk with a serial number.
inline std::string extentPath(const std::string& systemName, const std::string& deviceId) {
  return "root/nvt:ZEL_VLStorageExtent.SystemCreationClassName=\"ZEL_VLArraySystem\","
         "CreationClassName=\"ZEL_VLStorageExtent\",SystemName=\"" +
         systemName + "\",DeviceID=\"" + deviceId + "\"";
}

inline const char* const kPathClass = "ZEL_VLSCSIInitiatorTargetLogicalUnitPath";

class SasTest : public AssociationChecks {
 protected:
  Names sortedAssociators(const std::string& from, const cimom::AssocFilter& filter = {}) {
    Names names = associators(from, filter);
    std::sort(names.begin(), names.end());
    return names;
  }
  std::size_t countOf(const std::string& className) { return sortedNames(className).size(); }
  // The value of key `name` of every instance name of the class, sorted.
  Names keyValues(const std::string& className, const std::string& name) {
    const cimom::Reply reply = enumerateNames(className);
    EXPECT_TRUE(reply.ok()) << reply.message;
    Names values;
    for (const CMPIObjectPath* op : reply.paths()) {
      cimom::CallScope scope;
      CMPIData data = op->ft->getKey(op, name.c_str(), nullptr);
      values.push_back(data.type == CMPI_string ? cimom::cmpiText(data.value.string)
                                                : cimom::formatValue(data));
    }
    std::sort(values.begin(), values.end());
    return values;
  }
  // One run; gives its log lines.
  std::string performWork() {
    const std::size_t from = logText().size();
    const cimom::MethodReply reply = invoke(kAutoStart, "PerformWork");
    EXPECT_TRUE(reply.ok()) << reply.message;
    return logText().substr(from);
  }
  // How often `text` occurs in `log`.
  static int occurrences(const std::string& log, const std::string& text) {
    int found = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
      ++found;
    }
    return found;
  }
};

}  // namespace storagetest
