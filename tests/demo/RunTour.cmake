# Runs the guided tour as scripts/demo does: each script of TOURS in a cimhost process of its
# own, one after the other, with one state directory that only the first run starts empty.
# Each run's key lines must equal its expected file; the providers must log no warning or
# error (so the tour's hardware descriptions load without a complaint).
#
#   cmake -DCIMHOST=<program> -DLIBDIR=<dir> -DWORKDIR=<source dir> -DTOURS=<a,b>
#         -DEXPECTED_DIR=<dir with a.expected, b.expected> -DSTATEDIR=<dir> -P RunTour.cmake
#
# Key lines: the commands ("> ..."), the object paths written (one a line), the periodic-work
# lines, method return values, the classes of the instances written, and the status,
# membership and alert properties the tour is about.
foreach(variable CIMHOST LIBDIR WORKDIR TOURS EXPECTED_DIR STATEDIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

string(REPLACE "," ";" TOURS "${TOURS}")

set(key_properties
    EventID Summary DeviceOperationalStatus OperationalStatus HealthState StatusDescriptions
    OperationalStatusClassNames GroupOperationalStatus Included DriveConfiguration
    PercentComplete)
list(JOIN key_properties "|" key_alternatives)
set(key_property_line "^    (${key_alternatives}) = ")

file(REMOVE_RECURSE ${STATEDIR})
file(MAKE_DIRECTORY ${STATEDIR})
set(log ${STATEDIR}/providers.log)
set(ENV{ZEL_STATE_DIR} ${STATEDIR})
set(ENV{ZEL_LOG_FILE} ${log})
set(ENV{ZEL_HOSTNAME} demo-host)
set(ENV{ZEL_HEARTBEAT_INDICATIONS} off)
set(ENV{ZEL_TEST_INDICATIONS} off)
unset(ENV{ZEL_HARDWARE_DESCRIPTION})

function(key_lines output result_var)
  string(REPLACE ";" "\\;" output "${output}")
  string(REPLACE "\n" ";" lines "${output}")
  set(key "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^> " OR line MATCHES "^// round " OR line MATCHES "^instance of "
       OR line MATCHES "^[a-z/]+:[A-Za-z_]+\\." OR line MATCHES "^[a-z0-9]+ ReturnValue = "
       OR line MATCHES "${key_property_line}")
      string(APPEND key "${line}\n")
    endif()
  endforeach()
  set(${result_var} "${key}" PARENT_SCOPE)
endfunction()

foreach(tour IN LISTS TOURS)
  execute_process(COMMAND ${CIMHOST} --libdir ${LIBDIR} script demo/${tour}.cimhost
                  WORKING_DIRECTORY ${WORKDIR}
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cimhost script demo/${tour}.cimhost ended with ${result}:\n${errors}\n${output}")
  endif()
  key_lines("${output}" key)
  file(READ ${EXPECTED_DIR}/${tour}.expected expected)
  if(NOT key STREQUAL expected)
    file(WRITE ${STATEDIR}/${tour}.actual "${key}")
    message(FATAL_ERROR "key lines of demo/${tour}.cimhost differ from ${EXPECTED_DIR}/${tour}.expected; "
                        "got (also in ${STATEDIR}/${tour}.actual):\n${key}")
  endif()
endforeach()

file(STRINGS ${log} complaints REGEX " (WARN|ERROR) ")
if(complaints)
  list(JOIN complaints "\n" complaints)
  message(FATAL_ERROR "the providers complained during the tour (log ${log}):\n${complaints}")
endif()
