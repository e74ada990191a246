/*
 * Walks the firmware images of one description section. Starting a walk reads all images into
 * records at once and hands them to _walk; each delivery then copies one record out, so a changed
 * description shows only in the next walk.
 */
#include "SFWMRA.h"

#include "SFWMRADataObject.h"
#include "hw/SectionView.h"

#include <utility>
#include <vector>

namespace {

const char kSection[] = "systemFirmware";

std::vector<hw::DescribedFields> readImages(const hw::SectionReader& section) {
  return hw::RecordWalk::loadRecords(section.objects("images"), SFWMRADataObject::fieldTable());
}

void check(const hw::SectionReader& section) {
  section.reportUnknownFields({"absent", "images"});
  section.flag("absent", false);
  readImages(section);
}

}  // namespace

SFWMRA::SFWMRA(Logger& logger) : _logger(logger) {}

SFWMRA::~SFWMRA() = default;

int SFWMRA::getFirstData(SFWMRADataObject* record) {
  std::vector<hw::DescribedFields> images;
  {
    // The view ends with this block, before _mutex is taken. An absent section leaves the list
    // empty, so the walk ends at once.
    hw::SectionView view(_logger, kSection, &check);
    if (!view.absent()) images = readImages(view.section());
  }
  std::lock_guard<std::mutex> lock(_mutex);
  _walk.start(std::move(images));
  return deliver(record);
}

int SFWMRA::getNextData(SFWMRADataObject* record) {
  std::lock_guard<std::mutex> lock(_mutex);
  return deliver(record);
}

// Needs _mutex held by the caller. A null record returns before _walk.next, so it uses up no
// image.
int SFWMRA::deliver(SFWMRADataObject* record) {
  if (record == nullptr) return kEnd;
  std::size_t position = 0;
  const hw::DescribedFields* next = _walk.next(position);
  if (next == nullptr) return kEnd;
  record->_fields = *next;
  return 0;
}

SFWMRA* sfwMRAFactory(Logger& logger) {
  hw::SectionView view(logger, kSection, &check);
  return view.absent() ? nullptr : new SFWMRA(logger);
}
