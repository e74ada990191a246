# Builds data/indications.json into ZELCommon: a generated source file holds the bytes of the
# file as an array (ZEL::embedded::kIndicationDatabase, followed by a NUL that the size does
# not count), regenerated whenever the data file changes.
#
# Included by the layer's CMakeLists.txt after the ZELCommon target is defined. The same file
# is also the generator, run at build time as
#   cmake -DINPUT=<json> -DOUTPUT=<cpp> -P EmbedIndicationDB.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${INPUT}" zel_hex HEX)
  string(LENGTH "${zel_hex}" zel_hex_length)
  math(EXPR zel_size "${zel_hex_length} / 2")
  # Sixteen bytes to a line.
  string(REPEAT "[0-9a-f]" 32 zel_line_pattern)
  string(REGEX REPLACE "(${zel_line_pattern})" "\\1\n" zel_hex "${zel_hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," zel_bytes "${zel_hex}")
  string(REPLACE "\n" "\n    " zel_bytes "${zel_bytes}")
  get_filename_component(zel_input_name "${INPUT}" NAME)
  file(WRITE "${OUTPUT}.new"
       "// Generated from ${zel_input_name} at build time; edit that file instead.\n"
       "#include <cstddef>\n\n"
       "namespace ZEL {\n"
       "namespace embedded {\n\n"
       "extern const unsigned char kIndicationDatabase[] = {\n"
       "    ${zel_bytes}0x00};\n"
       "extern const std::size_t kIndicationDatabaseSize = ${zel_size};\n\n"
       "}  // namespace embedded\n"
       "}  // namespace ZEL\n")
  file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUTPUT}.new")
  return()
endif()

get_filename_component(zel_indication_db_input
                       "${CMAKE_CURRENT_LIST_DIR}/../data/indications.json" ABSOLUTE)
set(zel_indication_db_output "${CMAKE_CURRENT_BINARY_DIR}/generated/EmbeddedIndicationDB.cpp")
add_custom_command(
  OUTPUT "${zel_indication_db_output}"
  COMMAND "${CMAKE_COMMAND}" "-DINPUT=${zel_indication_db_input}"
          "-DOUTPUT=${zel_indication_db_output}" -P "${CMAKE_CURRENT_LIST_FILE}"
  DEPENDS "${zel_indication_db_input}" "${CMAKE_CURRENT_LIST_FILE}"
  COMMENT "Embedding the indication database"
  VERBATIM)
target_sources(ZELCommon PRIVATE "${zel_indication_db_output}")
