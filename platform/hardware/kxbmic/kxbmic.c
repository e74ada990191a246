/* kxbmic: physical locations and their texts (see kxbmic.h). */
#include "kxbmic.h"

#include <stdio.h>
#include <string.h>

const physloc_t BMC_physloc_NULL = {{0, 0, 0, 0, 0, 0, 0, 0}};

unsigned int BMC_physloc_type(const physloc_t* location) {
  /* Null reads as type 0, the same as external. */
  return location != NULL ? (unsigned int)(location->bytes[0] & 0x0Fu) : 0u;
}

int BMC_physloc_equal(const physloc_t* a, const physloc_t* b) {
  /* Two nulls are equal, but null does not equal BMC_physloc_NULL. */
  if (a == NULL || b == NULL) return a == b;
  /* Bytes the type does not use count as well, so two embedded locations can differ. */
  return memcmp(a->bytes, b->bytes, sizeof a->bytes) == 0;
}

void BMC_physloc_to_str(physloc_t* location, char* buffer) {
  if (buffer == NULL) return;
  /* Must precede the switch, where null would come out as "External". */
  if (location == NULL) {
    snprintf(buffer, BMC_PHYSLOC_STR_MAX, "%s", "Unknown");
    return;
  }
  switch (BMC_physloc_type(location)) {
    case BMC_PHYSLOC_TYPE_PCI_SLOT:
      snprintf(buffer, BMC_PHYSLOC_STR_MAX, "Slot %u", (unsigned int)location->bytes[2]);
      break;
    case BMC_PHYSLOC_TYPE_EXTERNAL:
      snprintf(buffer, BMC_PHYSLOC_STR_MAX, "%s", "External");
      break;
    case BMC_PHYSLOC_TYPE_EMBEDDED:
      snprintf(buffer, BMC_PHYSLOC_STR_MAX, "%s", "Embedded");
      break;
    default:
      /* For example, byte 0 of 0x27 gives "Location Type 7". */
      snprintf(buffer, BMC_PHYSLOC_STR_MAX, "Location Type %u", BMC_physloc_type(location));
      break;
  }
}
