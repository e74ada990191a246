// ComputerSystemSection: how the computer-system library reads the "computerSystem" section of
// the hardware description (private to the library).
//
// Both data sources of the library (ComputerSystemMRA and ComputerSystemLedMRA) open their
// views of the section with check(), which reads every field they read, so that a wrong value
// anywhere in the section keeps the previously accepted section in force for both.
#pragma once

#include "hw/DescribedFields.h"
#include "hw/SectionReader.h"
#include "hw/SectionView.h"

#include <vector>

class Logger;

class ComputerSystemSection {
 public:
  static const char kName[];

  static void check(const hw::SectionReader& section);

  // The "record" object into `fields` (getFirstData).
  static void loadRecord(const hw::SectionReader& section, hw::DescribedFields& fields);
  // The "updated" object applied to `fields` (getUpdatedData).
  static void applyUpdated(const hw::SectionReader& section, hw::DescribedFields& fields);
  // The LED source is absent with the library or on its own ("led.absent").
  static bool ledAbsent(const hw::SectionView& view);
  // The records of "led.records"; none when the LED source is absent.
  static std::vector<hw::DescribedFields> ledRecords(const hw::SectionView& view);

  ComputerSystemSection() = delete;
};
