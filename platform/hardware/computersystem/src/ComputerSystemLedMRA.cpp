/*
 * Loads the described LEDs into a walk and hands them out one at a time, copying the fields into
 * the caller's record. getFirstData restarts the walk from a fresh reading and getNextData
 * continues it; both end in deliver, which relies on its caller holding _mutex.
 */
#include "ComputerSystemLedMRA.h"

#include "ComputerSystemMRALedDataObject.h"
#include "ComputerSystemSection.h"
#include "hw/SectionView.h"

#include <utility>
#include <vector>

ComputerSystemLedMRA::ComputerSystemLedMRA(Logger& logger) : _logger(logger) {}

ComputerSystemLedMRA::~ComputerSystemLedMRA() = default;

int ComputerSystemLedMRA::getFirstData(bool /*flag*/, ComputerSystemMRALedDataObject* record) {
  std::vector<hw::DescribedFields> records;
  {
    hw::SectionView view(_logger, ComputerSystemSection::kName, &ComputerSystemSection::check);
    records = ComputerSystemSection::ledRecords(view);
  }
  // The section is read before the lock is taken; restarting the walk and taking its first record
  // then happen under one lock.
  std::lock_guard<std::mutex> lock(_mutex);
  _walk.start(std::move(records));
  return deliver(record);
}

int ComputerSystemLedMRA::getNextData(bool /*flag*/, ComputerSystemMRALedDataObject* record) {
  std::lock_guard<std::mutex> lock(_mutex);
  return deliver(record);
}

int ComputerSystemLedMRA::deliver(ComputerSystemMRALedDataObject* record) {
  // Checked before the walk is asked, so a null record uses up no LED.
  if (record == nullptr) return kEnd;
  std::size_t position = 0;
  const hw::DescribedFields* next = _walk.next(position);
  if (next == nullptr) return kEnd;
  record->_fields = *next;
  return 0;
}

ComputerSystemLedMRA* computerSystemLedMRAFactory(Logger& logger) {
  hw::SectionView view(logger, ComputerSystemSection::kName, &ComputerSystemSection::check);
  return ComputerSystemSection::ledAbsent(view) ? nullptr : new ComputerSystemLedMRA(logger);
}
