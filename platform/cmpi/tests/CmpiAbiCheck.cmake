# Generates the CMPI ABI check source from the reference tables in platform/cmpi/abi/.
#
#   cmpi_generate_abi_check(<output.c> <layout.txt> <constants.txt> <pointer-size>)
#
# Per line `STRUCT MEMBER OFFSET SIZE` of the layout table the source asserts
#   offsetof(STRUCT, MEMBER) == OFFSET && sizeof(((STRUCT*)0)->MEMBER) == SIZE
# and per structure that nothing follows its last listed member:
#   sizeof(STRUCT) == OFFSET+SIZE of the last member, rounded up to the structure's
#   alignment (the largest member size, at most the pointer size: on x86-64 and
#   i386 no member of these structures is aligned more strictly than a pointer).
# Per line `NAME=VALUE` of the constants table it asserts (NAME) == (VALUE).
# Compiling the source fails on any drift. With CMPI_ABI_CHECK_MAIN defined it also
# has a main() that prints "ok".
#
# Only CMake is used (no Python). The output is rewritten only when its content
# changes, so a re-configure does not force a rebuild.

function(cmpi_generate_abi_check output layout_file constants_file pointer_size)
  set(ident "[A-Za-z_][A-Za-z0-9_]*")
  set(src "/* Generated at configure time by platform/cmpi/tests/CmpiAbiCheck.cmake from\n")
  get_filename_component(layout_name "${layout_file}" NAME)
  get_filename_component(constants_name "${constants_file}" NAME)
  string(APPEND src " * abi/${layout_name} and abi/${constants_name}. Do not edit. */\n\n")
  string(APPEND src "#include <stddef.h>\n\n#include <cmpidt.h>\n#include <cmpift.h>\n")
  string(APPEND src "#include <cmpimacs.h>\n\n")
  string(APPEND src "/* glibc's <sys/cdefs.h> replaces _Static_assert by a macro without the message\n")
  string(APPEND src " * before C11; use the compiler's own (gcc and clang have it in C99 mode). */\n")
  string(APPEND src "#ifdef _Static_assert\n#undef _Static_assert\n#endif\n\n")
  string(APPEND src "#define CMPI_ABI_MEMBER(S, m, off, size) \\\n")
  string(APPEND src "    _Static_assert(offsetof(S, m) == (off) && sizeof(((S*)0)->m) == (size), \\\n")
  string(APPEND src "                   #S \".\" #m \" must have offset \" #off \" and size \" #size)\n")
  string(APPEND src "#define CMPI_ABI_SIZE(S, size) \\\n")
  string(APPEND src "    _Static_assert(sizeof(S) == (size), \"sizeof(\" #S \") must be \" #size \\\n")
  string(APPEND src "                   \" (no member after the last one in the table)\")\n")
  string(APPEND src "#define CMPI_ABI_CONSTANT(name, value) \\\n")
  string(APPEND src "    _Static_assert((name) == (value), #name \" must be \" #value)\n\n")

  # ---- Layout --------------------------------------------------------------------
  file(STRINGS "${layout_file}" layout_lines)
  set(members 0)
  set(structs "")
  set(current "")
  string(APPEND src "/* ${layout_name}: STRUCT MEMBER OFFSET SIZE */\n")
  foreach(line IN LISTS layout_lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    if(NOT line MATCHES "^(${ident})[ \t]+(${ident})[ \t]+([0-9]+)[ \t]+([0-9]+)$")
      message(FATAL_ERROR "${layout_file}: malformed line: '${line}'")
    endif()
    set(s "${CMAKE_MATCH_1}")
    set(m "${CMAKE_MATCH_2}")
    set(off "${CMAKE_MATCH_3}")
    set(size "${CMAKE_MATCH_4}")
    string(APPEND src "CMPI_ABI_MEMBER(${s}, ${m}, ${off}, ${size});\n")
    math(EXPR members "${members} + 1")
    if(NOT s STREQUAL current)
      list(FIND structs "${s}" seen) # not IN_LIST: usable from a -P script too
      if(NOT seen EQUAL -1)
        message(FATAL_ERROR "${layout_file}: members of ${s} are not contiguous")
      endif()
      list(APPEND structs "${s}")
      set(current "${s}")
      set(max_${s} 0)
    endif()
    math(EXPR end "${off} + ${size}")
    set(end_${s} "${end}")
    if(size GREATER max_${s})
      set(max_${s} "${size}")
    endif()
  endforeach()
  if(members EQUAL 0)
    message(FATAL_ERROR "${layout_file}: no members")
  endif()

  string(APPEND src "\n/* Size of each structure: its last member is the last one listed. */\n")
  foreach(s IN LISTS structs)
    set(align "${max_${s}}")
    if(align GREATER pointer_size)
      set(align "${pointer_size}")
    endif()
    math(EXPR total "(${end_${s}} + ${align} - 1) / ${align} * ${align}")
    string(APPEND src "CMPI_ABI_SIZE(${s}, ${total});\n")
  endforeach()

  # ---- Constants -----------------------------------------------------------------
  file(STRINGS "${constants_file}" constant_lines)
  set(constants 0)
  string(APPEND src "\n/* ${constants_name}: NAME=VALUE */\n")
  foreach(line IN LISTS constant_lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    if(NOT line MATCHES "^(${ident})=(-?[0-9]+)$")
      message(FATAL_ERROR "${constants_file}: malformed line: '${line}'")
    endif()
    string(APPEND src "CMPI_ABI_CONSTANT(${CMAKE_MATCH_1}, ${CMAKE_MATCH_2});\n")
    math(EXPR constants "${constants} + 1")
  endforeach()
  if(constants EQUAL 0)
    message(FATAL_ERROR "${constants_file}: no constants")
  endif()

  list(LENGTH structs nstructs)
  string(APPEND src "\n#define CMPI_ABI_MEMBERS ${members}\n")
  string(APPEND src "#define CMPI_ABI_STRUCTS ${nstructs}\n")
  string(APPEND src "#define CMPI_ABI_CONSTANTS ${constants}\n")
  string(APPEND src "\n#ifdef CMPI_ABI_CHECK_MAIN\n#include <stdio.h>\n\n")
  string(APPEND src "int main(void) {\n    puts(\"ok\");\n    return 0;\n}\n")
  string(APPEND src "#endif\n")

  file(WRITE "${output}.tmp" "${src}")
  configure_file("${output}.tmp" "${output}" COPYONLY)
  file(REMOVE "${output}.tmp")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${layout_file}"
                                                                 "${constants_file}")
  message(STATUS "CMPI ABI check: ${members} members of ${nstructs} structures, "
                 "${constants} constants (${layout_name})")
endfunction()
