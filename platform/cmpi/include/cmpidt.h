/*
 * cmpidt.h - CMPI 2.0 data types and constants.
 *
 * Written for this project from the CMPI 2.0 Technical Standard (The Open Group).
 * The binary layout and the constant values are checked against the reference
 * tables in platform/cmpi/abi/ by the cmpi_abi_check target.
 */
#ifndef _CMPIDT_H_
#define _CMPIDT_H_

#include "cmpios.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- CMPI versions ----------------------------------------------------------- */

#define CMPIVersion085 85
/* Version numbers are plain decimal integers that grow with each version, so they can be compared
   with < and >=. The zero in names such as CMPIVersion085 belongs to the name only. CMPI_VERSION
   must be given as 85, not 085, because C reads a leading zero as octal and 8 is not an octal
   digit. */
#define CMPIVersion086 86
#define CMPIVersion087 87
#define CMPIVersion090 90
#define CMPIVersion100 100
#define CMPIVersion200 200

/*
 * CMPI_VERSION selects the version a provider is written for (default 200). The
 * CMPI_VER_xx macros are then defined for that version and every earlier one, and
 * CMPICurrentVersion is the selected CMPIVersionxxx. The structures always have
 * their full CMPI 2.0 layout; the version is announced through ftVersion/miVersion.
 */
#ifndef CMPI_VERSION
#define CMPI_VERSION 200
#endif

#if CMPI_VERSION == 200
#ifndef CMPI_VER_200
/* Only the macro of the selected version is set in this chain; the older ones follow in the
   cascade below. The #ifndef guards let a build that already passes the macro on the command line
   compile without a redefinition. */
#define CMPI_VER_200 1
#endif
#elif CMPI_VERSION == 100
#ifndef CMPI_VER_100
#define CMPI_VER_100 1
#endif
#elif CMPI_VERSION == 90
#ifndef CMPI_VER_90
#define CMPI_VER_90 1
#endif
#elif CMPI_VERSION == 87
#ifndef CMPI_VER_87
#define CMPI_VER_87 1
#endif
#elif CMPI_VERSION == 86
#ifndef CMPI_VER_86
#define CMPI_VER_86 1
#endif
#elif CMPI_VERSION == 85
#ifndef CMPI_VER_85
#define CMPI_VER_85 1
#endif
#else
#error "Unsupported CMPI_VERSION (use 85, 86, 87, 90, 100 or 200)"
#endif

#if defined(CMPI_VER_200) && !defined(CMPI_VER_100)
/* The cascade has to run from newest to oldest, because each step tests a macro that the step
   before may just have defined. With CMPI_VERSION 90 the first two tests do nothing, then 87, 86
   and 85 are defined in turn, while CMPI_VER_100 and CMPI_VER_200 stay undefined. A new version
   needs its own step at the top. */
#define CMPI_VER_100 1
#endif
#if defined(CMPI_VER_100) && !defined(CMPI_VER_90)
#define CMPI_VER_90 1
#endif
#if defined(CMPI_VER_90) && !defined(CMPI_VER_87)
#define CMPI_VER_87 1
#endif
#if defined(CMPI_VER_87) && !defined(CMPI_VER_86)
#define CMPI_VER_86 1
#endif
#if defined(CMPI_VER_86) && !defined(CMPI_VER_85)
#define CMPI_VER_85 1
#endif

#if defined(CMPI_VER_200)
/* The newest macro is tested first because the cascade leaves all older ones defined as well.
   Testing CMPI_VER_85 first would give 85 for every selection. */
#define CMPICurrentVersion CMPIVersion200
#elif defined(CMPI_VER_100)
#define CMPICurrentVersion CMPIVersion100
#elif defined(CMPI_VER_90)
#define CMPICurrentVersion CMPIVersion090
#elif defined(CMPI_VER_87)
#define CMPICurrentVersion CMPIVersion087
#elif defined(CMPI_VER_86)
#define CMPICurrentVersion CMPIVersion086
#else
#define CMPICurrentVersion CMPIVersion085
#endif

/* ---- Forward declarations of the encapsulated types and their function tables - */

typedef struct _CMPIBroker CMPIBroker;
/* These structs are still incomplete here. That is enough for the pointers in CMPIValue and
   CMPIStatus, and it lets the encapsulated types and their function tables refer to each other in
   any order. */
