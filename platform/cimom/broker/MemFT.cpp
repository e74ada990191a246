// The broker's memory table (CMPIBrokerMemFT). Memory from cmpiMalloc and its
// kin is a Tracked block like any object: it belongs to the innermost scope or
// mark of the calling thread and is freed with it unless cmpiFree comes first.
// A mark opens a new arena on the thread; release ends it, freeing everything
// made since. The free* entries release an object early.
#include <cstdlib>
#include <cstring>
#include <new>

#include "Args.h"
#include "Array.h"
#include "BrokerCore.h"
#include "DateTime.h"
#include "Instance.h"
#include "ObjectPath.h"
#include "SelectExp.h"
#include "String.h"

namespace cimom::detail {

namespace {

// A block of broker memory: this header, then the caller's bytes.
class MemoryBlock final : public Tracked {
 public:
  explicit MemoryBlock(size_t size) : size(size) {}
  void dispose() override {
    this->~MemoryBlock();
    std::free(this);
  }
  const size_t size;
};

constexpr size_t kAlign = alignof(std::max_align_t);
constexpr size_t kHeader = (sizeof(MemoryBlock) + kAlign - 1) / kAlign * kAlign;

MemoryBlock* blockOf(void* ptr) {
  return reinterpret_cast<MemoryBlock*>(static_cast<char*>(ptr) - kHeader);
}

void* bytesOf(MemoryBlock* block) {
  return reinterpret_cast<char*>(block) + kHeader;
}

// A new block registered in `arena`, or in the thread's innermost arena.
void* allocate(size_t size, Arena* arena, bool adoptIntoThread) {
  if (size > static_cast<size_t>(-1) - kHeader) {
    return nullptr;
  }
  void* raw = std::malloc(kHeader + size);
  if (raw == nullptr) {
    return nullptr;
  }
  auto* block = new (raw) MemoryBlock(size);
  if (arena != nullptr) {
    arena->add(block);
  } else if (adoptIntoThread) {
    adoptTracked(block);
  }
  return bytesOf(block);
}

CMPIGcStat* mark(const CMPIBroker* mb, CMPIStatus* rc) {
  if (BrokerCore::of(mb) == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_PARAMETER);
    return nullptr;
  }
  setStatus(rc, CMPI_RC_OK);
  return reinterpret_cast<CMPIGcStat*>(pushMark());
}

CMPIStatus release(const CMPIBroker* mb, const CMPIGcStat* gc) {
  if (BrokerCore::of(mb) == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_PARAMETER);
  }
  return makeStatus(popMark(reinterpret_cast<Arena*>(const_cast<CMPIGcStat*>(gc))));
}

void* cmpiMalloc(const CMPIBroker* mb, size_t size) {
  return BrokerCore::of(mb) != nullptr ? allocate(size, nullptr, true) : nullptr;
}

void* cmpiCalloc(const CMPIBroker* mb, size_t nElems, size_t sizeElem) {
  if (BrokerCore::of(mb) == nullptr ||
      (sizeElem != 0 && nElems > static_cast<size_t>(-1) / sizeElem)) {
    return nullptr;
  }
  void* bytes = allocate(nElems * sizeElem, nullptr, true);
  if (bytes != nullptr) {
    std::memset(bytes, 0, nElems * sizeElem);
  }
  return bytes;
}

void cmpiFree(const CMPIBroker*, void* ptr) {
  if (ptr != nullptr) {
    releaseTracked(blockOf(ptr));
  }
}

// As realloc: the new block keeps the old one's owner.
void* cmpiRealloc(const CMPIBroker* mb, void* ptr, size_t size) {
  if (BrokerCore::of(mb) == nullptr) {
    return nullptr;
  }
  if (ptr == nullptr) {
    return allocate(size, nullptr, true);
  }
  MemoryBlock* old = blockOf(ptr);
  if (size == 0) {
    releaseTracked(old);
    return nullptr;
  }
  void* bytes = allocate(size, old->arena(), false);
  if (bytes != nullptr) {
    std::memcpy(bytes, ptr, old->size < size ? old->size : size);
    releaseTracked(old);
  }
  return bytes;
}

char* cmpiStrDup(const CMPIBroker* mb, const char* str) {
  if (str == nullptr) {
    return nullptr;
  }
  const size_t length = std::strlen(str) + 1;
  auto* copy = static_cast<char*>(cmpiMalloc(mb, length));
  if (copy != nullptr) {
    std::memcpy(copy, str, length);
  }
  return copy;
}

template <class Obj, class C>
void freeObject(const CMPIBroker*, C* handle) {
  if (Obj* obj = Obj::of(handle)) {
    releaseTracked(obj);
  }
}

}  // namespace

CMPIBrokerMemFT memoryTable(CMPIVersion version) {
  return CMPIBrokerMemFT{
      version,
      mark,
      release,
      cmpiMalloc,
      cmpiCalloc,
      cmpiRealloc,
      cmpiStrDup,
      cmpiFree,
      freeObject<InstanceObj, CMPIInstance>,
      freeObject<ObjectPathObj, CMPIObjectPath>,
      freeObject<ArgsObj, CMPIArgs>,
      freeObject<StringObj, CMPIString>,
      freeObject<ArrayObj, CMPIArray>,
      freeObject<DateTimeObj, CMPIDateTime>,
      freeObject<SelectExpObj, CMPISelectExp>,
  };
}

}  // namespace cimom::detail
