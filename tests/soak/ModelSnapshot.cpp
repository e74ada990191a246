#include "ModelSnapshot.h"

#include "AssociationIndex.h"

#include "cimom/Broker.h"
#include "cimom/Registration.h"
#include "cimom/Text.h"

#include <strings.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <utility>

namespace soak {
namespace {

const char* const kVaries = "(varies)";
const char* const kFailedPrefix = "failed ";

bool isHistoryDependent(const std::string& className, const std::string& property) {
  for (const ModelSnapshot::HistoryDependent& each : ModelSnapshot::historyDependent()) {
    if (strcasecmp(each.className, className.c_str()) == 0 &&
        strcasecmp(each.property, property.c_str()) == 0) {
      return true;
    }
  }
  return false;
}

using Lines = std::vector<std::string>;

const char* const kTargetPort = "ZEL_VLTSASPort";
const char* const kTargetEndpoint = "ZEL_VLTSASSCSIProtocolEndpoint";
const char* const kInstanceLine = "instance";

// The first two words of a line: its kind and the class it is about.
std::pair<std::string, std::string> kindAndClass(const std::string& line) {
  const std::string::size_type first = line.find(' ');
  if (first == std::string::npos) return {line, std::string()};
  const std::string::size_type second = line.find(' ', first + 1);
  return {line.substr(0, first), line.substr(first + 1, second - first - 1)};
}

// The disk a target port or endpoint stands for: the value of its path's last key
// (DeviceID or Name, "IDENTITY:PATHINDEX") without the path index.
std::string targetDisk(const std::string& line) {
  const std::string::size_type open = line.rfind("=\"");
  const std::string::size_type index = line.rfind(':');
  if (open == std::string::npos || index == std::string::npos || index < open) return line;
  return line.substr(open + 2, index - open - 2);
}

bool isTarget(const std::string& className) {
  return className == kTargetPort || className == kTargetEndpoint;
}

// The disks that target ports and endpoints of `lines` stand for, with their class.
std::set<std::string> targetDisks(const Lines& lines) {
  std::set<std::string> disks;
  for (const std::string& line : lines) {
    const auto kind = kindAndClass(line);
    if (kind.first == kInstanceLine && isTarget(kind.second)) {
      disks.insert(kind.second + " " + targetDisk(line));
    }
  }
  return disks;
}

// A line that a model which went through changes may have beyond a fresh one: about a
// class kept by design, and, for a target port or endpoint, of a disk the fresh model
// still has one for (a removed disk's are all gone).
bool isKeptByDesign(const std::string& line, const std::set<std::string>& freshDisks) {
  const auto kind = kindAndClass(line);
  bool kept = false;
  for (const ModelSnapshot::KeptByDesign& each : ModelSnapshot::keptByDesign()) {
    if (kind.second == each.className) kept = true;
  }
  if (!kept || kind.first != kInstanceLine || !isTarget(kind.second)) return kept;
  return freshDisks.count(kind.second + " " + targetDisk(line)) != 0;
}

// True when the request succeeded; otherwise the failure becomes a line.
bool answered(Lines& lines, const std::string& request, const cimom::Reply& reply) {
  if (reply.ok()) return true;
  lines.push_back(kFailedPrefix + request + ": " + cimom::statusText(reply.rc, reply.message));
  return false;
}

void addProperties(Lines& lines, const std::string& className, const std::string& path,
                   const CMPIInstance* instance) {
  cimom::CallScope scope;
  const CMPICount count = instance->ft->getPropertyCount(instance, nullptr);
  for (CMPICount i = 0; i < count; ++i) {
    CMPIString* name = nullptr;
    const CMPIData data = instance->ft->getPropertyAt(instance, i, &name, nullptr);
    const std::string property = cimom::cmpiText(name);
    const std::string value =
        isHistoryDependent(className, property) ? kVaries : cimom::formatValue(data);
    lines.push_back("property " + className + " " + path + " " + cimom::typeName(data.type) + " " +
                    property + " = " + value);
  }
}

// The associations naming `op`, through each association that can name its class in
// turn, so that every line tells the association. (Each reference names both ends, so
// the associators follow from them.)
void addAssociations(cimom::ObjectManager& om, Lines& lines, const std::string& path,
                     const CMPIObjectPath* op, const std::vector<std::string>& associations) {
  for (const std::string& association : associations) {
    cimom::AssocFilter named;
    named.resultClass = association;
    const cimom::Reply references = om.referenceNames(op, named);
    if (answered(lines, "referenceNames " + association + " " + path, references)) {
      for (const CMPIObjectPath* other : references.paths()) {
        lines.push_back("reference " + association + " " + path + " -> " +
                        cimom::formatObjectPath(other));
      }
    }
  }
}

void addClass(cimom::ObjectManager& om, const AssociationIndex& index, Lines& lines,
              const std::string& ns, const cimom::RegisteredClass& reg) {
  const bool association = index.isAssociation(ns, reg.className);
  cimom::CallScope scope;
  const CMPIBroker* mb = om.broker();
  const CMPIObjectPath* cls =
      mb->eft->newObjectPath(mb, ns.c_str(), reg.className.c_str(), nullptr);
  const std::string what = ns + ":" + reg.className;
  const cimom::Reply names = om.enumerateInstanceNames(cls);
  if (answered(lines, "enumerateInstanceNames " + what, names)) {
    for (const CMPIObjectPath* op : names.paths()) {
      lines.push_back("name " + reg.className + " " + cimom::formatObjectPath(op));
    }
  }
  const cimom::Reply instances = om.enumerateInstances(cls);
  if (!answered(lines, "enumerateInstances " + what, instances)) return;
  for (const CMPIInstance* instance : instances.instances()) {
    const CMPIObjectPath* op = instance->ft->getObjectPath(instance, nullptr);
    const std::string path = cimom::formatObjectPath(op);
    lines.push_back("instance " + reg.className + " " + path);
    addProperties(lines, reg.className, path, instance);
    if (!association) addAssociations(om, lines, path, op, index.naming(ns, reg.className));
  }
}

}  // namespace

const std::vector<ModelSnapshot::HistoryDependent>& ModelSnapshot::historyDependent() {
  static const std::vector<HistoryDependent> properties = {
      {"ZEL_OperatingSystem", "LocalDateTime", "the clock at the moment of the request"},
      {"ZEL_VLArraySystem", "StatusDescriptions",
       "the text of the run that last changed the status: a later run with the same status "
       "for another cause keeps it"},
      {"ZEL_VLDriveCageLocation", "LocationInformation",
       "the ports that reached the cage when the library first saw its enclosure; never "
       "refreshed"},
      {"ZEL_VLDriveCageLocation", "LocationInfoDesc",
       "one entry per port of LocationInformation, so as old as it"},
  };
  return properties;
}

const std::vector<ModelSnapshot::KeptByDesign>& ModelSnapshot::keptByDesign() {
  // A path that vanishes from a disk that remains keeps its target port and endpoint (a
  // path that comes back on that port finds them held); only the disk's removal takes
  // them away. So a disk that lost a path has more of these than a fresh discovery makes.
  static const char* const kKeptPath = "target side of a disk path, kept after the path is lost";
  static const std::vector<KeptByDesign> classes = {
      {kTargetPort, kKeptPath},
      {kTargetEndpoint, kKeptPath},
      {"ZEL_VLArraySystemTSASPort", kKeptPath},
      {"ZEL_VLArraySystemTSASSCSIProtocolEndpoint", kKeptPath},
      {"ZEL_VLTSASPortTSASSCSIProtocolEndpoint", kKeptPath},
      {"ZEL_VLDiskDriveTSASSCSIProtocolEndpoint", kKeptPath},
      {"ZEL_VLSCSIInitiatorTargetLogicalUnitPath", kKeptPath},
  };
  return classes;
}

ModelSnapshot ModelSnapshot::take(cimom::ObjectManager& om, const cimom::Schema& schema) {
  const AssociationIndex index(om.registration(), schema);
  ModelSnapshot snapshot;
  for (const cimom::RegisteredClass& reg : om.registration()) {
    if (!reg.serves(cimom::MIType::Instance)) continue;
    for (const std::string& ns : reg.namespaces) addClass(om, index, snapshot._lines, ns, reg);
  }
  std::sort(snapshot._lines.begin(), snapshot._lines.end());
  return snapshot;
}

ModelSnapshot ModelSnapshot::read(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file);
  ModelSnapshot snapshot;
  for (std::string line; std::getline(in, line);) snapshot._lines.push_back(line);
  std::sort(snapshot._lines.begin(), snapshot._lines.end());
  return snapshot;
}

void ModelSnapshot::write(const std::string& file) const {
  std::ofstream out(file, std::ios::trunc);
  for (const std::string& line : _lines) out << line << '\n';
  if (!out.flush()) throw std::runtime_error("cannot write " + file);
}

std::vector<std::string> ModelSnapshot::failures() const {
  std::vector<std::string> found;
  for (const std::string& line : _lines) {
    if (line.rfind(kFailedPrefix, 0) == 0) found.push_back(line);
  }
  return found;
}

ModelSnapshot::Comparison ModelSnapshot::compare(const ModelSnapshot& fresh) const {
  Comparison result;
  std::set_difference(fresh._lines.begin(), fresh._lines.end(), _lines.begin(), _lines.end(),
                      std::back_inserter(result.lost));
  std::vector<std::string> extra;
  std::set_difference(_lines.begin(), _lines.end(), fresh._lines.begin(), fresh._lines.end(),
                      std::back_inserter(extra));
  const std::set<std::string> freshDisks = targetDisks(fresh._lines);
  for (const std::string& line : extra) {
    if (isKeptByDesign(line, freshDisks)) {
      ++result.kept;
    } else {
      result.stale.push_back(line);
    }
  }
  return result;
}

}  // namespace soak