typedef struct _CMPIBrokerFT CMPIBrokerFT;
typedef struct _CMPIBrokerEncFT CMPIBrokerEncFT;
typedef struct _CMPIBrokerExtFT CMPIBrokerExtFT;
typedef struct _CMPIBrokerMemFT CMPIBrokerMemFT;

typedef struct _CMPIContext CMPIContext;
typedef struct _CMPIContextFT CMPIContextFT;
typedef struct _CMPIResult CMPIResult;
typedef struct _CMPIResultFT CMPIResultFT;
typedef struct _CMPIError CMPIError;
typedef struct _CMPIErrorFT CMPIErrorFT;
typedef struct _CMPIInstance CMPIInstance;
typedef struct _CMPIInstanceFT CMPIInstanceFT;
typedef struct _CMPIObjectPath CMPIObjectPath;
typedef struct _CMPIObjectPathFT CMPIObjectPathFT;
typedef struct _CMPIArgs CMPIArgs;
typedef struct _CMPIArgsFT CMPIArgsFT;
typedef struct _CMPISelectExp CMPISelectExp;
typedef struct _CMPISelectExpFT CMPISelectExpFT;
typedef struct _CMPISelectCond CMPISelectCond;
typedef struct _CMPISelectCondFT CMPISelectCondFT;
typedef struct _CMPISubCond CMPISubCond;
typedef struct _CMPISubCondFT CMPISubCondFT;
typedef struct _CMPIPredicate CMPIPredicate;
typedef struct _CMPIPredicateFT CMPIPredicateFT;
typedef struct _CMPIEnumeration CMPIEnumeration;
typedef struct _CMPIEnumerationFT CMPIEnumerationFT;
typedef struct _CMPIArray CMPIArray;
typedef struct _CMPIArrayFT CMPIArrayFT;
typedef struct _CMPIString CMPIString;
typedef struct _CMPIStringFT CMPIStringFT;
typedef struct _CMPIDateTime CMPIDateTime;
typedef struct _CMPIDateTimeFT CMPIDateTimeFT;

/* Management instrumentation (MI) types, provided by a provider. */
typedef struct _CMPIInstanceMI CMPIInstanceMI;
typedef struct _CMPIInstanceMIFT CMPIInstanceMIFT;
typedef struct _CMPIAssociationMI CMPIAssociationMI;
typedef struct _CMPIAssociationMIFT CMPIAssociationMIFT;
typedef struct _CMPIMethodMI CMPIMethodMI;
typedef struct _CMPIMethodMIFT CMPIMethodMIFT;
typedef struct _CMPIPropertyMI CMPIPropertyMI;
typedef struct _CMPIPropertyMIFT CMPIPropertyMIFT;
typedef struct _CMPIIndicationMI CMPIIndicationMI;
typedef struct _CMPIIndicationMIFT CMPIIndicationMIFT;

/* Opaque types of the memory enhancement and message file services. */
typedef struct _CMPIGcStat CMPIGcStat;
/* Unlike its neighbours this typedef already is a pointer, so variables and parameters are
   declared without a further asterisk. */
typedef struct _CMPIMsgFileHandle* CMPIMsgFileHandle;

/* ---- Basic data types -------------------------------------------------------- */

typedef unsigned char CMPIBoolean;
/* CMPIChar16, CMPIUint16, CMPIType and CMPIValueState are all the same C type, as are CMPIBoolean
   and CMPIUint8. The compiler does not notice when they are mixed up, and C++ overloads cannot
   tell them apart. */
typedef unsigned short CMPIChar16;
typedef unsigned char CMPIUint8;
typedef unsigned short CMPIUint16;
typedef unsigned int CMPIUint32;
/* long long is used because long has 32 bits on some 64-bit platforms and 64 on others. */
typedef unsigned long long CMPIUint64;
/* The explicit signed matters: whether plain char is signed depends on the platform. */
typedef signed char CMPISint8;
typedef short CMPISint16;
typedef int CMPISint32;
typedef long long CMPISint64;
typedef float CMPIReal32;
typedef double CMPIReal64;

/* Number of elements, properties, keys, ... and a CMPI version number. */
typedef unsigned int CMPICount;
typedef int CMPIVersion;

