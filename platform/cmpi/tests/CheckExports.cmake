# Checks that a shared library exports exactly the expected symbols.
#
#   cmake -DNM=<nm> -DLIBRARY=<lib.so> -DEXPECTED=sym1,sym2,... -P CheckExports.cmake
#
# Lists the defined dynamic symbols with `nm -D --defined-only` and compares them,
# as a sorted set, with EXPECTED. Symbols the linker itself may define in .dynsym
# (_init, _fini, _edata, _end, __bss_start) are ignored.

cmake_minimum_required(VERSION 3.25)

foreach(var NM LIBRARY EXPECTED)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "CheckExports.cmake: ${var} is not set")
  endif()
endforeach()

execute_process(COMMAND "${NM}" -D --defined-only "${LIBRARY}"
                RESULT_VARIABLE result
                OUTPUT_VARIABLE output
                ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} -D --defined-only ${LIBRARY} failed (${result}): ${error}")
endif()

set(ignored _init _fini _edata _end __bss_start)
set(actual "")
string(REPLACE "\n" ";" lines "${output}")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9A-Fa-f]*[ \t]+[A-Za-z][ \t]+([^ \t@]+)")
    set(sym "${CMAKE_MATCH_1}")
    if(NOT sym IN_LIST ignored)
      list(APPEND actual "${sym}")
    endif()
  elseif(NOT line STREQUAL "")
    message(FATAL_ERROR "Unexpected line from nm: '${line}'")
  endif()
endforeach()

list(REMOVE_DUPLICATES actual)
list(SORT actual)
string(REPLACE "," ";" expected "${EXPECTED}")
list(SORT expected)

if(NOT actual STREQUAL expected)
  set(missing ${expected})
  set(extra ${actual})
  if(actual)
    list(REMOVE_ITEM missing ${actual})
  endif()
  list(REMOVE_ITEM extra ${expected})
  message(FATAL_ERROR "${LIBRARY} exports the wrong symbols.\n"
                      "  expected: ${expected}\n  actual:   ${actual}\n"
                      "  missing:  ${missing}\n  extra:    ${extra}")
endif()
message(STATUS "exports ok: ${actual}")
