# Runs a cimhost script and compares its key lines with an expected file.
#
#   cmake -DCIMHOST=<program> -DLIBDIR=<dir> -DSCRIPT=<file.cimhost> -DEXPECTED=<file>
#         -DWORKDIR=<dir> -DSTATEDIR=<dir> -P RunScenario.cmake
#
# Key lines: the commands ("> ..."), the object paths written (one a line), the classes of
# the instances written, and their EventID, OperationalStatus, HealthState and
# StatusDescriptions.
foreach(variable CIMHOST LIBDIR SCRIPT EXPECTED WORKDIR STATEDIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${STATEDIR})
file(MAKE_DIRECTORY ${STATEDIR})
set(ENV{ZEL_STATE_DIR} ${STATEDIR})
set(ENV{ZEL_LOG_FILE} ${STATEDIR}/providers.log)
set(ENV{ZEL_HOSTNAME} scenario-host)
execute_process(COMMAND ${CIMHOST} --libdir ${LIBDIR} script ${SCRIPT}
                WORKING_DIRECTORY ${WORKDIR}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cimhost ended with ${result}:\n${errors}\n${output}")
endif()

string(REPLACE ";" "\\;" output "${output}")
string(REPLACE "\n" ";" lines "${output}")
set(key "")
foreach(line IN LISTS lines)
  if(line MATCHES "^> " OR line MATCHES "^instance of " OR line MATCHES "^[a-z/]+:[A-Za-z_]+\\."
     OR line MATCHES "^    (EventID|OperationalStatus|HealthState|StatusDescriptions) = ")
    string(APPEND key "${line}\n")
  endif()
endforeach()

file(READ ${EXPECTED} expected)
if(NOT key STREQUAL expected)
  file(WRITE ${STATEDIR}/actual.txt "${key}")
  message(FATAL_ERROR "key lines differ from ${EXPECTED}; got (also in ${STATEDIR}/actual.txt):\n${key}")
endif()