/* A pointer with a length, for CMPI_ptr values. */
typedef struct _CMPIValuePtr {
  /* A void pointer says nothing about the size of its target, so pointer and length must be set
     and passed on together. */
  void* ptr;
  /* CMPICount is unsigned: subtracting 1 from a count of 0 wraps to the largest value, and a loop
     condition such as i >= 0 never ends. */
  CMPICount length;
} CMPIValuePtr;

/* A value of any CIM type; which member is valid is told by a CMPIType. */
typedef union _CMPIValue {
  /* All members share the same storage, so only the one last written may be read back. Writing a
     small member leaves the other bytes unspecified; compare two values through the member that
     their type selects, not with memcmp over the whole union. */
  CMPIUint64 uint64;
  CMPIUint32 uint32;
  CMPIUint16 uint16;
  CMPIUint8 uint8;
  CMPISint64 sint64;
  CMPISint32 sint32;
  CMPISint16 sint16;
  CMPISint8 sint8;
  CMPIReal64 real64;
  CMPIReal32 real32;
  CMPIBoolean boolean;
  CMPIChar16 char16;

  /* From here on the union holds pointers. Copying a CMPIValue copies the pointer and not the
     object, so both copies refer to the same object and depend on its lifetime. */
  CMPIInstance* inst;
  CMPIObjectPath* ref;
  CMPIArgs* args;
  CMPISelectExp* filter;
  /* Written with a capital because enum is a C keyword. */
  CMPIEnumeration* Enum;
  CMPIArray* array;
  CMPIString* string;
  /* A plain C string, in contrast to string, which points to a CMPIString object. Both occupy the
     same bytes, so a wrong choice between CMPI_chars and CMPI_string makes one be read as the
     other without a compiler warning. */
  char* chars;
  CMPIDateTime* dateTime;
  /* Stored by value, not through a pointer. With 64-bit pointers it is the largest member and
     makes the union 16 bytes long, padding included. */
  CMPIValuePtr dataPtr;

  /* Aliases of the integer and real members. */
  CMPISint8 Byte;
  /* The integer aliases are signed, and Long is 64 bits wide even where the C type long has 32. */
  CMPISint16 Short;
  CMPISint32 Int;
  CMPISint64 Long;
  CMPIReal32 Float;
  CMPIReal64 Double;
} CMPIValue;

/* ---- Type codes (CMPIType) --------------------------------------------------- */

typedef unsigned short CMPIType;

/* Has no bits set, so it cannot be found with a mask; compare for equality. */
#define CMPI_null 0

/* Each group of type codes has its own bit range: simple types bits 0-1, reals bits 2-3, integers
   bits 4-7, encapsulated types bits 8-12, and the array flag bit 13. The group code equals the
   first member, here CMPI_boolean (2), and its bit is also set in CMPI_char16 (3), so type &
   CMPI_SIMPLE finds both. */
#define CMPI_SIMPLE (2)
#define CMPI_boolean (2 + 0)
#define CMPI_char16 (2 + 1)

/* Same scheme two bits higher: CMPI_real32 is 8 and CMPI_real64 is 12, and both contain the group
   bit 8. */
#define CMPI_REAL ((2) << 2)
#define CMPI_real32 ((2 + 0) << 2)
#define CMPI_real64 ((2 + 1) << 2)

/* Bit 0x80 is set in every integer type and bit 0x40 only in the signed ones. CMPI_uint32 is 0xA0
   and CMPI_sint32 is 0xE0. Since CMPI_SINT is 0xC0, masking CMPI_uint32 with it still gives 0x80;
   a test for signed types must compare the masked result with CMPI_SINT. */
#define CMPI_UINT ((8) << 4)
#define CMPI_SINT ((12) << 4)
/* Evaluates to 0xC0, the same number as CMPI_SINT. It serves as a mask: a nonzero result of type &
   CMPI_INTEGER means an integer of either sign. */
#define CMPI_INTEGER ((CMPI_UINT | CMPI_SINT))
#define CMPI_uint8 ((8 + 0) << 4)
#define CMPI_uint16 ((8 + 1) << 4)
#define CMPI_uint32 ((8 + 2) << 4)
#define CMPI_uint64 ((8 + 3) << 4)
#define CMPI_sint8 ((12 + 0) << 4)
#define CMPI_sint16 ((12 + 1) << 4)
#define CMPI_sint32 ((12 + 2) << 4)
#define CMPI_sint64 ((12 + 3) << 4)

