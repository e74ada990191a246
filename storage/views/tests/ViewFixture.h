// ViewFixture: the storage library loaded through the test object manager, with
// requests in the hypervisor's namespace "root/cimv2", a "PerformWork" run and
// the log lines of the views.
//
// Hardware descriptions are built from controller objects written as JSON
// text: controller(data, disks, drives) gives one controller whose "data",
// "physicalDisks" and "logicalDisks" hold the given inner texts. Every answer
// is checked against the registration's class definitions (StorageFixture).
#pragma once

#include "StorageFixture.h"

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace storagetest {

typedef std::vector<std::string> Lines;

inline const char* const kViewAutoStart =
    "root/nvt:ZEL_AutoStartVeloraArray.ProviderName=\"ZELVeloraArray\"";

// "{a}, {b}" of the inner texts.
inline std::string objects(const std::vector<std::string>& inner) {
  std::string text;
  for (const std::string& each : inner) text += (text.empty() ? "{" : ", {") + each + "}";
  return text;
}

// One controller: `data` inside its "data" object, each disk and drive inside
// its own object.
inline std::string controller(const std::string& data, const std::vector<std::string>& disks = {},
                              const std::vector<std::string>& drives = {}) {
  return R"({"data": {)" + data + R"(}, "physicalDisks": [)" + objects(disks) +
         R"(], "logicalDisks": [)" + objects(drives) + "]}";
}

inline std::string server(const std::vector<std::string>& controllers) {
  std::string list;
  for (const std::string& each : controllers) list += (list.empty() ? "" : ", ") + each;
  return R"({"storage": {"controllers": [)" + list + "]}}";
}

// The path of a device view (volume, extent, battery) on the test host.
inline std::string viewDevicePath(const std::string& className, const std::string& deviceId) {
  return "root/cimv2:" + className + ".CreationClassName=\"" + className + "\",DeviceID=\"" +
         deviceId + "\",SystemCreationClassName=\"ZEL_ComputerSystem\",SystemName=\"testhost\"";
}

inline std::string controllerViewPath(int controllerNumber) {
  return "root/cimv2:KXVC_VLController.CreationClassName=\"KXVC_VLController\",Name=\""
         "hvxControllerKXVL" +
         std::to_string(controllerNumber) + "\"";
}

class ViewFixture : public StorageFixture {
 protected:
  cimom::Reply enumerateViews(const std::string& className) {
    return om->enumerateInstances(path("root/cimv2:" + className).get());
  }
  // The typed lines of every instance of the view class, in the order served.
  std::vector<Lines> views(const std::string& className) {
    const cimom::Reply reply = enumerateViews(className);
    EXPECT_TRUE(reply.ok()) << className << ": " << reply.message;
    std::vector<Lines> all;
    for (const CMPIInstance* instance : reply.instances()) all.push_back(typedLines(instance));
    return all;
  }
  // The only view of the class.
  Lines onlyView(const std::string& className) {
    const std::vector<Lines> all = views(className);
    if (all.size() != 1) {
      ADD_FAILURE() << all.size() << " instances of " << className;
      return {};
    }
    return all[0];
  }
  // The paths of the view class, in the order served.
  Lines viewNames(const std::string& className) {
    const cimom::Reply reply = om->enumerateInstanceNames(path("root/cimv2:" + className).get());
    EXPECT_TRUE(reply.ok()) << className << ": " << reply.message;
    return paths(reply);
  }
  // The value text of property `name` in typed lines, or "" when it is not there.
  static std::string valueOf(const Lines& lines, const std::string& name) {
    for (const std::string& line : lines) {
      const std::string::size_type space = line.find(' ');
      const std::string::size_type equals = line.find(" = ");
      if (line.substr(space + 1, equals - space - 1) == name) return line.substr(equals + 3);
    }
    return "";
  }
  static bool has(const Lines& lines, const std::string& name) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(" " + name + " = ") != std::string::npos;
    });
  }
  // One run; gives its log lines.
  std::string performWork() {
    const std::size_t from = logText().size();
    const cimom::MethodReply reply = invoke(kViewAutoStart, "PerformWork");
    EXPECT_TRUE(reply.ok()) << reply.message;
    return logText().substr(from);
  }
  // The texts that `source` (for example "ZELVeloraArray:KXVC_VLBattery") logged in
  // `log`, in order.
  static Lines linesOf(const std::string& log, const std::string& source) {
    Lines lines;
    const std::string prefix = source + ": ";
    std::string::size_type at = 0;
    while ((at = log.find(prefix, at)) != std::string::npos) {
      if (at > 0 && log[at - 1] != ' ' && log[at - 1] != '\n') {
        at += prefix.size();
        continue;
      }
      const std::string::size_type end = log.find('\n', at);
      lines.push_back(log.substr(at + prefix.size(), end - at - prefix.size()));
      at = end;
    }
    return lines;
  }
  // The classes whose constructors logged "cxtor()" in `log`, in order.
  static Lines madeClasses(const std::string& log) {
    static const std::regex kCxtor("ZELVeloraArray:(\\w+): cxtor\\(\\)");
    Lines classes;
    for (std::sregex_iterator it(log.begin(), log.end(), kCxtor), end; it != end; ++it) {
      classes.push_back((*it)[1]);
    }
    return classes;
  }
  static std::size_t countOf(const std::string& log, const std::string& text) {
    std::size_t count = 0;
    for (std::string::size_type at = log.find(text); at != std::string::npos;
         at = log.find(text, at + text.size())) {
      ++count;
    }
    return count;
  }
};

}  // namespace storagetest
