// The hypervisor's software identity as own instances (see cimom/HostFixture.h).
#include "cimom/HostFixture.h"

#include "cimom/Broker.h"

namespace cimom {

namespace {

void addIdentity(ObjectManager& om, const char* id, const char* name, const char* started) {
  CallScope scope;
  const CMPIBroker* mb = om.broker();
  CMPIObjectPath* op =
      mb->eft->newObjectPath(mb, "root/cimv2", "HVX_HypervisorSoftwareIdentity", nullptr);
  CMPIValue v;
  v.chars = const_cast<char*>(id);
  op->ft->addKey(op, "InstanceID", &v, CMPI_chars);
  CMPIInstance* inst = mb->eft->newInstance(mb, op, nullptr);
  inst->ft->setProperty(inst, "InstanceID", &v, CMPI_chars);
  v.chars = const_cast<char*>(name);
  inst->ft->setProperty(inst, "ElementName", &v, CMPI_chars);
  v.dateTime = mb->eft->newDateTimeFromChars(mb, started, nullptr);
  inst->ft->setProperty(inst, "LastStartTime", &v, CMPI_dateTime);
  om.addOwnInstance("root/cimv2", inst);
}

}  // namespace

void addHypervisorIdentity(ObjectManager& om) {
  addIdentity(om, "HVX:image:0", "Hypervisor", "20250301081500.000000+000");
  addIdentity(om, "HVX:image:1", "Alt Boot Bank", "20241115093000.000000+000");
}

}  // namespace cimom
