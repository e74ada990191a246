# Writes OUTPUT, a C++ source that holds the bytes of INPUT (or "{}" when INPUT is empty or
# missing) as the embedded sample hardware description. Run with cmake -P.
if(INPUT AND EXISTS "${INPUT}")
  file(READ "${INPUT}" zel_hex HEX)
  set(zel_origin "${INPUT}")
else()
  set(zel_hex "7b7d")
  set(zel_origin "no sample file yet: an empty description")
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," zel_bytes "${zel_hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    "
       zel_bytes "${zel_bytes}")
string(LENGTH "${zel_hex}" zel_hex_length)
math(EXPR zel_size "${zel_hex_length} / 2")
file(WRITE "${OUTPUT}"
"// Generated at build time from ${zel_origin}; do not edit.
#include \"SampleText.h\"

namespace hw {
namespace {
const unsigned char kSampleBytes[${zel_size}] = {
    ${zel_bytes}};
}  // namespace

std::string embeddedSampleText() {
  return std::string(reinterpret_cast<const char*>(kSampleBytes), sizeof kSampleBytes);
}

}  // namespace hw
")