/* Bit 12 (0x1000) marks the group. The four bits below it are a running number and not flags:
   CMPI_ref is 0x1100 and CMPI_string 0x1600. Test the group with type & CMPI_ENC, but a single
   type by equality. */
#define CMPI_ENC ((16) << 8)
#define CMPI_instance ((16 + 0) << 8)
#define CMPI_ref ((16 + 1) << 8)
#define CMPI_args ((16 + 2) << 8)
#define CMPI_class ((16 + 3) << 8)
#define CMPI_filter ((16 + 4) << 8)
#define CMPI_enumeration ((16 + 5) << 8)
#define CMPI_string ((16 + 6) << 8)
#define CMPI_chars ((16 + 7) << 8)
#define CMPI_dateTime ((16 + 8) << 8)
#define CMPI_ptr ((16 + 9) << 8)
#define CMPI_charsptr ((16 + 10) << 8)

/* Bit 13 (0x2000) lies outside all element type ranges, so it can be added and removed freely.
   CMPI_uint32A is 0x20A0; type & ~CMPI_ARRAY gives back CMPI_uint32, 0xA0. Remove the flag before
   a switch over element types. */
#define CMPI_ARRAY ((1) << 13)
#define CMPI_SIMPLEA (CMPI_ARRAY | CMPI_SIMPLE)
#define CMPI_booleanA (CMPI_ARRAY | CMPI_boolean)
#define CMPI_char16A (CMPI_ARRAY | CMPI_char16)

#define CMPI_REALA (CMPI_ARRAY | CMPI_REAL)
#define CMPI_real32A (CMPI_ARRAY | CMPI_real32)
#define CMPI_real64A (CMPI_ARRAY | CMPI_real64)

#define CMPI_UINTA (CMPI_ARRAY | CMPI_UINT)
#define CMPI_uint8A (CMPI_ARRAY | CMPI_uint8)
#define CMPI_uint16A (CMPI_ARRAY | CMPI_uint16)
#define CMPI_uint32A (CMPI_ARRAY | CMPI_uint32)
#define CMPI_uint64A (CMPI_ARRAY | CMPI_uint64)
#define CMPI_SINTA (CMPI_ARRAY | CMPI_SINT)
#define CMPI_sint8A (CMPI_ARRAY | CMPI_sint8)
#define CMPI_sint16A (CMPI_ARRAY | CMPI_sint16)
#define CMPI_sint32A (CMPI_ARRAY | CMPI_sint32)
#define CMPI_sint64A (CMPI_ARRAY | CMPI_sint64)
#define CMPI_INTEGERA (CMPI_ARRAY | CMPI_INTEGER)

#define CMPI_ENCA (CMPI_ARRAY | CMPI_ENC)
/* Array codes are named for these encapsulated types only; args, class, filter, enumeration and
   ptr have none. */
#define CMPI_stringA (CMPI_ARRAY | CMPI_string)
#define CMPI_charsA (CMPI_ARRAY | CMPI_chars)
#define CMPI_dateTimeA (CMPI_ARRAY | CMPI_dateTime)
#define CMPI_instanceA (CMPI_ARRAY | CMPI_instance)
#define CMPI_refA (CMPI_ARRAY | CMPI_ref)
#define CMPI_charsptrA (CMPI_ARRAY | CMPI_charsptr)

/* Types of key values. */
#define CMPI_keyInteger (CMPI_sint64)
/* The key types are aliases, not separate codes. A switch with a case for both CMPI_keyString and
   CMPI_string does not compile, because the labels are equal. */
#define CMPI_keyString (CMPI_string)
#define CMPI_keyBoolean (CMPI_boolean)
#define CMPI_keyRef (CMPI_ref)

/* Types of predicate operands (CMPIPredicateFT.getData) in string form. */
#define CMPI_charString (CMPI_string)
/* The string code is combined with the type that the text stands for: 0x1600 | 0xF0 gives 0x16F0.
   The result still has the CMPI_ENC bit and also integer bits, so a mask test for integers matches
   it; check these codes by equality first. */
