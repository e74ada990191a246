/*
 * Publishes the link between the collection and one member, and lets a client change the member's
 * filter flag through it. Both end paths are asked for afresh at each request rather than stored.
 * A modification is checked first, then goes to the processor's flag, then to the EV filter bits
 * and the data store.
 */
#include "ZEL_MPMemberOfCollection.h"

#include "CmpiCpp/CmpiBroker.h"
#include "CmpiCpp/CmpiData.h"
#include "CmpiCpp/CmpiStatus.h"
#include "MPMemberFilter.h"
#include "ZEL/ZELEVFilters.h"
#include "ZEL/ZELUtil.h"
#include "ZEL_MPCollection.h"
#include "ZEL_ManagementProcessor.h"

#include <cmpidt.h>

#include <cstring>

namespace ZEL {
namespace {

const char* const kIncluded = "Included";

}  // namespace

const char* const ZEL_MPMemberOfCollection::kClassName = "ZEL_MPMemberOfCollection";

ZEL_MPMemberOfCollection::ZEL_MPMemberOfCollection(Logger& logger, const std::string& nameSpace,
                                                   ZEL_MPCollection* collection,
                                                   CmpiManagedInstance* member)
    : _namespace(nameSpace), _logger(logger), _collection(collection), _member(member) {
  _logger.appendLogSource(std::string(":") + kClassName);
  _logger.info("cxtor()");
}

ZEL_MPMemberOfCollection::~ZEL_MPMemberOfCollection() {
  _logger.info("dxtor()");
}

KeyList ZEL_MPMemberOfCollection::keys() const {
  KeyList list(kClassName);
  list.add("Collection", _collection->getPath()).add("Member", _member->getPath());
  return list;
}

CmpiCpp::CmpiObjectPath ZEL_MPMemberOfCollection::getPath() {
  _logger.info("getPath()");
  return keys().path(_namespace);
}

CmpiCpp::CmpiInstance ZEL_MPMemberOfCollection::getInstance() {
  _logger.info("getInstance()");
  const CmpiCpp::CmpiInstance instance =
      CmpiCpp::makeCmpiInstance(CmpiCpp::CmpiBroker(ZELUtil::getBroker()), getPath());
  keys().addTo(instance);
  // A member that is not a ZEL_ManagementProcessor has no flag and is reported as included.
  const auto* processor = dynamic_cast<const ZEL_ManagementProcessor*>(_member);
  instance.addProperty(kIncluded, processor == nullptr || processor->_included);
  return instance;
}

CmpiCpp::CmpiName ZEL_MPMemberOfCollection::getClassName() {
  return CmpiCpp::CmpiName(kClassName);
}

CmpiCpp::CmpiObjectPath ZEL_MPMemberOfCollection::getAssociatedPath(
    const CmpiCpp::CmpiObjectPath& path) {
  const CmpiCpp::CmpiObjectPath member = _member->getPath();
  // Answers with the opposite end. A path that matches neither end gets an object path made from
  // the broker alone, not an error.
  if (path == member) return _collection->getPath();
  if (path == _collection->getPath()) return member;
  return CmpiCpp::makeCmpiObjectPath(CmpiCpp::CmpiBroker(ZELUtil::getBroker()));
}

bool ZEL_MPMemberOfCollection::includedOf(const CmpiCpp::CmpiInstance& newInstance) {
  CMPIData data;
  // A status thrown while reading the property is replaced by the refusal code, so a missing value
  // and a mistyped one look the same to the caller.
  try {
    data = newInstance.getProperty(kIncluded).toCMPI();
  } catch (const CmpiCpp::CmpiStatus&) {
    throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER);
  }
  // The state bits are tested as well as the type, since a null value can still carry the boolean
  // type.
  if (data.type != CMPI_boolean || (data.state & (CMPI_nullValue | CMPI_notFound)) != 0) {
    throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER);
  }
  return data.value.boolean != 0;
}

CmpiCpp::CmpiObjectPath ZEL_MPMemberOfCollection::modifyInstance(
    const CmpiCpp::CmpiInstance& newInstance, const char** properties, DataStore* store,
    std::vector<bool>* evFilterBits, bool& changed) {
  _logger.info("::modifyInstance() start");
  changed = false;
  // A null list sets no restriction. An empty list, or one that starts with another name, is
  // refused before the flag is touched.
  if (properties != nullptr &&
      (properties[0] == nullptr || std::strcmp(properties[0], kIncluded) != 0)) {
    throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER);
  }
  auto* processor = dynamic_cast<ZEL_ManagementProcessor*>(_member);
  if (processor != nullptr) {
    // Read before any assignment, because it throws on bad input and the flag must then keep its
    // old value.
    const bool included = includedOf(newInstance);
    if (included != processor->_included) {
      processor->_included = included;
      changed = true;
    }
    // An unchanged value writes neither the filter nor the store.
    if (changed) {
      const int index = processor->getIndex();
      if (MPMemberFilter::usableBit(*evFilterBits, index)) {
        _logger.info("Saving modified value to %d in EV for index %d", included ? 1 : 0, index);
        (*evFilterBits)[index] = included;
        // A failure is logged and not undone: the flag and the bit in memory keep the new value.
        const int rc = ZELEVFilters::setMPEVFilter(*evFilterBits);
        if (rc != 0) _logger.info("setMPEVfilter failed with %d", rc);
      }
      const std::string key = MPMemberFilter::keyOf(processor->getPath());
      // Updates a key that exists but does not create one.
      if (store != nullptr && store->contains(key)) store->setBool(key, included);
    }
  }
  // Passing the member's own path yields the collection's path.
  return getAssociatedPath(_member->getPath());
}

}  // namespace ZEL
