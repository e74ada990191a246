// WorkerRunFixture: the storage library loaded through the test object manager, with the
// periodic worker's run and the indications switch at hand, for the classes whose state
// "PerformWork" recomputes.
#pragma once

#include "StorageFixture.h"

#include <string>
#include <vector>

namespace storagetest {
namespace volumes {

class WorkerRunFixture : public StorageFixture {
 protected:
  // Runs "PerformWork" once; the log text it wrote.
  std::string performWork() {
    const std::size_t from = logText().size();
    const cimom::MethodReply reply =
        invoke("root/nvt:ZEL_AutoStartVeloraArray.ProviderName=\"ZELVeloraArray\"", "PerformWork");
    EXPECT_TRUE(reply.ok()) << reply.message;
    return logText().substr(from);
  }
  // The texts of the lines of `log` logged by class `className` of the library, in order.
  static std::vector<std::string> linesOf(const std::string& className, const std::string& log) {
    const std::string source = "ZELVeloraArray:" + className + ": ";
    std::vector<std::string> lines;
    for (std::size_t at = 0; (at = log.find(source, at)) != std::string::npos;) {
      at += source.size();
      lines.push_back(log.substr(at, log.find('\n', at) - at));
    }
    return lines;
  }
  // Turns the provider's indications switch on or off (after the first load).
  void setIndications(bool enabled) {
    const cimom::PathPtr classPath = path("root/nvt:ZEL_VeloraArrayIndication");
    const cimom::Reply reply =
        enabled ? om->enableIndications(classPath.get()) : om->disableIndications(classPath.get());
    ASSERT_TRUE(reply.ok()) << reply.message;
  }
};

}  // namespace volumes
}  // namespace storagetest