#define CMPI_integerString (CMPI_string | CMPI_sint64)
#define CMPI_realString (CMPI_string | CMPI_real64)
#define CMPI_numericString (CMPI_string | CMPI_sint64 | CMPI_real64)
#define CMPI_booleanString (CMPI_string | CMPI_boolean)
#define CMPI_dateTimeString (CMPI_string | CMPI_dateTime)
/* Both operands are running numbers in the same bits, so the OR gives 0x1700, which is also the
   value of CMPI_chars. Whether it means a class name follows from the context, a predicate
   operand. */
#define CMPI_classNameString (CMPI_string | CMPI_class)
#define CMPI_nameString (CMPI_string | ((16 + 10) << 8))

/* ---- Value states (CMPIValueState) ------------------------------------------- */

typedef unsigned short CMPIValueState;

/* The absence of all state bits, so test it with == and not with a mask. The other states are
   separate bits that can occur together: a key without a value is CMPI_keyValue | CMPI_nullValue,
   0x300. */
#define CMPI_goodValue (0)
#define CMPI_nullValue (1 << 8)
#define CMPI_keyValue (2 << 8)
#define CMPI_notFound (4 << 8)
/* The top bit of the 16-bit state. CMPIValueState must stay unsigned: in a signed short this bit
   would make the state negative, and comparing it with 32768 would fail. */
#define CMPI_badValue (1 << 15)

/* ---- CMPIData: a typed value with its state ---------------------------------- */

typedef struct _CMPIData {
  /* Check state before using value, then let type choose the union member. The order and width of
     the fields are part of the binary interface between broker and providers. */
  CMPIType type;
  CMPIValueState state;
  CMPIValue value;
} CMPIData;

/* Property access function used by CMPISelectExpFT/CMPIPredicateFT.evaluateUsingAccessor. */
typedef CMPIData CMPIAccessor(const char* propertyName, void* parm);

/* ---- Operation flags (CMPIInvocationFlags context entry) --------------------- */

typedef unsigned int CMPIFlags;

/* Each flag is a single bit, so they are combined with OR: local only with qualifiers is 1 | 4 =
   5. */
#define CMPI_FLAG_LocalOnly 1
#define CMPI_FLAG_DeepInheritance 2
#define CMPI_FLAG_IncludeQualifiers 4
#define CMPI_FLAG_IncludeClassOrigin 8

/* ---- Names of CMPIContext entries -------------------------------------------- */

#define CMPIInitNameSpace "CMPIInitNameSpace"     /* CMPI_string: namespace of the request */
/* CMPIFlags and CMPIUint32 are the same C type, so the bits fit the uint32 member of the entry's
   value unchanged. */
#define CMPIInvocationFlags "CMPIInvocationFlags" /* CMPI_uint32: CMPI_FLAG_* bits */
#define CMPIPrincipal "CMPIPrincipal"             /* CMPI_string: the authenticated user */
#define CMPIAcceptLanguage "CMPIAcceptLanguage"   /* CMPI_string: accepted languages */
#define CMPIContentLanguage "CMPIContentLanguage" /* CMPI_string: content language */

/* ---- Return codes (CMPIrc) --------------------------------------------------- */

typedef enum _CMPIrc {
  /* Success is the only zero code. The codes 1 to 17 have the numbers of the CIM status codes used
     in CIM operations over HTTP, so they must not be renumbered. */
  CMPI_RC_OK = 0,
  CMPI_RC_ERR_FAILED = 1,
  CMPI_RC_ERR_ACCESS_DENIED = 2,
  CMPI_RC_ERR_INVALID_NAMESPACE = 3,
  CMPI_RC_ERR_INVALID_PARAMETER = 4,
  CMPI_RC_ERR_INVALID_CLASS = 5,
  CMPI_RC_ERR_NOT_FOUND = 6,
  CMPI_RC_ERR_NOT_SUPPORTED = 7,
  CMPI_RC_ERR_CLASS_HAS_CHILDREN = 8,
  CMPI_RC_ERR_CLASS_HAS_INSTANCES = 9,
  CMPI_RC_ERR_INVALID_SUPERCLASS = 10,
  CMPI_RC_ERR_ALREADY_EXISTS = 11,
  CMPI_RC_ERR_NO_SUCH_PROPERTY = 12,
  CMPI_RC_ERR_TYPE_MISMATCH = 13,
  CMPI_RC_ERR_QUERY_LANGUAGE_NOT_SUPPORTED = 14,
  CMPI_RC_ERR_INVALID_QUERY = 15,
  CMPI_RC_ERR_METHOD_NOT_AVAILABLE = 16,
  CMPI_RC_ERR_METHOD_NOT_FOUND = 17,
  /* Returned by an MI's cleanup() to refuse or forbid unloading. */
  CMPI_RC_DO_NOT_UNLOAD = 50,
  /* Together with CMPI_RC_DO_NOT_UNLOAD this is a nonzero code that is not a failure, so code that
     evaluates cleanup() must not treat every value other than CMPI_RC_OK as an error. */
  CMPI_RC_NEVER_UNLOAD = 51,
  /* Internal CMPI return codes. */
  CMPI_RC_ERR_INVALID_HANDLE = 60,
  CMPI_RC_ERR_INVALID_DATA_TYPE = 61,
  /* Hosting OS errors. */
  CMPI_RC_ERROR_SYSTEM = 100,
  CMPI_RC_ERROR = 200
} CMPIrc;

