/*
 * Answers reads of computer-system data from the "computerSystem" section of the hardware
 * description. A source keeps only the logger and opens a new view on each call, so an existing
 * source follows a description that changes between calls.
 */
#include "ComputerSystemMRA.h"

#include "ComputerSystemMRADataObject.h"
#include "ComputerSystemMRATestHooks.h"
#include "ComputerSystemSection.h"
#include "hw/SectionView.h"

ComputerSystemMRA::ComputerSystemMRA(Logger& logger) : _logger(logger) {}

ComputerSystemMRA::~ComputerSystemMRA() = default;

int ComputerSystemMRA::getFirstData(bool /*flag*/, ComputerSystemMRADataObject* record) {
  hw::SectionView view(_logger, ComputerSystemSection::kName, &ComputerSystemSection::check);
  if (record == nullptr || view.absent()) return kNoRecord;
  const int result = static_cast<int>(view.section().integer("firstDataResult", 0));
  // A nonzero configured result returns before the load, so the caller's record keeps its earlier
  // values.
  if (result != 0) return result;
  ComputerSystemSection::loadRecord(view.section(), record->_fields);
  return 0;
}

int ComputerSystemMRA::getUpdatedData(ComputerSystemMRADataObject* record) {
  // Counted before the checks below, so a call with a null record counts too.
  ComputerSystemMRATestHooks::noteUpdatedData();
  hw::SectionView view(_logger, ComputerSystemSection::kName, &ComputerSystemSection::check);
  if (record == nullptr || view.absent()) return kNoRecord;
  ComputerSystemSection::applyUpdated(view.section(), record->_fields);
  return 0;
}

ComputerSystemMRA* computerSystemMRAFactory(Logger& logger) {
  hw::SectionView view(logger, ComputerSystemSection::kName, &ComputerSystemSection::check);
  return view.absent() ? nullptr : new ComputerSystemMRA(logger);
}
