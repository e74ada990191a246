/*
 * cmpios.h - CMPI 2.0 operating-system and compiler dependent definitions.
 *
 * Written for this project from the CMPI 2.0 Technical Standard (The Open Group).
 * Only the POSIX / GNU-compatible (gcc, clang) flavour is provided.
 */
#ifndef _CMPIOS_H_
#define _CMPIOS_H_

#include "cmpipl.h"

#include <pthread.h> /* pthread_key_t, for CMPI_THREAD_KEY_TYPE */

/* ---- Thread, mutex and condition handles used by CMPIBrokerExtFT ------------ */

/* Return type of a thread start function, and the opaque thread handle. */
#define CMPI_THREAD_RETURN void*
#define CMPI_THREAD_TYPE void*
#define CMPI_THREAD_FUNC void*
/* Calling convention of a thread start function (none on POSIX). */
#define CMPI_THREAD_CDECL
/* Key of thread-specific data (createThreadKey and friends). */
#define CMPI_THREAD_KEY_TYPE pthread_key_t
/* Opaque mutex and condition handles (newMutex, newCondition). */
#define CMPI_MUTEX_TYPE void*
#define CMPI_COND_TYPE void*

/* ---- Linkage and symbol export ----------------------------------------------- */

/*
 * CMPI_EXTERN_C gives a function C linkage: extern "C" in C++, extern in C.
 * CMPI_EXPORT makes a symbol visible outside its shared library even when the
 * library is compiled with -fvisibility=hidden. A provider's MI factory functions
 * are declared with both, e.g.
 *   CMPI_EXTERN_C CMPI_EXPORT CMPIInstanceMI* _Generic_Create_InstanceMI(...);
 */
#ifdef __cplusplus
#define CMPI_EXTERN_C extern "C"
#else
#define CMPI_EXTERN_C extern
#endif

#if defined(__GNUC__) || defined(__clang__)
#define CMPI_EXPORT __attribute__((visibility("default")))
#define CMPI_IMPORT
#else
#define CMPI_EXPORT
#define CMPI_IMPORT
#endif

/* ---- Inline functions -------------------------------------------------------- */

/*
 * When CMPI_INLINE is defined, cmpimacs.h provides its function-table wrappers as
 * type-checked `static CMPI_INLINE` functions; otherwise as plain macros. It is
 * defined by default; define CMPI_NO_INLINE before including the CMPI headers to
 * get the macro forms.
 */
#if !defined(CMPI_INLINE) && !defined(CMPI_NO_INLINE)
#define CMPI_INLINE inline
#endif

#endif /* _CMPIOS_H_ */