/* ---- CMPIStatus: return code with optional message --------------------------- */

typedef struct _CMPIStatus {
  /* A status filled with zeros reads as CMPI_RC_OK without a message. */
  CMPIrc rc;
  CMPIString* msg;
} CMPIStatus;

/* ---- Broker capabilities (CMPIBrokerFT.brokerCapabilities) ------------------- */

#define CMPI_MB_Class_0 0x00000001
/* Each class includes the bits of the lower ones: 0x1, 0x3, 0x7. A plain mask test is therefore
   not enough. A broker with only class 0 gives 1 & 3 = 1, which is nonzero; compare (caps &
   CMPI_MB_Class_1) == CMPI_MB_Class_1. */
#define CMPI_MB_Class_1 0x00000003
#define CMPI_MB_Class_2 0x00000007

#define CMPI_MB_Supports_PropertyMI 0x00000100
#define CMPI_MB_Supports_IndicationMI 0x00000200
#define CMPI_MB_Supports_IndicationPolling 0x00000400
#define CMPI_MB_Supports_QueryNormalization 0x00000800
#define CMPI_MB_Supports_Qualifier 0x00001000
/* Contains the bit of CMPI_MB_Supports_Qualifier (0x1000) next to its own 0x2000, so schema
   support implies qualifier support and needs the full comparison as well. */
#define CMPI_MB_Supports_Schema 0x00003000
#define CMPI_MB_Supports_MemEnhancements 0x00004000
#define CMPI_MB_Supports_Extended_Error 0x00008000

/* The names from here on use bits that also occur above: CMPI_MB_BasicRead equals CMPI_MB_Class_0,
   and 0x100 is also CMPI_MB_Supports_PropertyMI. Interpret a capability word with one of the two
   sets, not with a mixture. */
#define CMPI_MB_BasicRead 0x00000001
#define CMPI_MB_BasicWrite 0x00000003
#define CMPI_MB_InstanceManipulation 0x00000007
#define CMPI_MB_AssociationTraversal 0x00000009
#define CMPI_MB_QueryExecution 0x00000011
/* Like its neighbours, this value adds one bit to those it builds on: 0x20 plus
   CMPI_MB_QueryExecution (0x11), which in turn contains CMPI_MB_BasicRead. */
#define CMPI_MB_QueryNormalization 0x00000031
#define CMPI_MB_Indications 0x00000081
#define CMPI_MB_BasicQualifierSupport 0x00000047
#define CMPI_MB_OSEncapsulationSupport 0x00000100

/* ---- Query conditions and predicates ----------------------------------------- */

/* Form of a CMPISelectCond: disjunction of conjunctions or the reverse. */
typedef enum _CMPISelectCondType { CMPI_COND_DOC = 0, CMPI_COND_COD = 1 } CMPISelectCondType;

