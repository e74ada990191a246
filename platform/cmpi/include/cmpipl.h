/*
 * cmpipl.h - CMPI 2.0 platform selection.
 *
 * Written for this project from the CMPI 2.0 Technical Standard (The Open Group).
 *
 * The standard expects exactly one CMPI_PLATFORM_<os>_<cpu>_<compiler> macro to be
 * defined by the build. When none is given, a GNU-compatible compiler on Linux selects
 * CMPI_PLATFORM_LINUX_GENERIC_GNU, which is the only platform cmpios.h distinguishes.
 */
#ifndef _CMPIPL_H_
#define _CMPIPL_H_

#if !defined(CMPI_PLATFORM_LINUX_GENERIC_GNU) && !defined(CMPI_PLATFORM_HPUX_PARISC_ACC) &&  \
    !defined(CMPI_PLATFORM_WIN32_IX86_MSVC) && !defined(CMPI_PLATFORM_SOLARIS_SPARC_GNU) &&  \
    !defined(CMPI_PLATFORM_SOLARIS_SPARC_CC) && !defined(CMPI_PLATFORM_AIX_RS_IBMCXX) &&     \
    !defined(CMPI_PLATFORM_ZOS_ZSERIES_IBM) && !defined(CMPI_PLATFORM_TRU64_ALPHA_DECCXX) && \
    !defined(CMPI_PLATFORM_OS400_ISERIES_IBM) && !defined(CMPI_PLATFORM_DARWIN_PPC_GNU) &&   \
    !defined(CMPI_PLATFORM_VMS_ALPHA_DECCXX) && !defined(CMPI_PLATFORM_VMS_IA64_DECCXX)
#if defined(__linux__) && defined(__GNUC__)
#define CMPI_PLATFORM_LINUX_GENERIC_GNU 1
#endif
#endif

#endif /* _CMPIPL_H_ */
