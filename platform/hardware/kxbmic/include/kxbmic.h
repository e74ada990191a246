/* kxbmic: the physical location of a device in the server, as the management controller
 * reports it.
 *
 * A location (physloc_t) is eight bytes, passed by value or by pointer and owned by whoever
 * holds it. The low four bits of byte 0 are the location type; what the other bytes mean
 * depends on the type:
 *
 *   type  constant                     meaning            bytes used
 *   0     BMC_PHYSLOC_TYPE_EXTERNAL    outside the server none
 *   1     BMC_PHYSLOC_TYPE_EMBEDDED    on the system board none
 *   5     BMC_PHYSLOC_TYPE_PCI_SLOT    a PCI slot         byte 2: the slot number
 *   other                              not known here     none
 *
 * BMC_physloc_NULL, all eight bytes zero, is the "no location" value (it is of type 0).
 * Everything here is a plain function of its arguments and safe from any thread. */
#ifndef KXBMIC_H
#define KXBMIC_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct physloc {
  unsigned char bytes[8];
} physloc_t;

enum {
  BMC_PHYSLOC_TYPE_EXTERNAL = 0,
  BMC_PHYSLOC_TYPE_EMBEDDED = 1,
  BMC_PHYSLOC_TYPE_PCI_SLOT = 5
};

/* The size of the buffer BMC_physloc_to_str needs: its longest text, terminator included,
 * never takes more. */
enum { BMC_PHYSLOC_STR_MAX = 32 };

/* The no-location value: all eight bytes zero. */
extern const physloc_t BMC_physloc_NULL;

/* The location type: the low four bits of byte 0. */
unsigned int BMC_physloc_type(const physloc_t* location);

/* Non-zero when the two locations are equal in all eight bytes. */
int BMC_physloc_equal(const physloc_t* a, const physloc_t* b);

/* Writes a short terminated text of the location into `buffer`, which must hold
 * BMC_PHYSLOC_STR_MAX bytes:
 *   PCI slot          "Slot <n>"           (n = byte 2 in decimal, e.g. "Slot 3")
 *   external          "External"
 *   embedded          "Embedded"
 *   any other type    "Location Type <t>"  (t = the type in decimal)
 * A null location writes "Unknown"; a null buffer writes nothing. */
void BMC_physloc_to_str(physloc_t* location, char* buffer);

#ifdef __cplusplus
}
#endif

#endif /* KXBMIC_H */
