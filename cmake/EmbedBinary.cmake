# Writes a C++ source that holds a binary file's bytes as an array, run with cmake -P:
#   -DINPUT=<file> -DOUTPUT=<file.cpp> -DNAMESPACE=<ns> -DSYMBOL=<name>
# The source defines `const uint8_t SYMBOL[]` and `const uint32_t SYMBOL_SIZE` in NAMESPACE.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" length)
math(EXPR size "${length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n  " bytes "${bytes}")
file(WRITE ${OUTPUT}.tmp
"// Generated at build time from ${INPUT}; do not edit.
#include <cstdint>

namespace ${NAMESPACE} {

extern const uint8_t ${SYMBOL}[];
extern const uint32_t ${SYMBOL}_SIZE;
const uint8_t ${SYMBOL}[] = {
  ${bytes}
};
const uint32_t ${SYMBOL}_SIZE = ${size};

}  // namespace ${NAMESPACE}
")
# Replaced only when different, so an unchanged program rebuilds nothing.
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
