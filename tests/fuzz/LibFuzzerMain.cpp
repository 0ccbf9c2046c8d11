// libFuzzer's entry for one fuzz target, chosen when the fuzzer is built (VANTREL_FUZZ_TARGET).
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string problems = VANTREL_FUZZ_TARGET(data, size);
    if (!problems.empty()) {
        std::fprintf(stderr, "%s\n", problems.c_str());
        std::abort();
    }
    return 0;
}
