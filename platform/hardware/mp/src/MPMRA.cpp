/*
 * Serves the walk from records read once in getFirstData, while the refresh calls open the section
 * anew and look the processor up by position. An edit to the description thus reaches refreshes at
 * once but a walk only when it restarts. check runs the same readers as the calls, so SectionView
 * learns of bad values before it puts a section in force. The lock covers the walk, its end code
 * and the status steps, and is taken after the section is read.
 */
#include "MPMRA.h"

#include "MPMRADataObject.h"
#include "MPMRATestHooks.h"
#include "hw/SectionView.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

const char kSection[] = "managementProcessor";
const char kProcessors[] = "processors";
const char kStatusSteps[] = "statusRefreshes";

int endCodeOf(const hw::SectionReader& section) {
  const int code = static_cast<int>(section.integer("endCode", MPMRA::kEndOfRecords));
  // Tested after the narrowing to int, so the test sees the code callers would get. deliver
  // returns 0 for a delivered record, so 0 cannot also mark the end.
  if (code != 0) return code;
  section.problem("endCode 0 would deliver records for ever");
  return MPMRA::kEndOfRecords;
}

std::vector<hw::DescribedFields> readProcessors(const hw::SectionReader& section) {
  return hw::RecordWalk::loadRecords(section.objects(kProcessors), MPMRADataObject::fieldTable(),
                                     &MPMRADataObject::positionDefaults);
}

// The step records of a processor's "statusRefreshes".
std::vector<hw::DescribedFields> readStatusSteps(const hw::SectionReader& processor) {
  return hw::RecordWalk::loadRecords(processor.objects(kStatusSteps),
                                     MPMRADataObject::statusFieldTable());
}

// The results are dropped; the reads are made for the findings they record.
void check(const hw::SectionReader& section) {
  section.reportUnknownFields({"absent", "setHostNameResult", "endCode", kProcessors});
  section.flag("absent", false);
  section.integer("setHostNameResult", 0);
  endCodeOf(section);
  readProcessors(section);
  // These fields are outside the field table's rows, so readProcessors does not check their
  // values. Listing the processors twice can repeat findings, which ProblemReport logs once.
  for (const hw::SectionReader& processor : section.objects(kProcessors)) {
    processor.integer("nicStatus", 2);
    processor.integer("statusRefreshResult", 0);
    processor.integer("fwRefreshResult", 0);
    readStatusSteps(processor);
  }
}

// The processor at `position` in the description in force, if it lists one there.
std::optional<hw::SectionReader> processorAt(const hw::SectionView& view, int position) {
  if (position < 0 || view.absent()) return std::nullopt;
  std::vector<hw::SectionReader> processors = view.section().objects(kProcessors);
  const std::size_t index = static_cast<std::size_t>(position);
  // The list may have shrunk since the walk: a record from position 2 finds nothing once two
  // processors are left.
  if (index >= processors.size()) return std::nullopt;
  // The reader points into the JSON held by the view, so the view must outlive it.
  return std::move(processors[index]);
}

}  // namespace

MPMRA::MPMRA(Logger& logger) : _logger(logger) {}

MPMRA::~MPMRA() = default;

int MPMRA::setMPHostName(const std::string& hostName) {
  MPMRATestHooks::noteHostName(hostName);
  hw::SectionView view(_logger, kSection, &check);
  return static_cast<int>(view.section().integer("setHostNameResult", 0));
}

int MPMRA::getFirstData(MPMRADataObject* record) {
  std::vector<hw::DescribedFields> processors;
  int endCode = kEndOfRecords;
  {
    // The view closes with this block, so its destructor logs before _mutex is taken. An absent
    // section leaves an empty walk, and the call returns kEndOfRecords.
    hw::SectionView view(_logger, kSection, &check);
    if (!view.absent()) {
      processors = readProcessors(view.section());
      endCode = endCodeOf(view.section());
    }
  }
  std::lock_guard<std::mutex> lock(_mutex);
  _walk.start(std::move(processors));
  _endCode = endCode;
  return deliver(record);
}

int MPMRA::getNextData(MPMRADataObject* record) {
  std::lock_guard<std::mutex> lock(_mutex);
  return deliver(record);
}

int MPMRA::positionOf(const MPMRADataObject* record) {
  return record != nullptr ? record->_position : -1;
}

// The caller must hold _mutex. A null record does not use up a processor.
int MPMRA::deliver(MPMRADataObject* record) {
  if (record == nullptr) return kNoProcessor;
  std::size_t position = 0;
  const hw::DescribedFields* next = _walk.next(position);
  // The record stays as it was, and further calls return the same code until a new walk starts.
  if (next == nullptr) return _endCode;
  record->_fields = *next;
  record->_position = static_cast<int>(position);
  return 0;
}

int MPMRA::getUpdatedNicStatus(MPMRADataObject* record) {
  hw::SectionView view(_logger, kSection, &check);
  const std::optional<hw::SectionReader> processor = processorAt(view, positionOf(record));
  if (!processor) return 0;
  return static_cast<int>(processor->integer("nicStatus", 2));
}

int MPMRA::getUpdatedMPStatus(MPMRADataObject* record) {
  hw::SectionView view(_logger, kSection, &check);
  const std::optional<hw::SectionReader> processor = processorAt(view, positionOf(record));
  if (!processor) return kNoProcessor;
  const int result = static_cast<int>(processor->integer("statusRefreshResult", 0));
  if (result != 0) return result;

  const hw::FieldTable& table = MPMRADataObject::statusFieldTable();
  const std::vector<hw::DescribedFields> steps = readStatusSteps(*processor);
  if (steps.empty()) {
    // Without steps the processor's own fields are read again; one it omits goes back to its
    // default.
    record->_fields.load(*processor, table);
    return 0;
  }
  std::size_t step = 0;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    // Kept per position, not per record, so copies of a record advance the same sequence.
    StatusSteps& progress = _statusSteps[record->_position];
    // `steps` is not empty, so the field exists and find cannot return null.
    const nlohmann::json& listed = *processor->find(kStatusSteps);
    if (progress.steps != listed) progress = StatusSteps{listed, 0};
    // With three steps, successive calls use 0, 1, 2, 2: `taken` stops at 3 and is capped at the
    // last index.
    step = std::min(progress.taken, steps.size() - 1);
    progress.taken = step + 1;
  }
  record->_fields.copy(steps[step], table);
  return 0;
}

int MPMRA::getUpdatedMPFW(MPMRADataObject* record) {
  hw::SectionView view(_logger, kSection, &check);
  const std::optional<hw::SectionReader> processor = processorAt(view, positionOf(record));
  if (!processor) return kNoProcessor;
  const int result = static_cast<int>(processor->integer("fwRefreshResult", 0));
  if (result != 0) return result;
  record->_fields.load(*processor, MPMRADataObject::firmwareFieldTable());
  return 0;
}

MPMRA* mpMRAFactory(Logger& logger) {
  // Absence is tested here once; a data source that already exists meets a later "absent" in its
  // own calls.
  hw::SectionView view(logger, kSection, &check);
  return view.absent() ? nullptr : new MPMRA(logger);
}
