// The MI records and provider links (see CmpiMILink.h).
#include "CmpiMILink.h"

#include "CmpiCpp/CmpiProvider.h"

#include <mutex>
#include <vector>

namespace CmpiCpp {
namespace detail {

namespace {

// Every link this library opened, kept until its statics are destroyed.
struct LinkRegistry {
  // Guards the list, and also every link's outstanding count and each provider's current link
  // pointer, so those two need no lock of their own.
  std::mutex mutex;
  std::vector<std::unique_ptr<ProviderLink>> links;
};

// The registry is built on first use, and C++ makes that initialisation thread-safe, so the first
// hand-outs may come from several threads.
LinkRegistry& registry() {
  static LinkRegistry links;
  return links;
}

template <class MI>
std::unique_ptr<MIRecordBase> makeRecord(ProviderLink& link, void* self, const void* table) {
  auto record = std::make_unique<MIRecord<MI>>();
  record->link = &link;
  record->self = self;
  // The pointer stored here is an MIRecord<MI>*, the very type recordOf casts hdl back to. Storing
  // an MIRecordBase* instead would break that round trip through void*.
  record->mi.hdl = static_cast<void*>(record.get());
  // The CIMOM only reads the table.
  record->mi.ft = static_cast<decltype(record->mi.ft)>(const_cast<void*>(table));
  return record;
}

std::unique_ptr<MIRecordBase> makeRecord(MIKind kind, ProviderLink& link, void* self,
                                         const void* table) {
  switch (kind) {
    case MIKind::Instance:
      return makeRecord<CMPIInstanceMI>(link, self, table);
    case MIKind::Association:
      return makeRecord<CMPIAssociationMI>(link, self, table);
    case MIKind::Method:
      return makeRecord<CMPIMethodMI>(link, self, table);
    case MIKind::Indication:
      return makeRecord<CMPIIndicationMI>(link, self, table);
  }
  return nullptr;
}

// The downcasts hold because a record sits in the slot of its own kind, and makeRecord chose its
// MI type by the same kind.
void* miOf(MIKind kind, MIRecordBase& record) {
  switch (kind) {
    case MIKind::Instance:
      return &static_cast<MIRecord<CMPIInstanceMI>&>(record).mi;
    case MIKind::Association:
      return &static_cast<MIRecord<CMPIAssociationMI>&>(record).mi;
    case MIKind::Method:
      return &static_cast<MIRecord<CMPIMethodMI>&>(record).mi;
    case MIKind::Indication:
      return &static_cast<MIRecord<CMPIIndicationMI>&>(record).mi;
  }
  return nullptr;
}

}  // namespace

ProviderLink*& ProviderAccess::currentLink(CmpiProvider& provider) {
  return provider._link;
}

ProviderLink* ProviderAccess::currentLink(const CmpiProvider& provider) {
  return provider._link;
}

void ProviderAccess::released(CmpiProvider& provider) {
  provider.released();
}

void* handOutMI(CmpiProvider& provider, MIKind kind, void* self, const void* table) {
  LinkRegistry& links = registry();
  std::lock_guard<std::mutex> lock(links.mutex);
  // A reference to the provider's own pointer, so assigning it below also makes the new link the
  // provider's current one.
  ProviderLink*& link = ProviderAccess::currentLink(provider);
  if (link == nullptr) {
    links.links.push_back(std::make_unique<ProviderLink>(&provider, provider.getBroker()));
    link = links.links.back().get();
  }
  // Each kind has one slot. A second request for the same kind finds it filled, ignores self and
  // table, returns the same MI and only raises the count.
  std::unique_ptr<MIRecordBase>& record = link->records[static_cast<int>(kind)];
  if (record == nullptr) record = makeRecord(kind, *link, self, table);
  ++link->outstanding;
  return miOf(kind, *record);
}

bool closeOnCleanup(ProviderLink& link, bool terminating) {
  LinkRegistry& links = registry();
  std::lock_guard<std::mutex> lock(links.mutex);
  CmpiProvider* provider = link.provider.load();
  // Cleanups that arrive for the remaining MIs of a closed link end here, before the count or the
  // provider is touched.
  if (provider == nullptr) return false;
  // The count is unsigned, so the test keeps an extra cleanup from wrapping it round.
  if (link.outstanding > 0) --link.outstanding;
  // With three hand-outs, a plain cleanup leaves two and returns false. With terminating set, the
  // same call closes the link although two are left.
  if (link.outstanding > 0 && !terminating) return false;
  link.provider.store(nullptr);
  ProviderLink*& current = ProviderAccess::currentLink(*provider);
  if (current == &link) current = nullptr;
  return true;
}

unsigned outstandingMIs(const CmpiProvider& provider) {
  LinkRegistry& links = registry();
  std::lock_guard<std::mutex> lock(links.mutex);
  const ProviderLink* link = ProviderAccess::currentLink(provider);
  return link != nullptr ? link->outstanding : 0;
}

}  // namespace detail
}  // namespace CmpiCpp
