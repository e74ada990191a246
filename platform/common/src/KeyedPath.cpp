#include "ZEL/KeyedPath.h"

#include "ZEL/ZELUtil.h"

#include <utility>

namespace ZEL {

struct KeyedPath::Kept {
  KeyList keys;
  std::string nameSpace;
  std::string host;
  const CMPIBroker* broker;
  CmpiCpp::CmpiObjectPath path;
};

KeyedPath::KeyedPath() = default;

KeyedPath::~KeyedPath() = default;

CmpiCpp::CmpiObjectPath KeyedPath::path(KeyList keys, const std::string& nameSpace) {
  std::string host = ZELUtil::getHostName();
  const CMPIBroker* broker = ZELUtil::getBroker();
  if (_kept != nullptr && _kept->broker == broker && _kept->host == host &&
      _kept->nameSpace == nameSpace && _kept->keys == keys) {
    return _kept->path;
  }
  CmpiCpp::CmpiObjectPath built = keys.path(nameSpace);
  _kept = std::make_unique<Kept>(Kept{std::move(keys), nameSpace, std::move(host), broker, built});
  return built;
}

}  // namespace ZEL