/* Operator of a CMPIPredicate. */
typedef enum _CMPIPredOp {
  /* Numbering starts at 1, so a zeroed variable is not a valid operator. Up to 12 each odd code is
     followed by its logical opposite, for example 3 (less than) and 4 (greater than or equal).
     CMPI_PredOp_And and CMPI_PredOp_Or do not follow this pattern. */
  CMPI_PredOp_Equals = 1,
  CMPI_PredOp_NotEquals = 2,
  CMPI_PredOp_LessThan = 3,
  CMPI_PredOp_GreaterThanOrEquals = 4,
  CMPI_PredOp_GreaterThan = 5,
  CMPI_PredOp_LessThanOrEquals = 6,
  CMPI_PredOp_Isa = 7,
  CMPI_PredOp_NotIsa = 8,
  CMPI_PredOp_Like = 9,
  CMPI_PredOp_NotLike = 10,
  CMPI_PredOp_Not_Null = 11,
  CMPI_PredOp_Null = 12,
  CMPI_PredOp_And = 13,
  CMPI_PredOp_Or = 14
} CMPIPredOp;

/* ---- Logging and tracing ----------------------------------------------------- */

/* Severity of CMPIBrokerEncFT.logMessage. */
typedef enum _CMPISeverity {
  /* The numbers are not ranked by gravity: a warning is 3 and an information 2, but an error is 1.
     Filter by individual values, not with a threshold. */
  CMPI_SEV_ERROR = 1,
  CMPI_SEV_INFO = 2,
  CMPI_SEV_WARNING = 3,
  CMPI_DEV_DEBUG = 4
} CMPISeverity;

/* Level of CMPIBrokerEncFT.trace. */
typedef enum _CMPILevel { CMPI_LEV_INFO = 1, CMPI_LEV_WARNING = 2, CMPI_LEV_VERBOSE = 3 } CMPILevel;

/* ---- Extended errors (CMPIError), values as in the DMTF CIM_Error class ------- */

typedef enum _CMPIErrorType {
  /* These enumerators carry no CMPI prefix and, being unscoped, land in the surrounding scope in
     C++ too. Another header that declares or defines the same name will clash. */
  UnknownErrorType = 0,
  OtherErrorType = 1,
  CommunicationsError = 2,
  QualityOfServiceError = 3,
  SoftwareError = 4,
  HardwareError = 5,
  EnvironmentalError = 6,
  SecurityError = 7,
  Oversubscription_Error = 8,
  UnavailableResourceError = 9,
  UnsupportedOperationError = 10
} CMPIErrorType;

/* From 2 to 5 a higher number is more severe, unlike in CMPISeverity, so the two must not be
   converted by a cast. The value 1 has no name here; a lookup table indexed by this enum needs an
   entry for it. */
typedef enum _CMPIErrorSeverity {
  ErrorSevUnknown = 0,
  ErrorSevLow = 2,
  ErrorSevMedium = 3,
  ErrorSevHigh = 4,
  ErrorSevFatal = 5
} CMPIErrorSeverity;

/* The values run from 0 to 130 without gaps, so a single range check validates a number received
   from elsewhere. Short names such as Timeout, Smoke or Congestion are visible wherever this
   header is included and easily collide with other identifiers. */
