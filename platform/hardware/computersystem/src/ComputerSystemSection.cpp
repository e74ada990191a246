/*
 * Turns the "computerSystem" section into field sets for the main record, its updates and the
 * LEDs. The check run when a view opens goes through the same readers as the real reads, so both
 * accept the same values.
 */
#include "ComputerSystemSection.h"

#include "ComputerSystemMRADataObject.h"
#include "ComputerSystemMRALedDataObject.h"
#include "hw/RecordWalk.h"

#include <string>

namespace {

const char kLed[] = "led";

// Takes a reader instead of a view because check() has no view yet.
std::vector<hw::DescribedFields> readLedRecords(const hw::SectionReader& section) {
  return hw::RecordWalk::loadRecords(section.object(kLed).objects("records"),
                                     ComputerSystemMRALedDataObject::fieldTable());
}

}  // namespace

const char ComputerSystemSection::kName[] = "computerSystem";

void ComputerSystemSection::check(const hw::SectionReader& section) {
  // A key read anywhere in this class must also be listed here, or it is reported as unknown.
  section.reportUnknownFields({"absent", "firstDataResult", "record", "updated", kLed});
  section.flag("absent", false);
  section.integer("firstDataResult", 0);
  // Only the reading matters here; the loaded values are dropped.
  hw::DescribedFields scratch;
  loadRecord(section, scratch);
  applyUpdated(section, scratch);
  const hw::SectionReader led = section.object(kLed);
  led.reportUnknownFields({"absent", "records"});
  led.flag("absent", false);
  // Reads the list without testing "led.absent", so wrong LED values are found even while the LED
  // source is switched off.
  readLedRecords(section);
}

void ComputerSystemSection::loadRecord(const hw::SectionReader& section,
                                       hw::DescribedFields& fields) {
  const hw::SectionReader record = section.object("record");
  const hw::FieldTable& table = ComputerSystemMRADataObject::fieldTable();
  hw::DescribedFields::reportUnknownFields(record, table);
  fields.load(record, table);
}

void ComputerSystemSection::applyUpdated(const hw::SectionReader& section,
                                         hw::DescribedFields& fields) {
  const hw::SectionReader updated = section.object("updated");
  const hw::FieldTable& table = ComputerSystemMRADataObject::fieldTable();
  hw::DescribedFields::reportUnknownFields(updated, table);
  fields.apply(updated, table);
}

bool ComputerSystemSection::ledAbsent(const hw::SectionView& view) {
  return view.absent() || view.section().object(kLed).flag("absent", false);
}

std::vector<hw::DescribedFields> ComputerSystemSection::ledRecords(const hw::SectionView& view) {
  if (ledAbsent(view)) return {};
  return readLedRecords(view.section());
}
