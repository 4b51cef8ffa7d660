#include "fuzz/FuzzTargets.h"

// Compiled once per fuzzer, with QV_FUZZ_TARGET naming its target.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return QV_FUZZ_TARGET(data, size);
}