typedef enum _CMPIErrorProbableCause {
  ErrorProbCauseUnknown = 0,
  ErrorProbCauseOther = 1,
  Adapter_Card_Error = 2,
  Application_Subsystem_Failure = 3,
  Bandwidth_Reduced = 4,
  Connection_Establishment_Error = 5,
  Communications_Protocol_Error = 6,
  Communications_Subsystem_Failure = 7,
  Configuration_Customization_Error = 8,
  Congestion = 9,
  Corrupt_Data = 10,
  CPU_Cycles_Limit_Exceeded = 11,
  Dataset_Modem_Error = 12,
  Degraded_Signal = 13,
  DTE_DCE_Interface_Error = 14,
  Enclosure_Door_Open = 15,
  Equipment_Malfunction = 16,
  Excessive_Vibration = 17,
  File_Format_Error = 18,
  Fire_Detected = 19,
  Flood_Detected = 20,
  Framing_Error = 21,
  HVAC_Problem = 22,
  Humidity_Unacceptable = 23,
  IO_Device_Error = 24,
  Input_Device_Error = 25,
  LAN_Error = 26,
  Non_Toxic_Leak_Detected = 27,
  Local_Node_Transmission_Error = 28,
  Loss_of_Frame = 29,
  Loss_of_Signal = 30,
  Material_Supply_Exhausted = 31,
  Multiplexer_Problem = 32,
  Out_of_Memory = 33,
  Output_Device_Error = 34,
  Performance_Degraded = 35,
  Power_Problem = 36,
  Pressure_Unacceptable = 37,
  Processor_Problem = 38,
  Pump_Failure = 39,
  Queue_Size_Exceeded = 40,
  Receive_Failure = 41,
  Receiver_Failure = 42,
  Remote_Node_Transmission_Error = 43,
  Resource_at_or_Nearing_Capacity = 44,
  Response_Time_Excessive = 45,
  Retransmission_Rate_Excessive = 46,
  Software_Error = 47,
  Software_Program_Abnormally_Terminated = 48,
  Software_Program_Error = 49,
  Storage_Capacity_Problem = 50,
  Temperature_Unacceptable = 51,
  Threshold_Crossed = 52,
  Timing_Problem = 53,
  Toxic_Leak_Detected = 54,
  Transmit_Failure = 55,
  Transmitter_Failure = 56,
  Underlying_Resource_Unavailable = 57,
  Version_MisMatch = 58,
  Previous_Alert_Cleared = 59,
  Login_Attempts_Failed = 60,
  Software_Virus_Detected = 61,
  Hardware_Security_Breached = 62,
  Denial_of_Service_Detected = 63,
  Security_Credential_MisMatch = 64,
  Unauthorized_Access = 65,
  Alarm_Received = 66,
  Loss_of_Pointer = 67,
  Payload_Mismatch = 68,
  Transmission_Error = 69,
  Excessive_Error_Rate = 70,
  Trace_Problem = 71,
  Element_Unavailable = 72,
  Element_Missing = 73,
  Loss_of_Multi_Frame = 74,
  Broadcast_Channel_Failure = 75,
  Invalid_Message_Received = 76,
  Routing_Failure = 77,
  Backplane_Failure = 78,
  Identifier_Duplication = 79,
  Protection_Path_Failure = 80,
  Sync_Loss_or_Mismatch = 81,
  Terminal_Problem = 82,
  Real_Time_Clock_Failure = 83,
  Antenna_Failure = 84,
  Battery_Charging_Failure = 85,
  Disk_Failure = 86,
  Frequency_Hopping_Failure = 87,
  Loss_of_Redundancy = 88,
  Power_Supply_Failure = 89,
  Signal_Quality_Problem = 90,
  Battery_Discharging = 91,
  Battery_Failure = 92,
  Commercial_Power_Problem = 93,
  Fan_Failure = 94,
  Engine_Failure = 95,
  Sensor_Failure = 96,
  Fuse_Failure = 97,
  Generator_Failure = 98,
  Low_Battery = 99,
  Low_Fuel = 100,
  Low_Water = 101,
  Explosive_Gas = 102,
  High_Winds = 103,
  Ice_Buildup = 104,
  Smoke = 105,
  Memory_Mismatch = 106,
  Out_of_CPU_Cycles = 107,
  Software_Environment_Problem = 108,
  Software_Download_Failure = 109,
  Element_Reinitialized = 110,
  Timeout = 111,
  Logging_Problems = 112,
  Leak_Detected = 113,
  Protection_Mechanism_Failure = 114,
  Protecting_Resource_Failure = 115,
  Database_Inconsistency = 116,
  Authentication_Failure = 117,
  Breach_of_Confidentiality = 118,
  Cable_Tamper = 119,
  Delayed_Information = 120,
  Duplicate_Information = 121,
  Information_Missing = 122,
  Information_Modification = 123,
  Information_Out_of_Sequence = 124,
  Key_Expired = 125,
  Non_Repudiation_Failure = 126,
  Out_of_Hours_Activity = 127,
  Out_of_Service = 128,
  Procedural_Error = 129,
  Unexpected_Information = 130
} CMPIErrorProbableCause;

/* The numbers cross the binary interface, so new formats may only be appended. CIMObjectHandle
   lacks the prefix of the other two and is easily mistaken for a type name. */
typedef enum _CMPIErrorSrcFormat {
  CMPIErrSrcUnknown = 0,
  CMPIErrSrcOther = 1,
  CIMObjectHandle = 2
} CMPIErrorSrcFormat;

#ifdef __cplusplus
}
#endif

#endif /* _CMPIDT_H_ */
